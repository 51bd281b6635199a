// The code page 1252 table and the UTF-8 face: every byte goes to UTF-8 and
// back unchanged, what is not UTF-8 or has no place in the code page is
// reported where it stands, and the UTF-8 routines give the library's answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "environment.h"
#include <moneda/utf8.h>

namespace {

namespace utf8 = moneda::utf8;

// The amount reader takes the user's separators from the locale's name, once.
const bool kSpanishUser = testenv::SetVariable("LC_ALL", "es_ES.UTF-8");

// Builds a string from byte values, narrowing each int to a char, so that bytes from 0x80 to 0xFF
// can be listed as plain numbers beside letters, as in Bytes({'a', 0x80}).
std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

// All 256 byte values are taken in order, including 0 and unassigned positions such as 0x81. They
// go to UTF-8 and are read back, and both directions must agree on every one.
TEST(Codepage1252, EveryByteGoesToUtf8AndBack) {
    std::string todos;
    for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
    const std::string utf8 = TextoAUtf8(CString(todos));
    const LecturaUtf8 vuelta = Utf8ATexto(utf8);
    // When the read back fails, the streamed offset shows which UTF-8 byte stopped it.
    ASSERT_TRUE(vuelta) << "position " << vuelta.posicion;
    EXPECT_EQ(vuelta.texto.Str(), todos);
}

TEST(Codepage1252, KnownCharacters) {
    struct Caso {
        int byte;
        char32_t unicode;
        const char* utf8;
    };
    // Each row holds a byte, the code point the table gives it and its UTF-8 spelling. 0x81 and
    // 0xA0 are spelled with escapes because their characters are invisible in source.
    const Caso casos[] = {
        {0x41, U'A', "A"}, {0x80, U'€', "€"}, {0x81, 0x81, "\xC2\x81"},
        {0x8C, U'Œ', "Œ"}, {0x9F, U'Ÿ', "Ÿ"}, {0xA0, 0xA0, "\xC2\xA0"},
        {0xE9, U'é', "é"}, {0xF1, U'ñ', "ñ"}, {0xFF, U'ÿ', "ÿ"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.byte);
        // Both directions of the table are checked, then the block conversion of that single byte.
        EXPECT_EQ(Cp1252AUnicode(static_cast<unsigned char>(c.byte)), c.unicode);
        char byte = 0;
        ASSERT_TRUE(UnicodeACp1252(c.unicode, byte));
        EXPECT_EQ(static_cast<unsigned char>(byte), c.byte);
        EXPECT_EQ(TextoAUtf8(CString(std::string(1, static_cast<char>(c.byte)))), c.utf8);
    }
    // The two-argument form appends to its output rather than replacing it, so "x" followed by
    // byte 0xE9 gives "xé".
    std::string salida = "x";
    TextoAUtf8(CString("\xE9"), salida);
    EXPECT_EQ(salida, "xé");
}

TEST(Codepage1252, Utf8ThatDoesNotConvertIsReportedWhereItStands) {
    struct Caso {
        std::string utf8;
        LecturaUtf8::Estado estado;
        std::size_t posicion;
        char32_t caracter;
    };
    // Each row holds an input, the expected state, the byte offset where the offending sequence
    // starts and its code point, which is 0 for noUtf8. For example, in "1,5 ₹" the rupee starts
    // after the four bytes "1,5 ", at offset 4.
    const Caso casos[] = {
        {"1,5 ₹", LecturaUtf8::sinLugar, 4, 0x20B9},   // no place in the code page
        {"ab😀", LecturaUtf8::sinLugar, 2, 0x1F600},    // beyond the 16-bit plane
        {"\xC2\x80", LecturaUtf8::sinLugar, 0, 0x80},  // the C1 control the euro sign displaced
        {"ą", LecturaUtf8::sinLugar, 0, 0x0105},
        {Bytes({'a', 0x80}), LecturaUtf8::noUtf8, 1, 0},         // a lone continuation byte
        {Bytes({0xE9, 'a'}), LecturaUtf8::noUtf8, 0, 0},         // code page 1252 passed as UTF-8
        {Bytes({0xC0, 0xAF}), LecturaUtf8::noUtf8, 0, 0},        // overlong "/"
        {Bytes({0xE0, 0x80, 0xAF}), LecturaUtf8::noUtf8, 0, 0},  // overlong in three bytes
        {Bytes({0xED, 0xA0, 0x80}), LecturaUtf8::noUtf8, 0, 0},  // a surrogate
        {Bytes({0xF4, 0x90, 0x80, 0x80}), LecturaUtf8::noUtf8, 0, 0},  // past U+10FFFF
        {Bytes({'x', 0xE2, 0x82}), LecturaUtf8::noUtf8, 1, 0},         // cut short at the end
        {Bytes({0xFF}), LecturaUtf8::noUtf8, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        const LecturaUtf8 l = Utf8ATexto(c.utf8);
        // A failed read converts to false and leaves the text empty, with no partial result of the
        // bytes before the fault.
        EXPECT_FALSE(l);
        EXPECT_EQ(l.estado, c.estado);
        EXPECT_EQ(l.posicion, c.posicion);
        EXPECT_EQ(l.caracter, c.caracter);
        EXPECT_TRUE(l.texto.IsEmpty());
    }
    // A zero byte in the middle of the text is a character like any other: the reader goes by the
    // view's length of 3, not by a terminator.
    const LecturaUtf8 cero = Utf8ATexto(std::string_view("a\0b", 3));
    ASSERT_TRUE(cero);
    EXPECT_EQ(cero.texto.GetLength(), 3);
}

// A character at a time, as the definitions say: the model the block
// conversions are checked against.
std::string Utf8DeReferencia(std::string_view cp1252) {
    std::string s;
    for (const char byte : cp1252) {
        // Code points below 0x80 take one byte and those below 0x800 take two. Three bytes cover
        // the rest of the 16-bit plane, where every code page character lies. For example, é
        // (U+00E9) gives 0xC0|0x03 and 0x80|0x29, that is C3 A9. The euro sign (U+20AC) gives E2
        // 82 AC.
        const char32_t c = Cp1252AUnicode(static_cast<unsigned char>(byte));
        if (c < 0x80) {
            s.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            s += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            s += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (c & 0x3F))};
        }
    }
    return s;
}

