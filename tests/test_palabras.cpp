// Numbers, amounts and dates in words by today's rules, and their reader:
// the RAE's own examples and the edges of each rule in both genders and every
// case, a round trip of a million values, the older routines' texts read
// back, and one table of texts the reader must refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <moneda/Codepage1252.h>
#include <moneda/moneda.h>
#include <moneda/palabras.h>

namespace {

using moneda::Caja;
using moneda::ErrorDePalabras;
using moneda::Genero;
using moneda::ImporteEnPalabras;
using moneda::LeerImporteEnPalabras;
using moneda::LeerNumeroEnPalabras;
using moneda::NumeroEnPalabras;

// The two ends of a 64-bit count, used both as numbers to write and as counts of ten-thousandths
// of a unit. As an amount, kMax64 is 922337203685477 whole units and 5807 ten-thousandths, and the
// table below writes that as cincuenta y ocho céntimos.
constexpr long long kMin64 = std::numeric_limits<long long>::min();
constexpr long long kMax64 = std::numeric_limits<long long>::max();

// Wraps a raw count of ten-thousandths in the currency type the amount functions take. The tests
// read m_cur back and compare it with counts in the same scale.
COleCurrency Cuenta(long long diezmilesimas) { return COleCurrency::FromCount(diezmilesimas); }
// One euro is 10000 in the count and one cent is 100. For example, Euros(21, 1) gives 210100, the
// count the reader returns for "veintiún euros con un céntimo".
COleCurrency Euros(long long euros, long long centimos = 0) {
    return Cuenta(euros * 10000 + centimos * 100);
}

// ---- Numbers ----------------------------------------------------------------

struct CasoNumero {
    // The value to write. It may be negative and reach either end of 64 bits.
    long long numero;
    // Picks the form of one and of the hundreds. The table shows masculino giving "uno", femenino
    // giving "una" and "-ientas", and masculinoApocopado giving "un". Before mil, masculino still
    // writes "veintiún". Before millón and millones, every gender writes the masculine "un" forms.
    Genero genero;
    // The other two cases are derived from this text by Mayusculas and PrimeraMayuscula, so each
    // row states only one form.
    const char* texto;  // small letters
};

// clang-format off
const CasoNumero kNumeros[] = {
    {0, Genero::masculino, "cero"},
    {1, Genero::masculino, "uno"},
    {1, Genero::femenino, "una"},
    {1, Genero::masculinoApocopado, "un"},
    {16, Genero::masculino, "dieciséis"},
    {21, Genero::masculino, "veintiuno"},
    {21, Genero::femenino, "veintiuna"},
    {21, Genero::masculinoApocopado, "veintiún"},
    {22, Genero::masculino, "veintidós"},
    {23, Genero::masculino, "veintitrés"},
    {26, Genero::femenino, "veintiséis"},
    {31, Genero::masculinoApocopado, "treinta y un"},
    {31, Genero::femenino, "treinta y una"},
    {100, Genero::femenino, "cien"},
    {101, Genero::masculinoApocopado, "ciento un"},
    {101, Genero::femenino, "ciento una"},
    {200, Genero::masculino, "doscientos"},
    {201, Genero::femenino, "doscientas una"},
    {555, Genero::femenino, "quinientas cincuenta y cinco"},
    {1000, Genero::masculino, "mil"},
    {1001, Genero::masculino, "mil uno"},
    {21000, Genero::masculino, "veintiún mil"},
    {21000, Genero::masculinoApocopado, "veintiún mil"},
    {21000, Genero::femenino, "veintiuna mil"},
    {100000, Genero::masculino, "cien mil"},
    {101000, Genero::femenino, "ciento una mil"},
    {200000, Genero::femenino, "doscientas mil"},
    {200000, Genero::masculino, "doscientos mil"},
    {999999, Genero::masculino, "novecientos noventa y nueve mil novecientos noventa y nueve"},
    {1000000, Genero::masculino, "un millón"},
    {1000001, Genero::femenino, "un millón una"},
    {1200000, Genero::masculino, "un millón doscientos mil"},
    {21000000, Genero::masculino, "veintiún millones"},
    {21000000, Genero::femenino, "veintiún millones"},
    {200000000, Genero::femenino, "doscientos millones"},
    {201000000, Genero::femenino, "doscientos un millones"},
    {1000000000, Genero::masculino, "mil millones"},
    {1001000000, Genero::masculino, "mil un millones"},
    {21000000000, Genero::femenino, "veintiún mil millones"},
    {1000000000000, Genero::masculino, "un billón"},
    {2000000000000, Genero::masculino, "dos billones"},
    {1000000000000000, Genero::masculino, "mil billones"},
    {1000000000000000000, Genero::masculino, "un trillón"},
    {1000000000001000000, Genero::masculino, "un trillón un millón"},
    {-21, Genero::masculino, "menos veintiuno"},
    {kMax64, Genero::femenino,
     "nueve trillones doscientos veintitrés mil trescientos setenta y dos billones treinta y seis "
     "mil ochocientos cincuenta y cuatro millones setecientas setenta y cinco mil ochocientas siete"},
    {kMin64, Genero::masculino,
     "menos nueve trillones doscientos veintitrés mil trescientos setenta y dos billones treinta y "
     "seis mil ochocientos cincuenta y cuatro millones setecientos setenta y cinco mil ochocientos "
     "ocho"},
};
// clang-format on

// The text in capitals as the rules want them, accents kept.
std::string Mayusculas(std::string texto) {
    // Uppercases ASCII letters by subtracting 32. For a two-byte UTF-8 letter led by 0xC3, it
    // keeps the lead byte and lowers the second by 0x20, so "ú" (C3 BA) becomes "Ú" (C3 9A) and
    // "ñ" (C3 B1) becomes "Ñ" (C3 91). Every other byte is copied as it stands.
    std::string r;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 'a' && c <= 'z') {
            r += static_cast<char>(c - 32);
        } else if (c == 0xC3) {
            r += texto[i];
            r += static_cast<char>(static_cast<unsigned char>(texto[++i]) - 0x20);
        } else {
            r += texto[i];
        }
    }
    return r;
}

