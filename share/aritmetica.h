// Internals shared by the library's routines and its value types: number
// conversions, the ASCII case change, the star fill. Not part of the public
// interface.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <moneda/CString.h>

namespace moneda_detail {

// A double truncated toward zero into a signed 32-bit integer. A value that
// has no 32-bit integral part (too large, too small, not a number) gives
// -2^31, the "integer indefinite" that the processor's own conversion yields,
// instead of the undefined behaviour of a plain cast.
inline std::int32_t TruncarAEntero32(double valor) {
    if (!(valor > -2147483649.0 && valor < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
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
constexpr char MayusculaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char MinusculaAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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

}  // namespace moneda_detail