// Texts of every length up to 40 with their high bytes, or a fault, at every
// place inside and across the eight-byte blocks, both ways and in place: the same bytes
// and the same report as a character at a time.
TEST(Codepage1252, BlocksConvertAsCharactersDo) {
    // The seed is fixed, so every run draws the same 4000 texts and a failure reproduces.
    std::mt19937 azar(20);
    // The faults are a lone continuation byte, a euro sign cut short, a character with no place in
    // the code page, one beyond the 16-bit plane, and an overlong form.
    const std::string faltas[] = {Bytes({0x80}), Bytes({0xE2, 0x82}), "\u20B9", "😀",
                                  Bytes({0xC0, 0xAF})};
    for (int vuelta = 0; vuelta < 4000; ++vuelta) {
        // Lengths run from 0 to 40, which covers several full eight-byte blocks and every
        // remainder.
        const std::size_t largo = azar() % 41;
        std::string cp1252;
        for (std::size_t i = 0; i < largo; ++i) {
            // Six draws in eight give printable ASCII from 0x20 to 0x7F, and the other two give a
            // high byte from 0x80 to 0xFF.
            const unsigned r = azar() % 8;  // mostly ASCII, as texts are
            cp1252.push_back(
                static_cast<char>(r < 6 ? 0x20 + azar() % 0x60 : 0x80 + azar() % 0x80));
        }
        SCOPED_TRACE(testing::PrintToString(cp1252));
        const std::string utf8 = Utf8DeReferencia(cp1252);
        // The conversion must give the reference bytes whether its argument is a named text or a
        // temporary, with or without spare capacity, and when appending after existing output.
        const CString texto(cp1252);
        ASSERT_EQ(TextoAUtf8(texto), utf8);
        ASSERT_EQ(TextoAUtf8(CString(cp1252)), utf8);  // in the text's own storage
        std::string conSitio = cp1252;
        conSitio.reserve(4 * cp1252.size() + 8);
        ASSERT_EQ(TextoAUtf8(CString(std::move(conSitio))), utf8);  // with room after the text
        std::string anadido = "ab";
        TextoAUtf8(CString(cp1252), anadido);
        ASSERT_EQ(anadido, "ab" + utf8);
        const LecturaUtf8 vuelta1 = Utf8ATexto(utf8);
        ASSERT_TRUE(vuelta1);
        ASSERT_EQ(vuelta1.texto.Str(), cp1252);

        // The fault's offset is drawn within the UTF-8 text. An empty text gives 0, which avoids a
        // modulo by zero.
        const std::size_t donde = utf8.size() == 0 ? 0 : azar() % utf8.size();
        // A byte whose top two bits are 10 continues a character, so an insertion there would
        // split it.
        if (donde < utf8.size() && (static_cast<unsigned char>(utf8[donde]) & 0xC0) == 0x80)
            continue;  // inside a character: the fault would be another
        const std::string& falta = faltas[azar() % std::size(faltas)];
        // Everything before the offset is valid, so the spliced text must fail exactly there, with
        // the same state and character as the fault read alone.
        const LecturaUtf8 mala = Utf8ATexto(utf8.substr(0, donde) + falta + utf8.substr(donde));
        const LecturaUtf8 sola = Utf8ATexto(falta);
        ASSERT_FALSE(mala);
        EXPECT_EQ(mala.estado, sola.estado);
        EXPECT_EQ(mala.posicion, donde);
        EXPECT_EQ(mala.caracter, sola.caracter);
        EXPECT_TRUE(mala.texto.IsEmpty());
    }
}

