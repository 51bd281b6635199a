#include "RoundedBreakdown.h"

#include <limits>

#include "Breakdown.h"
#include <moneda/moneda.h>

namespace {

// Cents that MonedaATexto can show: cents * 100 must fit the 64-bit count.
constexpr std::int64_t kMaxCents = std::numeric_limits<std::int64_t>::max() / 100;

bool FitsCents(Wide cents) { return cents >= -kMaxCents && cents <= kMaxCents; }

Wide Magnitude(Wide v) { return v < 0 ? -v : v; }

// numerator / denominator rounded half away from zero; denominator > 0.
Wide DivideRounded(Wide numerator, Wide denominator) {
    Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    if (Magnitude(remainder) * 2 >= denominator) quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

Wide WideRateAmount(Wide baseCents, std::int32_t rate) {
    return DivideRounded(baseCents * rate, 10000);
}

// The invoice total of a base, with no range check.
Wide InvoiceTotal(Wide baseCents, const Rates& r) {
    return baseCents + WideRateAmount(baseCents, r.iva) + WideRateAmount(baseCents, r.re) -
           WideRateAmount(baseCents, r.irpf);
}

CString CentsText(std::int64_t cents) { return MonedaATexto(COleCurrency::FromCount(cents * 100)); }

}  // namespace

std::optional<std::int32_t> RateHundredths(const CString& text) {
    const auto hundredths = RateInHundredths(text);
    if (!hundredths || *hundredths < -kMaxRateHundredths || *hundredths > kMaxRateHundredths)
        return std::nullopt;
    return hundredths;
}

std::optional<Rates> ReadRates(const CString& iva, const CString& re, const CString& irpf) {
    const auto i = RateHundredths(iva), r = RateHundredths(re), p = RateHundredths(irpf);
    if (!i || !r || !p) return std::nullopt;
    return Rates{*i, *r, *p};
}

std::int64_t CountToCents(std::int64_t count) {
    return static_cast<std::int64_t>(DivideRounded(count, 100));
}

std::int64_t RateAmount(std::int64_t baseCents, std::int32_t rateHundredths) {
    return static_cast<std::int64_t>(WideRateAmount(baseCents, rateHundredths));
}

std::optional<InvoiceCents> InvoiceFromBase(std::int64_t baseCents, const Rates& rates) {
    const Wide iva = WideRateAmount(baseCents, rates.iva);
    const Wide re = WideRateAmount(baseCents, rates.re);
    const Wide irpf = -WideRateAmount(baseCents, rates.irpf);
    const Wide total = baseCents + iva + re + irpf;
    if (!FitsCents(baseCents) || !FitsCents(iva) || !FitsCents(re) || !FitsCents(irpf) ||
        !FitsCents(total))
        return std::nullopt;
    return InvoiceCents{baseCents, static_cast<std::int64_t>(iva), static_cast<std::int64_t>(re),
                        static_cast<std::int64_t>(irpf), static_cast<std::int64_t>(total)};
}

std::optional<BalancedInvoice> BalanceTotal(std::int64_t totalCents, const Rates& rates) {
    // The invoice total of a base B is B * net / 10000 give or take the three
    // roundings, at most 1,5 cents together. So every base whose total lies
    // within a cent and a half of the one asked for, and the nearest when
    // none matches, lies within 30000 / |net| + 2 of the exact quotient.
    const Wide net = Wide(10000) + rates.iva + rates.re - rates.irpf;
    if (net == 0) return std::nullopt;
    const Wide scaledTotal = Wide(totalCents) * 10000;
    const Wide sign = net < 0 ? -1 : 1;
    const Wide centre = DivideRounded(scaledTotal * sign, net * sign);
    const Wide window = 30000 / Magnitude(net) + 2;

    Wide best = centre, bestMiss = 0, bestDistance = 0;
    bool found = false;
    for (Wide base = centre - window; base <= centre + window; ++base) {
        const Wide miss = Magnitude(InvoiceTotal(base, rates) - totalCents);
        const Wide distance = Magnitude(base * net - scaledTotal);  // |base - exact| times |net|
        if (!found || miss < bestMiss || (miss == bestMiss && distance < bestDistance)) {
            best = base, bestMiss = miss, bestDistance = distance, found = true;
        }
    }
    if (!FitsCents(best)) return std::nullopt;
    const auto invoice = InvoiceFromBase(static_cast<std::int64_t>(best), rates);
    if (!invoice) return std::nullopt;
    return BalancedInvoice{*invoice, invoice->total - totalCents};
}

std::optional<RoundedBreakdownTexts> ComputeFromBase(const CString& base, const CString& iva,
                                                     const CString& re, const CString& irpf) {
    const auto rates = ReadRates(iva, re, irpf);
    if (!rates) return std::nullopt;
    const auto invoice = InvoiceFromBase(CountToCents(TextoAMoneda(base).m_cur), *rates);
    if (!invoice) return std::nullopt;
    return RoundedBreakdownTexts{CentsText(invoice->base), CentsText(invoice->iva),
                                 CentsText(invoice->re), CentsText(invoice->irpf),
                                 CentsText(invoice->total)};
}

std::optional<BalancedBreakdownTexts> ComputeBalanced(const CString& total, const CString& iva,
                                                      const CString& re, const CString& irpf) {
    const auto rates = ReadRates(iva, re, irpf);
    if (!rates) return std::nullopt;
    const auto balanced = BalanceTotal(CountToCents(TextoAMoneda(total).m_cur), *rates);
    if (!balanced) return std::nullopt;
    const InvoiceCents& inv = balanced->invoice;
    return BalancedBreakdownTexts{CentsText(inv.base), CentsText(inv.iva), CentsText(inv.re),
                                  CentsText(inv.irpf), CentsText(balanced->miss)};
}
