// Internals shared by the library's routines and its value types: number
// conversions, the ASCII case change, the star fill. Not part of the public
// interface.
#pragma once

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include <moneda/COleCurrency.h>
#include <moneda/CString.h>

namespace moneda_detail {

// Pesetas per euro. CImporte converts at the exact rate; the amount texts
// multiply and divide by its whole part, because the currency type's
// arithmetic takes 32-bit integers.
constexpr std::int64_t kMilesimasDePesetaPorEuro = 166386;
constexpr double kPesetasPorEuro = kMilesimasDePesetaPorEuro / 1000.0;
constexpr std::int32_t kPesetasPorEuroEnteras = 166;

// A double truncated toward zero into a signed 32-bit integer. A value that
// has no 32-bit integral part (too large, too small, not a number) gives
// -2^31, the "integer indefinite" that the processor's own conversion yields,
// instead of the undefined behaviour of a plain cast.
inline std::int32_t TruncarAEntero32(double valor) {
    if (!(valor > -2147483649.0 && valor < 2147483648.0))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(valor);
}

// The same into 64 bits: out of range or not a number gives -2^63.
inline std::int64_t TruncarAEntero64(double valor) {
    if (!(valor >= -9223372036854775808.0 && valor < 9223372036854775808.0))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(valor);
}

// Only the ASCII digits are digits: accented and other bytes never are.
inline bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// The case of a letter changes only for a-z and A-Z; the accented letters of
// code page 1252 ("é", "ñ") and every other byte stay as they are.
constexpr char MayusculaAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char MinusculaAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Wraps modulo 2^32 into the signed 32-bit range, as 32-bit arithmetic does.
constexpr std::int32_t Envolver32(std::uint64_t bits) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// The star fill of the number texts: `texto` with one "*" in front for every
// i from the digit count k up to `ancho` inclusive (none when k > ancho).
// The length is checked before anything is allocated, and the text is built
// in one allocation.
inline CString RellenarConEstrellas(std::string_view texto, int k, int ancho) {
    if (k > ancho) return CString(texto);
    const auto estrellas = static_cast<std::size_t>(static_cast<long long>(ancho) - k + 1);
    CString::CheckLength(estrellas + texto.size());
    std::string relleno;
    relleno.reserve(estrellas + texto.size());
    relleno.append(estrellas, '*');
    relleno.append(texto);
    return CString(std::move(relleno));
}

// The magnitude of a signed value, exact for the most negative one.
inline std::uint64_t Magnitud(std::int64_t valor) {
    const auto bits = static_cast<std::uint64_t>(valor);
    return valor < 0 ? 0 - bits : bits;
}

// An amount split for writing. Every writer of amounts splits the same way:
// f = |v| mod kScale; cents = f / 100, plus one when f mod 100 is 50 or more
// (half up on the magnitude, so the cents run 0-100 and each writer decides
// what 100 carries); units = |v| / kScale. The sign is the count's own, so
// -0,0049 keeps its "-". Exact for -2^63 too.
struct Reparto {
    bool negativo;
    std::uint64_t unidades;
    unsigned centimos;  // 0-100 before any carry
};

inline Reparto Repartir(std::int64_t cuenta) {
    constexpr auto kEscala = static_cast<std::uint64_t>(COleCurrency::kScale);
    const std::uint64_t magnitud = Magnitud(cuenta);
    const auto f = static_cast<unsigned>(magnitud % kEscala);
    return {cuenta < 0, magnitud / kEscala, f / 100 + (f % 100 >= 50 ? 1u : 0u)};
}

// The same with a hundred rounded cents carried into the units.
inline Reparto RepartirConAcarreo(std::int64_t cuenta) {
    Reparto r = Repartir(cuenta);
    if (r.centimos == 100) {
        r.centimos = 0;
        ++r.unidades;
    }
    return r;
}

// The bits of a double, for comparing two values exactly (a NaN equals
// itself, -0.0 differs from 0.0).
inline std::uint64_t BitsDe(double valor) {
    std::uint64_t bits;
    std::memcpy(&bits, &valor, sizeof bits);
    return bits;
}

// The value in fixed notation with `decimales` digits after a "." (none
// and no point for 0), correctly rounded, appended to `out`: 2.5 with 1 gives
// "2.5", 1e300 with 0 its 301 exact digits. The point is "." whatever locale
// the process has set. Where the standard library has no std::to_chars for
// doubles, C's "%.*f" writes the same digits, correctly rounded too, and the
// locale's decimal point is put back to ".".
inline void AnadirFijo(std::string& out, double valor, int decimales) {
    char buffer[400];  // DBL_MAX has 309 whole digits; decimales stays small
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, decimales);
    out.append(buffer, r.ptr);
#else
    const int largo = std::snprintf(buffer, sizeof buffer, "%.*f", decimales, valor);
    if (largo <= 0) return;
    std::string_view texto(buffer, static_cast<std::size_t>(largo) < sizeof buffer
                                       ? static_cast<std::size_t>(largo)
                                       : sizeof buffer - 1);
    const char* punto = std::localeconv()->decimal_point;
    const std::size_t ancho = punto ? std::strlen(punto) : 0;
    const std::size_t donde = ancho ? texto.find(punto, 0, ancho) : std::string_view::npos;
    if (donde == std::string_view::npos) {
        out.append(texto);
    } else {
        out.append(texto.substr(0, donde)).push_back('.');
        out.append(texto.substr(donde + ancho));
    }
#endif
}

}  // namespace moneda_detail
