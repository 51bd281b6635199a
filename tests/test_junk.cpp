// Every routine that takes a text, fed the shared junk table: whatever the
// input, each must answer, and its answer must keep the properties that hold
// for any text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "junk_inputs.h"
#include <moneda/moneda.h>

namespace {

constexpr std::string_view kSeparadores = "-/_,. ";
constexpr std::string_view kLetrasDNI = "TRWAGMYFPDXBNJZSQVHLCKE";

bool Contiene(std::string_view conjunto, char c) { return conjunto.find(c) != std::string_view::npos; }

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TEST(Junk, AmountsReadAlwaysValidAndWriteBackToTheSameCents) {
    for (const JunkInput& j : JunkInputs()) {
        SCOPED_TRACE(j.nombre);  // named, not printed: some texts are 16 MiB long
        const COleCurrency importe = TextoAMoneda(j.texto);
        ASSERT_EQ(importe.GetStatus(), COleCurrency::valid);
        const COleCurrency redondeado = RedondearMoneda(importe);
        EXPECT_EQ(redondeado.GetStatus(), COleCurrency::valid);
        EXPECT_EQ(TextoAMoneda(MonedaATexto(importe)).m_cur, redondeado.m_cur) << MonedaATexto(importe);
    }
}

TEST(Junk, NumberReadersAgreeAndEnd) {
    for (const JunkInput& j : JunkInputs()) {
        SCOPED_TRACE(j.nombre);  // named, not printed: some texts are 16 MiB long
        const long long ancho = NumeroANumeroInt64(j.texto);
        // Both wrap, so the 32-bit reading is the low half of the 64-bit one.
        EXPECT_EQ(NumeroANumero(j.texto),
                  static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ancho))));
        EXPECT_FALSE(std::isnan(NumeroANumeroDouble(j.texto)));
        (void)NumeroANumeroDoubleEx(j.texto, 0.0, 0);  // must return; any value, NaN included, is an answer
    }
}

TEST(Junk, RellenarCerosKeepsTheEndOfTheText) {
    for (const JunkInput& j : JunkInputs()) {
        SCOPED_TRACE(j.nombre);  // named, not printed: some texts are 16 MiB long
        if (j.enorme) continue;  // no repetition per character here: 16 MiB would only cost time
        const int largo = j.texto.GetLength();
        for (int n : {-1, 0, 1, 2, 4, 10, 60, largo, largo + 1}) {
            const CString r = RellenarCeros(j.texto, n);
            const int guardados = std::min(std::max(n, 0), largo);
            EXPECT_EQ(r.Right(guardados), j.texto.Right(guardados)) << n;
            const CString relleno = r.Left(r.GetLength() - guardados);
            EXPECT_EQ(relleno.View().find_first_not_of('0'), std::string_view::npos) << n;
            // RellenarCeros adds at most 46 zeros.
            EXPECT_EQ(r.GetLength(), std::min(std::max(n, 0), largo + 46)) << n;
        }
    }
}

TEST(Junk, ScramblerComesBackForTextsWithoutZeroBytes) {
    for (const JunkInput& j : JunkInputs()) {
        SCOPED_TRACE(j.nombre);  // named, not printed: some texts are 16 MiB long
        if (j.enorme) continue;  // no repetition per character here: 16 MiB would only cost time
        const CString codificado = CodificarTexto(j.texto);
        ASSERT_EQ(codificado.GetLength(), 3 * j.texto.GetLength());
        if (j.texto.View().find('\0') == std::string_view::npos) {
            EXPECT_EQ(DecodificarTexto(codificado), j.texto);
        }
        EXPECT_EQ(DecodificarTexto(j.texto).GetLength(), j.texto.GetLength() / 3);
    }
}

