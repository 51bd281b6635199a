// libFuzzer target: every routine of the library that takes a text, and the
// amount reader of the platform layer, fed arbitrary bytes.
//
// Input layout: byte 0 picks the routine (its number modulo the table size),
// bytes 1 and 2 are small arguments (a width, a character, a gender...), and
// the rest is the text. Routines that take several texts get the rest split
// at each "\n"; missing parts are empty. Besides crashes, leaks and undefined
// behaviour, each call checks the properties that hold for any input, and a
// broken one aborts with the routine's name.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "AfxMessageBox.h"
#include "CurrencyParser.h"
#include <moneda/moneda.h>

namespace {

[[noreturn]] void Falla(const char* rutina, const char* propiedad) {
    std::fprintf(stderr, "%s: %s\n", rutina, propiedad);
    std::abort();
}

#define EXIGIR(condicion) \
    do {                  \
        if (!(condicion)) Falla(__func__, #condicion); \
    } while (0)

bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsCeroOUno(int v) { return v == 0 || v == 1; }

struct Entrada {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    CString texto;

    // A signed width around 0 or, with the low bit set, around the length.
    int Ancho() const {
        const int cerca = static_cast<std::int8_t>(a) >> 1;
        return (a & 1) ? texto.GetLength() + cerca : cerca;
    }

    // The i-th part of the text split at "\n".
    CString Parte(std::size_t i) const {
        std::string_view resto = texto.View();
        for (; i > 0; --i) {
            const std::size_t fin = resto.find('\n');
            if (fin == std::string_view::npos) return CString();
            resto.remove_prefix(fin + 1);
        }
        return CString(resto.substr(0, resto.find('\n')));
    }
};

// ---- Currency amounts and number readers ------------------------------------

void Importes(const Entrada& e) {
    const COleCurrency importe = TextoAMoneda(e.texto);
    EXIGIR(importe.GetStatus() == COleCurrency::valid);
    const COleCurrency redondeado = RedondearMoneda(importe);
    EXIGIR(redondeado.GetStatus() == COleCurrency::valid);
    EXIGIR(TextoAMoneda(MonedaATexto(importe)).m_cur == redondeado.m_cur);
    (void)MonedaATextoEntero(importe);
    (void)EurosAPesetasTexto(importe);
    (void)PesetasAEurosTexto(importe);
}

void RellenarConCeros(const Entrada& e) {
    const int n = e.Ancho();
    const CString r = RellenarCeros(e.texto, n);
    EXIGIR(r.GetLength() <= (n > 0 ? n : 0));
}

void LectoresEnteros(const Entrada& e) {
    const long long ancho = NumeroANumeroInt64(e.texto);
    EXIGIR(NumeroANumero(e.texto) == static_cast<std::int32_t>(static_cast<std::uint32_t>(ancho)));
    EXIGIR(!std::isnan(NumeroANumeroDouble(e.texto)));
    (void)EnteroATexto(ancho, e.a & 1, static_cast<std::int8_t>(e.b));
    (void)EnteroATexto(static_cast<int>(ancho), e.a & 1, static_cast<std::int8_t>(e.b));
    (void)EnteroACifras(static_cast<int>(ancho));
}

void LectorExpresiones(const Entrada& e) { (void)NumeroANumeroDoubleEx(e.texto, 0.0, 0); }

// ---- Scrambler ------------------------------------------------------------------

void Codificar(const Entrada& e) {
    const CString codificado = CodificarTexto(e.texto);
    EXIGIR(codificado.GetLength() == 3 * e.texto.GetLength());
    if (e.texto.View().find('\0') == std::string_view::npos) EXIGIR(DecodificarTexto(codificado) == e.texto);
}

void Decodificar(const Entrada& e) { EXIGIR(DecodificarTexto(e.texto).GetLength() == e.texto.GetLength() / 3); }

// ---- Identifiers ------------------------------------------------------------

void ControlCCC(const Entrada& e) {
    const CString d = DigitosControlCCC(e.Parte(0), e.Parte(1), e.Parte(2));
    EXIGIR(d.GetLength() == 2);
    for (char c : d.View()) EXIGIR(c >= '0' && c <= '0' + 21);
}

void CCC(const Entrada& e) { EXIGIR(EsCeroOUno(ValidarCCC(e.Parte(0), e.Parte(1), e.Parte(2), e.Parte(3)))); }

void NIF(const Entrada& e) {
    constexpr std::string_view kLetras = "TRWAGMYFPDXBNJZSQVHLCKE";
    EXIGIR(kLetras.find(LetraNIFDeTexto(e.texto)) != std::string_view::npos);
    const int numero = static_cast<int>(static_cast<std::uint32_t>(e.a) << 24 | static_cast<std::uint32_t>(e.b) << 16);
    EXIGIR(kLetras.find(LetraNIF(numero)) != std::string_view::npos);
}

void CIF(const Entrada& e) {
    const int v = ValidarCIF(e.texto);
    EXIGIR(EsCeroOUno(v));
    EXIGIR(ValidarCIF(EliminarCaracteres("-/_,. ", e.texto)) == v);
    (void)TipoEntidadCIF(static_cast<char>(e.a));
}

void SeguridadSocial(const Entrada& e) {
    const int v = ValidarSeguridadSocial(e.texto);
    EXIGIR(EsCeroOUno(v));
    EXIGIR(ValidarSeguridadSocial(EliminarCaracteres("-/_,. ", e.texto)) == v);
}

void Eliminar(const Entrada& e) {
    const CString conjunto = e.Parte(0);
    const CString limpio = EliminarCaracteres(conjunto, e.Parte(1));
    for (char c : limpio.View()) EXIGIR(conjunto.View().find(c) == std::string_view::npos);
}

void NIFCompleto(const Entrada& e) {
    constexpr std::string_view kLetras = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int v = ValidarNIF(e.texto);
    EXIGIR(EsCeroOUno(v));
    EXIGIR(ValidarNIF(EliminarCaracteres("-/_,. ", e.texto)) == v);
    const int nie = ValidarNIE(e.texto);
    EXIGIR(EsCeroOUno(nie));
    EXIGIR(nie == 0 || v == 1);
    EXIGIR(kLetras.find(LetraNIE(e.texto)) != std::string_view::npos);
}

void IBAN(const Entrada& e) {
    const int v = ValidarIBAN(e.texto);
    EXIGIR(EsCeroOUno(v));
    const CString impreso = FormatearIBAN(e.texto);
    EXIGIR(impreso.View().find("  ") == std::string_view::npos);
    EXIGIR(ValidarIBAN(impreso) == v);
    const CString iban = IBANDesdeCCC(e.Parte(0), e.Parte(1), e.Parte(2), e.Parte(3));
    EXIGIR(iban.IsEmpty() || (iban.GetLength() == 24 && ValidarIBAN(iban) == 1));
}

// ---- Text fields --------------------------------------------------------------

void Ajustar(const Entrada& e) {
    const int n = e.Ancho();
    const int esperado = n > 0 ? n : 0;
    EXIGIR(AjustarIzquierda(e.texto, n).GetLength() == esperado);
    EXIGIR(AjustarDerecha(e.texto, n).GetLength() == esperado);
    EXIGIR(AjustarCentro(e.texto, n).GetLength() == esperado);
    EXIGIR(Espacios(n).GetLength() == esperado);
    EXIGIR(Blancos(n).GetLength() == esperado);
}

void Reemplazar(const Entrada& e) {
    const CString texto = e.Parte(0);
    const CString buscado = e.Parte(1);
    const CString reemplazo = e.Parte(2);
    const CString r = ReemplazarTexto(texto, buscado, reemplazo);
    if (texto.Find(buscado) >= 0) EXIGIR(r.GetLength() == texto.GetLength() - buscado.GetLength() + reemplazo.GetLength());
    else EXIGIR(r == texto);
    (void)ReemplazarCaracter(e.texto, static_cast<char>(e.a), static_cast<char>(e.b));
}

void Filtros(const Entrada& e) {
    EXIGIR(QuitarEspacios(e.texto).View().find(' ') == std::string_view::npos);
    const CString dobles = QuitarEspaciosDobles(e.texto);
    EXIGIR(dobles.View().find("  ") == std::string_view::npos);
    EXIGIR(dobles.IsEmpty() || dobles.View().back() != ' ');
    const CString solo = SoloDigitosYEspacios(e.texto);
    const CString sin = QuitarDigitosYEspacios(e.texto);
    for (char c : solo.View()) EXIGIR(EsDigito(c) || c == ' ');
    for (char c : sin.View()) EXIGIR(!EsDigito(c) && c != ' ');
    EXIGIR(solo.GetLength() + sin.GetLength() == e.texto.GetLength());
    const CString mayuscula = PrimeraMayuscula(e.texto);
    EXIGIR(mayuscula.GetLength() == e.texto.GetLength());
    EXIGIR(!(mayuscula.GetAt(0) >= 'a' && mayuscula.GetAt(0) <= 'z'));
}

// ---- The platform's amount reader ---------------------------------------------

bool ResultadoConocido(HRESULT r) { return r == S_OK || r == DISP_E_TYPEMISMATCH || r == DISP_E_OVERFLOW; }

// Any two bytes as separators: the same one twice, a digit, a sign, a zero.
void LectorImportes(const Entrada& e) {
    const NumberConventions convenciones{static_cast<char>(e.a), static_cast<char>(e.b)};
    std::int64_t cuenta = 0;
    EXIGIR(ResultadoConocido(ParseAmount(e.texto.View(), convenciones, cuenta)));
    EXIGIR(ResultadoConocido(ParseAmount(e.texto.View(), kSpanishConventions, cuenta)));
}

void LectorImportesPorLocale(const Entrada& e) {
    const LCID lcids[] = {LOCALE_USER_DEFAULT, LOCALE_SYSTEM_DEFAULT, 0x0C0A, 0x0409, 0x0407, 0x100C,
                          static_cast<LCID>(e.a) << 8 | e.b};
    const LCID lcid = lcids[e.a % (sizeof lcids / sizeof lcids[0])];
    const std::uint32_t flags = (e.b & 1) ? LOCALE_NOUSEROVERRIDE : 0;
    std::int64_t cuenta = 0;
    const HRESULT r = ParseAmountForLocale(e.texto.View(), flags, lcid, cuenta);
    EXIGIR(ResultadoConocido(r) || r == E_INVALIDARG);
    (void)ConventionsForLocaleName(e.texto.View());
}

// ---- Words, dates, formatting and CImporte -----------------------------------
void Importe(const Entrada& e) {
    CImporte importe;
    importe.AsignarTexto(e.texto);  // CImporte::AsignarTexto
    (void)importe.Euros();
    (void)importe.Pesetas();
    (void)importe.EurosATexto(e.a & 1, static_cast<std::int8_t>(e.b));
    (void)importe.PesetasATexto(e.a & 1, static_cast<std::int8_t>(e.b));
    (void)importe.Iva16();
    (void)importe.Irpf15();
    (void)(importe + importe);
    (void)importe.EurosEnLetras(e.b % 3);
    (void)importe.PesetasEnLetras(e.b % 3);
    CImporte pesetas;
    pesetas.AsignarPesetas(NumeroANumero(e.texto));
}

void Meses(const Entrada& e) {
    const int mes = NumeroDeMes(e.texto);
    EXIGIR(mes >= 0 && mes <= 12);
    if (mes != 0) EXIGIR(MesEnMayusculas(mes) == e.texto);
    (void)MesEnMayusculas(NumeroANumero(e.texto));
}

void Palabras(const Entrada& e) {
    const int genero = e.a % 4;  // 3 is outside the defined codes, and still answered
    const int caso = e.b % 3;
    const long long numero = NumeroANumeroInt64(e.texto);
    const CString palabras = NumeroALetras(numero, genero, caso);
    if (!palabras.IsEmpty() && genero <= 2) {
        EXIGIR(palabras.GetAt(0) == ' ');
        EXIGIR(palabras.View().find("  ") == std::string_view::npos);
        EXIGIR(palabras.View().back() != ' ');
    }
    (void)NumeroALetras(static_cast<long>(numero), genero, caso);
    (void)NumeroALetras(NumeroANumero(e.texto), genero, caso);
    (void)ImporteEnLetras(TextoAMoneda(e.texto));
}

void Fechas(const Entrada& e) {
    const COleDateTime fecha(NumeroANumero(e.Parte(0)), NumeroANumero(e.Parte(1)), NumeroANumero(e.Parte(2)));
    (void)MesEnLetras(fecha);
    (void)FechaEnCifras(fecha);
    (void)FechaEnLetras(fecha);
    (void)AnioEnCifras(fecha);
}

void Formatos(const Entrada& e) {
    const double real = NumeroANumeroDoubleEx(e.texto, 0.0, 0);
    (void)DoubleATexto(real, e.a & 1, static_cast<std::int8_t>(e.b));
    (void)DoubleACifras(real);
    (void)DoubleACifras(NumeroANumeroDouble(e.texto));
    (void)EnteroATextoCeros(NumeroANumero(e.texto), static_cast<std::int8_t>(e.b));
}

void Divisiones(const Entrada& e) {
    const int a = NumeroANumero(e.Parte(0));
    const int b = NumeroANumero(e.Parte(1));
    (void)CocienteEntero(a, b);
    (void)RestoEntero(a, b);
    (void)CocienteRedondeado(a, b);
}

using Rutina = void (*)(const Entrada&);

// Append only: the committed corpus picks routines by their place here.
constexpr Rutina kRutinas[] = {
    Importes,                // 0
    RellenarConCeros,        // 1
    LectoresEnteros,         // 2
    LectorExpresiones,       // 3
    Codificar,               // 4
    Decodificar,             // 5
    ControlCCC,              // 6
    CCC,                     // 7
    NIF,                     // 8
    CIF,                     // 9
    SeguridadSocial,         // 10
    Eliminar,                // 11
    Ajustar,                 // 12
    Reemplazar,              // 13
    Filtros,                 // 14
    LectorImportes,          // 15
    LectorImportesPorLocale, // 16
    Importe,                 // 17, words family
    Meses,                   // 18, words family
    Palabras,                // 19, words family
    Fechas,                  // 20, words family
    Formatos,                // 21, words family
    Divisiones,              // 22, words family
    NIFCompleto,             // 23, identifiers
    IBAN,                    // 24, identifiers
};
constexpr std::size_t kCantidad = sizeof kRutinas / sizeof kRutinas[0];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // TextoAMoneda's one message would flood the log; the fuzzer needs no box.
    SetMessageBoxPresenter([](const CString&, unsigned, unsigned) { return IDOK; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano == 0) return 0;
    Entrada e;
    e.a = tamano > 1 ? datos[1] : 0;
    e.b = tamano > 2 ? datos[2] : 0;
    if (tamano > 3) e.texto = CString(std::string(reinterpret_cast<const char*>(datos) + 3, tamano - 3));
    kRutinas[datos[0] % kCantidad](e);
    return 0;
}
