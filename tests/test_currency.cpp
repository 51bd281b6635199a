#include <gtest/gtest.h>

#include <limits>

#include <moneda/COleCurrency.h>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

void ExpectCurrency(const COleCurrency& c, std::int64_t count,
                    COleCurrency::CurrencyStatus status) {
    EXPECT_EQ(c.m_cur, count);
    EXPECT_EQ(c.m_status, status);
}

}  // namespace

TEST(COleCurrency, ConstructionFromUnitsAndFractionalUnits) {
    ExpectCurrency(COleCurrency(), 0, COleCurrency::valid);
    ExpectCurrency(COleCurrency(12, 3456), 123456, COleCurrency::valid);
    ExpectCurrency(COleCurrency(-1, -10000), -20000, COleCurrency::valid);
    ExpectCurrency(COleCurrency(1, -5000), 5000, COleCurrency::valid);
    COleCurrency c = COleCurrency::FromCount(7, COleCurrency::null);
    c.SetCurrency(-3, 0);
    ExpectCurrency(c, -30000, COleCurrency::valid);
    COleCurrency copy = COleCurrency::FromCount(5, COleCurrency::invalid);
    ExpectCurrency(copy, 5, COleCurrency::invalid);
}

TEST(COleCurrency, MultiplicationChecksTheRange) {
    ExpectCurrency(COleCurrency(1000, 0) * 10000, 100000000000, COleCurrency::valid);
    ExpectCurrency(COleCurrency::FromCount(-7) * 3, -21, COleCurrency::valid);
    ExpectCurrency(COleCurrency::FromCount(kMax) * 2, kMin, COleCurrency::invalid);
    ExpectCurrency(COleCurrency::FromCount(kMin) * -1, kMin, COleCurrency::invalid);
    ExpectCurrency(COleCurrency::FromCount(kMin) * 1, kMin, COleCurrency::valid);
    ExpectCurrency(COleCurrency::FromCount(kMax) * 0, 0, COleCurrency::valid);
    // A value that is not valid passes through unchanged.
    ExpectCurrency(COleCurrency::FromCount(kMin, COleCurrency::invalid) * 0, kMin,
                   COleCurrency::invalid);
    ExpectCurrency(COleCurrency::FromCount(9, COleCurrency::null) * 2, 9, COleCurrency::null);
}

TEST(COleCurrency, DivisionTruncatesTowardZero) {
    ExpectCurrency(COleCurrency(1000, 0) * 10000 / 11600, 8620689, COleCurrency::valid);
    ExpectCurrency(COleCurrency::FromCount(-7) / 2, -3, COleCurrency::valid);
    ExpectCurrency(COleCurrency::FromCount(7) / -2, -3, COleCurrency::valid);
    ExpectCurrency(COleCurrency::FromCount(123) / 0, kMin, COleCurrency::invalid);
    ExpectCurrency(COleCurrency::FromCount(kMin) / -1, kMin, COleCurrency::invalid);
    ExpectCurrency(COleCurrency::FromCount(kMin, COleCurrency::invalid) / 5, kMin,
                   COleCurrency::invalid);
}

TEST(COleCurrency, SubtractionStatusAndWrapping) {
    ExpectCurrency(COleCurrency() - COleCurrency::FromCount(14), -14, COleCurrency::valid);
    ExpectCurrency(COleCurrency::FromCount(5) - COleCurrency::FromCount(1, COleCurrency::invalid),
                   0, COleCurrency::invalid);
    ExpectCurrency(COleCurrency::FromCount(5, COleCurrency::invalid) -
                       COleCurrency::FromCount(1, COleCurrency::null),
                   0, COleCurrency::null);
    ExpectCurrency(COleCurrency() - COleCurrency::FromCount(kMin), kMin, COleCurrency::invalid);
    ExpectCurrency(COleCurrency::FromCount(kMax) - COleCurrency::FromCount(-1), kMin,
                   COleCurrency::invalid);
}

TEST(COleCurrency, ParseCurrencyReportsFailures) {
    COleCurrency c(5, 0);
    EXPECT_TRUE(c.ParseCurrency("1.234,56", 0, 0x0C0A));
    ExpectCurrency(c, 12345600, COleCurrency::valid);
    EXPECT_FALSE(c.ParseCurrency("abc", 0, 0x0C0A));
    EXPECT_EQ(c.m_status, COleCurrency::invalid);
    EXPECT_FALSE(c.ParseCurrency("99999999999999999999", 0, 0x0C0A));
    EXPECT_EQ(c.m_status, COleCurrency::invalid);
    EXPECT_TRUE(c.ParseCurrency("1,234.56", 0, 0x0409));
    EXPECT_EQ(c.m_cur, 12345600);
    EXPECT_THROW(c.ParseCurrency("1", 0, 0x7777), COleException);
    EXPECT_THROW(c.ParseCurrency("1", 0x1, COleCurrency::kUserLocale), COleException);
}