// Changes only the first byte, so the text must begin with an ASCII lowercase letter. Every
// expected text here does: cero, menos, un, mil and so on.
std::string PrimeraMayuscula(std::string texto) {
    texto[0] = static_cast<char>(texto[0] - 32);
    return texto;
}

// Each row is checked four ways: as a returned string, appended to an existing string, in capitals
// and with a first capital.
TEST(NumeroEnPalabras, WritesTheRulesInEveryCase) {
    for (const CasoNumero& c : kNumeros) {
        SCOPED_TRACE(std::to_string(c.numero) + " gender " +
                     std::to_string(static_cast<int>(c.genero)));
        EXPECT_EQ(NumeroEnPalabras(c.numero, c.genero), c.texto);
        // The prefix shows that the overload taking an output string appends to it rather than
        // replacing it.
        std::string salida = "> ";
        NumeroEnPalabras(c.numero, c.genero, Caja::minusculas, salida);
        EXPECT_EQ(salida, std::string("> ") + c.texto);
        EXPECT_EQ(NumeroEnPalabras(c.numero, c.genero, Caja::mayusculas), Mayusculas(c.texto));
        EXPECT_EQ(NumeroEnPalabras(c.numero, c.genero, Caja::primeraMayuscula),
                  PrimeraMayuscula(c.texto));
    }
    // Checks that accented letters come out as accented capitals, not as unaccented ASCII.
    EXPECT_EQ(NumeroEnPalabras(21, Genero::masculinoApocopado, Caja::mayusculas), "VEINTIÚN");
    EXPECT_EQ(NumeroEnPalabras(1000000, Genero::masculino, Caja::mayusculas), "UN MILLÓN");
}

// The codes that name a form to the older routines: each form, asked of them by
// its code, is today's text but for the accents those routines never write
// and the blank they write in front.
TEST(NumeroEnPalabras, CodesNameTheSameFormToTheOlderRoutines) {
    // Maps a gender and a case through CodigoDeGenero and CodigoDeCaso to the integer codes
    // NumeroALetras takes.
    struct Caso {
        Genero genero;
        Caja caja;
        const char* antiguo;
    };
    const Caso casos[] = {
        {Genero::masculino, Caja::minusculas, " veintiuno"},
        {Genero::femenino, Caja::minusculas, " veintiuna"},
        {Genero::masculinoApocopado, Caja::minusculas, " veintiun"},
        {Genero::masculino, Caja::mayusculas, " VEINTIUNO"},
        {Genero::masculino, Caja::primeraMayuscula, " Veintiuno"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antiguo);
        // TextoAUtf8 turns the older routine's text into UTF-8, so it can be compared with the
        // expected text byte for byte.
        EXPECT_EQ(TextoAUtf8(NumeroALetras(21LL, moneda::CodigoDeGenero(c.genero),
                                           moneda::CodigoDeCaso(c.caja))),
                  c.antiguo);
    }
}

