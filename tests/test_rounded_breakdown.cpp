#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Breakdown.h"
#include "RoundedBreakdown.h"
#include <moneda/moneda.h>

namespace {

std::int64_t CentsOfText(const CString& text) { return CountToCents(TextoAMoneda(text).m_cur); }

// Every rate combination the calculator's lists offer.
const std::vector<std::vector<const char*>>& ListRates() {
    static const std::vector<std::vector<const char*>> rates = [] {
        std::vector<std::vector<const char*>> r;
        for (const char* iva : {"0", "4", "7", "16"})
            for (const char* re : {"0", "0,5", "1", "1,75", "4"})
                for (const char* irpf : {"0", "15", "18"}) r.push_back({iva, re, irpf});
        return r;
    }();
    return rates;
}

}  // namespace

TEST(RoundedBreakdown, RatesAreReadInHundredthsOfAPercent) {
    struct Row {
        const char* text;
        std::optional<std::int32_t> hundredths;
    };
    const Row rows[] = {
        {"16", 1600},
        {"1,75", 175},
        {"0,5", 50},
        {"4,5", 450},
        {"", 0},
        {"abc", 0},
        {"0,125", 13},
        {"-0,125", -13},
        {"0,124", 12},
        {"10000", 1'000'000},
        {"-10000", -1'000'000},
        {"10000,01", std::nullopt},
        {"1/0", std::nullopt},
        {"0/0", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-21474836,48", std::nullopt},
        {"2,3", 230},
    };
    for (const Row& r : rows)
        EXPECT_EQ(RateHundredths(r.text), r.hundredths) << "rate \"" << r.text << "\"";
}

TEST(RoundedBreakdown, EachAmountRoundsHalfAwayFromZeroToTheCent) {
    struct Row {
        std::int64_t base;
        std::int32_t rate;
        std::int64_t amount;
    };
    const Row rows[] = {
        {117578, 1500, 17637},  // 176,367
        {117577, 1500, 17637},  // 176,3655
        {117577, 1600, 18812},  // 188,1232
        {5, 1000, 1},           // 0,005: the tie goes up
        {4, 1000, 0},           // 0,004
        {-5, 1000, -1},         // ties go away from zero on negatives too
        {-4, 1000, 0},         {1, 5000, 1},
        {10000, 0, 0},         {kMaxRateHundredths, kMaxRateHundredths, 100'000'000},
    };
    for (const Row& r : rows)
        EXPECT_EQ(RateAmount(r.base, r.rate), r.amount) << "base " << r.base << " rate " << r.rate;
}

TEST(RoundedBreakdown, FromTheBaseToTheAmountsAndTheTotal) {
    struct Row {
        const char *base, *iva, *re, *irpf;
        const char *baseOut, *ivaOut, *reOut, *irpfOut, *totalOut;
    };
    const Row rows[] = {
        {"100", "16", "4", "15", "100,00", "16,00", "4,00", "-15,00", "105,00"},
        {"1.175,78", "16", "4", "15", "1.175,78", "188,12", "47,03", "-176,37", "1.234,56"},
        {"1.175,77", "16", "4", "15", "1.175,77", "188,12", "47,03", "-176,37", "1.234,55"},
        {"95,69", "4", "0,5", "0", "95,69", "3,83", "0,48", "0,00", "100,00"},
        {"0,03", "16", "0", "15", "0,03", "0,00", "0,00", "0,00", "0,03"},
        {"-100", "16", "4", "15", "-100,00", "-16,00", "-4,00", "15,00", "-105,00"},
        // More decimals than cents: the base is rounded to the cent first.
        {"10,005", "10", "0", "0", "10,01", "1,00", "0,00", "0,00", "11,01"},
        {"", "16", "4", "15", "0,00", "0,00", "0,00", "0,00", "0,00"},
    };
    for (const Row& r : rows) {
        const auto b = ComputeFromBase(r.base, r.iva, r.re, r.irpf);
        const std::string where =
            std::string("base \"") + r.base + "\" IVA " + r.iva + " RE " + r.re + " IRPF " + r.irpf;
        ASSERT_TRUE(b) << where;
        EXPECT_EQ(b->base, r.baseOut) << where << " base " << b->base;
        EXPECT_EQ(b->iva, r.ivaOut) << where << " IVA " << b->iva;
        EXPECT_EQ(b->re, r.reOut) << where << " RE " << b->re;
        EXPECT_EQ(b->irpf, r.irpfOut) << where << " IRPF " << b->irpf;
        EXPECT_EQ(b->total, r.totalOut) << where << " total " << b->total;
    }
}

TEST(RoundedBreakdown, BalancingFindsTheBaseThatAddsUpOrSaysByHowMuchItMisses) {
    struct Row {
        const char *total, *iva, *re, *irpf;
        const char *base, *ivaOut, *reOut, *irpfOut, *miss;
    };
    const Row rows[] = {
        // The calculator's truncated figures add up to 1.234,55 here.
        {"1.234,56", "16", "4", "15", "1.175,78", "188,12", "47,03", "-176,37", "0,00"},
        {"-1.234,56", "16", "4", "15", "-1.175,78", "-188,12", "-47,03", "176,37", "0,00"},
        {"116", "16", "0", "0", "100,00", "16,00", "0,00", "0,00", "0,00"},
        {"0", "16", "4", "18", "0,00", "0,00", "0,00", "0,00", "0,00"},
        // No base gives 0,11 at 16 %: 0,09 gives 0,09 + 0,01 and 0,10 gives
        // 0,10 + 0,02. Both miss by a cent; 0,09 is nearer 0,11 / 1,16.
        {"0,11", "16", "0", "0", "0,09", "0,01", "0,00", "0,00", "-0,01"},
    };
    for (const Row& r : rows) {
        const auto b = ComputeBalanced(r.total, r.iva, r.re, r.irpf);
        const std::string where = std::string("total \"") + r.total + "\" IVA " + r.iva + " RE " +
                                  r.re + " IRPF " + r.irpf;
        ASSERT_TRUE(b) << where;
        EXPECT_EQ(b->base, r.base) << where << " base " << b->base;
        EXPECT_EQ(b->iva, r.ivaOut) << where << " IVA " << b->iva;
        EXPECT_EQ(b->re, r.reOut) << where << " RE " << b->re;
        EXPECT_EQ(b->irpf, r.irpfOut) << where << " IRPF " << b->irpf;
        EXPECT_EQ(b->miss, r.miss) << where << " miss " << b->miss;
    }
}

// Against a plain search over every base near the total: no base comes
// nearer, and the miss stated is the true one.
TEST(RoundedBreakdown, NoOtherBaseBalancesBetter) {
    for (const auto& r : ListRates()) {
        const Rates rates = *ReadRates(r[0], r[1], r[2]);
        const std::int64_t net = 10000 + rates.iva + rates.re - rates.irpf;
        for (std::int64_t total = -3000; total <= 30000; total += 37) {
            const auto balanced = BalanceTotal(total, rates);
            ASSERT_TRUE(balanced);
            std::int64_t bestMiss = INT64_MAX;
            const std::int64_t quotient = total * 10000 / net;
            for (std::int64_t base = quotient - 100; base <= quotient + 100; ++base)
                bestMiss = std::min<std::int64_t>(
                    bestMiss, std::llabs(InvoiceFromBase(base, rates)->total - total));
            EXPECT_EQ(std::llabs(balanced->miss), bestMiss)
                << "total " << total << " IVA " << r[0] << " RE " << r[1] << " IRPF " << r[2];
            EXPECT_EQ(balanced->invoice.total - total, balanced->miss);
            EXPECT_EQ(InvoiceFromBase(balanced->invoice.base, rates)->total,
                      balanced->invoice.total);
        }
    }
}

// Every base the calculator shows for a total, read back as a base, gives
// that total within a cent, and amounts within a cent of the calculator's.
TEST(RoundedBreakdown, TheCalculatorsBaseReadBackGivesItsTotalWithinACent) {
    for (const auto& r : ListRates()) {
        for (std::int64_t cents = -2000; cents <= 2'000'000; cents += cents < 20000 ? 13 : 9973) {
            const CString total = MonedaATexto(COleCurrency::FromCount(cents * 100));
            const Breakdown shown = ComputeBreakdown(total, r[0], r[1], r[2]);
            const auto back = ComputeFromBase(shown.base, r[0], r[1], r[2]);
            const std::string where = std::string("total ") + total.GetString() + " IVA " + r[0] +
                                      " RE " + r[1] + " IRPF " + r[2];
            ASSERT_TRUE(back) << where;
            EXPECT_EQ(back->base, shown.base) << where;
            EXPECT_LE(std::llabs(CentsOfText(back->total) - cents), 1)
                << where << " back " << back->total;
            EXPECT_LE(std::llabs(CentsOfText(back->iva) - CentsOfText(shown.iva)), 1) << where;
            EXPECT_LE(std::llabs(CentsOfText(back->re) - CentsOfText(shown.re)), 1) << where;
            EXPECT_LE(std::llabs(CentsOfText(back->irpf) - CentsOfText(shown.irpf)), 1) << where;
        }
    }
}

TEST(RoundedBreakdown, OutOfReachGivesNothingInsteadOfAFalseFigure) {
    // A net rate of -100 % leaves no base to work out.
    EXPECT_FALSE(ComputeBalanced("100", "0", "0", "100"));
    EXPECT_FALSE(ComputeBalanced("100", "16", "4", "99999999999"));
    EXPECT_FALSE(ComputeFromBase("100", "0/0", "0", "0"));
    // A base whose amounts outgrow the currency range.
    EXPECT_FALSE(ComputeFromBase("900.000.000.000.000", "10000", "0", "0"));
    EXPECT_FALSE(BalanceTotal(INT64_MAX / 100, Rates{0, 0, 1800}));
    EXPECT_TRUE(BalanceTotal(INT64_MAX / 100, Rates{1600, 0, 0}));
}
