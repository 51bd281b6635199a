#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <moneda/moneda.h>

namespace {

struct CasoAjuste {
    const char* texto;
    int ancho;
    const char* izquierda;
    const char* derecha;
    const char* centro;
};

}  // namespace

TEST(Ajustar, FitsIntoExactlyNCharacters) {
    const std::vector<CasoAjuste> casos{
        {"abc", 5, "abc  ", "  abc", " abc "},
        {"abc", 6, "abc   ", "   abc", " abc  "},  // the odd space goes to the right
        {"abc", 7, "abc    ", "    abc", "  abc  "},
        {"abc", 3, "abc", "abc", "abc"},
        {"abc", 2, "ab", "bc", "ab"},
        {"abc", 0, "", "", ""},
        {"abc", -5, "", "", ""},
        {"abc", INT_MIN, "", "", ""},
        {"", 1, " ", " ", " "},
        {"", 0, "", "", ""},
    };
    for (const CasoAjuste& c : casos) {
        EXPECT_EQ(AjustarIzquierda(c.texto, c.ancho), c.izquierda) << c.texto << " in " << c.ancho;
        EXPECT_EQ(AjustarDerecha(c.texto, c.ancho), c.derecha) << c.texto << " in " << c.ancho;
        EXPECT_EQ(AjustarCentro(c.texto, c.ancho), c.centro) << c.texto << " in " << c.ancho;
    }
}

TEST(Ajustar, KeepsEmbeddedZerosAndWideWidths) {
    const CString conCero("a\0b", 3);
    EXPECT_EQ(AjustarDerecha(conCero, 4), CString(" a\0b", 4));
    EXPECT_EQ(AjustarCentro(conCero, 2), CString("a\0", 2));
    const int ancho = 1 << 20;
    const CString centrado = AjustarCentro("x", ancho);
    ASSERT_EQ(centrado.GetLength(), ancho);
    EXPECT_EQ(centrado.Find('x'), ancho / 2 - 1);  // 2^20 - 1 spaces: the odd one to the right
}

TEST(Espacios, CountsAndEmptyForZeroOrLess) {
    for (int n : {INT_MIN, -1, 0, 1, 7, 1000}) {
        const CString esperado =
            n > 0 ? CString(std::string(static_cast<std::size_t>(n), ' ')) : CString();
        EXPECT_EQ(Espacios(n), esperado) << n;
        EXPECT_EQ(Blancos(n), esperado) << n;
    }
}

TEST(ReemplazarTexto, FirstOccurrenceOnly) {
    struct Caso {
        const char* texto;
        const char* buscado;
        const char* reemplazo;
        const char* esperado;
    };
    const std::vector<Caso> casos{
        {"a-b-c", "-", "+", "a+b-c"},
        {"a-b-c", "x", "+", "a-b-c"},
        {"a-b-c", "", "+", "+a-b-c"},
        {"a-b-c", "b-c", "", "a-"},
        {"a-b-c", "a-b-c", "xyz", "xyz"},
        {"Aa", "a", "b", "Ab"},  // case-sensitive
        {"", "", "x", "x"},
        {"", "a", "x", ""},
        {"abab", "ab", "abab", "ababab"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ReemplazarTexto(c.texto, c.buscado, c.reemplazo), c.esperado)
            << c.texto << " / " << c.buscado << " / " << c.reemplazo;
}

TEST(ReemplazarCaracter, ZeroByteStandsForTheEmptyText) {
    EXPECT_EQ(ReemplazarCaracter("a-b-c", '-', '+'), "a+b-c");
    EXPECT_EQ(ReemplazarCaracter("a-b-c", '-', '\0'), "ab-c");    // the first "-" goes
    EXPECT_EQ(ReemplazarCaracter("a-b-c", '\0', '+'), "+a-b-c");  // empty search: in front
    EXPECT_EQ(ReemplazarCaracter("a-b-c", '\0', '\0'), "a-b-c");
    EXPECT_EQ(ReemplazarCaracter("Espa\xF1"
                                 "a",
                                 '\xF1', 'n'),
              "Espana");
    // An embedded zero byte is never found: the search text is empty.
    EXPECT_EQ(ReemplazarCaracter(CString("a\0", 2), '\0', 'x'), CString("xa\0", 3));
}

TEST(Filtros, Examples) {
    struct Caso {
        std::function<CString(CString)> filtro;
        const char* nombre;
        const char* texto;
        const char* esperado;
    };
    const std::vector<Caso> casos{
        {QuitarEspacios, "QuitarEspacios", "    ", ""},
        {QuitarEspacios, "QuitarEspacios", " a b\tc ", "ab\tc"},
        {QuitarEspaciosDobles, "QuitarEspaciosDobles", "  a   b  ", " a b"},
        {QuitarEspaciosDobles, "QuitarEspaciosDobles", " ", ""},
        {QuitarEspaciosDobles, "QuitarEspaciosDobles", "", ""},
        {QuitarEspaciosDobles, "QuitarEspaciosDobles", "     ", ""},
        {QuitarEspaciosDobles, "QuitarEspaciosDobles", " a", " a"},
        {QuitarEspaciosDobles, "QuitarEspaciosDobles", "a b", "a b"},
        {QuitarEspaciosDobles, "QuitarEspaciosDobles", "a\t\tb",
         "a\t\tb"},  // only byte 32 is a space
        {SoloDigitosYEspacios, "SoloDigitosYEspacios", "A-12 3", "12 3"},
        {SoloDigitosYEspacios, "SoloDigitosYEspacios", "\xB2\xB3\xBD 1",
         " 1"},  // superscripts are no digits
        {QuitarDigitosYEspacios, "QuitarDigitosYEspacios", "A-12 3", "A-"},
        {QuitarDigitosYEspacios, "QuitarDigitosYEspacios", "\xB2 9\xA0", "\xB2\xA0"},
        {PrimeraMayuscula, "PrimeraMayuscula",
         "espa\xF1"
         "a",
         "Espa\xF1"
         "a"},
        {PrimeraMayuscula, "PrimeraMayuscula",
         "\xF1"
         "and\xFA",
         "\xF1"
         "and\xFA"},
        {PrimeraMayuscula, "PrimeraMayuscula", "x", "X"},
        {PrimeraMayuscula, "PrimeraMayuscula", "", ""},
        {PrimeraMayuscula, "PrimeraMayuscula", "1a", "1a"},
        {PrimeraMayuscula, "PrimeraMayuscula", "aa", "Aa"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.filtro(c.texto), c.esperado) << c.nombre << "(" << c.texto << ")";
}

TEST(Filtros, SixteenMebibytesOfSpacesNeedNoDeepStack) {
    const std::size_t largo = 16u << 20;
    const CString espacios(std::string(largo, ' '));
    EXPECT_EQ(QuitarEspaciosDobles(espacios), "");
    EXPECT_EQ(QuitarEspacios(espacios), "");
    EXPECT_EQ(SoloDigitosYEspacios(espacios).GetLength(), static_cast<int>(largo));
    EXPECT_EQ(QuitarDigitosYEspacios(espacios), "");
    EXPECT_EQ(QuitarEspaciosDobles(espacios + "x" + espacios + "y"), " x y");
}