// ---- Amounts ----------------------------------------------------------------

const moneda::Unidades kDolares{{"dólar", "dólares", Genero::masculino},
                                {"centavo", "centavos", Genero::masculino}};
// The main unit is feminine and the subunit masculine, so a single amount exercises both genders:
// "doscientas una libras con un penique".
const moneda::Unidades kLibras{{"libra", "libras", Genero::femenino},
                               {"penique", "peniques", Genero::masculino}};

// Amount cases show rounding to whole cents. A count of 49 writes "cero euros", while 50 writes
// "un céntimo". 9950 is 99.5 cents, which rounds up to "un euro". -40 rounds to zero and writes no
// "menos".
struct CasoImporte {
    // In ten-thousandths of the main unit, so 10000 is one euro or one peseta.
    long long cuenta;  // ten-thousandths
    // Points at the singular and plural words and the gender of the unit and the subunit. The
    // gender decides between "veintiún euros" and "veintiuna pesetas".
    const moneda::Unidades* unidades;
    const char* texto;
};

// clang-format off
const CasoImporte kImportes[] = {
    {0, &moneda::kEuros, "cero euros"},
    {49, &moneda::kEuros, "cero euros"},
    {-40, &moneda::kEuros, "cero euros"},
    {50, &moneda::kEuros, "un céntimo"},
    {5000, &moneda::kEuros, "cincuenta céntimos"},
    {-5000, &moneda::kEuros, "menos cincuenta céntimos"},
    {9950, &moneda::kEuros, "un euro"},
    {10000, &moneda::kEuros, "un euro"},
    {10100, &moneda::kEuros, "un euro con un céntimo"},
    {210100, &moneda::kEuros, "veintiún euros con un céntimo"},
    {310000, &moneda::kEuros, "treinta y un euros"},
    {1010000, &moneda::kEuros, "ciento un euros"},
    {210000000, &moneda::kEuros, "veintiún mil euros"},
    {12345678, &moneda::kEuros,
     "mil doscientos treinta y cuatro euros con cincuenta y siete céntimos"},
    {10000000000, &moneda::kEuros, "un millón de euros"},
    {12000000000, &moneda::kEuros, "un millón doscientos mil euros"},
    {10000000100, &moneda::kEuros, "un millón de euros con un céntimo"},
    {30000000000000, &moneda::kEuros, "tres mil millones de euros"},
    {10000000000000000, &moneda::kEuros, "un billón de euros"},
    {-10000, &moneda::kEuros, "menos un euro"},
    {kMax64, &moneda::kEuros,
     "novecientos veintidós billones trescientos treinta y siete mil doscientos tres millones "
     "seiscientos ochenta y cinco mil cuatrocientos setenta y siete euros con cincuenta y ocho "
     "céntimos"},
    {kMin64, &moneda::kEuros,
     "menos novecientos veintidós billones trescientos treinta y siete mil doscientos tres "
     "millones seiscientos ochenta y cinco mil cuatrocientos setenta y siete euros con cincuenta "
     "y ocho céntimos"},
    {10000, &moneda::kPesetas, "una peseta"},
    {210000, &moneda::kPesetas, "veintiuna pesetas"},
    {2010000, &moneda::kPesetas, "doscientas una pesetas"},
    {2000000000, &moneda::kPesetas, "doscientas mil pesetas"},
    {210000000, &moneda::kPesetas, "veintiuna mil pesetas"},
    {2000000000000, &moneda::kPesetas, "doscientos millones de pesetas"},
    {2010000000000, &moneda::kPesetas, "doscientos un millones de pesetas"},
    {1660000, &moneda::kPesetas, "ciento sesenta y seis pesetas"},
    {10100, &kDolares, "un dólar con un centavo"},
    {210000, &kLibras, "veintiuna libras"},
    {2010100, &kLibras, "doscientas una libras con un penique"},
};
// clang-format on