// Each library routine's result is compared byte for byte against a UTF-8 literal, so every
// accented letter must come out in UTF-8.
TEST(Utf8, TextResultsAreUtf8) {
    const struct {
        std::string obtenido;
        const char* esperado;
    } casos[] = {
        {utf8::NumeroALetras(16, 2, 1), " dieciséis"},
        {utf8::NumeroALetras(22, 0, 0), " VEINTIDóS"},
        {utf8::NumeroALetras(1000000, 0, 2), " Un Milllón"},
        {utf8::ImporteEnLetras(COleCurrency::FromCount(10050)), " un Euros con un céntimos"},
        {utf8::ImporteEnLetras(COleCurrency::FromCount(-5000)), "menos  cincuenta céntimos"},
        {utf8::EurosEnLetras(CImporte(230), 2), " Dos Euros con Treinta Centimos"},
        {utf8::PesetasEnLetras(CImporte(13), 2), " Veintidós Pesetas"},
        {utf8::MonedaATexto(COleCurrency::FromCount(-123456)), "-12,35"},
        {utf8::MonedaATextoEntero(COleCurrency::FromCount(9999950)), "1.000"},
        {utf8::EurosAPesetasTexto(COleCurrency(1000, 0)), "166.000"},
        {utf8::PesetasAEurosTexto(COleCurrency(1000, 0)), "6,02"},
        {utf8::EnteroATexto(1234, 0, 10), "*******1.234"},
        {utf8::DoubleATexto(-1234.56, 1, 10), "-1.234,56"},
        {utf8::EurosATexto(CImporte(123450), 1, 10), "1.234,50"},
        {utf8::PesetasATexto(CImporte(601), 1, 10), "1.000"},
        {utf8::FechaEnLetras(COleDateTime(2005, 1, 1)), "uno de enero del  dos mil cinco"},
        {utf8::FechaEnCifras(COleDateTime(2004, 3, 5)), "05/03/2004"},
        {utf8::MesEnLetras(COleDateTime(2004, 13, 5)), "--- ERROR EN MES ---"},
        {utf8::MesEnMayusculas(9), "SEPTIEMBRE"},
        {utf8::TipoEntidadCIF(U'b'), "Sociedad de Responsabiliad Limitada"},
        {utf8::TipoEntidadCIF(U'₹'), "Error en primera letra"},
        {utf8::TipoEntidadCIF(U'\0'), "Error en primera letra"},
        // The routines by today's rules are the face's own.
        {utf8::ImporteEnPalabras(COleCurrency(21, 100), utf8::kEuros, utf8::Caja::mayusculas),
         "VEINTIÚN EUROS CON UN CÉNTIMO"},
        {utf8::NumeroEnPalabras(16), "dieciséis"},
        {utf8::FechaEnPalabras(COleDateTime(2005, 1, 1)), "uno de enero de dos mil cinco"},
        {utf8::TipoEntidadCIFActual(U'x'), "Extranjero, ver NIE"},
    };
    // Each row is compared with its own expectation.
    for (const auto& c : casos) EXPECT_EQ(c.obtenido, c.esperado);
    // The value is kept in ten-thousandths, so 21.01 euros is 210100.
    EXPECT_EQ(utf8::LeerImporteEnPalabras("veintiún euros con un céntimo").valor.m_cur, 210100);
    EXPECT_EQ(utf8::LeerNumeroEnPalabras("dieciséis").valor, 16);
}