TEST(Junk, IdentifierChecksAnswerZeroOrOne) {
    const CString separadores(kSeparadores);
    for (const JunkInput& j : JunkInputs()) {
        SCOPED_TRACE(j.nombre);  // named, not printed: some texts are 16 MiB long
        const CString digitos = DigitosControlCCC(j.texto, j.texto, j.texto);
        ASSERT_EQ(digitos.GetLength(), 2);
        for (char c : digitos.View()) {
            EXPECT_GE(c, '0');
            EXPECT_LE(c, '0' + 21);
        }
        const int ccc = ValidarCCC(j.texto, j.texto, j.texto, j.texto);
        EXPECT_TRUE(ccc == 0 || ccc == 1);
        EXPECT_TRUE(Contiene(kLetrasDNI, LetraNIFDeTexto(j.texto)));

        const CString limpio = EliminarCaracteres(separadores, j.texto);
        const int cif = ValidarCIF(j.texto);
        EXPECT_TRUE(cif == 0 || cif == 1);
        EXPECT_EQ(ValidarCIF(limpio), cif);
        const int ss = ValidarSeguridadSocial(j.texto);
        EXPECT_TRUE(ss == 0 || ss == 1);
        EXPECT_EQ(ValidarSeguridadSocial(limpio), ss);

        const char primera = j.texto.GetAt(0);
        const bool enLaTabla = primera != '\0' && Contiene("ABCDEFGHJKLMNPQRSUVWXabcdefghjklmnpqrsuvwx", primera);
        EXPECT_EQ(TipoEntidadCIF(primera) == "Error en primera letra", !enLaTabla);
    }
}

TEST(Junk, NifNieAndIbanAnswerEveryText) {
    const CString separadores(kSeparadores);
    for (const JunkInput& j : JunkInputs()) {
        SCOPED_TRACE(j.nombre);  // named, not printed: some texts are 16 MiB long
        const CString limpio = EliminarCaracteres(separadores, j.texto);
        for (int (*comprobar)(CString) : {ValidarNIF, ValidarNIE, ValidarIBAN}) {
            const int v = comprobar(j.texto);
            EXPECT_TRUE(v == 0 || v == 1);
            EXPECT_EQ(comprobar(limpio), v);
        }
        if (ValidarNIE(j.texto) == 1) {
            EXPECT_EQ(ValidarNIF(j.texto), 1);
        }
        EXPECT_TRUE(Contiene(kLetrasDNI, LetraNIE(j.texto)));

        // The print form is the text without separators, in capitals, a
        // blank after every four characters, and checks as the text does.
        const CString impreso = FormatearIBAN(j.texto);
        CString mayusculas = limpio;
        mayusculas.MakeUpper();
        EXPECT_EQ(EliminarCaracteres(" ", impreso), mayusculas);
        const int n = limpio.GetLength();
        EXPECT_EQ(impreso.GetLength(), n == 0 ? 0 : n + (n - 1) / 4);
        EXPECT_EQ(ValidarIBAN(impreso), ValidarIBAN(j.texto));

        const CString iban = IBANDesdeCCC(j.texto, j.texto, j.texto, j.texto);
        EXPECT_TRUE(iban.IsEmpty() || (iban.GetLength() == 24 && ValidarIBAN(iban) == 1)) << iban;
    }
}

TEST(Junk, EliminarCaracteresLeavesNoCharacterOfTheSet) {
    const CString separadores(kSeparadores);
    for (const JunkInput& j : JunkInputs()) {
        SCOPED_TRACE(j.nombre);  // named, not printed: some texts are 16 MiB long
        const CString limpio = EliminarCaracteres(separadores, j.texto);
        EXPECT_EQ(limpio.View().find_first_of(kSeparadores), std::string_view::npos);
        EXPECT_EQ(EliminarCaracteres("", j.texto), j.texto);
        EXPECT_EQ(EliminarCaracteres(j.texto, j.texto), "");
        // The text as the set: nothing of it stays in the every-byte text.
        const CString resto = EliminarCaracteres(j.texto, "abc \x80\xB2\xFF");
        for (char c : resto.View()) EXPECT_FALSE(Contiene(j.texto.View(), c));
    }
}

TEST(Junk, FittedTextsHaveExactlyNCharacters) {
    for (const JunkInput& j : JunkInputs()) {
        SCOPED_TRACE(j.nombre);  // named, not printed: some texts are 16 MiB long
        if (j.enorme) continue;  // no repetition per character here: 16 MiB would only cost time
        const int largo = j.texto.GetLength();
        for (int n : {-7, 0, 1, 5, largo - 1, largo, largo + 1, largo + 8}) {
            const int esperado = std::max(n, 0);
            const CString izquierda = AjustarIzquierda(j.texto, n);
            const CString derecha = AjustarDerecha(j.texto, n);
            const CString centro = AjustarCentro(j.texto, n);
            ASSERT_EQ(izquierda.GetLength(), esperado) << n;
            ASSERT_EQ(derecha.GetLength(), esperado) << n;
            ASSERT_EQ(centro.GetLength(), esperado) << n;
            if (n >= largo) {
                EXPECT_EQ(izquierda.Left(largo), j.texto) << n;
                EXPECT_EQ(derecha.Right(largo), j.texto) << n;
                EXPECT_EQ(centro.Mid((n - largo) / 2, largo), j.texto) << n;
            }
        }
    }
}