TEST(ImporteEnPalabras, WritesTheRulesInEveryCase) {
    // Each amount is checked in the same four forms as the numbers above.
    for (const CasoImporte& c : kImportes) {
        // Names the count and the plural word, so a failing row can be found in the table.
        SCOPED_TRACE(std::to_string(c.cuenta) + " " + std::string(c.unidades->unidad.plural));
        const COleCurrency importe = Cuenta(c.cuenta);
        EXPECT_EQ(ImporteEnPalabras(importe, *c.unidades), c.texto);
        EXPECT_EQ(ImporteEnPalabras(importe, *c.unidades, Caja::mayusculas), Mayusculas(c.texto));
        EXPECT_EQ(ImporteEnPalabras(importe, *c.unidades, Caja::primeraMayuscula),
                  PrimeraMayuscula(c.texto));
        std::string salida = "> ";
        ImporteEnPalabras(importe, *c.unidades, Caja::minusculas, salida);
        EXPECT_EQ(salida, std::string("> ") + c.texto);
    }
    // Checks that both the numerals and the unit words get accented capitals.
    EXPECT_EQ(ImporteEnPalabras(Euros(21, 1), moneda::kEuros, Caja::mayusculas),
              "VEINTIÚN EUROS CON UN CÉNTIMO");
}

// The caller's own words are passed through the case as well as the numerals. A singular "Ñandú"
// is lowercased to "ñandú", the empty subunit words are never written for whole amounts, and a
// 300-byte plural is not cut short.
TEST(ImporteEnPalabras, TakesTheCallersWordsOfAnyLengthInTheCase) {
    const std::string larga(300, 'x');
    const moneda::Unidades raras{{"Ñandú", larga, Genero::femenino}, {"", "", Genero::masculino}};
    EXPECT_EQ(ImporteEnPalabras(Euros(1), raras), "una ñandú");
    EXPECT_EQ(ImporteEnPalabras(Euros(1), raras, Caja::mayusculas), "UNA ÑANDÚ");
    EXPECT_EQ(ImporteEnPalabras(Euros(2), raras), "dos " + larga);
    // Letters outside Latin-1 are written as given.
    const moneda::Unidades zloty{{"złoty", "złotys", Genero::masculino},
                                 {"grosz", "groszy", Genero::masculino}};
    // Only ASCII and 0xC3-led letters change case, so "ł" stays lowercase while the letters around
    // it become capitals.
    EXPECT_EQ(ImporteEnPalabras(Euros(2, 2), zloty, Caja::mayusculas), "DOS ZłOTYS CON DOS GROSZY");
}

// ---- Dates --------------------------------------------------------------------

TEST(FechaEnPalabras, WritesDayMonthAndYearWithDe) {
    // One date case: the year, month and day, and the expected lowercase text.
    struct Caso {
        int anio, mes, dia;
        const char* texto;
    };
    const Caso casos[] = {
        {2026, 12, 17, "diecisiete de diciembre de dos mil veintiséis"},
        {2021, 3, 21, "veintiuno de marzo de dos mil veintiuno"},
        {2001, 5, 1, "uno de mayo de dos mil uno"},
        {1999, 12, 31, "treinta y uno de diciembre de mil novecientos noventa y nueve"},
        {2000, 1, 16, "dieciséis de enero de dos mil"},
        {100, 9, 22, "veintidós de septiembre de cien"},
    };
    // Both the day and the year are written in the full masculine forms "uno" and "veintiuno", not
    // "un". The year 100 is "cien".
    for (const Caso& c : casos) {
        const COleDateTime fecha(c.anio, c.mes, c.dia);
        EXPECT_EQ(moneda::FechaEnPalabras(fecha), c.texto);
        EXPECT_EQ(moneda::FechaEnPalabras(fecha, Caja::mayusculas), Mayusculas(c.texto));
        EXPECT_EQ(moneda::FechaEnPalabras(fecha, Caja::primeraMayuscula),
                  PrimeraMayuscula(c.texto));
    }
    // A day that does not exist gives an empty string rather than a text.
    EXPECT_EQ(moneda::FechaEnPalabras(COleDateTime(2026, 2, 30)), "");
}

// ---- The reader -----------------------------------------------------------------