TEST(Utf8, ReadersGiveTheLibrarysAnswer) {
    // The readers take their separators from the locale's name, so the setting must have taken
    // effect before the first read.
    ASSERT_TRUE(kSpanishUser);
    // In Spanish notation "." groups thousands and "," marks decimals, so this reads as 1234.56,
    // held as 12345600 ten-thousandths.
    const auto importe = utf8::TextoAMoneda("1.234,56 €");
    ASSERT_TRUE(importe);
    EXPECT_EQ(importe.valor.m_cur, 12345600);
    EXPECT_EQ(utf8::TextoAMoneda("-5\u00A0€").valor.m_cur, -50000);  // a no-break space is a blank
    // The currency may come first: 1.5 euros is 15000.
    EXPECT_EQ(utf8::TextoAMoneda("EUR 1,5").valor.m_cur, 15000);
    EXPECT_EQ(utf8::TextoAMoneda("doce").valor.m_cur, 0);  // unreadable, as in code page 1252
    EXPECT_EQ(utf8::NumeroANumero("12ñ34").valor, 1234);   // ñ converts, and the reader skips it
    EXPECT_EQ(utf8::NumeroANumeroDouble("-3,9").valor, -3.0);
    EXPECT_EQ(utf8::NumeroANumeroInt64("4294967296").valor, 4294967296LL);
    EXPECT_EQ(utf8::NumeroANumeroDoubleEx("1.234,5").valor, 1234.5);
    // 12.345 euros is 1234.5 cents, and the expected answer is 1235.
    EXPECT_EQ(utf8::TextoAImporte("12,345").valor.Centimos(), 1235);
    EXPECT_EQ(utf8::LetraNIFDeTexto("12345678Z").valor, 'Z');
    // The three parts of the account give the two check digits as text.
    const auto ccc = utf8::DigitosControlCCC("2100", "0813", "0123456789");
    ASSERT_TRUE(ccc);
    EXPECT_EQ(ccc.valor, "61");
    EXPECT_EQ(utf8::LetraNIE("X1234567").valor, 'L');
    EXPECT_EQ(utf8::LetraNIE("Y-1234567").valor, 'X');
    const auto iban = utf8::IBANDesdeCCC("2100", "0418", "45", "0200051332");
    ASSERT_TRUE(iban);
    EXPECT_EQ(iban.valor, "ES9121000418450200051332");
    EXPECT_EQ(utf8::IBANDesdeCCC("2100", "0418", "46", "0200051332").valor, "");  // no valid CCC
    EXPECT_EQ(utf8::FormatearIBAN("es91-2100-0418-4502-0005-1332").valor,
              "ES91 2100 0418 4502 0005 1332");
}

// Texts in ASCII go to the reader unread: a character that does not convert
// is found wherever it stands in a text of any length, and every other text
// is read as the code page routine reads it.
TEST(Utf8, ReadersFindAFaultInEveryBlock) {
    // Lengths from 1 to 24 put the inserted character at every position inside and across the
    // reader's blocks. The all-sevens text alone must read as the code page routine reads it.
    for (std::size_t largo = 1; largo <= 24; ++largo) {
        const std::string cifras = std::string(largo, '7');
        EXPECT_EQ(utf8::NumeroANumeroInt64(cifras).valor, ::NumeroANumeroInt64(CString(cifras)));
        for (std::size_t donde = 0; donde <= largo; ++donde) {
            // The three-byte rupee is inserted at every offset. It must be found at that offset,
            // with no value, and the CIF check must answer 0 for the same text.
            const std::string texto = cifras.substr(0, donde) + "\u20B9" + cifras.substr(donde);
            SCOPED_TRACE(texto);
            const auto leido = utf8::NumeroANumeroInt64(texto);
            EXPECT_EQ(leido.estado, LecturaUtf8::sinLugar);
            EXPECT_EQ(leido.posicion, donde);
            EXPECT_EQ(leido.valor, 0);
            EXPECT_EQ(utf8::ValidarCIF(texto), 0);
            // ñ converts to byte 0xF1, so the same text with that byte in place must read as the
            // code page routine reads it.
            const std::string convertible =
                cifras.substr(0, donde) + "\u00F1" + cifras.substr(donde);
            EXPECT_EQ(utf8::NumeroANumeroInt64(convertible).valor,
                      ::NumeroANumeroInt64(
                          CString(cifras.substr(0, donde) + '\xF1' + cifras.substr(donde))));
        }
    }
}

