// One table of the library's routines with the properties that hold for any
// input. Two drivers run it: the junk test feeds it the shared junk texts with
// a few argument pairs, and the fuzzer feeds it arbitrary bytes.
//
// A row gets an Entrada: two small argument bytes `a` and `b` (a width, a
// flag, a character, a gender...) and a text, split at each "\n" for the
// routines that take several texts. A broken property is reported through
// FallaPropiedad with the routine's and the property's names: by default it
// is printed and the program aborts, as a fuzzer wants; a test driver sets
// `informe` to record a test failure instead.
//
// To cover a new routine: write its check below with EXIGIR, and add one row
// to kPropiedades.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <string_view>

#include "CurrencyParser.h"
#include <moneda/moneda.h>
#include <moneda/palabras.h>

namespace propiedades {

// ---- Reporting --------------------------------------------------------------

using Informe = void (*)(const char* rutina, const char* propiedad);

inline Informe informe = nullptr;

inline void FallaPropiedad(const char* rutina, const char* propiedad) {
    if (informe) return informe(rutina, propiedad);
    std::fprintf(stderr, "%s: %s\n", rutina, propiedad);
    std::abort();
}

#define EXIGIR(condicion)                                                      \
    do {                                                                       \
        if (!(condicion)) ::propiedades::FallaPropiedad(__func__, #condicion); \
    } while (0)

// ---- The input of a row ---------------------------------------------------------

struct Entrada {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    CString texto;

    // A width from one byte. Most bytes give a width near 0 or, with the low
    // bit set, near the text's length; the top eight give widths far from
    // both: the ends of int, a mebibyte below zero, 64 KiB beyond the text.
    // INT_MAX only where `hastaIntMax`: a routine that fills up to the width
    // would rightly ask for 2 GiB, which no driver can afford per call.
    int Ancho(std::uint8_t byte, bool hastaIntMax = false) const {
        const int largo = texto.GetLength();
        if (byte >= 0xF8) {
            const int lejos[] = {std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::min() + 1,
                                 -(1 << 20),
                                 -largo - 1,
                                 1 << 12,
                                 largo + (1 << 12),
                                 largo + (1 << 16),
                                 hastaIntMax ? std::numeric_limits<int>::max() : 1 << 16};
            return lejos[byte - 0xF8];
        }
        const int cerca = static_cast<std::int8_t>(byte) >> 1;
        return (byte & 1) ? largo + cerca : cerca;
    }

    // The i-th part of the text split at "\n"; a missing part is empty.
    CString Parte(std::size_t i) const {
        std::string_view resto = texto.View();
        for (; i > 0; --i) {
            const std::size_t fin = resto.find('\n');
            if (fin == std::string_view::npos) return CString();
            resto.remove_prefix(fin + 1);
        }
        return CString(resto.substr(0, resto.find('\n')));
    }

    // Up to eight bytes of the text, little-endian, as a signed 64-bit value.
    std::int64_t Entero64(std::size_t desde = 0) const {
        std::uint64_t bits = 0;
        const std::string_view t = texto.View();
        for (std::size_t i = 0; i < 8 && desde + i < t.size(); ++i)
            bits |= std::uint64_t{static_cast<unsigned char>(t[desde + i])} << (8 * i);
        return static_cast<std::int64_t>(bits);
    }
};

// ---- Helpers for the properties -------------------------------------------------

inline bool EsDigito(char c) { return c >= '0' && c <= '9'; }
inline bool EsCeroOUno(int v) { return v == 0 || v == 1; }
inline bool Contiene(std::string_view conjunto, char c) {
    return conjunto.find(c) != std::string_view::npos;
}

inline constexpr std::string_view kSeparadores = "-/_,. ";
inline constexpr std::string_view kLetrasDNI = "TRWAGMYFPDXBNJZSQVHLCKE";

// True when `llamada` reports running out of memory, the one exception a
// routine may raise.
template <typename Llamada>
bool SinMemoria(Llamada llamada) {
    try {
        (void)llamada();
    } catch (const std::bad_alloc&) {
        return true;
    }
    return false;
}

// A star fill: `relleno` is `texto` with stars in front, one for every i from
// the count of digits k up to `ancho` inclusive. A text with no digits ("inf",
// "nan") counts as three.
inline bool RellenoDeEstrellas(const CString& relleno, const CString& texto, int ancho) {
    int k = 0;
    for (char c : texto.View()) k += EsDigito(c);
    if (k == 0) k = 3;
    const long long estrellas = k > ancho ? 0 : static_cast<long long>(ancho) - k + 1;
    if (relleno.GetLength() != estrellas + texto.GetLength()) return false;
    const std::string_view r = relleno.View();
    return r.substr(static_cast<std::size_t>(estrellas)) == texto.View() &&
           r.find_first_not_of('*') >= static_cast<std::size_t>(estrellas);
}

// A star-filled text and its unfilled form agree; INT_MAX asks for more than
// a text can hold, which is running out of memory, without allocating it.
template <typename Formatear>
void ComprobarRelleno(const char* rutina, Formatear formatear, int ancho) {
    const CString texto = formatear(1, ancho);
    if (ancho == std::numeric_limits<int>::max()) {
        if (!SinMemoria([&] { return formatear(0, ancho); }))
            FallaPropiedad(rutina, "a fill to INT_MAX runs out of memory");
        return;
    }
    if (!RellenoDeEstrellas(formatear(0, ancho), texto, ancho))
        FallaPropiedad(rutina, "the fill is the unfilled text behind ancho - k + 1 stars");
}

// ---- Currency amounts and number readers ------------------------------------

inline void Importes(const Entrada& e) {
    const COleCurrency importe = TextoAMoneda(e.texto);
    EXIGIR(importe.GetStatus() == COleCurrency::valid);
    const COleCurrency redondeado = RedondearMoneda(importe);
    EXIGIR(redondeado.GetStatus() == COleCurrency::valid);
    EXIGIR(TextoAMoneda(MonedaATexto(importe)).m_cur == redondeado.m_cur);
    (void)MonedaATextoEntero(importe);
    (void)EurosAPesetasTexto(importe);
    (void)PesetasAEurosTexto(importe);
}

// The result keeps the last min(n, length) characters behind zeros, and at
// most 46 of them.
inline void RellenarConCeros(const Entrada& e) {
    const int n = e.Ancho(e.a, true);
    const int largo = e.texto.GetLength();
    const CString r = RellenarCeros(e.texto, n);
    const int guardados = std::min(std::max(n, 0), largo);
    EXIGIR(r.Right(guardados) == e.texto.Right(guardados));
    EXIGIR(r.View()
               .substr(0, static_cast<std::size_t>(r.GetLength() - guardados))
               .find_first_not_of('0') == std::string_view::npos);
    EXIGIR(r.GetLength() == std::min(std::max(n, 0), largo + 46));
}

inline void LectoresEnteros(const Entrada& e) {
    const long long ancho = NumeroANumeroInt64(e.texto);
    // Both wrap, so the 32-bit reading is the low half of the 64-bit one.
    EXIGIR(NumeroANumero(e.texto) == static_cast<std::int32_t>(static_cast<std::uint64_t>(ancho)));
    const double real = NumeroANumeroDouble(e.texto);
    EXIGIR(!std::isnan(real));
    // The sign comes from the first character alone, negative zero included.
    EXIGIR(std::signbit(real) == (e.texto.GetAt(0) == '-'));
    const int relleno = e.Ancho(e.b, true);
    ComprobarRelleno(
        "EnteroATexto", [&](int sinRelleno, int w) { return EnteroATexto(ancho, sinRelleno, w); },
        relleno);
    (void)EnteroATexto(static_cast<int>(ancho), e.a & 1,
                       relleno == std::numeric_limits<int>::max() ? 0 : relleno);
    (void)EnteroACifras(static_cast<int>(ancho));
}

// Any value, NaN included, is an answer; the reader must return.
inline void LectorExpresiones(const Entrada& e) { (void)NumeroANumeroDoubleEx(e.texto, 0.0, 0); }

// ---- Scrambler ------------------------------------------------------------------

inline void Codificar(const Entrada& e) {
    const CString codificado = CodificarTexto(e.texto);
    EXIGIR(codificado.GetLength() == 3 * e.texto.GetLength());
    if (!Contiene(e.texto.View(), '\0')) EXIGIR(DecodificarTexto(codificado) == e.texto);
}

inline void Decodificar(const Entrada& e) {
    EXIGIR(DecodificarTexto(e.texto).GetLength() == e.texto.GetLength() / 3);
}

// ---- Identifiers ------------------------------------------------------------

inline void ControlCCC(const Entrada& e) {
    const CString d = DigitosControlCCC(e.Parte(0), e.Parte(1), e.Parte(2));
    EXIGIR(d.GetLength() == 2);
    for (char c : d.View()) EXIGIR(c >= '0' && c <= '0' + 21);
}

inline void CCC(const Entrada& e) {
    EXIGIR(EsCeroOUno(ValidarCCC(e.Parte(0), e.Parte(1), e.Parte(2), e.Parte(3))));
    EXIGIR(EsCeroOUno(ValidarCCC(e.texto, e.texto, e.texto, e.texto)));
}

inline void NIF(const Entrada& e) {
    EXIGIR(Contiene(kLetrasDNI, LetraNIFDeTexto(e.texto)));
    const int numero = static_cast<int>(static_cast<std::uint32_t>(e.a) << 24 |
                                        static_cast<std::uint32_t>(e.b) << 16);
    EXIGIR(Contiene(kLetrasDNI, LetraNIF(numero)));
}

// Separators never change a verdict; the form for a code without them agrees.
inline void CIF(const Entrada& e) {
    const int v = ValidarCIF(e.texto);
    EXIGIR(EsCeroOUno(v));
    const CString limpio = EliminarCaracteres(CString(kSeparadores), e.texto);
    EXIGIR(ValidarCIF(limpio) == v);
    EXIGIR(ValidarCIFCompacto(limpio.View()) == v);
    for (const char letra : {static_cast<char>(e.a), e.texto.GetAt(0)}) {
        const bool enLaTabla =
            letra != '\0' && Contiene("ABCDEFGHJKLMNPQRSUVWXabcdefghjklmnpqrsuvwx", letra);
        EXIGIR((TipoEntidadCIF(letra) == "Error en primera letra") == !enLaTabla);
    }
}

inline void SeguridadSocial(const Entrada& e) {
    const int v = ValidarSeguridadSocial(e.texto);
    EXIGIR(EsCeroOUno(v));
    EXIGIR(ValidarSeguridadSocial(EliminarCaracteres(CString(kSeparadores), e.texto)) == v);
}

inline void Eliminar(const Entrada& e) {
    const CString conjunto = e.Parte(0);
    const CString limpio = EliminarCaracteres(conjunto, e.Parte(1));
    for (char c : limpio.View()) EXIGIR(!Contiene(conjunto.View(), c));
    EXIGIR(EliminarCaracteres("", e.texto) == e.texto);
    EXIGIR(EliminarCaracteres(e.texto, e.texto).IsEmpty());
}

// ---- Text fields --------------------------------------------------------------

inline void Ajustar(const Entrada& e) {
    const int n = e.Ancho(e.a);
    const int largo = e.texto.GetLength();
    const int esperado = std::max(n, 0);
    const CString izquierda = AjustarIzquierda(e.texto, n);
    const CString derecha = AjustarDerecha(e.texto, n);
    const CString centro = AjustarCentro(e.texto, n);
    EXIGIR(izquierda.GetLength() == esperado);
    EXIGIR(derecha.GetLength() == esperado);
    EXIGIR(centro.GetLength() == esperado);
    if (n >= largo) {
        EXIGIR(izquierda.Left(largo) == e.texto);
        EXIGIR(derecha.Right(largo) == e.texto);
        EXIGIR(centro.Mid((n - largo) / 2, largo) == e.texto);
    }
    EXIGIR(Espacios(n).GetLength() == esperado);
    EXIGIR(Blancos(n).GetLength() == esperado);
}

inline void Reemplazar(const Entrada& e) {
    const CString texto = e.Parte(0);
    const CString buscado = e.Parte(1);
    const CString reemplazo = e.Parte(2);
    const CString r = ReemplazarTexto(texto, buscado, reemplazo);
    if (texto.Find(buscado) >= 0)
        EXIGIR(r.GetLength() == texto.GetLength() - buscado.GetLength() + reemplazo.GetLength());
    else
        EXIGIR(r == texto);
    EXIGIR(ReemplazarTexto(e.texto, e.texto, "").IsEmpty());
    EXIGIR(ReemplazarTexto(e.texto, "", "x") == "x" + e.texto);
    EXIGIR(ReemplazarTexto(e.texto, e.texto + "x", "y") == e.texto);
    const char primero = e.texto.GetAt(0);
    const CString almohadilla = ReemplazarCaracter(e.texto, primero, '#');
    EXIGIR(almohadilla == "#" + (primero != '\0' ? e.texto.Mid(1) : e.texto));
    (void)ReemplazarCaracter(e.texto, static_cast<char>(e.a), static_cast<char>(e.b));
}

inline void Filtros(const Entrada& e) {
    EXIGIR(!Contiene(QuitarEspacios(e.texto).View(), ' '));
    const CString dobles = QuitarEspaciosDobles(e.texto);
    EXIGIR(dobles.View().find("  ") == std::string_view::npos);
    EXIGIR(dobles.IsEmpty() || dobles.View().back() != ' ');
    EXIGIR(QuitarEspacios(dobles) == QuitarEspacios(e.texto));
    const CString solo = SoloDigitosYEspacios(e.texto);
    const CString sin = QuitarDigitosYEspacios(e.texto);
    for (char c : solo.View()) EXIGIR(EsDigito(c) || c == ' ');
    for (char c : sin.View()) EXIGIR(!EsDigito(c) && c != ' ');
    EXIGIR(solo.GetLength() + sin.GetLength() == e.texto.GetLength());
    const CString mayuscula = PrimeraMayuscula(e.texto);
    EXIGIR(mayuscula.GetLength() == e.texto.GetLength());
    EXIGIR(mayuscula.Mid(1) == e.texto.Mid(1));
    EXIGIR(!(mayuscula.GetAt(0) >= 'a' && mayuscula.GetAt(0) <= 'z'));
}

// ---- The platform's amount reader ---------------------------------------------

inline bool ResultadoConocido(HRESULT r) {
    return r == S_OK || r == DISP_E_TYPEMISMATCH || r == DISP_E_OVERFLOW;
}

// Any two bytes as separators: the same one twice, a digit, a sign, a zero.
inline void LectorImportes(const Entrada& e) {
    const NumberConventions convenciones{static_cast<char>(e.a), static_cast<char>(e.b)};
    std::int64_t cuenta = 0;
    EXIGIR(ResultadoConocido(ParseAmount(e.texto.View(), convenciones, cuenta)));
    EXIGIR(ResultadoConocido(ParseAmount(e.texto.View(), kSpanishConventions, cuenta)));
}

inline void LectorImportesPorLocale(const Entrada& e) {
    const LCID lcids[] = {LOCALE_USER_DEFAULT,
                          LOCALE_SYSTEM_DEFAULT,
                          0x0C0A,
                          0x0409,
                          0x0407,
                          0x100C,
                          static_cast<LCID>(e.a) << 8 | e.b};
    const LCID lcid = lcids[e.a % (sizeof lcids / sizeof lcids[0])];
    const std::uint32_t flags = (e.b & 1) ? LOCALE_NOUSEROVERRIDE : 0;
    std::int64_t cuenta = 0;
    const HRESULT r = ParseAmountForLocale(e.texto.View(), flags, lcid, cuenta);
    EXIGIR(ResultadoConocido(r) || r == E_INVALIDARG);
    (void)ConventionsForLocaleName(e.texto.View());
}

// ---- Words, dates, formatting and CImporte -----------------------------------

inline void Importe(const Entrada& e) {
    CImporte importe;
    importe.AsignarTexto(e.texto);
    (void)importe.Euros();
    (void)importe.Pesetas();
    const int ancho = e.Ancho(e.b, true);
    ComprobarRelleno(
        "CImporte::EurosATexto",
        [&](int sinRelleno, int w) { return importe.EurosATexto(sinRelleno, w); }, ancho);
    ComprobarRelleno(
        "CImporte::PesetasATexto",
        [&](int sinRelleno, int w) { return importe.PesetasATexto(sinRelleno, w); }, ancho);
    (void)importe.Iva16();
    (void)importe.Irpf15();
    (void)(importe + importe);
    (void)importe.EurosEnLetras(e.b % 3);
    (void)importe.PesetasEnLetras(e.b % 3);
    CImporte pesetas;
    pesetas.AsignarPesetas(NumeroANumero(e.texto));
}

inline void Meses(const Entrada& e) {
    const int mes = NumeroDeMes(e.texto);
    EXIGIR(mes >= 0 && mes <= 12);
    if (mes != 0) EXIGIR(MesEnMayusculas(mes) == e.texto);
    (void)MesEnMayusculas(NumeroANumero(e.texto));
}

inline void Palabras(const Entrada& e) {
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

inline void Fechas(const Entrada& e) {
    const COleDateTime fecha(NumeroANumero(e.Parte(0)), NumeroANumero(e.Parte(1)),
                             NumeroANumero(e.Parte(2)));
    (void)MesEnLetras(fecha);
    (void)FechaEnCifras(fecha);
    (void)FechaEnLetras(fecha);
    (void)AnioEnCifras(fecha);
}

inline void Formatos(const Entrada& e) {
    const double real = NumeroANumeroDoubleEx(e.texto, 0.0, 0);
    ComprobarRelleno(
        "DoubleATexto", [&](int sinRelleno, int w) { return DoubleATexto(real, sinRelleno, w); },
        e.Ancho(e.b, true));
    (void)DoubleACifras(real);
    (void)DoubleACifras(NumeroANumeroDouble(e.texto));
    // The grouped text (at most 14 characters) behind at most 46 zeros.
    const int n = e.Ancho(e.a, true);
    const int entero = NumeroANumero(e.texto);
    const CString ceros = EnteroATextoCeros(entero, n);
    EXIGIR(ceros.GetLength() ==
           std::min(std::max(n, 0), EnteroATexto(entero, 1, 10).GetLength() + 46));
}

inline void Divisiones(const Entrada& e) {
    const int a = NumeroANumero(e.Parte(0));
    const int b = NumeroANumero(e.Parte(1));
    const int q = CocienteEntero(a, b);
    const int r = RestoEntero(a, b);
    // a == b * q + r, in the 32-bit arithmetic the results wrap in.
    EXIGIR(static_cast<std::uint32_t>(a) ==
           static_cast<std::uint32_t>(b) * static_cast<std::uint32_t>(q) +
               static_cast<std::uint32_t>(r));
    (void)CocienteRedondeado(a, b);
}

// ---- Integers of 64 bits and currency arithmetic, from raw bytes ------------

// Every signed 64-bit value, -2^63 included: its digits, a "-" before a
// negative, "." before the 4th, 7th, 10th and 13th digit from the right only.
inline void Enteros64(const Entrada& e) {
    const std::int64_t valor = e.Entero64();
    const CString texto = EnteroATexto(static_cast<long long>(valor), 1, 0);
    const std::string digitos = std::to_string(valor < 0 ? 0 - static_cast<std::uint64_t>(valor)
                                                         : static_cast<std::uint64_t>(valor));
    std::string esperado = valor < 0 ? "-" : "";
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        const std::size_t desdeLaDerecha = digitos.size() - i;  // 1 for the last digit
        esperado += digitos[i];
        if (desdeLaDerecha == 4 || desdeLaDerecha == 7 || desdeLaDerecha == 10 ||
            desdeLaDerecha == 13)
            esperado += '.';
    }
    EXIGIR(texto.View() == esperado);
    ComprobarRelleno(
        "EnteroATexto",
        [&](int sinRelleno, int w) {
            return EnteroATexto(static_cast<long long>(valor), sinRelleno, w);
        },
        e.Ancho(e.b, true));
    const auto valor32 = static_cast<std::int32_t>(valor);
    EXIGIR(EnteroATexto(valor32, e.a & 1, e.Ancho(e.b)) ==
           EnteroATexto(static_cast<long long>(valor32), e.a & 1, e.Ancho(e.b)));
}

// Subtraction, multiplication and division against exact 128-bit results.
inline void AritmeticaDeMonedas(const Entrada& e) {
    using Ancho128 = __int128;
    constexpr std::int64_t kMarca = std::numeric_limits<std::int64_t>::min();
    const auto estado = [](std::uint8_t byte) {
        return static_cast<COleCurrency::CurrencyStatus>(byte % 3);
    };
    const COleCurrency x = COleCurrency::FromCount(e.Entero64(0), estado(e.a));
    const COleCurrency y = COleCurrency::FromCount(e.Entero64(8), estado(e.b));
    const auto n = static_cast<std::int32_t>(e.Entero64(16));
    const auto dentro = [](Ancho128 v) {
        return v >= std::numeric_limits<std::int64_t>::min() &&
               v <= std::numeric_limits<std::int64_t>::max();
    };

    const COleCurrency resta = x - y;
    if (x.m_status == COleCurrency::null || y.m_status == COleCurrency::null) {
        EXIGIR(resta.m_status == COleCurrency::null && resta.m_cur == 0);
    } else if (x.m_status == COleCurrency::invalid || y.m_status == COleCurrency::invalid) {
        EXIGIR(resta.m_status == COleCurrency::invalid && resta.m_cur == 0);
    } else {
        const Ancho128 exacta = Ancho128(x.m_cur) - y.m_cur;
        EXIGIR(resta.m_status == (dentro(exacta) ? COleCurrency::valid : COleCurrency::invalid));
        EXIGIR(resta.m_cur == static_cast<std::int64_t>(static_cast<std::uint64_t>(exacta)));
    }

    const COleCurrency producto = x * n;
    const COleCurrency cociente = x / n;
    if (x.m_status != COleCurrency::valid) {
        EXIGIR(producto.m_status == x.m_status && producto.m_cur == x.m_cur);
        EXIGIR(cociente.m_status == x.m_status && cociente.m_cur == x.m_cur);
        return;
    }
    const Ancho128 exacto = Ancho128(x.m_cur) * n;
    if (dentro(exacto))
        EXIGIR(producto.m_status == COleCurrency::valid && producto.m_cur == exacto);
    else
        EXIGIR(producto.m_status == COleCurrency::invalid && producto.m_cur == kMarca);
    if (n == 0 || (n == -1 && x.m_cur == kMarca))
        EXIGIR(cociente.m_status == COleCurrency::invalid && cociente.m_cur == kMarca);
    else
        EXIGIR(cociente.m_status == COleCurrency::valid && cociente.m_cur == x.m_cur / n);
}

// ---- Whole NIF, NIE and IBAN ------------------------------------------------------

// Checks answer 1 or 0 and ignore separators (the forms for a code without
// them agree); a valid NIE is a valid NIF; the NIE letter is a DNI letter.
inline void NIFCompleto(const Entrada& e) {
    const CString limpio = EliminarCaracteres(CString(kSeparadores), e.texto);
    EXIGIR(ValidarNIFCompacto(limpio.View()) == ValidarNIF(e.texto));
    EXIGIR(ValidarNIECompacto(limpio.View()) == ValidarNIE(e.texto));
    for (int (*comprobar)(CString) : {ValidarNIF, ValidarNIE}) {
        const int v = comprobar(e.texto);
        EXIGIR(v == 0 || v == 1);
        EXIGIR(comprobar(limpio) == v);
    }
    EXIGIR(ValidarNIE(e.texto) == 0 || ValidarNIF(e.texto) == 1);
    EXIGIR(Contiene(kLetrasDNI, LetraNIE(e.texto)));
}

// The print form is the text without separators, in capitals, a blank after
// every four characters, and checks as the text does; an IBAN built from a
// CCC is empty or a valid Spanish IBAN.
inline void IBAN(const Entrada& e) {
    const CString limpio = EliminarCaracteres(CString(kSeparadores), e.texto);
    const int v = ValidarIBAN(e.texto);
    EXIGIR(v == 0 || v == 1);
    EXIGIR(ValidarIBAN(limpio) == v);
    EXIGIR(ValidarIBANCompacto(limpio.View()) == v);
    const CString impreso = FormatearIBAN(e.texto);
    CString mayusculas = limpio;
    mayusculas.MakeUpper();
    EXIGIR(EliminarCaracteres(" ", impreso) == mayusculas);
    const int n = limpio.GetLength();
    EXIGIR(impreso.GetLength() == (n == 0 ? 0 : n + (n - 1) / 4));
    EXIGIR(ValidarIBAN(impreso) == v);
    const CString iban = IBANDesdeCCC(e.Parte(0), e.Parte(1), e.Parte(2), e.Parte(3));
    EXIGIR(iban.IsEmpty() || (iban.GetLength() == 24 && ValidarIBAN(iban) == 1));
}

// ---- Words by today's rules and their reader -------------------------------------

// The amount as the words write it: rounded to cents half away from zero on
// the magnitude, in ten-thousandths; 0 when that is zero.
inline long long EnCentimosEnteros(long long cuenta) {
    const auto magnitud = cuenta < 0 ? 0 - static_cast<unsigned long long>(cuenta)
                                     : static_cast<unsigned long long>(cuenta);
    const unsigned long long redondeada = (magnitud / 100 + (magnitud % 100 >= 50 ? 1 : 0)) * 100;
    return cuenta < 0 ? static_cast<long long>(0 - redondeada) : static_cast<long long>(redondeada);
}

// Whatever the bytes, the reader answers with an error inside the text or a
// value whose words read back to it; every number and amount written reads
// back; a caller's unit words of any bytes are written.
inline void PalabrasActuales(const Entrada& e) {
    const std::string_view texto = e.texto.View();
    const auto numero = moneda::LeerNumeroEnPalabras(texto);
    EXIGIR(numero ? numero.posicion == 0 : numero.posicion <= texto.size());
    if (numero)
        EXIGIR(moneda::LeerNumeroEnPalabras(moneda::NumeroEnPalabras(numero.valor)).valor ==
               numero.valor);
    const auto importe =
        moneda::LeerImporteEnPalabras(texto, e.a % 2 ? moneda::kEuros : moneda::kPesetas);
    EXIGIR(importe ? importe.posicion == 0 : importe.posicion <= texto.size());

    const auto genero = static_cast<moneda::Genero>(e.a % 3);
    const auto caja = static_cast<moneda::Caja>(e.b % 3);
    const long long n = NumeroANumeroInt64(e.texto);
    EXIGIR(moneda::LeerNumeroEnPalabras(moneda::NumeroEnPalabras(n, genero, caja)).valor == n);
    const COleCurrency amount = TextoAMoneda(e.texto);
    const auto leido = moneda::LeerImporteEnPalabras(
        moneda::ImporteEnPalabras(amount, moneda::kPesetas, caja), moneda::kPesetas);
    EXIGIR(leido && leido.valor.m_cur == EnCentimosEnteros(amount.m_cur));

    const CString partes[] = {e.Parte(0), e.Parte(1), e.Parte(2), e.Parte(3)};
    const moneda::Unidades propias{{partes[0].View(), partes[1].View(), genero},
                                   {partes[2].View(), partes[3].View(), genero}};
    const std::string escrito = moneda::ImporteEnPalabras(amount, propias, caja);
    EXIGIR(!escrito.empty());
    EXIGIR(moneda::LeerImporteEnPalabras(escrito, propias).posicion <= escrito.size());
    EXIGIR(!moneda::TipoEntidadCIFActual(static_cast<unsigned char>(e.texto.GetAt(0))).empty() ||
           Contiene("KLM", static_cast<char>(e.texto.GetAt(0) & ~0x20)));
    (void)moneda::FechaEnPalabras(COleDateTime(NumeroANumero(e.Parte(0)), e.a % 13, e.b % 32),
                                  caja);
}

// ---- The table -----------------------------------------------------------------

struct Propiedad {
    const char* nombre;
    void (*comprobar)(const Entrada&);
    // Cheap enough per byte for the 16 MiB junk text: each call goes over the
    // text a few times and never once per character of something else.
    bool textosEnormes;
};

// Append only: the fuzzer's committed corpus picks rows by their place here.
inline constexpr Propiedad kPropiedades[] = {
    {"Importes", Importes, true},
    {"RellenarConCeros", RellenarConCeros, false},
    {"LectoresEnteros", LectoresEnteros, true},
    {"LectorExpresiones", LectorExpresiones, true},
    {"Codificar", Codificar, false},
    {"Decodificar", Decodificar, true},
    {"ControlCCC", ControlCCC, true},
    {"CCC", CCC, true},
    {"NIF", NIF, true},
    {"CIF", CIF, true},
    {"SeguridadSocial", SeguridadSocial, true},
    {"Eliminar", Eliminar, true},
    {"Ajustar", Ajustar, false},
    {"Reemplazar", Reemplazar, false},
    {"Filtros", Filtros, true},
    {"LectorImportes", LectorImportes, true},
    {"LectorImportesPorLocale", LectorImportesPorLocale, true},
    {"Importe", Importe, true},
    {"Meses", Meses, true},
    {"Palabras", Palabras, true},
    {"Fechas", Fechas, true},
    {"Formatos", Formatos, true},
    {"Divisiones", Divisiones, true},
    {"Enteros64", Enteros64, true},
    {"AritmeticaDeMonedas", AritmeticaDeMonedas, true},
    {"NIFCompleto", NIFCompleto, true},
    {"IBAN", IBAN, true},
    {"PalabrasActuales", PalabrasActuales, true},
};

}  // namespace propiedades
