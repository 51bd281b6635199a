#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <string_view>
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

// What a substitution or deletion at `posicion` turns `original` into.
struct Cambio {
    std::size_t posicion;
    char antes;
    char despues;  // '\0' for a deletion
};

char Mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool SoloCambiaLaCaja(const Cambio& c) {
    return c.despues != '\0' && Mayuscula(c.antes) == Mayuscula(c.despues);
}

// Every single-character corruption of a valid code must fail the check,
// except those `invisible` names: the changes the published rule cannot see.
// The code is changed at every position to every digit, every ASCII letter
// of either case and a few other bytes, and each character is deleted once.
void CorrupcionesFallan(int (*comprobar)(CString), const std::string& codigo,
                        const std::function<bool(const Cambio&)>& invisible) {
    ASSERT_EQ(comprobar(CString(codigo)), 1) << codigo;
    std::string alfabeto = "0123456789#\xD1\xF1\xB2";
    for (char c = 'A'; c <= 'Z'; ++c) alfabeto += {c, static_cast<char>(c - 'A' + 'a')};
    for (std::size_t i = 0; i < codigo.size(); ++i) {
        for (char nuevo : alfabeto + '\0') {
            if (nuevo == codigo[i]) continue;
            if (invisible({i, codigo[i], nuevo})) continue;
            std::string corrupto = codigo;
            if (nuevo == '\0')
                corrupto.erase(i, 1);
            else
                corrupto[i] = nuevo;
            EXPECT_EQ(comprobar(CString(corrupto)), 0) << codigo << " -> " << corrupto;
        }
    }
}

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
        {"A12345674", 1},
        {"P1234567D", 1},
        {"A-1234567.4", 1},
        {"P1234567d", 0},
        {"A00000000", 1},
        {"X0000000J", 1},
        {"A0000000J", 0},
        {"900000000", 1},
        {"x0000000J", 1},
        {"p1234567D", 1},
        {"B12345674", 1},
        {"A12345675", 0},
        {"A1234567", 0},
        {"A123456744", 0},
        {"", 0},
        {"A1234a674", 0},
        {" A 1234567 4 ", 1},
        {"A/1_2,3.4-5 674", 1},
        {"#12345674", 1},
        {"X1234567D", 1},
        {"P12345674", 0},
        {"A1234567D", 0},
        // Letter controls in force: bodies built by the published rule.
        {"Q2826000H", 1},
        {"S2800568D", 1},
        {"Q28260008", 1},
        {"q2826000H", 1},
        {"Q2826000h", 0},
        {"S28005684", 1},
        {"B58378431", 1},
        {"J99216582", 1},
        {"J9921658B", 1},
        {"J99216583", 0},
        {"W-2800568-D", 1},
        {"N 2800568 E", 0},
    };
    for (const auto& [cif, esperado] : casos) EXPECT_EQ(ValidarCIF(cif), esperado) << cif;
}

