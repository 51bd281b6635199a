// moneda/palabras.h: numbers, amounts and dates in Spanish words by today's
// rules (the Real Academia Española's Nueva gramática, Diccionario
// panhispánico de dudas and Ortografía of 2010), and the reader that turns
// such words back into figures, the check a bank makes on a cheque.
//
// Texts are UTF-8 std::strings: "veintiún euros con un céntimo". The
// library's older routines in <moneda/moneda.h> keep their own texts
// ("un milllón Euros"), byte for byte; these sit beside them.
//
//   NumeroEnPalabras(21)                                 "veintiuno"
//   NumeroEnPalabras(21000, Genero::femenino)            "veintiuna mil"
//   ImporteEnPalabras(COleCurrency(21, 100))             "veintiún euros con un céntimo"
//   ImporteEnPalabras(COleCurrency(1000000, 0))          "un millón de euros"
//   ImporteEnPalabras(COleCurrency(200000, 0), kPesetas) "doscientas mil pesetas"
//   FechaEnPalabras(COleDateTime(2026, 12, 17))          "diecisiete de diciembre de dos mil
//   veintiséis" LeerImporteEnPalabras("VEINTIUN EUROS CON UN CENTIMO").valor   21,01
//
// The rules kept:
//   - one and its compounds agree with the noun: "un euro", "veintiún euros",
//     "ciento un euros", "una peseta", "veintiuna pesetas"; standing alone,
//     "uno", "veintiuno". Before "mil" the masculine is apocopated
//     ("veintiún mil euros").
//   - Before "mil" and a feminine noun the RAE accepts "veintiún mil pesetas"
//     and "veintiuna mil pesetas". We write the feminine, "veintiuna mil
//     pesetas", the agreement that today's use is taking, in step with the
//     hundreds, which always agree across "mil" ("doscientas mil pesetas");
//     across "millones" nothing agrees with the unit ("doscientos un millones
//     de pesetas"). The reader accepts both.
//   - "cien" for exactly a hundred, "ciento" before more; "dieciséis",
//     "veintidós", "veintitrés", "veintiséis", "veintiún".
//   - The long scale: 10^9 is "mil millones", 10^12 "un billón", 10^18 "un
//     trillón".
//   - "de" between an exact million (billón, trillón) and the unit: "un millón
//     de euros", "tres mil millones de euros", but "un millón doscientos mil
//     euros".
//   - The unit in the singular for exactly one ("un euro", "un céntimo"),
//     "con" between units and cents, "cero euros" for zero, the cents alone
//     when there are no units ("cincuenta céntimos"), "menos" before a negative.
//   - Dates: "diecisiete de diciembre de dos mil veintiséis", one blank between
//     words and "de" before the year at any year. The first of the month is
//     "uno" ("uno de mayo"), the cardinal like every other day; the RAE also
//     accepts "primero", which the reader of dates does not need.
//
// Nothing here keeps state; every routine may be called from any thread. No
// exception other than std::bad_alloc leaves them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <moneda/COleCurrency.h>
#include <moneda/COleDateTime.h>
#include <moneda/export.h>

