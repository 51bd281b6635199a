// The UTF-8 face of the library: every routine converts its texts at the edge
// and calls the code page 1252 routine of the same name, so no rule is written
// twice. The contract for a text that does not convert is in <moneda/utf8.h>.
// A new routine is one line: Leer for a reader, Comprobar for a check, A8 for
// a routine that takes no text.
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include <moneda/utf8.h>

namespace moneda::utf8 {
namespace {

std::string A8(CString texto) { return TextoAUtf8(std::move(texto)); }

// The words `escribir` appends to a string, in UTF-8: written in place into
// the string they are given back in, with room for them to spare, and then
// converted in that string's storage, with one allocation in all. The string
// keeps that room (kHolguraEnLetras bytes of capacity): a caller that stores
// many results can shrink them.
template <typename Escribir>
std::string Palabras8(Escribir escribir) {
    std::string s;
    s.reserve(kHolguraEnLetras);
    escribir(s);
    return TextoAUtf8(CString(std::move(s)));
}

template <std::size_t N>
using Lecturas = std::array<LecturaUtf8, N>;

// The first text that did not convert, or N when all did.
template <std::size_t N>
std::size_t PrimerFallo(const Lecturas<N>& lecturas) {
    for (std::size_t i = 0; i < N; ++i)
        if (!lecturas[i]) return i;
    return N;
}

// True when no byte of `texto` is above 0x7F: ASCII is the same text in UTF-8
// and in the code page, so it needs no reading. Eight bytes are looked at
// together; the last block overlaps the one before it.
bool EsAscii(std::string_view texto) {
    constexpr std::uint64_t kBitsAltos = 0x8080808080808080u;
    const auto bloque = [&](std::size_t i) {
        std::uint64_t b;
        std::memcpy(&b, texto.data() + i, sizeof b);
        return b;
    };
    const std::size_t n = texto.size();
    if (n < 8) {
        unsigned char altos = 0;
        for (const char c : texto) altos |= static_cast<unsigned char>(c);
        return altos < 0x80;
    }
    std::uint64_t altos = bloque(n - 8) & kBitsAltos;
    for (std::size_t i = 0; i + 8 < n && altos == 0; i += 8) altos = bloque(i) & kBitsAltos;
    return altos == 0;
}

// The bytes a code may hold to be read by the checks as it stands: ASCII but
// the separators "-/_,. " that they take out.
constexpr std::array<bool, 256> kBytesCompactos = [] {
    std::array<bool, 256> compactos{};
    for (std::size_t c = 0; c < 0x80; ++c) compactos[c] = true;
    for (const char c : std::string_view("-/_,. "))
        compactos[static_cast<unsigned char>(c)] = false;
    return compactos;
}();

// True for a code already compact, the usual one: the checks' forms for a
// compact code answer it as their CString forms do, with no copy. Every byte
// is looked at, with no early exit.
bool EsCompacto(std::string_view texto) {
    bool compacto = true;
    for (const char c : texto) compacto &= kBytesCompactos[static_cast<unsigned char>(c)];
    return compacto;
}

template <typename Rutina, std::size_t N, std::size_t... I>
auto Aplicar(Rutina& rutina, Lecturas<N>& lecturas, std::index_sequence<I...>) {
    return rutina(std::move(lecturas[I].texto)...);
}

// `rutina` on the code page 1252 forms of `textos`, or why one has none.
// Texts in ASCII, the usual ones, need no reading: `rutina` gets them as they
// are, as string_views, and the others as the CStrings read from them, so a
// routine that takes its text by value builds it in place from either.
template <typename Rutina, typename... Textos>
auto Leer(Rutina rutina, Textos... textos) {
    constexpr std::size_t N = sizeof...(Textos);
    Resultado<decltype(rutina(CString(textos)...))> resultado;
    if ((EsAscii(textos) && ...)) {
        resultado.valor = rutina(textos...);
        return resultado;
    }
    Lecturas<N> lecturas{Utf8ATexto(textos)...};
    const std::size_t fallo = PrimerFallo(lecturas);
    if (fallo < N) {
        resultado.estado = lecturas[fallo].estado;
        resultado.argumento = static_cast<int>(fallo);
        resultado.posicion = lecturas[fallo].posicion;
        resultado.caracter = lecturas[fallo].caracter;
    } else {
        resultado.valor = Aplicar(rutina, lecturas, std::make_index_sequence<N>());
    }
    return resultado;
}

// A check answers 0 for a text that does not convert: no identifier or month
// name holds such a character.
template <typename Rutina, typename... Textos>
int Comprobar(Rutina rutina, Textos... textos) {
    constexpr std::size_t N = sizeof...(Textos);
    if ((EsAscii(textos) && ...)) return rutina(textos...);
    Lecturas<N> lecturas{Utf8ATexto(textos)...};
    return PrimerFallo(lecturas) < N ? 0 : Aplicar(rutina, lecturas, std::make_index_sequence<N>());
}

}  // namespace

// clang-format off
Resultado<COleCurrency> TextoAMoneda(std::string_view t) { return Leer([](auto&& s) { return ::TextoAMoneda(CString(std::forward<decltype(s)>(s))); }, t); }
Resultado<int> NumeroANumero(std::string_view t) { return Leer([](auto&& s) { return ::NumeroANumero(CString(std::forward<decltype(s)>(s))); }, t); }
Resultado<double> NumeroANumeroDouble(std::string_view t) { return Leer([](auto&& s) { return ::NumeroANumeroDouble(CString(std::forward<decltype(s)>(s))); }, t); }
Resultado<long long> NumeroANumeroInt64(std::string_view t) { return Leer([](auto&& s) { return ::NumeroANumeroInt64(CString(std::forward<decltype(s)>(s))); }, t); }
Resultado<double> NumeroANumeroDoubleEx(std::string_view t) { return Leer([](auto&& s) { return ::NumeroANumeroDoubleEx(CString(std::forward<decltype(s)>(s)), 0.0, 0); }, t); }
Resultado<CImporte> TextoAImporte(std::string_view t) { return Leer([](CString&& s) { CImporte i; i.AsignarTexto(s); return i; }, t); }

std::string MonedaATexto(COleCurrency importe) { return A8(::MonedaATexto(importe)); }
std::string MonedaATextoEntero(COleCurrency importe) { return A8(::MonedaATextoEntero(importe)); }
std::string EurosAPesetasTexto(COleCurrency importe) { return A8(::EurosAPesetasTexto(importe)); }
std::string PesetasAEurosTexto(COleCurrency importe) { return A8(::PesetasAEurosTexto(importe)); }
std::string EnteroATexto(long long valor, int sinRelleno, int ancho) { return A8(::EnteroATexto(valor, sinRelleno, ancho)); }
std::string DoubleATexto(double valor, int sinRelleno, int ancho) { return A8(::DoubleATexto(valor, sinRelleno, ancho)); }
std::string EurosATexto(const CImporte& importe, int sinRelleno, int ancho) { return A8(importe.EurosATexto(sinRelleno, ancho)); }
std::string PesetasATexto(const CImporte& importe, int sinRelleno, int ancho) { return A8(importe.PesetasATexto(sinRelleno, ancho)); }

std::string NumeroALetras(long long numero, int genero, int caso) { return A8(::NumeroALetras(numero, genero, caso)); }
std::string ImporteEnLetras(COleCurrency importe) { return Palabras8([=](std::string& s) { ::ImporteEnLetras(importe, s); }); }
std::string EurosEnLetras(const CImporte& importe, int caso) { return A8(importe.EurosEnLetras(caso)); }
std::string PesetasEnLetras(const CImporte& importe, int caso) { return A8(importe.PesetasEnLetras(caso)); }
std::string MesEnLetras(COleDateTime fecha) { return A8(::MesEnLetras(fecha)); }
std::string FechaEnCifras(COleDateTime fecha) { return A8(::FechaEnCifras(fecha)); }
std::string FechaEnLetras(COleDateTime fecha) { return A8(::FechaEnLetras(fecha)); }
std::string MesEnMayusculas(int mes) { return A8(::MesEnMayusculas(mes)); }
int NumeroDeMes(std::string_view mes) { return Comprobar([](CString&& s) { return ::NumeroDeMes(std::move(s)); }, mes); }

Resultado<std::string> DigitosControlCCC(std::string_view entidad, std::string_view oficina, std::string_view cuenta) {
    return Leer([](CString&& e, CString&& o, CString&& c) { return A8(::DigitosControlCCC(e, o, c)); }, entidad, oficina, cuenta);
}
int ValidarCCC(std::string_view entidad, std::string_view oficina, std::string_view control, std::string_view cuenta) {
    return Comprobar([](CString&& e, CString&& o, CString&& d, CString&& c) { return ::ValidarCCC(e, o, d, c); }, entidad, oficina, control, cuenta);
}
Resultado<char> LetraNIFDeTexto(std::string_view t) { return Leer([](CString&& s) { return ::LetraNIFDeTexto(std::move(s)); }, t); }
int ValidarCIF(std::string_view cif) { return EsCompacto(cif) ? ::ValidarCIFCompacto(cif) : Comprobar([](CString&& s) { return ::ValidarCIF(std::move(s)); }, cif); }
int ValidarSeguridadSocial(std::string_view numero) { return Comprobar([](CString&& s) { return ::ValidarSeguridadSocial(std::move(s)); }, numero); }
int ValidarNIF(std::string_view nif) { return EsCompacto(nif) ? ::ValidarNIFCompacto(nif) : Comprobar([](CString&& s) { return ::ValidarNIF(std::move(s)); }, nif); }
int ValidarNIE(std::string_view nie) { return EsCompacto(nie) ? ::ValidarNIECompacto(nie) : Comprobar([](CString&& s) { return ::ValidarNIE(std::move(s)); }, nie); }
Resultado<char> LetraNIE(std::string_view nie) { return Leer([](CString&& s) { return ::LetraNIE(std::move(s)); }, nie); }
int ValidarIBAN(std::string_view iban) { return EsCompacto(iban) ? ::ValidarIBANCompacto(iban) : Comprobar([](CString&& s) { return ::ValidarIBAN(std::move(s)); }, iban); }
Resultado<std::string> IBANDesdeCCC(std::string_view entidad, std::string_view oficina, std::string_view control, std::string_view cuenta) {
    return Leer([](CString&& e, CString&& o, CString&& d, CString&& c) { return A8(::IBANDesdeCCC(e, o, d, c)); }, entidad, oficina, control, cuenta);
}
Resultado<std::string> FormatearIBAN(std::string_view iban) { return Leer([](CString&& s) { return A8(::FormatearIBAN(std::move(s))); }, iban); }
// clang-format on

// A letter the code page has no place for is in no entity table either.
std::string TipoEntidadCIF(char32_t letra) {
    char byte = 0;
    return A8(::TipoEntidadCIF(UnicodeACp1252(letra, byte) ? byte : '\0'));
}

}  // namespace moneda::utf8
