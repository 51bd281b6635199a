#include "Breakdown.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include <moneda/moneda.h>

namespace {

bool FitsCurrency(Wide count) {
    return count >= std::numeric_limits<std::int64_t>::min() &&
           count <= std::numeric_limits<std::int64_t>::max();
}

CString AmountText(std::int64_t count) { return MonedaATexto(COleCurrency::FromCount(count)); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::int32_t kNotPlain = -1;

// The hundredths of a plain rate text: at most six digits, then optionally a
// "," and at most two digits ("", "21", "0,5", "1,75", "7,"). For such a text
// the decimal reader gives whole + fraction / 10^k with an error far below
// half a hundredth, so rounding it times 100 gives exactly these hundredths.
// kNotPlain for every other text, which goes through the reader.
std::int32_t PlainHundredths(std::string_view text) {
    std::size_t i = 0;
    std::int32_t whole = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (i == 6) return kNotPlain;
        whole = whole * 10 + (text[i] - '0');
    }
    if (i == text.size()) return whole * 100;
    if (text[i] != ',' || text.size() - i - 1 > 2) return kNotPlain;
    std::int32_t fraction = 0;
    const std::size_t decimals = text.size() - i - 1;
    for (++i; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return kNotPlain;
        fraction = fraction * 10 + (text[i] - '0');
    }
    return whole * 100 + (decimals == 1 ? fraction * 10 : fraction);
}

// base, IVA, RE and IRPF counts in 128 bits, for totals and rates whose
// products leave 64 bits. Division truncates toward zero, as the currency
// type's does.
std::optional<BreakdownCounts> WideBreakdown(std::int64_t total, std::int64_t divisor,
                                             std::int32_t ivaRate, std::int32_t reRate,
                                             std::int32_t irpfRate) {
    const Wide base = Wide(total) * 10000 / divisor;
    const Wide ivaAmount = base * ivaRate / 10000;
    const Wide reAmount = base * reRate / 10000;
    const Wide irpfAmount = 0 - base * irpfRate / 10000;
    if (!FitsCurrency(base) || !FitsCurrency(ivaAmount) || !FitsCurrency(reAmount) ||
        !FitsCurrency(irpfAmount))
        return std::nullopt;
    return BreakdownCounts{static_cast<std::int64_t>(base), static_cast<std::int64_t>(ivaAmount),
                           static_cast<std::int64_t>(reAmount),
                           static_cast<std::int64_t>(irpfAmount)};
}

}  // namespace

std::optional<std::int32_t> RateInHundredths(const CString& text) {
    if (const std::int32_t plain = PlainHundredths(text.View()); plain != kNotPlain) return plain;
    const double scaled = std::round(NumeroANumeroDoubleEx(text, 0.0, 0) * 100.0);
    // Also refuses not-a-number, for which every comparison is false.
    if (!(scaled >= std::numeric_limits<std::int32_t>::min() &&
          scaled <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(scaled);
}

namespace {

// Written into both public forms, so that neither pays a call for the other.
[[gnu::always_inline]] inline std::optional<BreakdownCounts> Counts(std::int64_t amount,
                                                                    const CString& iva,
                                                                    const CString& re,
                                                                    const CString& irpf) {
    const auto ivaRead = RateInHundredths(iva), reRead = RateInHundredths(re),
               irpfRead = RateInHundredths(irpf);
    if (!ivaRead || !reRead || !irpfRead) return std::nullopt;
    const std::int32_t ivaRate = *ivaRead, reRate = *reRead, irpfRate = *irpfRead;

    // The net rate in hundredths of a percent, in 64 bits so no typed rate can
    // overflow it. With the listed rates it lies between 8100 and 12620.
    const std::int64_t divisor = 10000 + std::int64_t(ivaRate) + reRate - irpfRate;
    if (divisor == 0) return std::nullopt;

    // 64-bit arithmetic whenever total * 10000 and the three rate products
    // fit, which gives the very counts of the 128-bit form: every quotient
    // truncates toward zero either way, and every result fits the currency
    // range. total * 10000 is a multiple of 5, so never the 64-bit minimum,
    // and dividing it cannot overflow.
    std::int64_t scaled, ivaProduct, reProduct, irpfProduct;
    if (__builtin_mul_overflow(amount, std::int64_t{10000}, &scaled))
        return WideBreakdown(amount, divisor, ivaRate, reRate, irpfRate);
    const std::int64_t base = scaled / divisor;
    if (__builtin_mul_overflow(base, std::int64_t{ivaRate}, &ivaProduct) ||
        __builtin_mul_overflow(base, std::int64_t{reRate}, &reProduct) ||
        __builtin_mul_overflow(base, std::int64_t{irpfRate}, &irpfProduct))
        return WideBreakdown(amount, divisor, ivaRate, reRate, irpfRate);
    return BreakdownCounts{base, ivaProduct / 10000, reProduct / 10000, -(irpfProduct / 10000)};
}

}  // namespace

std::optional<BreakdownCounts> ComputeBreakdownCounts(std::int64_t amount, const CString& iva,
                                                      const CString& re, const CString& irpf) {
    return Counts(amount, iva, re, irpf);
}

Breakdown ComputeBreakdown(const CString& total, const CString& iva, const CString& re,
                           const CString& irpf) {
    const auto counts = Counts(TextoAMoneda(total).m_cur, iva, re, irpf);
    if (!counts) return {kOutOfRangeText, kOutOfRangeText, kOutOfRangeText, kOutOfRangeText};
    return {AmountText(counts->base), AmountText(counts->iva), AmountText(counts->re),
            AmountText(counts->irpf)};
}