namespace moneda {

// The form the words take for the thing counted.
enum class Genero : unsigned char {
    masculino,  // standing alone, as a number is named: "uno", "veintiuno", "doscientos uno"
    femenino,   // "una", "veintiuna", "doscientas una"
    masculinoApocopado,  // before a masculine noun: "un", "veintiún", "doscientos un"
};

// The letter case of a whole text; accented letters keep their accents.
enum class Caja : unsigned char {
    minusculas,        // "veintiún euros"
    mayusculas,        // "VEINTIÚN EUROS"
    primeraMayuscula,  // "Veintiún euros"
};

// The same forms as the codes the older routines of <moneda/moneda.h> take
// (NumeroALetras's genero and caso, EurosEnLetras's caso), for a caller that
// offers both families behind one option.
constexpr int CodigoDeGenero(Genero genero) {
    switch (genero) {
        case Genero::masculinoApocopado:
            return 0;
        case Genero::femenino:
            return 1;
        case Genero::masculino:
            break;
    }
    return 2;
}
constexpr int CodigoDeCaso(Caja caja) {
    switch (caja) {
        case Caja::mayusculas:
            return 0;
        case Caja::primeraMayuscula:
            return 2;
        case Caja::minusculas:
            break;
    }
    return 1;
}

// The name of a unit: its singular, its plural and its gender (a noun is
// masculino or femenino; masculinoApocopado counts as masculino).
struct NombreDeUnidad {
    std::string_view singular;
    std::string_view plural;
    Genero genero = Genero::masculino;
};

// A currency: the unit and its hundredth. The words are UTF-8 and are
// written as given, apart from the case the call asks for (which changes
// ASCII letters and those of Latin-1, "á" to "Á"). The views must outlive
// the call only.
struct Unidades {
    NombreDeUnidad unidad;
    NombreDeUnidad centesima;
};

// Euros and céntimos, the default.
inline constexpr Unidades kEuros{{"euro", "euros", Genero::masculino},
                                 {"céntimo", "céntimos", Genero::masculino}};
// Pesetas, feminine, and their céntimos.
inline constexpr Unidades kPesetas{{"peseta", "pesetas", Genero::femenino},
                                   {"céntimo", "céntimos", Genero::masculino}};

// ---- Writing ----------------------------------------------------------------

// Every 64-bit whole number in words, "menos" before a negative one:
// (21) "veintiuno", (21, masculinoApocopado) "veintiún", (-2^63) "menos nueve trillones ...".
MONEDA_API std::string NumeroEnPalabras(long long numero, Genero genero = Genero::masculino,
                                        Caja caja = Caja::minusculas);
// NumeroEnPalabras's text appended to salida, for spelling many numbers into
// one reused string.
MONEDA_API void NumeroEnPalabras(long long numero, Genero genero, Caja caja, std::string& salida);

// Every COleCurrency amount (its status is not read), rounded to cents half
// away from zero: "veintiún euros con un céntimo", "menos cincuenta
// céntimos", "cero euros" for an amount that rounds to zero (no sign).
MONEDA_API std::string ImporteEnPalabras(COleCurrency importe, const Unidades& unidades = kEuros,
                                         Caja caja = Caja::minusculas);
// ImporteEnPalabras's text appended to salida, for spelling many amounts into
// one reused string.
MONEDA_API void ImporteEnPalabras(COleCurrency importe, const Unidades& unidades, Caja caja,
                                  std::string& salida);

// The date in words: "diecisiete de diciembre de dos mil veintiséis", "uno de
// mayo de mil novecientos noventa y nueve"; "" for a date that is not valid.
MONEDA_API std::string FechaEnPalabras(COleDateTime fecha, Caja caja = Caja::minusculas);

// ---- Reading ----------------------------------------------------------------

// Why a text in words was not read.
enum class ErrorDePalabras : unsigned char {
    ninguno,       // read
    vacio,         // no word at all
    desconocida,   // a word that is no number, sign or unit word (or not UTF-8)
    fueraDeLugar,  // a known word where it cannot stand ("veinte tres", "mil mil")
    incompleto,    // the text ends where a word must follow ("treinta y", "menos")
    fueraDeRango,  // the value does not fit the result
};

// The answer of a reader: the value when read, or the reason and the byte
// offset of the word that could not be placed (the text's length when the
// text ended too soon, 0 for an empty text).
template <typename T>
struct LecturaDePalabras {
    T valor{};
    ErrorDePalabras error = ErrorDePalabras::ninguno;
    std::size_t posicion = 0;

    // True when the text was read.
    explicit operator bool() const { return error == ErrorDePalabras::ninguno; }
};

// Reads a whole number in words, UTF-8, in any case, with or without accents,
// words separated by blanks: what NumeroEnPalabras and the older NumeroALetras
// write ("veintiun", "un milllón"), and the common variants ("un mil",
// "veintiuna mil"). "menos" before it negates; the range is that of 64 bits.
MONEDA_API LecturaDePalabras<long long> LeerNumeroEnPalabras(std::string_view texto);

// Reads an amount in words: [menos] units [de] unit-word [con|y cents
// cent-word], or the cents alone, or a bare number of units. Unit words in the
// singular or the plural, as `unidades` names them; it also reads what the
// older routines write (" Euros", "Centimos", "Menos Cero Euros con Cinco
// Centimos"). Cents run 0 to 99; the amount must fit a COleCurrency.
MONEDA_API LecturaDePalabras<COleCurrency> LeerImporteEnPalabras(std::string_view texto,
                                                                 const Unidades& unidades = kEuros);

// The short Spanish name of a reading error: "palabra desconocida".
MONEDA_API std::string_view DescribirError(ErrorDePalabras error);

// ---- Look-ups in today's Spanish ----------------------------------------------

// The kind of entity a CIF's first letter stands for, in either case, in
// today's spelling: 'B' gives "Sociedad de Responsabilidad Limitada", 'S'
// "Órgano de la Administración", 'X' "Extranjero, ver NIE"; the other letters
// as TipoEntidadCIF gives them, in UTF-8; "Error en primera letra" outside the table.
MONEDA_API std::string TipoEntidadCIFActual(char32_t letra);

}  // namespace moneda
