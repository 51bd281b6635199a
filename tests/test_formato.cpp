#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <moneda/moneda.h>

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct DoubleCase {
    double value;
    const char* text;
};

void ExpectDoubleATexto(int sinRelleno, int ancho, const std::vector<DoubleCase>& cases) {
    for (const DoubleCase& c : cases)
        EXPECT_EQ(DoubleATexto(c.value, sinRelleno, ancho), c.text)
            << "value " << c.value << " sinRelleno " << sinRelleno << " ancho " << ancho;
}

// Two decimals of a value in the 32-bit cent range, truncated as the
// two-decimal text has always done it, grouped the way EnteroATexto groups.
std::string Reference32(double value) {
    const bool negative = value < 0;
    const auto cents = static_cast<long long>(std::fabs(value) * 100.0);
    std::string text = EnteroATexto(cents / 100, 1, 0).Str();
    const auto rest = static_cast<int>(cents % 100);
    text += ',';
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return (negative ? "-" : "") + text;
}

}  // namespace

TEST(DoubleATexto, TruncatesToTwoDecimalsWithGroups) {
    ExpectDoubleATexto(1, 10,
                       {
                           {0, "0,00"},
                           {0.05, "0,05"},
                           {0.12, "0,12"},
                           {0.29, "0,28"},
                           {1.239, "1,23"},
                           {100, "100,00"},
                           {1234.5, "1.234,50"},
                           {-1234.56, "-1.234,56"},
                           {-0.5, "-0,50"},
                           {1234567.891, "1.234.567,89"},
                           {21474836.47, "21.474.836,47"},
                           {-0.01, "-0,01"},
                       });
}

TEST(DoubleATexto, StarsInFrontOfTheSign) {
    ExpectDoubleATexto(0, 10,
                       {
                           {0, "********0,00"},
                           {1234.5, "*****1.234,50"},
                           {-1234.56, "*****-1.234,56"},
                           {1234567.891, "**1.234.567,89"},
                       });
    // No star once the digits outnumber the width; one when they equal it.
    ExpectDoubleATexto(0, 6, {{1234.5, "*1.234,50"}, {12345.6, "12.345,60"}});
    ExpectDoubleATexto(0, -5, {{1, "1,00"}});
}

TEST(DoubleATexto, TinyNegativesKeepTheirSign) {
    ExpectDoubleATexto(1, 0,
                       {{-0.0, "0,00"},
                        {-0.001, "-0,00"},
                        {-0.0099, "-0,00"},
                        {-std::numeric_limits<double>::denorm_min(), "-0,00"}});
    ExpectDoubleATexto(0, 4, {{-0.001, "**-0,00"}});
}

TEST(DoubleATexto, BeyondThirtyTwoBitsGroupsAllTheWay) {
    ExpectDoubleATexto(1, 0,
                       {
                           {21474836.48, "21.474.836,48"},
                           {-21474836.48, "-21.474.836,48"},
                           {1e12, "1.000.000.000.000,00"},
                           {123456789012.34, "123.456.789.012,34"},
                           {1e15, "1.000.000.000.000.000,00"},
                           // Magnitudes whose cents pass 2^64 are whole; their exact digits show.
                           {1e17, "100.000.000.000.000.000,00"},
                           {1e18, "1.000.000.000.000.000.000,00"},
                           {-1e20, "-100.000.000.000.000.000.000,00"},
                           {std::ldexp(1.0, 70), "1.180.591.620.717.411.303.424,00"},
                       });
    const std::string largest = DoubleATexto(std::numeric_limits<double>::max(), 1, 0).Str();
    EXPECT_EQ(largest.substr(0, 8), "179.769.");
    EXPECT_EQ(largest.substr(largest.size() - 7), ".368,00");
}

TEST(DoubleATexto, NoDigitsForInfinityAndNaN) {
    ExpectDoubleATexto(1, 10, {{kInf, "inf"}, {-kInf, "-inf"}, {kNaN, "nan"}, {-kNaN, "nan"}});
    ExpectDoubleATexto(0, 5, {{kInf, "***inf"}, {-kInf, "***-inf"}});
}

TEST(DoubleATexto, SameAsThirtyTwoBitTruncationInThatRange) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> values(-21474836.47, 21474836.47);
    for (int i = 0; i < 20000; ++i) {
        const double v = values(random);
        EXPECT_EQ(DoubleATexto(v, 1, 0).Str(), Reference32(v)) << "value " << v;
    }
}

