// Euros to whole pesetas for the command's --pesetas options, as CImporte
// converts (166,386 pesetas a euro), on the magnitude with the sign put back.
#pragma once

#include <cstdint>
#include <limits>

#include <moneda/moneda.h>

inline std::int64_t Magnitude(std::int64_t v) { return v < 0 ? -v : v; }

// CImporte converts into a 32-bit count of pesetas.
inline bool FitsPesetas(std::int64_t cents) {
    return static_cast<__int128>(Magnitude(cents)) * 166386 <=
           static_cast<__int128>(std::numeric_limits<std::int32_t>::max()) * 100000;
}

// The library truncates negative amounts, so -6,01 euros would give -999
// pesetas where 6,01 gives 1.000: the conversion is made on the magnitude.
inline std::int32_t EurosToPesetas(std::int64_t cents) {
    const std::int32_t pesetas = CImporte(static_cast<std::int32_t>(Magnitude(cents))).Pesetas();
    return cents < 0 ? -pesetas : pesetas;
}