TEST(LeerImporteEnPalabras, ReadsVariantsAndTheOlderTexts) {
    // Reader cases: an accepted text and the count it must read to.
    struct Caso {
        const char* texto;
        long long cuenta;
    };
    // Variants the reader accepts: missing accents, capitals, "y" for "con", singular and plural
    // mixed, "un mil", gender mismatches, extra blanks, tabs and no-break spaces, "milllón", and a
    // missing "de". With no unit word, "doscientos mil" reads as 200000 euros, a count of
    // 2000000000. The last text is kMin64 written to whole cents, so it reads back as
    // -9223372036854775800 rather than -…808.
    const Caso casos[] = {
        {"veintiún euros con un céntimo", 210100},
        {"VEINTIUN EUROS CON UN CENTIMO", 210100},
        {"Veintiuno euros y un céntimos", 210100},
        {"un mil euros", 10000000},
        {"doscientas un euros", 2010000},
        {"doscientos veintiuna mil euros", 2210000000},
        {"veintiuna mil euros", 210000000},
        {"un millón de euros", 10000000000},
        {"un milllón Euros", 10000000000},
        {" veintiun Euros con un céntimos", 210100},
        {"menos  cincuenta céntimos", -5000},
        {"Menos Cero Euros con Cinco Centimos", -500},
        {"cero Euros", 0},
        {"  veinte  euros ", 200000},
        {"doscientos mil", 2000000000},
        {"mil\tdoscientos\u00a0euros\n", 12000000},
        {"un milllón millones de euros", 10000000000000000},
        {"dos millones trescientos mil millones de euros", 23000000000000000},
        {"menos novecientos veintidós billones trescientos treinta y siete mil doscientos tres "
         "millones seiscientos ochenta y cinco mil cuatrocientos setenta y siete euros con "
         "cincuenta y ocho céntimos",
         -9223372036854775800},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The result converts to true on success. A failure is reported with its described reason
        // and byte offset.
        const auto r = LeerImporteEnPalabras(c.texto);
        EXPECT_TRUE(r) << moneda::DescribirError(r.error) << " at " << r.posicion;
        EXPECT_EQ(r.valor.m_cur, c.cuenta);
    }
    // Another currency is read by passing its words. The femenine and masculine forms follow the
    // given genders.
    const auto libras = LeerImporteEnPalabras("doscientas una libras con un penique", kLibras);
    EXPECT_EQ(libras.valor.m_cur, 2010100);
    const auto dolares = LeerImporteEnPalabras("UN DÓLAR CON CINCO CENTAVOS", kDolares);
    EXPECT_EQ(dolares.valor.m_cur, 10500);
    // Unit names of several words are matched as whole phrases.
    const moneda::Unidades varias{{"dólar estadounidense", "dólares estadounidenses"},
                                  {"centavo", "centavos"}};
    EXPECT_EQ(LeerImporteEnPalabras("dos dólares estadounidenses", varias).valor.m_cur, 20000);
    // The ready-made words named by a caller's own currency, and in other roles.
    const moneda::Unidades copia = moneda::kEuros;
    EXPECT_EQ(LeerImporteEnPalabras("veintiún euros con un céntimo", copia).valor.m_cur, 210100);
    // Words are matched by the role the caller gives them. With pesetas as the unit and euros as
    // the subunit, 2 pesetas and 3 of the subunit read as 20000 + 300 = 20300. The roles swapped
    // are refused.
    const moneda::Unidades cruzadas{{"peseta", "pesetas"}, {"euro", "euros"}};
    EXPECT_EQ(LeerImporteEnPalabras("dos pesetas con tres euros", cruzadas).valor.m_cur, 20300);
    EXPECT_FALSE(LeerImporteEnPalabras("dos euros con tres pesetas", cruzadas));
}

