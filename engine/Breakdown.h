// The calculator's breakdown: from the total of an invoice (taxes included,
// withholding deducted) and the IVA, RE and IRPF rate texts, the taxable base
// and the three amounts, each as the text shown in its field.
//
//   TOTAL = BASE + IVA amount + RE amount - IRPF amount
//
// The rates are read with the decimal reader and rounded to whole hundredths
// of a percent, so a typed rate counts as typed ("9,5", "2,3"). Everything else
// works in ten-thousandths and truncates; each amount is rounded to cents only
// when written, so the four may miss the total by a cent.
#pragma once

#include <cstdint>
#include <optional>

#include <moneda/CString.h>

// The engine's intermediate arithmetic: products of amounts in
// ten-thousandths and rates in hundredths overflow 64 bits, never 128.
using Wide = __int128;

struct Breakdown {
    CString base, iva, re, irpf;
};

// Shown in all four fields when a result does not fit the currency range.
inline constexpr const char* kOutOfRangeText = "Fuera de rango";

// A rate text in hundredths of a percent: read with the decimal reader
// (NumeroANumeroDoubleEx, decimal comma), times 100, rounded to the nearest
// whole number, halves away from zero, so "2,3" is 230 although 2.3 * 100 is
// 229.99999999999997 in binary. Every listed rate is already a whole number
// of hundredths, so rounding changes none of them. Nothing when the rounded
// value has no 32-bit count (too large, infinite, not a number). Both
// breakdowns read their rates with it (RoundedBreakdown.h narrows the range).
std::optional<std::int32_t> RateInHundredths(const CString& text);

Breakdown ComputeBreakdown(const CString& total, const CString& iva, const CString& re,
                           const CString& irpf);

// The same four amounts in ten-thousandths, the IRPF one negative, from a
// total already read (TextoAMoneda's count): ComputeBreakdown's texts are
// MonedaATexto of them. Nothing where it shows kOutOfRangeText.
struct BreakdownCounts {
    std::int64_t base, iva, re, irpf;
};
std::optional<BreakdownCounts> ComputeBreakdownCounts(std::int64_t total, const CString& iva,
                                                      const CString& re, const CString& irpf);