TEST(Junk, ReplacementsChangeOneOccurrence) {
    for (const JunkInput& j : JunkInputs()) {
        SCOPED_TRACE(j.nombre);  // named, not printed: some texts are 16 MiB long
        if (j.enorme) continue;  // no repetition per character here: 16 MiB would only cost time
        EXPECT_EQ(ReemplazarTexto(j.texto, j.texto, ""), "");
        EXPECT_EQ(ReemplazarTexto(j.texto, "", "x"), "x" + j.texto);
        EXPECT_EQ(ReemplazarTexto(j.texto, j.texto + "x", "y"), j.texto);
        const char primero = j.texto.GetAt(0);
        const CString r = ReemplazarCaracter(j.texto, primero, '#');
        if (primero != '\0') EXPECT_EQ(r, "#" + j.texto.Mid(1));
        else EXPECT_EQ(r, "#" + j.texto);
    }
}

TEST(Junk, FiltersKeepOnlyWhatTheyPromise) {
    for (const JunkInput& j : JunkInputs()) {
        SCOPED_TRACE(j.nombre);  // named, not printed: some texts are 16 MiB long
        EXPECT_EQ(QuitarEspacios(j.texto).View().find(' '), std::string_view::npos);

        const CString dobles = QuitarEspaciosDobles(j.texto);
        EXPECT_EQ(dobles.View().find("  "), std::string_view::npos);
        EXPECT_FALSE(!dobles.IsEmpty() && dobles.View().back() == ' ');
        EXPECT_EQ(QuitarEspacios(dobles), QuitarEspacios(j.texto));

        const CString solo = SoloDigitosYEspacios(j.texto);
        const CString sin = QuitarDigitosYEspacios(j.texto);
        for (char c : solo.View()) EXPECT_TRUE(EsDigito(c) || c == ' ');
        for (char c : sin.View()) EXPECT_FALSE(EsDigito(c) || c == ' ');
        EXPECT_EQ(solo.GetLength() + sin.GetLength(), j.texto.GetLength());

        const CString mayuscula = PrimeraMayuscula(j.texto);
        ASSERT_EQ(mayuscula.GetLength(), j.texto.GetLength());
        EXPECT_EQ(mayuscula.Mid(1), j.texto.Mid(1));
        EXPECT_FALSE(mayuscula.GetAt(0) >= 'a' && mayuscula.GetAt(0) <= 'z');
    }
}

TEST(Junk, WordsDatesAndCentsAnswerEveryText) {
    for (const JunkInput& j : JunkInputs()) {
        SCOPED_TRACE(j.nombre);  // named, not printed: some texts are 16 MiB long
        const int mes = NumeroDeMes(j.texto);
        ASSERT_TRUE(mes >= 0 && mes <= 12) << mes;
        if (mes != 0) {
            EXPECT_EQ(MesEnMayusculas(mes), j.texto);
        }

        CImporte importe;
        importe.AsignarTexto(j.texto);
        (void)importe.EurosATexto(1, 10);
        (void)importe.PesetasATexto(0, 12);
        (void)importe.Iva16();
        (void)importe.Irpf15();
        (void)importe.EurosEnLetras(1);
        (void)importe.PesetasEnLetras(0);

        const long long numero = NumeroANumeroInt64(j.texto);
        for (int genero = 0; genero <= 2; ++genero) {
            const CString palabras = NumeroALetras(numero, genero, 1);
            if (palabras.IsEmpty()) continue;
            EXPECT_EQ(palabras.GetAt(0), ' ') << palabras;
            EXPECT_EQ(palabras.View().find("  "), std::string_view::npos) << palabras;
            EXPECT_NE(palabras.View().back(), ' ') << palabras;
        }
        (void)NumeroALetras(NumeroANumero(j.texto), 0, 0);
        (void)ImporteEnLetras(TextoAMoneda(j.texto));

        const double real = NumeroANumeroDoubleEx(j.texto, 0.0, 0);
        (void)DoubleATexto(real, 1, 20);
        (void)DoubleACifras(real);
        (void)EnteroATextoCeros(NumeroANumero(j.texto), 12);
    }
}
