// Conversions shared by the library's routines; not part of the public interface.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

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

// The magnitude of a signed value, exact for the most negative one.
inline std::uint64_t Magnitud(std::int64_t valor) {
    const auto bits = static_cast<std::uint64_t>(valor);
    return valor < 0 ? 0 - bits : bits;
}

}  // namespace moneda_detail