// One table of texts the reader refuses: the reason and the byte offset of
// the word that could not be placed.
TEST(LeerEnPalabras, RefusesWithThePositionOfTheWord) {
    // A refused text, whether it is read as an amount, and the reason and byte offset expected.
    struct Caso {
        const char* texto;
        bool importe;  // read as an amount; otherwise as a number
        ErrorDePalabras error;
        std::size_t posicion;
    };
    using E = ErrorDePalabras;
    // The offset is where the word that could not be placed begins, for example 7 for "tres" in
    // "veinte tres". An unfinished text points at its end: "treinta y" fails at 9. "diecinueve
    // trillones" fails at 11, on "trillones", because 19·10^18 is past 2^63. kMin64's magnitude
    // written as a positive number is one past kMax64 and fails at 0. A byte that cannot start or
    // finish a UTF-8 letter makes its whole word unknown.
    const Caso casos[] = {
        {"", false, E::vacio, 0},
        {"   \t ", true, E::vacio, 0},
        {"veinte tres", false, E::fueraDeLugar, 7},
        {"cien veinte", false, E::fueraDeLugar, 5},
        {"ciento mil", false, E::fueraDeLugar, 7},
        {"treinta y", false, E::incompleto, 9},
        {"treinta y diez", false, E::fueraDeLugar, 10},
        {"mil mil", false, E::fueraDeLugar, 4},
        {"dos mil tres mil", false, E::fueraDeLugar, 13},
        {"dos millón", false, E::fueraDeLugar, 4},
        {"un millones", false, E::fueraDeLugar, 3},
        {"millones", false, E::fueraDeLugar, 0},
        {"un billón millones", false, E::fueraDeLugar, 11},
        {"un millón billones", false, E::fueraDeLugar, 11},
        {"dos billones tres billones", false, E::fueraDeLugar, 18},
        {"un trillón un trillón", true, E::fueraDeLugar, 15},
        {"cero uno", false, E::fueraDeLugar, 5},
        {"menos", false, E::incompleto, 5},
        {"menos menos uno", false, E::fueraDeLugar, 6},
        {"diecinueve trillones", false, E::fueraDeRango, 11},
        {"nueve trillones doscientos veintitrés mil trescientos setenta y dos billones treinta y "
         "seis mil ochocientos cincuenta y cuatro millones setecientos setenta y cinco mil "
         "ochocientos ocho",
         false, E::fueraDeRango, 0},
        {"veinte eurso", true, E::desconocida, 7},
        {"veinte euros mil", true, E::fueraDeLugar, 13},
        {"cinco de euros", true, E::fueraDeLugar, 6},
        {"veinte con cinco", true, E::fueraDeLugar, 7},
        {"veinte euros con", true, E::incompleto, 16},
        {"veinte euros con cinco", true, E::incompleto, 22},
        {"veinte euros con cien céntimos", true, E::fueraDeRango, 17},
        {"cien céntimos", true, E::fueraDeRango, 0},
        {"un millón de", true, E::incompleto, 13},
        {"veinte euros euros", true, E::fueraDeLugar, 13},
        {"un billón de euros con un céntimo y", true, E::fueraDeLugar, 36},
        {"novecientos veintidós billones trescientos treinta y siete mil doscientos tres millones "
         "seiscientos ochenta y cinco mil cuatrocientos setenta y siete euros con cincuenta y "
         "nueve céntimos",
         true, E::fueraDeRango, 0},
        {"veinte \xFF"
         "euros",
         true, E::desconocida, 7},
        {"diez\xC3", false, E::desconocida, 0},
        // Words that share their first 8 bytes and length with a word of the
        // vocabulary, in a group and standing alone.
        {"veinticuatrx euros", true, E::desconocida, 0},
        {"doscientos veinticuatrx mil", false, E::desconocida, 11},
        {"dos euros con cinco céntimox", true, E::desconocida, 20},
        {"un trillonex", false, E::desconocida, 3},
    };
    // The reader is called once for the reason and once for the offset. Both calls take the same
    // text, so they describe the same refusal.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto r =
            c.importe ? LeerImporteEnPalabras(c.texto).error : LeerNumeroEnPalabras(c.texto).error;
        const std::size_t posicion = c.importe ? LeerImporteEnPalabras(c.texto).posicion
                                               : LeerNumeroEnPalabras(c.texto).posicion;
        EXPECT_EQ(r, c.error) << moneda::DescribirError(r);
        EXPECT_EQ(posicion, c.posicion);
    }
}

// Both ends of 64 bits survive a round trip through the writer and the reader.
TEST(LeerNumeroEnPalabras, ReadsTheEndsOf64Bits) {
    EXPECT_EQ(LeerNumeroEnPalabras(NumeroEnPalabras(kMin64)).valor, kMin64);
    EXPECT_EQ(LeerNumeroEnPalabras(NumeroEnPalabras(kMax64)).valor, kMax64);
    // 18 trillones is 18·10^18, past the largest value of 9223372036854775807. The reader gives 0
    // together with fueraDeRango.
    EXPECT_EQ(LeerNumeroEnPalabras("dieciocho trillones").valor, 0);  // past 2^63
    EXPECT_EQ(LeerNumeroEnPalabras("dieciocho trillones").error, ErrorDePalabras::fueraDeRango);
}

