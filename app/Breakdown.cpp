#include "Breakdown.h"

#include <limits>

#include "aritmetica.h"
#include <moneda/moneda.h>

using moneda_detail::TruncarAEntero32;

namespace {

using Wide = __int128;

bool FitsCurrency(Wide count) {
    return count >= std::numeric_limits<std::int64_t>::min() &&
           count <= std::numeric_limits<std::int64_t>::max();
}

CString AmountText(Wide count) {
    return MonedaATexto(COleCurrency::FromCount(static_cast<std::int64_t>(count)));
}

}  // namespace

Breakdown ComputeBreakdown(const CString& total, const CString& iva, const CString& re,
                           const CString& irpf) {
    const COleCurrency amount = TextoAMoneda(total);
    const double ivaRate = NumeroANumero(iva);
    const double reRate = NumeroANumeroDoubleEx(re, 0.0, 0);
    const double irpfRate = NumeroANumero(irpf);

    // The net rate in hundredths of a percent. With the rates the lists offer
    // every step here is exact and the divisor lies between 8200 and 12000.
    const double net = (reRate + ivaRate) * 100.0 - irpfRate * 100.0;
    const std::int32_t divisor = TruncarAEntero32(net + 10000.0);
    if (divisor == 0) return {kOutOfRangeText, kOutOfRangeText, kOutOfRangeText, kOutOfRangeText};

    // 128-bit intermediates: total * 10000 overflows 64 bits for totals above
    // about 922 million units, and the rate products can too, while the
    // results themselves still fit. Division truncates toward zero, as the
    // currency type's does, so every total within 64-bit reach of total *
    // 10000 gives the very same counts.
    const Wide base = Wide(amount.m_cur) * 10000 / divisor;
    const Wide ivaAmount = base * TruncarAEntero32(ivaRate * 100.0) / 10000;
    const Wide reAmount = base * TruncarAEntero32(reRate * 100.0) / 10000;
    const Wide irpfAmount = 0 - base * TruncarAEntero32(irpfRate) / 100;

    if (!FitsCurrency(base) || !FitsCurrency(ivaAmount) || !FitsCurrency(reAmount) ||
        !FitsCurrency(irpfAmount))
        return {kOutOfRangeText, kOutOfRangeText, kOutOfRangeText, kOutOfRangeText};
    return {AmountText(base), AmountText(ivaAmount), AmountText(reAmount), AmountText(irpfAmount)};
}
