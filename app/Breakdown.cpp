#include "Breakdown.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <moneda/moneda.h>

namespace {

using Wide = __int128;

bool FitsCurrency(Wide count) {
    return count >= std::numeric_limits<std::int64_t>::min() &&
           count <= std::numeric_limits<std::int64_t>::max();
}

CString AmountText(Wide count) {
    return MonedaATexto(COleCurrency::FromCount(static_cast<std::int64_t>(count)));
}

// A rate text in hundredths of a percent: read with the decimal reader, then
// rounded to the nearest whole number, halves away from zero, so "2,3" is
// 230 although 2.3 * 100 is 229.99999999999997 in binary. Every listed rate
// is already a whole number of hundredths, so rounding changes none of them.
// False when the value has no 32-bit count (too large, infinite, not a
// number): the currency arithmetic multiplies by 32-bit integers.
bool RateInHundredths(const CString& text, std::int32_t& hundredths) {
    const double scaled = std::round(NumeroANumeroDoubleEx(text, 0.0, 0) * 100.0);
    if (!(scaled >= std::numeric_limits<std::int32_t>::min() &&
          scaled <= std::numeric_limits<std::int32_t>::max()))
        return false;
    hundredths = static_cast<std::int32_t>(scaled);
    return true;
}

Breakdown OutOfRange() { return {kOutOfRangeText, kOutOfRangeText, kOutOfRangeText, kOutOfRangeText}; }

}  // namespace

Breakdown ComputeBreakdown(const CString& total, const CString& iva, const CString& re,
                           const CString& irpf) {
    const COleCurrency amount = TextoAMoneda(total);
    std::int32_t ivaRate = 0, reRate = 0, irpfRate = 0;
    if (!RateInHundredths(iva, ivaRate) || !RateInHundredths(re, reRate) ||
        !RateInHundredths(irpf, irpfRate))
        return OutOfRange();

    // The net rate in hundredths of a percent, in 64 bits so no typed rate can
    // overflow it. With the listed rates it lies between 8100 and 12620.
    const std::int64_t divisor = 10000 + std::int64_t(ivaRate) + reRate - irpfRate;
    if (divisor == 0) return OutOfRange();

    // 128-bit intermediates: total * 10000 overflows 64 bits for totals above
    // about 922 million units, and the rate products can too, while the
    // results themselves still fit. Division truncates toward zero, as the
    // currency type's does, so every total within 64-bit reach of total *
    // 10000 gives the very same counts.
    const Wide base = Wide(amount.m_cur) * 10000 / divisor;
    const Wide ivaAmount = base * ivaRate / 10000;
    const Wide reAmount = base * reRate / 10000;
    const Wide irpfAmount = 0 - base * irpfRate / 10000;

    if (!FitsCurrency(base) || !FitsCurrency(ivaAmount) || !FitsCurrency(reAmount) ||
        !FitsCurrency(irpfAmount))
        return OutOfRange();
    return {AmountText(base), AmountText(ivaAmount), AmountText(reAmount), AmountText(irpfAmount)};
}
