#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <moneda/moneda.h>

namespace {

// NumeroANumeroDoubleEx exactly as it is defined, one call per character.
double Recursive(std::string_view t, double a, int k) {
    const double v = k > 0 ? a / Potencia(10.0, k - 1) : a;
    if (t.empty()) return v;
    const char c = t.front();
    const std::string_view r = t.substr(1);
    if (c >= '0' && c <= '9') return Recursive(r, a * 10 + (c - '0'), k == 0 ? 0 : k + 1);
    switch (c) {
        case ',':
            return a + Recursive(r, 0.0, 1);
        case '.':
            return Recursive(r, a, 0);
        case '+':
            return Recursive(r, 0.0, 0) + v;
        case '-':
            return v - Recursive(r, 0.0, 0);
        case '*':
            return Recursive(r, 0.0, 0) * v;
        case '/':
            return v / Recursive(r, 0.0, 0);
        default:
            return Recursive(r, a, k);
    }
}

std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }

}  // namespace

TEST(NumeroANumero, WholePartWithSkippedCharacters) {
    const std::vector<std::pair<const char*, int>> cases{
        {"", 0},
        {"16", 16},
        {"-12", -12},
        {"1,75", 1},
        {"0,5", 0},
        {"1.234,5", 1234},
        {"abc", 0},
        {"12abc34", 1234},
        {"1 000", 1000},
        {" -5", 5},
        {"--5", -5},
        {"12-3", 123},
        {"2147483647", 2147483647},
        {"2147483648", -2147483647 - 1},
        {"4294967296", 0},
        {"-2147483648", -2147483647 - 1},
        {"99999999999999999999", 1661992959},
        {"\xB9\xB2"
         "3",
         3},
    };
    for (auto [text, value] : cases) EXPECT_EQ(NumeroANumero(text), value) << text;
}

TEST(NumeroANumero, DoubleAndInt64Readers) {
    EXPECT_EQ(NumeroANumeroDouble("1,75"), 1.0);
    EXPECT_EQ(NumeroANumeroDouble("-3,9"), -3.0);
    EXPECT_EQ(NumeroANumeroDouble("4294967296"), 4294967296.0);
    EXPECT_EQ(NumeroANumeroDouble(""), 0.0);
    EXPECT_EQ(NumeroANumeroInt64("4294967296"), 4294967296LL);
    EXPECT_EQ(NumeroANumeroInt64("-12"), -12);
    EXPECT_EQ(NumeroANumeroInt64("9223372036854775808"), std::numeric_limits<long long>::min());
    EXPECT_EQ(NumeroANumeroInt64("-9223372036854775808"), std::numeric_limits<long long>::min());
    EXPECT_EQ(NumeroANumeroInt64("18446744073709551617"), 1);
}

// A leading "-" gives the negated value, bit for bit: negative zero when no
// digit comes before the comma, positive zero otherwise.
TEST(NumeroANumero, DoubleReaderNegatesZeroToo) {
    const std::vector<std::pair<const char*, double>> cases{
        {"-", -0.0}, {"-,5", -0.0}, {"-0", -0.0}, {"-abc", -0.0}, {"--", -0.0},
        {"", 0.0},   {"0", 0.0},    {",5", 0.0},  {" -", 0.0},    {"0-", 0.0},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(Bits(NumeroANumeroDouble(text)), Bits(value)) << text;
}

TEST(NumeroANumeroDoubleEx, DecimalsAndOperatorChains) {
    const std::vector<std::pair<const char*, double>> cases{
        {"", 0.0},
        {"16", 16.0},
        {"0,5", 0.5},
        {"1,75", 1.75},
        {"-0,5", -0.5},
        {"1.234,5", 1234.5},
        {"12.345,67", 12345.67},
        {"1,05", 1.05},
        {"16%", 16.0},
        {"abc", 0.0},
        {"2*3+4", 14.0},
        {"10-2-3", 11.0},
        {"8/2/2", 8.0},
        {"1,5*2", 2.0},
        {"1,5+2", 3.5},
        {"12,3,4", 15.4},
        {"+5", 5.0},
        {"5-", 5.0},
        {"*5", 0.0},
        {"1,2.5", 26.0},
        {"100/3", 33.333333333333336},
    };
    for (auto [text, value] : cases) EXPECT_EQ(NumeroANumeroDoubleEx(text, 0.0, 0), value) << text;
    EXPECT_TRUE(std::isinf(NumeroANumeroDoubleEx("1/0", 0.0, 0)));
    EXPECT_TRUE(std::isnan(NumeroANumeroDoubleEx("0/0", 0.0, 0)));
    // The caller's state starts the first number.
    EXPECT_EQ(NumeroANumeroDoubleEx("5", 12.0, 2), 1.25);
    EXPECT_EQ(NumeroANumeroDoubleEx("", 15.0, 2), 1.5);
}

TEST(NumeroANumeroDoubleEx, LoopMatchesTheRecursiveDefinitionBitForBit) {
    std::mt19937 random(1216);
    const std::string alphabet = "0123456789,.+-*/ x%";
    for (int i = 0; i < 100000; ++i) {
        std::string text(random() % 24, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        const double a = (random() % 4 == 0) ? double(random() % 100) : 0.0;
        const int k = (random() % 4 == 0) ? int(random() % 5) - 1 : 0;
        const double expected = Recursive(text, a, k);
        const double actual = NumeroANumeroDoubleEx(text.c_str(), a, k);
        ASSERT_TRUE(Bits(actual) == Bits(expected) || (std::isnan(actual) && std::isnan(expected)))
            << "text \"" << text << "\" a " << a << " k " << k << ": " << actual << " vs "
            << expected;
    }
}

TEST(NumeroANumeroDoubleEx, HugeTextsDoNotExhaustTheStack) {
    const std::size_t size = 16u << 20;
    EXPECT_EQ(NumeroANumeroDoubleEx(CString(std::string(size, '+')), 0.0, 0), 0.0);
    std::string digits = "1," + std::string(size, '0');
    EXPECT_EQ(NumeroANumeroDoubleEx(CString(digits), 0.0, 0), 1.0);
    std::string chain;
    for (std::size_t i = 0; chain.size() < size; ++i) chain += "1-";
    chain += "1";
    // 1-(1-(1-...(1-1))) alternates between 0 and 1 with the count of ones.
    EXPECT_EQ(NumeroANumeroDoubleEx(CString(chain), 0.0, 0), 1.0);
    // 10^n is 0 modulo 2^32 and 2^64 once n passes 64.
    EXPECT_EQ(NumeroANumero(CString("1" + std::string(size, '0') + "7")), 7);
    EXPECT_EQ(NumeroANumeroInt64(CString("-1" + std::string(size, '0') + "7")), -7);
}

TEST(Potencia, RepeatedMultiplication) {
    EXPECT_EQ(Potencia(10.0, 2), 100.0);
    EXPECT_EQ(Potencia(10.0, 0), 1.0);
    EXPECT_EQ(Potencia(10.0, -3), 1.0);
    EXPECT_TRUE(std::isinf(Potencia(10.0, std::numeric_limits<int>::max())));
    EXPECT_EQ(Potencia(-1.0, std::numeric_limits<int>::max()), -1.0);
    EXPECT_EQ(Potencia(-1.0, std::numeric_limits<int>::max() - 1), 1.0);
    EXPECT_EQ(Potencia(0.5, 2000), 0.0);
    double expected = 1.0;
    for (int i = 0; i < 30; ++i) expected *= 1.1;
    EXPECT_EQ(Bits(Potencia(1.1, 30)), Bits(expected));
}