// Texts made of the writer's own groups and words, well and badly placed,
// read alike whether their words are split at single spaces (the way the
// writer splits them) or one of the spaces is a tab, which only the reader
// that folds word by word takes: the same value, or the same reason at the
// same place.
TEST(LeerEnPalabras, ReadsAlikeSplitAtSpacesOrNot) {
    // Scale words, connectors, currency words, unaccented variants, and near-misses ending in x
    // that must be refused. Mixed with written groups, they give texts both well and badly placed.
    const char* const propias[] = {
        "mil",      "millón",  "millones", "billón", "billones",    "trillón",  "trillones",
        "de",       "con",     "menos",    "cero",   "euro",        "euros",    "céntimo",
        "céntimos", "pesetas", "y",        "un",     "veintiún",    "veintiun", "doscientas",
        "ciento",   "millonx", "céntimox", "cienx",  "veinticuatrx"};
    const Genero generos[] = {Genero::masculino, Genero::femenino, Genero::masculinoApocopado};
    // A fixed seed makes every run draw the same texts.
    std::mt19937_64 azar(19);
    for (int i = 0; i < 200000; ++i) {
        std::string texto;
        // Each text has one to seven pieces. A written group may itself contain spaces.
        const int palabras = 1 + static_cast<int>(azar() % 7);
        for (int k = 0; k < palabras; ++k) {
            if (!texto.empty()) texto += ' ';
            if (azar() % 2 == 0) {
                // A group runs from 1 to 999 three times in four, and from 1 to 99 otherwise, when
                // the draw modulo 4 is zero.
                const long long grupo =
                    1 + static_cast<long long>(azar() % (azar() % 4 ? 999 : 99));
                texto += NumeroEnPalabras(grupo, generos[azar() % 3]);
            } else {
                texto += propias[azar() % std::size(propias)];
            }
        }
        // A text with no space has nowhere to put a tab, so it is skipped.
        const std::size_t espacio = texto.rfind(' ');
        if (espacio == std::string::npos) continue;
        // Every third text starts with a capital, so that case folding takes part as well.
        if (i % 3 == 0 && texto[0] >= 'a' && texto[0] <= 'z') texto[0] -= 'a' - 'A';
        std::string conTab = texto;
        // Only the last space becomes a tab. The two texts differ in that one byte.
        conTab[espacio] = '\t';
        SCOPED_TRACE(texto);
        // Odd and even iterations alternate between euros and pesetas.
        const moneda::Unidades& u = i % 2 ? moneda::kEuros : moneda::kPesetas;
        const auto importe = LeerImporteEnPalabras(texto, u);
        const auto otro = LeerImporteEnPalabras(conTab, u);
        // ASSERT ends the test at the first text whose readings differ, and SCOPED_TRACE prints
        // that text.
        ASSERT_EQ(importe.error, otro.error);
        ASSERT_EQ(importe.posicion, otro.posicion);
        ASSERT_EQ(importe.valor.m_cur, otro.valor.m_cur);
        const auto numero = LeerNumeroEnPalabras(texto);
        const auto otroNumero = LeerNumeroEnPalabras(conTab);
        ASSERT_EQ(numero.error, otroNumero.error);
        ASSERT_EQ(numero.posicion, otroNumero.posicion);
        ASSERT_EQ(numero.valor, otroNumero.valor);
    }
}

// Every text the older routines write reads back to the value they were given.
TEST(LeerEnPalabras, ReadsWhatTheOlderRoutinesWrite) {
    // The texts come from the older routines NumeroALetras, ImporteEnLetras and EurosEnLetras,
    // converted to UTF-8 before reading.
    std::mt19937_64 azar(19);
    for (int i = 0; i < 20000; ++i) {
        // Shifting a 63-bit draw right by i % 63 spreads the values over every bit length. At a
        // shift of 0 they reach 63 bits, and at 62 they are only 0 or 1.
        const long long n = static_cast<long long>(azar() >> 1) >> (i % 63);
        // The gender code and the case code each cycle through 0 to 2.
        const int genero = i % 3, caso = (i / 3) % 3;
        const std::string texto = TextoAUtf8(NumeroALetras(n, genero, caso));
        SCOPED_TRACE(texto);
        ASSERT_EQ(LeerNumeroEnPalabras(texto).valor, n);

        // Built the same way as n, and negated every seventh iteration.
        const long long cuenta =
            (static_cast<long long>(azar() >> 1) >> (i % 63)) * (i % 7 == 0 ? -1 : 1);
        const std::string importe = TextoAUtf8(ImporteEnLetras(Cuenta(cuenta)));
        const auto leido = LeerImporteEnPalabras(importe);
        ASSERT_TRUE(leido) << importe;
        // ImporteEnLetras writes the amount rounded to cents, so the read count is compared with
        // RedondearMoneda of the same count.
        ASSERT_EQ(leido.valor.m_cur, RedondearMoneda(Cuenta(cuenta)).m_cur) << importe;
        // The shift of 32 + i % 32 bits varies the size of the cents value between iterations.
        const CImporte centimos(static_cast<std::int32_t>(azar() >> (32 + i % 32)));
        // Centimos() times 100 turns cents into ten-thousandths, the scale the reader returns.
        ASSERT_EQ(LeerImporteEnPalabras(TextoAUtf8(centimos.EurosEnLetras(caso))).valor.m_cur,
                  centimos.Centimos() * 100LL);
    }
}

