#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <moneda/moneda.h>

namespace {

constexpr const char* kTablaDNI = "TRWAGMYFPDXBNJZSQVHLCKE";

struct CasoCCC {
    const char* entidad;
    const char* oficina;
    const char* cuenta;
    const char* digitos;
};

}  // namespace

TEST(DigitosControlCCC, KnownAccountsAndPadding) {
    const std::vector<CasoCCC> casos{
        {"2100", "0813", "0123456789", "61"},
        {"2100", "813", "123456789", "61"},          // short parts gain leading zeros
        {"992100", "120813", "990123456789", "61"},  // long parts keep their last characters
        {"", "", "", "00"},                          // all zeros: sum 0, d = 11 -> 0
        {"0000", "0001", "0000000001", "55"},        // last weight 6 in both groups: 11 - 6 = 5
    };
    for (const CasoCCC& c : casos) {
        EXPECT_EQ(DigitosControlCCC(c.entidad, c.oficina, c.cuenta), c.digitos)
            << c.entidad << " " << c.oficina << " " << c.cuenta;
    }
}

TEST(DigitosControlCCC, TenBecomesOneAndElevenBecomesZero) {
    // Office 0005 weighs 5 * 6 = 30, 30 mod 11 = 8, d = 3. Office 0002: 12 mod 11 = 1,
    // d = 10 -> 1. Account ending in 1 weighs 6, 6 mod 11 = 6, d = 5.
    EXPECT_EQ(DigitosControlCCC("0000", "0005", "0"), "30");
    EXPECT_EQ(DigitosControlCCC("0000", "0002", "0"), "10");
    // The entity's first digit weighs 4: entity 1000 gives 4, d = 7.
    EXPECT_EQ(DigitosControlCCC("1000", "0000", "0"), "70");
    // The account's first digit weighs 1: d = 10 -> 1.
    EXPECT_EQ(DigitosControlCCC("0", "0", "1000000000"), "01");
}

TEST(DigitosControlCCC, NonDigitsCountWithTheirCodeAndNeverLeaveAscii) {
    // A space counts -16: account "         " (nine spaces then 0) weighs
    // -16 * (1+2+4+8+5+10+9+7+3) = -784, -784 mod 11 = -3, d = 14 -> '>'.
    EXPECT_EQ(DigitosControlCCC("0", "0", "         0"), "0>");
    for (int b = 0; b < 256; ++b) {
        const std::string parte(10, static_cast<char>(b));
        const CString digitos = DigitosControlCCC(parte.substr(0, 4), parte.substr(0, 4), parte);
        ASSERT_EQ(digitos.GetLength(), 2) << "byte " << b;
        for (char ch : digitos.Str()) {
            EXPECT_GE(ch, '0') << "byte " << b;
            EXPECT_LE(ch, '0' + 21) << "byte " << b;
        }
    }
}

TEST(ValidarCCC, AcceptsTheRightControlOnly) {
    EXPECT_EQ(ValidarCCC("2100", "0813", "61", "0123456789"), 1);
    EXPECT_EQ(ValidarCCC("2100", "813", "61", "123456789"), 1);
    EXPECT_EQ(ValidarCCC("2100", "0813", "16", "0123456789"), 0);
    EXPECT_EQ(ValidarCCC("2100", "0813", "62", "0123456789"), 0);
    EXPECT_EQ(ValidarCCC("2100", "0813", "061", "0123456789"), 1);  // last two characters
    EXPECT_EQ(ValidarCCC("", "", "", ""), 1);                       // "00" pads to the control "00"
    EXPECT_EQ(ValidarCCC("", "", "0", ""), 1);
    // A negative sum gives a control beyond '9', which no pair of digits
    // equals; the comparison is of characters, so the same odd pair matches.
    EXPECT_EQ(ValidarCCC("0", "0", "00", "         0"), 0);
    EXPECT_EQ(ValidarCCC("0", "0", "0>", "         0"), 1);
    EXPECT_EQ(ValidarCCC("----", "----", "00", "----------"), 0);
}

TEST(LetraNIF, TableLetters) {
    EXPECT_EQ(LetraNIF(0), 'T');
    EXPECT_EQ(LetraNIF(23), 'T');
    EXPECT_EQ(LetraNIF(22), 'E');
    EXPECT_EQ(LetraNIF(12345678), 'Z');
    EXPECT_EQ(LetraNIF(INT_MAX), kTablaDNI[INT_MAX % 23]);
    for (int r = 0; r < 23; ++r) EXPECT_EQ(LetraNIF(23 * 1000 + r), kTablaDNI[r]) << r;
}

TEST(LetraNIF, NegativeNumbersTakeTheLetterOfTheirMagnitude) {
    EXPECT_EQ(LetraNIF(-12345678), 'Z');
    EXPECT_EQ(LetraNIF(-1), 'R');
    EXPECT_EQ(LetraNIF(-23), 'T');
    // 2^31 = 2147483648, remainder 6 on division by 23.
    EXPECT_EQ(LetraNIF(INT_MIN), 'Y');
}

TEST(LetraNIFDeTexto, ReadsTheNumberPart) {
    EXPECT_EQ(LetraNIFDeTexto("12345678"), 'Z');
    EXPECT_EQ(LetraNIFDeTexto("12345678Z"), 'Z');
    EXPECT_EQ(LetraNIFDeTexto("12.345.678-Z"), 'Z');
    EXPECT_EQ(LetraNIFDeTexto(""), 'T');
    EXPECT_EQ(LetraNIFDeTexto("-12345678"), 'Z');
    EXPECT_EQ(LetraNIFDeTexto("-2147483648"), 'Y');
    EXPECT_EQ(LetraNIFDeTexto("1,9"), 'R');  // the reader stops at ","
}