TEST(EnteroATextoCeros, ZeroFilledGroupedText) {
    const struct {
        int value, n;
        const char* text;
    } cases[] = {
        {5, 3, "005"},
        {0, 2, "00"},
        {1234, 8, "0001.234"},
        {-1234, 8, "00-1.234"},
        {1234567, 4, ".567"},
        {12, 0, ""},
        {kIntMin, 16, "00-2.147.483.648"},
        {7, -3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnteroATextoCeros(c.value, c.n), c.text) << c.value << ", " << c.n;
}

struct DivisionCase {
    int a, b, cociente, resto, redondeado;
};

TEST(IntegerDivision, TruncatesTowardZeroAndRoundsHalfUpWhenPositive) {
    const DivisionCase cases[] = {
        {7, 2, 3, 1, 4},
        {-7, 2, -3, -1, -3},
        {7, -2, -3, 1, -3},
        {-7, -2, 3, -1, 4},
        {5, 3, 1, 2, 2},
        {4, 3, 1, 1, 1},
        {23, 23, 1, 0, 1},
        {0, 5, 0, 0, 0},
        {1, 2, 0, 1, 1},
        {-1, 2, 0, -1, 0},
        {2, 3, 0, 2, 1},
        {1, 3, 0, 1, 0},
        {kIntMax, 2, 1073741823, 1, 1073741824},
        {kIntMin, 2, -1073741824, 0, -1073741824},
        {kIntMax, kIntMax, 1, 0, 1},
        {kIntMin, kIntMax, -1, -1, -1},
        {kIntMax - 1, kIntMax, 0, kIntMax - 1, 1},
    };
    for (const DivisionCase& c : cases) {
        EXPECT_EQ(CocienteEntero(c.a, c.b), c.cociente) << c.a << " / " << c.b;
        EXPECT_EQ(RestoEntero(c.a, c.b), c.resto) << c.a << " % " << c.b;
        EXPECT_EQ(CocienteRedondeado(c.a, c.b), c.redondeado) << c.a << " / " << c.b;
    }
}

TEST(IntegerDivision, DefinedForZeroDivisorAndOverflow) {
    for (int a : {0, 1, -1, 12345, kIntMin, kIntMax}) {
        EXPECT_EQ(CocienteEntero(a, 0), 0) << a;
        EXPECT_EQ(RestoEntero(a, 0), a) << a;
        EXPECT_EQ(CocienteRedondeado(a, 0), 0) << a;
    }
    // 2^31 wraps to -2^31; the remainder is exact.
    EXPECT_EQ(CocienteEntero(kIntMin, -1), kIntMin);
    EXPECT_EQ(RestoEntero(kIntMin, -1), 0);
    EXPECT_EQ(CocienteRedondeado(kIntMin, -1), kIntMin);
}

TEST(IntegerDivision, RoundedQuotientMatchesDoubleQuotient) {
    // The double quotient's fraction, as the rounding has always been taken.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> any(kIntMin, kIntMax);
    std::uniform_int_distribution<int> small(-1000, 1000);
    for (int i = 0; i < 20000; ++i) {
        const int a = any(random);
        const int b = i % 2 ? small(random) : any(random);
        if (b == 0 || (a == kIntMin && b == -1)) continue;
        const double q = static_cast<double>(a) / b;
        const double whole = std::trunc(q);
        const int expected = static_cast<int>(whole) + (q - whole >= 0.5 ? 1 : 0);
        ASSERT_EQ(CocienteRedondeado(a, b), expected) << a << " / " << b;
        ASSERT_EQ(RestoEntero(a, b), a - b * static_cast<int>(whole)) << a << " % " << b;
    }
}

TEST(DoubleACifras, EveryBinaryDecimal) {
    const DoubleCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {5, "5,"},
        {100, "100,"},
        {1e20, "100000000000000000000,"},
        {0.5, ",5"},
        {0.25, ",25"},
        {0.0009765625, ",0009765625"},
        {-2.25, "-2,25"},
        {12, "12,"},
        {123, "123,"},
        {1234567, "1234567,"},
        {0.1, ",1"},
        {0.3, ",3"},
        {0.00001, ",00001"},
        {166.386, "166,385999999999995679900166578590869903564453125"},
        {1.1, "1,100000000000000088817841970012523233890533447265625"},
        {std::ldexp(1.0, 64), "18446744073709551616,"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(DoubleACifras(c.value), c.text) << "value " << c.value;
}

TEST(DoubleACifras, EndsForEveryValue) {
    EXPECT_EQ(DoubleACifras(kInf), "inf");
    EXPECT_EQ(DoubleACifras(-kInf), "-inf");
    EXPECT_EQ(DoubleACifras(kNaN), "nan");
    EXPECT_EQ(DoubleACifras(-kNaN), "nan");
    const std::string tiny = DoubleACifras(std::numeric_limits<double>::denorm_min()).Str();
    EXPECT_EQ(tiny.substr(0, 4), ",000");
    EXPECT_LT(tiny.size(), 1100u);
    const std::string largest = DoubleACifras(-std::numeric_limits<double>::max()).Str();
    EXPECT_EQ(largest.size(), 311u);  // "-", 309 digits, ","
    EXPECT_EQ(largest.substr(0, 7), "-179769");
}

TEST(DoubleACifras, ReadsBackToTheSameValue) {
    // Every decimal is written, so reading the text gives the value itself.
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> values(-1e6, 1e6);
    for (int i = 0; i < 2000; ++i) {
        const double v = values(random);
        std::string text = DoubleACifras(v).Str();
        for (char& ch : text)
            if (ch == ',') ch = '.';
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, v) << text;
    }
}

// Every star fill is as wide as asked, up to what a text can hold; a width of
// INT_MAX asks for more characters than that, which is running out of memory,
// reported before anything is allocated.
TEST(StarFill, BeyondWhatATextHoldsRunsOutOfMemory) {
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_THROW(EnteroATexto(1, 0, kMax), std::bad_alloc);
    EXPECT_THROW(EnteroATexto(-1234567LL, 0, kMax), std::bad_alloc);
    EXPECT_THROW(DoubleATexto(0, 0, kMax), std::bad_alloc);
    EXPECT_THROW(DoubleATexto(std::numeric_limits<double>::quiet_NaN(), 0, kMax), std::bad_alloc);
    EXPECT_THROW(CImporte(123450).EurosATexto(0, kMax), std::bad_alloc);
    EXPECT_THROW(CImporte(601).PesetasATexto(0, kMax), std::bad_alloc);

    // Without a fill the width is not read; a wide fill that fits is built.
    EXPECT_EQ(EnteroATexto(1, 1, kMax), "1");
    EXPECT_EQ(DoubleATexto(1, 1, kMax), "1,00");
    const CString ancho = EnteroATexto(-1234, 0, 1 << 20);
    EXPECT_EQ(ancho.GetLength(), (1 << 20) - 4 + 1 + 6);
    EXPECT_EQ(ancho.Right(7), "*-1.234");
}