TEST(Utf8, ATextThatDoesNotConvertIsReportedNotReplaced) {
    // A reader would skip a replacement '?' and answer 15: it answers nothing.
    const auto rupia = utf8::NumeroANumero("1₹5");
    EXPECT_FALSE(rupia);
    EXPECT_EQ(rupia.estado, LecturaUtf8::sinLugar);
    EXPECT_EQ(rupia.posicion, 1u);
    EXPECT_EQ(rupia.caracter, 0x20B9u);
    EXPECT_EQ(rupia.valor, 0);

    // Byte 0xE9 followed by nothing is not UTF-8. It is reported at offset 4, with a zero amount
    // whose status stays valid.
    const auto moneda = utf8::TextoAMoneda("1,5 \xE9");
    EXPECT_EQ(moneda.estado, LecturaUtf8::noUtf8);
    EXPECT_EQ(moneda.posicion, 4u);
    EXPECT_EQ(moneda.valor.m_cur, 0);
    EXPECT_EQ(moneda.valor.GetStatus(), COleCurrency::valid);

    // With several arguments, argumento is the zero-based index of the failing one and posicion is
    // the offset within it: 0xFF is byte 2 of the second argument.
    const auto ccc = utf8::DigitosControlCCC("2100",
                                             "08\xFF"
                                             "13",
                                             "0123456789");
    EXPECT_EQ(ccc.estado, LecturaUtf8::noUtf8);
    EXPECT_EQ(ccc.argumento, 1);
    EXPECT_EQ(ccc.posicion, 2u);
    EXPECT_EQ(ccc.valor, "");

    EXPECT_EQ(utf8::TextoAImporte("ą12").valor.Centimos(), 0);
    EXPECT_EQ(utf8::LetraNIFDeTexto("12345678₹").valor, '\0');

    const auto nie = utf8::LetraNIE("X12345₹67");
    EXPECT_EQ(nie.estado, LecturaUtf8::sinLugar);
    EXPECT_EQ(nie.posicion, 6u);
    EXPECT_EQ(nie.valor, '\0');
    // The fault is in the fourth argument, index 3, right after its ten digits.
    const auto iban = utf8::IBANDesdeCCC("2100", "0418", "45", "0200051332\xFF");
    EXPECT_EQ(iban.estado, LecturaUtf8::noUtf8);
    EXPECT_EQ(iban.argumento, 3);
    EXPECT_EQ(iban.posicion, 10u);
    EXPECT_EQ(iban.valor, "");
    // A character with no place in the code page is reported with its code point, here U+0105.
    const auto impreso = utf8::FormatearIBAN("ES91 2100 ą");
    EXPECT_EQ(impreso.estado, LecturaUtf8::sinLugar);
    EXPECT_EQ(impreso.caracter, 0x0105u);
    EXPECT_EQ(impreso.valor, "");
}

// Each check answers 1 for a valid identifier and 0 once a byte is not UTF-8 or a character has no
// place in the code page, even when the rest would be valid.
TEST(Utf8, ChecksAnswerNoForATextThatDoesNotConvert) {
    const struct {
        int obtenido;
        int esperado;
    } casos[] = {
        {utf8::ValidarCIF("A12345674"), 1},
        {utf8::ValidarCIF("A-1234567.4"), 1},
        {utf8::ValidarCIF("A1234567₹4"), 0},
        {utf8::ValidarSeguridadSocial("28 1234567 42"), 1},
        {utf8::ValidarSeguridadSocial("28 1234567\xC0 42"), 0},
        {utf8::ValidarCCC("2100", "813", "61", "123456789"), 1},
        {utf8::ValidarCCC("2100", "813", "61", "123456789😀"), 0},
        {utf8::ValidarNIF("12345678Z"), 1},
        {utf8::ValidarNIF("K1234567L"), 1},
        {utf8::ValidarNIF("12345678₹Z"), 0},
        {utf8::ValidarNIE("X-1234567-L"), 1},
        {utf8::ValidarNIE("X1234567\xFFL"), 0},
        {utf8::ValidarIBAN("ES91 2100 0418 4502 0005 1332"), 1},
        {utf8::ValidarIBAN("ES91 2100 0418 4502 0005 1332😀"), 0},
        {utf8::NumeroDeMes("SEPTIEMBRE"), 9},
        {utf8::NumeroDeMes("ENERO\xC3"), 0},
        {utf8::NumeroDeMes("Enero"), 0},
    };
    // The index in the message names the failing row of the table.
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(casos[i].obtenido, casos[i].esperado) << "case " << i;
}

}  // namespace
