/*
 * Checks ComputeBreakdown, which turns a typed total and the typed IVA, RE and IRPF rates into
 * four formatted amounts, and RateInHundredths, which reads one rate as a whole count of
 * hundredths of a percent. Fixed rows compare each result field with Spanish-formatted text, with
 * "," for decimals and "." for thousands. Two local references recompute the same breakdown
 * independently: one with the currency type's own arithmetic and truncated rate factors for the
 * rates the lists offer, and one in 128-bit integers for totals and rates at the 64-bit and 32-bit
 * limits. A result outside the currency range must show kOutOfRangeText in all four fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Breakdown.h"
#include "convenciones.h"
#include <moneda/moneda.h>

namespace {

// One case: the four inputs as a user types them, then the expected base, IVA, RE and IRPF texts
// in display format, kept as plain C strings so rows can be written as brace lists.
struct Row {
    const char *total, *iva, *re, *irpf;
    const char *base, *ivaAmount, *reAmount, *irpfAmount;
};

// Uses EXPECT rather than ASSERT so every row and every field is reported in one run; the where
// text names the inputs of a failing row and the streamed value shows what was produced.
void ExpectRows(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        Breakdown b = ComputeBreakdown(r.total, r.iva, r.re, r.irpf);
        const std::string where = std::string("total \"") + r.total + "\" IVA " + r.iva + " RE " +
                                  r.re + " IRPF " + r.irpf;
        EXPECT_EQ(b.base, r.base) << where << " base " << b.base.GetString();
        EXPECT_EQ(b.iva, r.ivaAmount) << where << " IVA " << b.iva.GetString();
        EXPECT_EQ(b.re, r.reAmount) << where << " RE " << b.re.GetString();
        EXPECT_EQ(b.irpf, r.irpfAmount) << where << " IRPF " << b.irpf.GetString();
    }
}

}  // namespace

// Trace of the third row, in counts of ten-thousandths: the rates give a divisor of 10000 + 1600 +
// 400 - 1500 = 10500, the base is 100 * 10000 / 10500 = 95,238 shown as 95,24, and IRPF is
// -(95,238 * 1500 / 10000) = -14,2857 shown as -14,29. The 0,01 row keeps the minus of a
// withholding too small to show.
TEST(ComputeBreakdown, WorksBackFromTheTotal) {
    ExpectRows({
        {"116,00", "16", "0", "0", "100,00", "16,00", "0,00", "0,00"},
        {"100", "16", "0", "0", "86,21", "13,79", "0,00", "0,00"},
        {"100", "16", "4", "15", "95,24", "15,24", "3,81", "-14,29"},
        {"116", "16", "0", "15", "114,85", "18,38", "0,00", "-17,23"},
        {"100", "4", "0,5", "0", "95,69", "3,83", "0,48", "0,00"},
        {"100", "16", "1,75", "18", "100,25", "16,04", "1,75", "-18,05"},
        {"1234,567", "7", "1", "0", "1.143,12", "80,02", "11,43", "0,00"},
        {"-116,00", "16", "0", "0", "-100,00", "-16,00", "0,00", "0,00"},
        {"0,01", "16", "0", "15", "0,01", "0,00", "0,00", "-0,00"},
        {"", "16", "4", "15", "0,00", "0,00", "0,00", "0,00"},
    });
}

// "1.000" reads the dot as a thousands separator: 1000 with RE 4 gives a divisor of 10400 and a
// base of 961,538, so 961,54 and 38,46. Texts that do not read as one number, and empty rates,
// give zero rather than an error.
TEST(ComputeBreakdown, UnreadableTotalsAndMissingRatesCountAsZero) {
    ExpectRows({
        {"abc", "16", "4", "15", "0,00", "0,00", "0,00", "0,00"},
        {"1.2.3", "16", "0", "0", "0,00", "0,00", "0,00", "0,00"},
        {"250", "", "", "", "250,00", "0,00", "0,00", "0,00"},
        {"1.000", "", "4", "", "961,54", "0,00", "38,46", "0,00"},
    });
}

// With every rate zero the base must equal the total; the ,5478 row is one count past kMax /
// 10000, so its product by 10000 no longer fits 64 bits, yet the shown base must not change. The
// last row is the largest currency count itself, 9223372036854775807.
TEST(ComputeBreakdown, TotalsBeyondTheOldIntermediateRangeGetTheirTrueBreakdown) {
    ExpectRows({
        // The largest total whose product by 10000 fits 64 bits: unchanged.
        {"92.233.720.368,5477", "0", "0", "0", "92.233.720.368,55", "0,00", "0,00", "0,00"},
        {"92.233.720.368,5478", "0", "0", "0", "92.233.720.368,55", "0,00", "0,00", "0,00"},
        {"116.000.000.000", "16", "0", "0", "100.000.000.000,00", "16.000.000.000,00", "0,00",
         "0,00"},
        {"-116.000.000.000.000", "16", "0", "15", "-114.851.485.148.514,85",
         "-18.376.237.623.762,38", "0,00", "17.227.722.772.277,23"},
        {"922.337.203.685.477,5807", "16", "4", "0", "768.614.336.404.564,65",
         "122.978.293.824.730,34", "30.744.573.456.182,59", "0,00"},
    });
}

// For the first row, 9e18 counts over a divisor of 10000 - 1800 = 8200 gives a base near 1,098e19
// counts, past the 64-bit maximum near 9,22e18, so every field must show the out-of-range text
// instead of a wrapped value.
TEST(ComputeBreakdown, ResultsOutsideTheCurrencyRangeShowNoFalseNumber) {
    // Held in a CString that lives for the whole test, so the char pointers taken from it stay
    // valid while ExpectRows reads the rows.
    const CString out = kOutOfRangeText;
    ExpectRows({
        // The base grows beyond the total when withholding exceeds the taxes.
        {"900.000.000.000.000", "0", "0", "18", out.GetString(), out.GetString(), out.GetString(),
         out.GetString()},
        // A withholding of 100 % leaves nothing to divide by.
        {"100", "0", "0", "100", out.GetString(), out.GetString(), out.GetString(),
         out.GetString()},
    });
}

// Rates the lists do not offer are rounded to hundredths: "7,0049" gives 700 and a divisor of
// 10700, so 1000 / 1,07 = 934,579 shows 934,58, while "7,125" rounds half away to 713, a divisor
// of 10713 and 933,45. A negative IVA lowers the divisor to 8400, so the base 119,05 exceeds the
// total.
TEST(ComputeBreakdown, TypedRatesCountAsTyped) {
    ExpectRows({
        {"1023", "", "2,3", "", "1.000,00", "0,00", "23,00", "0,00"},
        {"1095", "9,5", "", "", "1.000,00", "95,00", "0,00", "0,00"},
        {"1210", "21", "", "", "1.000,00", "210,00", "0,00", "0,00"},
        {"980", "", "", "2", "1.000,00", "0,00", "0,00", "-20,00"},
        {"1000", "7,0049", "", "", "934,58", "65,42", "0,00", "0,00"},  // rounds to 7,00
        {"1000", "7,125", "", "", "933,45", "66,55", "0,00", "0,00"},   // a half: 7,13
        {"100", "-16", "", "", "119,05", "-19,05", "0,00", "0,00"},
    });
}

// The one rate reader of both breakdowns: whole hundredths, ties away from
// zero, and the ends of the 32-bit count.
TEST(RateInHundredths, RoundsToTheNearestHundredthWithinA32BitCount) {
    // Each row pairs a rate text with the expected count, or nullopt where the rounded count
    // leaves int32 or the reader's value is not finite; "21474836,47" is exactly the int32 maximum
    // and "-21474836,48" the minimum, so one more hundredth past either end is refused. Empty and
    // unreadable texts give 0, not nullopt.
    const struct {
        const char* text;
        std::optional<std::int32_t> hundredths;
    } rows[] = {
        {"2,3", 230},
        {"9,5", 950},
        {"16", 1600},
        {"0,125", 13},
        {"-0,125", -13},
        {"0,124", 12},
        {"", 0},
        {"abc", 0},
        {"21474836,47", 2147483647},
        {"21474836,48", std::nullopt},
        {"-21474836,48", -2147483647 - 1},
        {"-21474836,49", std::nullopt},
        {"1/0", std::nullopt},
        {"0/0", std::nullopt},
    };
    for (const auto& r : rows)
        EXPECT_EQ(RateInHundredths(r.text), r.hundredths) << "rate \"" << r.text << "\"";
}

// A rate with no int32 count of hundredths turns all four fields to the out-of-range text, while
// the last row is still computed: the divisor 10000 - 15000 = -5000 gives a base of 100 * 10000 /
// -5000 = -200 and an IRPF of 0 - (-200 * 15000 / 10000) = 300.
TEST(ComputeBreakdown, RatesWithNoWholeCountOfHundredthsShowNoFalseNumber) {
    const CString out = kOutOfRangeText;
    const char* o = out.GetString();
    ExpectRows({
        {"100", "99999999999", "", "", o, o, o, o},
        {"100", "", "-99999999999", "", o, o, o, o},
        {"100", "", "", "1/0", o, o, o, o},  // the decimal reader's division: infinite
        {"100", "0/0", "", "", o, o, o, o},  // not a number
        // A withholding beyond the taxes and the base: computed, not refused.
        {"100", "", "", "150", "-200,00", "0,00", "0,00", "300,00"},
    });
}

namespace {

// The calculation for whole-percent IVA and IRPF exactly as the dialog first
// did it: IVA and IRPF through the whole-number reader, the net rate in double
// precision, the divisor and the rate factors truncated, and the currency
// type's own multiplication, division and subtraction.
Breakdown Reference(const CString& total, const CString& ivaText, const CString& reText,
                    const CString& irpfText) {
    const COleCurrency amount = TextoAMoneda(total);
    // IVA and IRPF go through NumeroANumero, while RE, the list holding decimal rates, goes
    // through NumeroANumeroDoubleEx, the same reader the hundredths test below uses as its
    // reference.
    const double iva = NumeroANumero(ivaText);
    const double re = NumeroANumeroDoubleEx(reText, 0.0, 0);
    const double irpf = NumeroANumero(irpfText);
    // Net rate in hundredths of a percent: IVA 16, RE 4 and IRPF 15 give (4 + 16) * 100 - 1500 =
    // 500, so the divisor below becomes 10500.
    const double d = (re + iva) * 100.0 - irpf * 100.0;
    // The cast truncates toward zero, so a double product landing just below a whole number loses
    // a hundredth; the comparing test feeds only the rates the lists offer.
    const auto divisor = static_cast<std::int32_t>(d + 10000.0);
    // Scaling by 10000 before dividing turns the divisor, in hundredths of a percent, back into a
    // ratio: 116 * 10000 / 11600 = 100.
    const COleCurrency base = amount * 10000 / divisor;
    const COleCurrency ivaAmount = base * static_cast<std::int32_t>(iva * 100.0) / 10000;
    const COleCurrency reAmount = base * static_cast<std::int32_t>(re * 100.0) / 10000;
    // IRPF is taken in whole percent over 100, unlike IVA and RE in hundredths over 10000;
    // subtracting from a zero amount gives it its negative sign.
    const COleCurrency irpfAmount =
        COleCurrency(0, 0) - base * static_cast<std::int32_t>(irpf) / 100;
    return {MonedaATexto(base), MonedaATexto(ivaAmount), MonedaATexto(reAmount),
            MonedaATexto(irpfAmount)};
}

}  // namespace

TEST(ComputeBreakdown, EveryListedRateGivesTheResultsOfTheWholeNumberReader) {
    const char* ivas[] = {"", "0", "4", "7", "16", "10", "21"};
    const char* res[] = {"", "0", "0,5", "1", "1,75", "4", "1,4", "5,2"};
    const char* irpfs[] = {"", "0", "15", "18", "7", "19"};
    const char* totals[] = {"116,00",
                            "100",
                            "116",
                            "1234,567",
                            "-116,00",
                            "0,01",
                            "",
                            "0,99",
                            "123.456.789,0123",
                            "-92.233.720.368,5477",
                            "92.233.720.368,5477"};
    for (const char* iva : ivas)
        for (const char* re : res)
            for (const char* irpf : irpfs)
                for (const char* total : totals) {
                    const Breakdown got = ComputeBreakdown(total, iva, re, irpf);
                    const Breakdown want = Reference(total, iva, re, irpf);
                    const std::string where = std::string("total \"") + total + "\" IVA \"" + iva +
                                              "\" RE \"" + re + "\" IRPF \"" + irpf + "\"";
                    ASSERT_EQ(got.base, want.base) << where;
                    ASSERT_EQ(got.iva, want.iva) << where;
                    ASSERT_EQ(got.re, want.re) << where;
                    ASSERT_EQ(got.irpf, want.irpf) << where;
                }
}

// Texts of digits with at most one "," and two decimals are counted without
// the decimal reader; every text, plain or not, must give the reader's
// hundredths.
TEST(RateInHundredths, PlainTextsGiveTheDecimalReadersHundredths) {
    // Edge forms around the plain shape: signs, spaces, dots, a second ",", letters after the ",",
    // a trailing "," and leading zeros, each of which must still give what the decimal reader
    // gives.
    std::vector<std::string> texts = {
        "",          ",",         ",5",    ",05",   "0",   "007",      "999999", "1234567",
        "999999,99", "1234567,5", "1,234", "1,2,3", "1.5", " 5",       "5 ",     "+5",
        "-5",        "5,-",       "5,a",   "a5",    "21,", "0000001,9"};
    // For each whole part, the bare "," form plus every one- and two-digit fraction: 1 + 10 + 100
    // = 111 texts per whole part, 888 in all.
    for (const char* whole : {"", "0", "1", "7", "16", "99", "12345", "999999"}) {
        texts.push_back(std::string(whole) + ",");
        for (int d = 0; d < 10; ++d) texts.push_back(std::string(whole) + "," + char('0' + d));
        for (int f = 0; f < 100; ++f)
            texts.push_back(std::string(whole) + "," + char('0' + f / 10) + char('0' + f % 10));
    }
    for (const std::string& text : texts) {
        // std::round sends halves away from zero, the rule RateInHundredths keeps; every value
        // here fits int32, so converting it to the optional's type is exact.
        const double want = std::round(NumeroANumeroDoubleEx(text.c_str(), 0.0, 0) * 100.0);
        EXPECT_EQ(RateInHundredths(text.c_str()), std::optional<std::int32_t>(want))
            << "rate \"" << text << "\"";
    }
}

namespace {

// The breakdown worked wholly in 128 bits, each result checked against the
// currency range, as the definition states it.
Breakdown WideReference(std::int64_t total, std::int32_t iva, std::int32_t re, std::int32_t irpf) {
    // Rates arrive as counts, so IVA 16, RE 4 and IRPF 15 come in as 1600, 400 and 1500 and give
    // 10500, with 10000 standing for 100 %.
    const Wide divisor = Wide(10000) + iva + re - irpf;
    // A zero divisor, reached when IRPF equals the taxes plus 100 %, has no quotient, so all four
    // fields get the out-of-range text.
    if (divisor == 0) return {kOutOfRangeText, kOutOfRangeText, kOutOfRangeText, kOutOfRangeText};
    // A 64-bit count times 10000 leaves 64 bits for totals past kMax / 10000 but fits in 128, so
    // nothing here wraps.
    const Wide base = Wide(total) * 10000 / divisor;
    // Each amount derives from the already truncated base, so the references agree on the order of
    // truncations.
    const Wide amounts[] = {base, base * iva / 10000, base * re / 10000, 0 - base * irpf / 10000};
    // One amount out of range replaces all four, so a breakdown is shown whole or not at all.
    for (const Wide a : amounts)
        if (a < std::numeric_limits<std::int64_t>::min() ||
            a > std::numeric_limits<std::int64_t>::max())
            return {kOutOfRangeText, kOutOfRangeText, kOutOfRangeText, kOutOfRangeText};
    const auto text = [](Wide a) {
        return MonedaATexto(COleCurrency::FromCount(static_cast<std::int64_t>(a)));
    };
    return {text(amounts[0]), text(amounts[1]), text(amounts[2]), text(amounts[3])};
}

// A count written with four decimals and no separators: "-12,0034".
std::string CountText(std::int64_t count) {
    // Negating in unsigned arithmetic yields the magnitude without signed overflow, even for the
    // most negative count.
    const std::uint64_t magnitude =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    std::string fraction = std::to_string(magnitude % 10000);
    // Left-pads the remainder to four digits: -120034 has magnitude 120034, remainder 34 becomes
    // "0034", whole part 12, giving "-12,0034".
    fraction.insert(0, 4 - fraction.size(), '0');
    return (count < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "," + fraction;
}

}  // namespace

// Totals around the largest whose product by 10000 fits 64 bits, and around
// the ends of the currency range, with rates whose products by the base leave
// 64 bits: the counts must be those of the plain 128-bit calculation.
TEST(ComputeBreakdown, TotalsAndRatesAtThe64BitLimitsGiveThe128BitResults) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLimit = kMax / 10000;  // 922 337 203 685 477
    std::vector<std::int64_t> totals;
    // Seven totals on each side of ±kLimit, where the product by 10000 crosses the 64-bit range.
    for (std::int64_t d = -3; d <= 3; ++d) {
        totals.push_back(kLimit + d);
        totals.push_back(-kLimit - d);
    }
    // The three largest counts of each sign, at the ends of the currency range.
    for (std::int64_t d = 0; d < 3; ++d) {
        totals.push_back(kMax - d);
        totals.push_back(-kMax + d);
    }
    // kMax divided by about a hundredth and about a thousandth of the int32 maximum.
    totals.push_back(kMax / 21474836);
    totals.push_back(kMax / 2147483);
    // Both int32 ends in hundredths and 1073741823, which is 2^30 - 1; "-50" and "-99,99" lower
    // the divisor, "9999,99" raises it about a hundredfold.
    const char* rates[] = {"",       "16",          "4",           "15",
                           "99",     "9999,99",     "21474836,47", "-21474836,48",
                           "-99,99", "10737418,23", "-50"};
    for (const std::int64_t count : totals) {
        const std::string total = CountText(count);
        // The text must read back to the same count, so a later mismatch lies in the breakdown and
        // not in CountText or the reader.
        ASSERT_EQ(TextoAMoneda(total.c_str()).m_cur, count) << total;
        // 22 totals with 11 IVA, 3 RE and 11 IRPF texts: 7986 cases.
        for (const char* iva : rates)
            for (const char* re : {"", "0,5", "21474836,47"})
                for (const char* irpf : rates) {
                    const Breakdown got = ComputeBreakdown(total.c_str(), iva, re, irpf);
                    // Dereferencing holds because every listed rate lies within the int32 count,
                    // as the hundredths test shows for both ends.
                    const Breakdown want =
                        WideReference(count, *RateInHundredths(iva), *RateInHundredths(re),
                                      *RateInHundredths(irpf));
                    const std::string where = "total \"" + total + "\" IVA \"" + iva + "\" RE \"" +
                                              re + "\" IRPF \"" + irpf + "\"";
                    ASSERT_EQ(got.base, want.base) << where;
                    ASSERT_EQ(got.iva, want.iva) << where;
                    ASSERT_EQ(got.re, want.re) << where;
                    ASSERT_EQ(got.irpf, want.irpf) << where;
                }
    }
}
