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

Breakdown OutOfRange() {
    return {kOutOfRangeText, kOutOfRangeText, kOutOfRangeText, kOutOfRangeText};
}

}  // namespace

std::optional<std::int32_t> RateInHundredths(const CString& text) {
    const double scaled = std::round(NumeroANumeroDoubleEx(text, 0.0, 0) * 100.0);
    // Also refuses not-a-number, for which every comparison is false.
    if (!(scaled >= std::numeric_limits<std::int32_t>::min() &&
          scaled <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(scaled);
}

Breakdown ComputeBreakdown(const CString& total, const CString& iva, const CString& re,
                           const CString& irpf) {
    const COleCurrency amount = TextoAMoneda(total);
    const auto ivaRead = RateInHundredths(iva), reRead = RateInHundredths(re),
               irpfRead = RateInHundredths(irpf);
    if (!ivaRead || !reRead || !irpfRead) return OutOfRange();
    const std::int32_t ivaRate = *ivaRead, reRate = *reRead, irpfRate = *irpfRead;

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
