// Euros to whole pesetas for the command's --pesetas options, as CImporte
// converts (166,386 pesetas a euro), on the magnitude with the sign put back.
#pragma once

#include <cstdint>
#include <limits>

#include "aritmetica.h"
#include <moneda/moneda.h>

// CImporte converts at the library's rate into a 32-bit count of pesetas:
// |cents| / 100 * (thousandths a euro) / 1000 must stay within it.
inline bool FitsPesetas(std::int64_t cents) {
    return static_cast<unsigned __int128>(moneda_detail::Magnitud(cents)) *
               moneda_detail::kMilesimasDePesetaPorEuro <=
           static_cast<unsigned __int128>(std::numeric_limits<std::int32_t>::max()) * 100'000;
}

// The library truncates negative amounts, so -6,01 euros would give -999
// pesetas where 6,01 gives 1.000: the conversion is made on the magnitude.
inline std::int32_t EurosToPesetas(std::int64_t cents) {
    const std::int32_t pesetas =
        CImporte(static_cast<std::int32_t>(moneda_detail::Magnitud(cents))).Pesetas();
    return cents < 0 ? -pesetas : pesetas;
}