// A million values spread over every digit count, in both genders and every
// case, and amounts with cents in euros and pesetas: each text reads back.
TEST(LeerEnPalabras, ReadsBackEveryTextWritten) {
    // Seed for the round-trip draws below.
    std::mt19937_64 azar(20261217);
    const Genero generos[] = {Genero::masculino, Genero::femenino, Genero::masculinoApocopado};
    const Caja cajas[] = {Caja::minusculas, Caja::mayusculas, Caja::primeraMayuscula};
    // The string is cleared and then appended to on each iteration, which exercises the appending
    // overload on a reused buffer.
    std::string texto;  // one string for every text, as a batch writes them
    for (int i = 0; i < 500000; ++i) {
        // The digit count cycles from 1 to 19. The 63-bit draw is divided by 10 once for each
        // digit short of 19, so a count of 1 leaves 0 to 9.
        const int digitos = 1 + i % 19;
        auto magnitud = static_cast<long long>(azar() >> 1);
        for (int d = digitos; d < 19; ++d) magnitud /= 10;
        // Every fourth value is negated.
        const long long n = i % 4 == 0 ? -magnitud : magnitud;
        texto.clear();
        NumeroEnPalabras(n, generos[i % 3], cajas[(i / 3) % 3], texto);
        const auto leido = LeerNumeroEnPalabras(texto);
        // FAIL stops at the first text that does not read back, and reports the value and its
        // text.
        if (!leido || leido.valor != n) FAIL() << n << ": " << texto;
    }
    for (int i = 0; i < 500000; ++i) {
        // The whole units are below 9·10^14, cut to 1 to 15 digits the same way.
        const int digitos = 1 + i % 15;
        auto unidades = static_cast<long long>(azar() % 900000000000000ULL);
        for (int d = digitos; d < 15; ++d) unidades /= 10;
        // The count is whole units times 100 plus cents from 0 to 99, times 100, so no rounding
        // takes place. Its largest size is about 9·10^18, still below kMax64. Every fourth count
        // is negated.
        const long long cuenta =
            (unidades * 100 + static_cast<long long>(azar() % 100)) * 100 * (i % 4 == 0 ? -1 : 1);
        // Euros and pesetas alternate, and the case changes every second iteration.
        const moneda::Unidades& u = i % 2 ? moneda::kEuros : moneda::kPesetas;
        texto.clear();
        // The same unit words are passed to the reader, so the words written are the words
        // expected.
        ImporteEnPalabras(Cuenta(cuenta), u, cajas[(i / 2) % 3], texto);
        const auto leido = LeerImporteEnPalabras(texto, u);
        if (!leido || leido.valor.m_cur != cuenta) FAIL() << cuenta << ": " << texto;
    }
}

// ---- The CIF entity in today's Spanish ----------------------------------------------

TEST(TipoEntidadCIFActual, CorrectsOnlyWhatWasMisspelt) {
    // Takes a char32_t, and a lowercase letter gives the same text as its capital.
    EXPECT_EQ(moneda::TipoEntidadCIFActual('b'), "Sociedad de Responsabilidad Limitada");
    EXPECT_EQ(moneda::TipoEntidadCIFActual('S'), "Órgano de la Administración");
    EXPECT_EQ(moneda::TipoEntidadCIFActual('X'), "Extranjero, ver NIE");
    // Letters outside ASCII, such as ñ and ł, give the error text.
    EXPECT_EQ(moneda::TipoEntidadCIFActual(U'ñ'), "Error en primera letra");
    EXPECT_EQ(moneda::TipoEntidadCIFActual(U'\x142'), "Error en primera letra");
    // The older routine keeps its bytes; every other letter gives the same text.
    EXPECT_EQ(TipoEntidadCIF('B'), "Sociedad de Responsabiliad Limitada");
    // Every other ASCII capital must give exactly the older routine's text converted to UTF-8. B,
    // S and X are checked separately above.
    for (char letra = 'A'; letra <= 'Z'; ++letra) {
        if (letra == 'B' || letra == 'S' || letra == 'X') continue;
        EXPECT_EQ(moneda::TipoEntidadCIFActual(static_cast<char32_t>(letra)),
                  TextoAUtf8(TipoEntidadCIF(letra)))
            << letra;
    }
}

}  // namespace
