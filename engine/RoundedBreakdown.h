// The breakdown an invoice carries: whole cents, each amount rounded to the
// cent from the base, the way an invoice is written.
//
//   TOTAL = BASE + IVA amount + RE amount - IRPF amount
//
// Rates are whole hundredths of a percent (16 % is 1600, 1,75 % is 175).
// Every amount is the base times its rate, rounded to the cent half up on the
// magnitude (half away from zero): 1.175,78 at 15 % is 176,367 and gives
// 176,37. The IRPF amount is kept negative, as the calculator shows it.
//
// Two directions:
//   - from a base to the amounts and the total (InvoiceFromBase);
//   - from a total to the base in cents whose amounts add up to it exactly
//     (BalanceTotal). Where no base does, the nearest, with the miss.
// ComputeBreakdown (Breakdown.h) stays the calculator's own figures, which
// truncate and may miss the total by a cent.
#pragma once

#include <cstdint>
#include <optional>

#include <moneda/CString.h>

struct Rates {
    std::int32_t iva = 0, re = 0, irpf = 0;  // hundredths of a percent
};

// The largest rate magnitude taken, in hundredths (10 000 %). Keeps every
// product inside 128-bit arithmetic with room to spare.
inline constexpr std::int32_t kMaxRateHundredths = 1'000'000;

// A rate text read by RateInHundredths (Breakdown.h), the calculator's own
// reading: the nearest hundredth of a percent, ties away from zero. Not a
// number, or beyond kMaxRateHundredths once rounded: nothing.
std::optional<std::int32_t> RateHundredths(const CString& text);
std::optional<Rates> ReadRates(const CString& iva, const CString& re, const CString& irpf);

// An amount of ten-thousandths rounded to whole cents, half away from zero.
std::int64_t CountToCents(std::int64_t count);

// The amount of a rate on a base, in cents, rounded as stated above.
std::int64_t RateAmount(std::int64_t baseCents, std::int32_t rateHundredths);

struct InvoiceCents {
    std::int64_t base = 0, iva = 0, re = 0, irpf = 0,
                 total = 0;  // irpf <= 0 for a positive base and rate
};

// Nothing when an amount falls outside what a currency amount can show
// (|cents| above 2^63 / 100).
std::optional<InvoiceCents> InvoiceFromBase(std::int64_t baseCents, const Rates& rates);

struct BalancedInvoice {
    InvoiceCents invoice;
    std::int64_t miss = 0;  // invoice.total - the total asked for; 0 when it balances
};

// Of the bases whose invoice total is nearest the given total (exactly it
// whenever some base gives it), the one nearest the exact quotient
// total / (1 + net rate), and of two equally near the smaller. Nothing when
// the net rate is -100 % (no base can be worked out) or a result is out of
// range.
std::optional<BalancedInvoice> BalanceTotal(std::int64_t totalCents, const Rates& rates);

// The same on texts, for the command line: the amount texts read by
// TextoAMoneda and rounded to cents, the rates by RateHundredths, every result
// written by MonedaATexto.
struct RoundedBreakdownTexts {
    CString base, iva, re, irpf, total;
};
struct BalancedBreakdownTexts {
    CString base, iva, re, irpf, miss;
};
std::optional<RoundedBreakdownTexts> ComputeFromBase(const CString& base, const CString& iva,
                                                     const CString& re, const CString& irpf);
std::optional<BalancedBreakdownTexts> ComputeBalanced(const CString& total, const CString& iva,
                                                      const CString& re, const CString& irpf);