TEST(ValidarCIF, ControlFormOfEachFirstCharacter) {
    // Body 1234567: sum 26, v = 4, so the control is 'D' or '4'.
    struct Caso {
        char primera;
        int conLetra;
        int conDigito;
    };
    const std::vector<Caso> casos{
        {'A', 0, 1}, {'B', 0, 1}, {'E', 0, 1}, {'H', 0, 1},    {'K', 0, 1}, {'L', 0, 1},
        {'M', 0, 1}, {'C', 1, 1}, {'D', 1, 1}, {'F', 1, 1},    {'G', 1, 1}, {'J', 1, 1},
        {'N', 1, 1}, {'Q', 1, 1}, {'R', 1, 1}, {'S', 1, 1},    {'U', 1, 1}, {'V', 1, 1},
        {'W', 1, 1}, {'v', 1, 1}, {'n', 1, 1}, {'P', 1, 0},    {'X', 1, 0}, {'p', 1, 0},
        {'Y', 0, 1}, {'Z', 0, 1}, {'9', 0, 1}, {'\xD1', 0, 1},
    };
    for (const Caso& c : casos) {
        const std::string cuerpo = std::string(1, c.primera) + "1234567";
        EXPECT_EQ(ValidarCIF((cuerpo + "D").c_str()), c.conLetra) << cuerpo;
        EXPECT_EQ(ValidarCIF((cuerpo + "4").c_str()), c.conDigito) << cuerpo;
        EXPECT_EQ(ValidarCIF((cuerpo + "d").c_str()), 0) << cuerpo;
    }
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
        {'J', "Sociedad Civil"},
        {'n', "Entidad Extranjera"},
        {'R', "Congregaci\xF3n o Instituci\xF3n Religiosa"},
        {'U', "Uni\xF3n Temporal de Empresas"},
        {'V', "Otro tipo no definido"},
        {'W', "Establecimiento permanente de entidad no residente"},
        {'I', "Error en primera letra"},
        {'O', "Error en primera letra"},
        {'T', "Error en primera letra"},
        {'Y', "Error en primera letra"},
        {'Z', "Error en primera letra"},
        {'5', "Error en primera letra"},
        {'\0', "Error en primera letra"},
        {'\xC1', "Error en primera letra"},
    };
    for (const auto& [letra, texto] : casos)
        EXPECT_EQ(TipoEntidadCIF(letra), texto) << "letter " << int(letra);
}