TEST(ValidarCIF, Examples) {
    const std::vector<std::pair<const char*, int>> casos{
        {"A12345674", 1},  {"P1234567D", 1},   {"A-1234567.4", 1}, {"P1234567d", 0},
        {"A00000000", 1},  {"X0000000J", 1},   {"A0000000J", 0},   {"900000000", 1},
        {"x0000000J", 1},  {"p1234567D", 1},   {"B12345674", 1},   {"A12345675", 0},
        {"A1234567", 0},   {"A123456744", 0},  {"", 0},            {"A1234a674", 0},
        {" A 1234567 4 ", 1}, {"A/1_2,3.4-5 674", 1}, {"#12345674", 1}, {"X1234567D", 1},
        {"P12345674", 0},  {"A1234567D", 0},
    };
    for (const auto& [cif, esperado] : casos) EXPECT_EQ(ValidarCIF(cif), esperado) << cif;
}

TEST(ValidarCIF, ControlDigitOfEverySum) {
    // Only position 1 set: 2d gives a sum of 2, 4, 6, 8, 1, 3, 5, 7, 9.
    const char* controles = "864297531";
    const char* letras = "HFDBIGECA";
    for (int d = 1; d <= 9; ++d) {
        const std::string cuerpo = std::to_string(d) + "000000";
        EXPECT_EQ(ValidarCIF(("A" + cuerpo + controles[d - 1]).c_str()), 1) << d;
        EXPECT_EQ(ValidarCIF(("P" + cuerpo + letras[d - 1]).c_str()), 1) << d;
    }
}

TEST(TipoEntidadCIF, Table) {
    const std::vector<std::pair<char, const char*>> casos{
        {'A', "Sociedad An\xF3nima"},
        {'B', "Sociedad de Responsabiliad Limitada"},
        {'b', "Sociedad de Responsabiliad Limitada"},
        {'C', "Sociedad Colectiva"},
        {'D', "Sociedad Comanditaria"},
        {'E', "Comunidad de Bienes"},
        {'F', "Sociedad Cooperativa"},
        {'G', "Asociaci\xF3n u otro tipo no definido"},
        {'H', "Comunidades de Propietarios"},
        {'K', ""},
        {'l', ""},
        {'M', ""},
        {'P', "Corporaci\xF3n Local"},
        {'Q', "Organismo Aut\xF3nomo"},
        {'S', "Organo de la Administraci\xF3n"},
        {'x', "Extrangero Ver NIE"},
        {'Z', "Error en primera letra"},
        {'5', "Error en primera letra"},
        {'\0', "Error en primera letra"},
        {'\xC1', "Error en primera letra"},
    };
    for (const auto& [letra, texto] : casos) EXPECT_EQ(TipoEntidadCIF(letra), texto) << "letter " << int(letra);
}

TEST(ValidarSeguridadSocial, Examples) {
    const std::vector<std::pair<const char*, int>> casos{
        {"28 1234567 42", 1},  // eleven: body 281234567 mod 97 = 42
        {"28/01234567/42", 1}, // twelve with "0" at position 2: body 281234567
        {"281234567840", 1},   // twelve: body 2812345678 mod 97 = 40
        {"28123456742", 1},
        {"28123456743", 0},
        {"2812345674", 0},     // ten
        {"2812345678401", 0},  // thirteen
        {"", 0},
        {"00000000000", 1},    // body 0, control 00
        {"00000000707", 1},    // the control "07" reads 7
        {"0000000077x", 1},    // and so does "7x": the reader skips the letter
        {"000000000007", 0},   // twelve with "0" at position 2: body 000000000
        {"10 0000000 81", 1},  // body 100000000 mod 97 = 81
        {"1x 0000000 81", 0},  // body 1x0000000 reads 10000000: mod 97 = 76
        {"1x 0000000 76", 1},
    };
    for (const auto& [numero, esperado] : casos) EXPECT_EQ(ValidarSeguridadSocial(numero), esperado) << numero;
}

TEST(EliminarCaracteres, Examples) {
    EXPECT_EQ(EliminarCaracteres("", " 12.345-6/7 "), " 12.345-6/7 ");
    EXPECT_EQ(EliminarCaracteres("-/_,. ", " 12.345-6/7 "), "1234567");
    EXPECT_EQ(EliminarCaracteres("a", "AaBb"), "ABb");  // exact bytes: case differs
    EXPECT_EQ(EliminarCaracteres("ab", ""), "");
    EXPECT_EQ(EliminarCaracteres("aa", "banana"), "bnn");
    EXPECT_EQ(EliminarCaracteres(CString("\0", 1), CString("a\0b\0", 4)), "ab");
    EXPECT_EQ(EliminarCaracteres("\xF1", "Espa\xF1" "a"), "Espaa");
}

TEST(EliminarCaracteres, LongSetAndLongTextNeedNoDeepStack) {
    std::string todos;
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    // A set of 16 Mi characters, every byte many times over, empties any text.
    std::string conjunto;
    while (conjunto.size() < (16u << 20)) conjunto += todos;
    EXPECT_EQ(EliminarCaracteres(CString(conjunto), CString(todos)), "");
    // A text of 16 Mi characters keeps everything outside the set, in order.
    std::string texto(16u << 20, ' ');
    for (std::size_t i = 0; i < texto.size(); i += 3) texto[i] = 'x';
    const CString limpio = EliminarCaracteres(" ", CString(texto));
    EXPECT_EQ(limpio.GetLength(), static_cast<int>((texto.size() + 2) / 3));
    EXPECT_EQ(limpio.View().find_first_not_of('x'), std::string_view::npos);
}