TEST(ValidarSeguridadSocial, Examples) {
    const std::vector<std::pair<const char*, int>> casos{
        {"28 1234567 42", 1},   // eleven: body 281234567 mod 97 = 42
        {"28/01234567/42", 1},  // twelve with "0" at position 2: body 281234567
        {"281234567840", 1},    // twelve: body 2812345678 mod 97 = 40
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
    for (const auto& [numero, esperado] : casos)
        EXPECT_EQ(ValidarSeguridadSocial(numero), esperado) << numero;
}

TEST(EliminarCaracteres, Examples) {
    EXPECT_EQ(EliminarCaracteres("", " 12.345-6/7 "), " 12.345-6/7 ");
    EXPECT_EQ(EliminarCaracteres("-/_,. ", " 12.345-6/7 "), "1234567");
    EXPECT_EQ(EliminarCaracteres("a", "AaBb"), "ABb");  // exact bytes: case differs
    EXPECT_EQ(EliminarCaracteres("ab", ""), "");
    EXPECT_EQ(EliminarCaracteres("aa", "banana"), "bnn");
    EXPECT_EQ(EliminarCaracteres(CString("\0", 1), CString("a\0b\0", 4)), "ab");
    EXPECT_EQ(EliminarCaracteres("\xF1",
                                 "Espa\xF1"
                                 "a"),
              "Espaa");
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

TEST(ValidarCIF, EveryFirstByteKeepsTheControlItTookBefore) {
    // Stored codes must keep passing: a digit control after any first byte
    // but X and P, a letter control after X and P, in either case.
    for (int b = 0; b < 256; ++b) {
        const char primera = static_cast<char>(b);
        if (std::string_view("-/_,. ").find(primera) != std::string_view::npos) continue;
        const bool conLetra = std::string_view("XxPp").find(primera) != std::string_view::npos;
        const std::string cif = std::string(1, primera) + "1234567" + (conLetra ? 'D' : '4');
        EXPECT_EQ(ValidarCIF(CString(cif)), 1) << "byte " << b;
    }
}

TEST(ValidarCIF, EverySingleCorruptionFailsBeyondTheEntityLetter) {
    // Which forms of control each first letter takes, as published.
    const std::string soloLetra = "PX";
    const std::string letraODigito = "CDFGJNQRSUVW";
    auto admite = [&](char primera, char control) {
        const char p = Mayuscula(primera);
        const bool letra = soloLetra.find(p) != std::string::npos;
        const bool ambas = letraODigito.find(p) != std::string::npos;
        return EsDigito(control) ? !letra : (letra || ambas);
    };
    for (const std::string cif : {"A12345674", "B58378431", "J99216582", "Q2826000H", "S2800568D",
                                  "P1234567D", "X0000000J", "W28005684"}) {
        const char control = cif[8];
        // The other form of the same control value ('D' and '4').
        const char otra = EsDigito(control)
                              ? static_cast<char>('A' + (control == '0' ? 9 : control - '1'))
                              : static_cast<char>('0' + (control - 'A' + 1) % 10);
        CorrupcionesFallan(ValidarCIF, cif, [&](const Cambio& c) {
            // The sum leaves the first letter out: only its control form counts.
            if (c.posicion == 0) return c.despues != '\0' && admite(c.despues, control);
            return c.posicion == 8 && c.despues == otra && admite(cif[0], otra);
        });
    }
}

TEST(ValidarNIF, Examples) {
    const std::vector<std::pair<const char*, int>> casos{
        {"12345678Z", 1},  // the DNI rule's own example: 12345678 mod 23 = 14, 'Z'
        {"12345678z", 1},
        {"12.345.678-Z", 1},
        {" 54362315 K ", 1},
        {"54362315-k", 1},
        {"00000000T", 1},
        {"00000023T", 1},
        {"12345678", 0},
        {"1234567Z", 0},
        {"012345678Z", 0},
        {"12345678Y", 0},
        {"12345678\xD1", 0},
        {"1234567AZ", 0},
        {"K1234567L", 1},  // K, L and M: the letter of the seven digits
        {"l1234567l", 1},
        {"M-1234567-L", 1},
        {"K1234567R", 0},
        {"K12345678", 0},
        {"X1234567L", 1},
        {"Y1234567X", 1},
        {"z1234567r", 1},
        {"X1234567T", 0},
        {"A12345674", 1},
        {"B-58378431", 1},
        {"Q2826000H", 1},
        {"P1234567d", 0},
        {"X0000000J", 0},  // an old CIF of a foreigner: the NIE rule wants 'T'
        {"900000000", 0},
        {"", 0},
        {"Z", 0},
        {"-/_,. ", 0},
    };
    for (const auto& [nif, esperado] : casos) EXPECT_EQ(ValidarNIF(nif), esperado) << nif;
}

TEST(ValidarNIF, EverySingleCorruptionFailsWhereTheRuleSeesIt) {
    // K, L, M and X stand for a leading 0, Y for 1 and Z for 2: a DNI and a
    // NIE or K/L/M code of the same value share their letter.
    auto cabeza = [](char c) {
        const std::string cero = "0KLMX", uno = "1Y", dos = "2Z";
        const char m = Mayuscula(c);
        if (cero.find(m) != std::string::npos) return 0;
        if (uno.find(m) != std::string::npos) return 1;
        if (dos.find(m) != std::string::npos) return 2;
        return -1;
    };
    for (const std::string nif : {"12345678Z", "54362315K", "01234567L", "23456789D", "K1234567L",
                                  "X2482300W", "Y1234567X", "Z1234567R"}) {
        CorrupcionesFallan(ValidarNIF, nif, [&](const Cambio& c) {
            if (SoloCambiaLaCaja(c)) return true;
            return c.posicion == 0 && c.despues != '\0' && cabeza(c.antes) >= 0 &&
                   cabeza(c.antes) == cabeza(c.despues);
        });
    }
}

TEST(ValidarNIE, Examples) {
    const std::vector<std::pair<const char*, int>> casos{
        {"X1234567L", 1},
        {"x-2482300w", 1},
        {"X 2482300 W", 1},
        {"Y1234567X", 1},
        {"Z1234567R", 1},
        {"X2482300A", 0},
        {"X12345678L", 0},
        {"X123456L", 0},
        {"W1234567L", 0},
        {"01234567L", 0},
        {"K1234567L", 0},
        {"X12345\xB2"
         "7L",
         0},
        {"", 0},
        {"XXXXXXXXX", 0},
        {"Z1234567\xD1", 0},
    };
    for (const auto& [nie, esperado] : casos) EXPECT_EQ(ValidarNIE(nie), esperado) << nie;
}

TEST(ValidarNIE, EverySingleCorruptionFails) {
    for (const std::string nie :
         {"X1234567L", "X2482300W", "Y1234567X", "Z1234567R", "Y0000000Z"}) {
        CorrupcionesFallan(ValidarNIE, nie, SoloCambiaLaCaja);
    }
}

TEST(LetraNIE, ReadsTheFirstLetterAsItsDigit) {
    const std::vector<std::pair<const char*, char>> casos{
        {"X1234567", 'L'},
        {"x-2482300", 'W'},
        {"Y1234567", 'X'},
        {"Z1234567", 'R'},
        {"X1234567L", 'L'},  // the reader skips the letter, as LetraNIFDeTexto does
        {" -Y1234567", 'X'},
        {"Y-1234567", 'X'},
        {"Y0000000", 'Z'},
        {"Z0000000", 'M'},
        // Without X, Y or Z in front the text reads as it is: 1234567 -> 'L'.
        {"1234567", 'L'},
        {"W1234567", 'L'},
        {"", 'T'},
        {"X", 'T'},
        {"X1,9", 'R'},  // the reader stops at ","
    };
    for (const auto& [nie, letra] : casos) EXPECT_EQ(LetraNIE(nie), letra) << nie;
    // Every letter it gives makes a valid NIE.
    for (const char* nie : {"X0000001", "Y9999999", "Z5555555", "X7654321"})
        EXPECT_EQ(ValidarNIE(CString(nie) + CString(LetraNIE(nie))), 1) << nie;
}

TEST(ValidarIBAN, Examples) {
    const std::vector<std::pair<const char*, int>> casos{
        {"ES91 2100 0418 4502 0005 1332", 1},  // the registry's Spanish example
        {"ES9121000418450200051332", 1},
        {"es91 2100 0418 4502 0005 1332", 1},
        {"ES91-2100-0418-45-0200051332", 1},
        {"ES79 2100 0813 6101 2345 6789", 1},  // the CCC 2100 0813 61 0123456789
        {"ES82 0000 0000 0000 0000 0000", 1},
        {"DE89 3704 0044 0532 0130 00", 1},  // examples of the standard and the registry
        {"GB82 WEST 1234 5698 7654 32", 1},
        {"GB29 NWBK 6016 1331 9268 19", 1},
        {"NL91 ABNA 0417 1643 00", 1},
        {"FR14 2004 1010 0505 0001 3M02 606", 1},
        {"NO93 8601 1117 947", 1},  // the shortest
        {"LC55 HEMM 0001 0001 0012 0012 0002 3015", 1},
        {"MT84 MALT 0110 0001 2345 MTLC AST0 01S", 1},
        {"ES91 2100 0418 4502 0005 133", 0},    // one digit short
        {"ES91 2100 0418 4502 0005 13320", 0},  // one too many
        {"ES29 2100 0418 4602 0005 1332", 0},   // mod 97 holds, the CCC control 46 does not
        {"ES54 2100 0418 4502 0005 133A", 0},   // mod 97 holds, a Spanish account is all digits
        {"NO01 1000 0000 167", 0},  // 01 passes mod 97 where 98 belongs: check digits are 02 to 98
        {"NO00 1000 0000 767", 0},
        {"NO99 1000 0000 537", 0},
        {"NO98 1000 0000 167", 1},
        {"NO97 1000 0000 767", 1},
        {"NO02 1000 0000 537", 1},
        {"AT89 3704 0044 0532 0130 00", 0},  // Austria has 20 characters
        {"QQ89 3704 0044 0532 0130 00", 0},  // no such country
        {"DE8937040044053201300\xB2", 0},
        {"", 0},
        {"ES", 0},
        {"ES91", 0},
        {"ES912", 0},
        {"9121ES000418450200051332", 0},
    };
    for (const auto& [iban, esperado] : casos) EXPECT_EQ(ValidarIBAN(iban), esperado) << iban;
    EXPECT_EQ(ValidarIBAN(CString("ES9121000418450200051332\0", 25)), 0);
    EXPECT_EQ(ValidarIBAN(CString(std::string(34, '9'))), 0);
    EXPECT_EQ(ValidarIBAN(CString("ES91 2100 0418 4502 0005 1332" + std::string(1000, ' '))), 1);
}

TEST(ValidarIBAN, EverySingleCorruptionFailsWhereTheRuleSeesIt) {
    // A Spanish IBAN is all digits after its country: every change shows.
    for (const std::string iban : {"ES9121000418450200051332", "ES7921000813610123456789"}) {
        CorrupcionesFallan(ValidarIBAN, iban,
                           [](const Cambio& c) { return c.posicion < 2 && SoloCambiaLaCaja(c); });
    }
    // Mod 97 sees every change of a digit for a digit or a letter for a
    // letter; a digit turned letter, or back, changes the length of the number
    // it spells and slips through now and then.
    for (const std::string iban :
         {"GB29NWBK60161331926819", "FR1420041010050500013M02606", "DE89370400440532013000",
          "MT84MALT011000012345MTLCAST001S", "NO9386011117947"}) {
        CorrupcionesFallan(ValidarIBAN, iban, [](const Cambio& c) {
            if (SoloCambiaLaCaja(c)) return true;
            return c.posicion >= 4 && c.despues != '\0' && EsDigito(c.antes) != EsDigito(c.despues);
        });
    }
}

// The forms for a code already without separators answer as the cleaning
// forms do, and read a separator left in the code as one more character.
TEST(ValidarCompacto, AnswersAsTheCleaningFormsAndKeepsSeparators) {
    struct Forma {
        const char* nombre;
        int (*compacto)(std::string_view);
        int (*limpia)(CString);
    };
    const std::vector<Forma> formas{{"NIF", ValidarNIFCompacto, ValidarNIF},
                                    {"NIE", ValidarNIECompacto, ValidarNIE},
                                    {"CIF", ValidarCIFCompacto, ValidarCIF},
                                    {"IBAN", ValidarIBANCompacto, ValidarIBAN}};
    const std::vector<std::string> codigos{"12345678Z",
                                           "12345678z",
                                           "54362315K",
                                           "00000023T",
                                           "12345678Y",
                                           "1234567Z",
                                           "012345678Z",
                                           "12345678\xD1",
                                           "K1234567L",
                                           "l1234567l",
                                           "K1234567R",
                                           "X1234567L",
                                           "z1234567r",
                                           "X1234567T",
                                           "Y1234567X",
                                           "A12345674",
                                           "B58378431",
                                           "Q2826000H",
                                           "q2826000h",
                                           "P1234567d",
                                           "N0000000J",
                                           "X0000000J",
                                           "900000000",
                                           "",
                                           "Z",
                                           "ES9121000418450200051332",
                                           "es9121000418450200051332",
                                           "GB82WEST12345698765432",
                                           "NO9386011117947",
                                           "NO98100000000167",
                                           "ES2921000418460200051332",
                                           "ES5421000418450200051330A",
                                           "NO0110000000167",
                                           "QQ89370400440532013000",
                                           std::string(34, '9'),
                                           std::string(35, '9'),
                                           "ES9121000418450200051332" + std::string(1000, '0'),
                                           std::string("ES9121000418450200051332\0", 25),
                                           std::string("12345678Z\0", 10)};
    for (const Forma& forma : formas) {
        int validos = 0;
        for (const std::string& codigo : codigos) {
            const int esperado = forma.limpia(CString(codigo));
            EXPECT_EQ(forma.compacto(codigo), esperado) << forma.nombre << " " << codigo;
            validos += esperado;
        }
        EXPECT_GE(validos, 2) << forma.nombre << ": the table holds valid codes of each kind";
        for (const char* conSeparadores :
             {"12.345.678-Z", "12345678 Z", "B-58378431", "X 1234567L", "A1234567.4",
              "ES91 2100 0418 4502 0005 1332", "ES91-2100-0418-45-0200051332"})
            EXPECT_EQ(forma.compacto(conSeparadores), 0) << forma.nombre << " " << conSeparadores;
    }
}

TEST(IBANDesdeCCC, BuildsTheSpanishIban) {
    struct Caso {
        const char* entidad;
        const char* oficina;
        const char* control;
        const char* cuenta;
        const char* iban;
    };
    const std::vector<Caso> casos{
        {"2100", "0418", "45", "0200051332", "ES9121000418450200051332"},
        {"2100", "0813", "61", "0123456789", "ES7921000813610123456789"},
        {"2100", "813", "61", "123456789",
         "ES7921000813610123456789"},  // short parts gain leading zeros
        {"0", "0", "0", "0", "ES8200000000000000000000"},
        // No valid CCC, no IBAN: a wrong control, a part too long, a non-digit, a missing part.
        {"2100", "0813", "62", "0123456789", ""},
        {"2100", "0813", "61", "00123456789", ""},
        {"02100", "0813", "61", "0123456789", ""},
        {"2100", "0813", "061", "0123456789", ""},
        {"2100", "08 13", "61", "0123456789", ""},
        {"2100", "0813", "61", "012345678\xB2", ""},
        {"", "", "", "", ""},
        {"2100", "0813", "", "0123456789", ""},
    };
    for (const Caso& c : casos) {
        const CString iban = IBANDesdeCCC(c.entidad, c.oficina, c.control, c.cuenta);
        EXPECT_EQ(iban, c.iban) << c.entidad << " " << c.oficina << " " << c.control << " "
                                << c.cuenta;
        if (!iban.IsEmpty()) {
            EXPECT_EQ(ValidarIBAN(iban), 1) << iban;
        }
    }
    // Every account of one office, built and checked back.
    for (int n = 0; n < 2000; ++n) {
        const CString cuenta = RellenarCeros(EnteroACifras(n * 4999), 10);
        const CString control = DigitosControlCCC("0049", "1500", cuenta);
        const CString iban = IBANDesdeCCC("0049", "1500", control, cuenta);
        ASSERT_EQ(iban.GetLength(), 24) << cuenta;
        EXPECT_EQ(iban.Right(20), "00491500" + control + cuenta);
        EXPECT_EQ(ValidarIBAN(iban), 1) << iban;
    }
}

TEST(FormatearIBAN, GroupsOfFourInCapitals) {
    const std::vector<std::pair<const char*, const char*>> casos{
        {"ES9121000418450200051332", "ES91 2100 0418 4502 0005 1332"},
        {"ES91 2100 0418 4502 0005 1332", "ES91 2100 0418 4502 0005 1332"},
        {" es91-2100-0418-45-0200051332 ", "ES91 2100 0418 4502 0005 1332"},
        {"NO9386011117947", "NO93 8601 1117 947"},
        {"GB29NWBK60161331926819", "GB29 NWBK 6016 1331 9268 19"},
        {"", ""},
        {"   ", ""},
        {"abcd", "ABCD"},
        {"abcde", "ABCD E"},
        {"Espa\xF1"
         "a",
         "ESPA \xF1"
         "A"},  // only the ASCII letters change case
    };
    for (const auto& [iban, impreso] : casos) EXPECT_EQ(FormatearIBAN(iban), impreso) << iban;
}
