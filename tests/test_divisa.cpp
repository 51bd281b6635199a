#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "AfxMessageBox.h"
#include "convenciones.h"
#include <moneda/moneda.h>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct AmountCase {
    std::int64_t count;
    const char* text;
};

COleCurrency Count(std::int64_t count) { return COleCurrency::FromCount(count); }

template <typename Format>
void ExpectTexts(Format format, const std::vector<AmountCase>& cases) {
    for (const AmountCase& c : cases)
        EXPECT_EQ(format(Count(c.count)), c.text) << "count " << c.count;
}

// Records every message instead of showing it.
class MessageRecorder {
public:
    MessageRecorder() {
        m_previous = SetMessageBoxPresenter([this](const CString& text, unsigned, unsigned) {
            messages.push_back(text);
            return IDOK;
        });
    }
    ~MessageRecorder() { SetMessageBoxPresenter(m_previous); }
    std::vector<CString> messages;

private:
    MessageBoxPresenter m_previous;
};

}  // namespace

TEST(MonedaATexto, RoundsCentsHalfUpOnTheMagnitude) {
    ExpectTexts([](COleCurrency v) { return MonedaATexto(v); },
                {
                    {0, "0,00"},
                    {1000000, "100,00"},
                    {12345678950, "1.234.567,90"},
                    {9999950, "1.000,00"},
                    {9999949, "999,99"},
                    {-123456, "-12,35"},
                    {-50, "-0,01"},
                    {-49, "-0,00"},
                    {kMin, "-922.337.203.685.477,58"},
                    {kMax, "922.337.203.685.477,58"},
                    {99999999999950, "10.000.000.000,00"},
                });
}

TEST(MonedaATexto, WholeUnitsPeseta166Conversions) {
    ExpectTexts(MonedaATextoEntero,
                {{9999950, "1.000"}, {12345678, "1.234"}, {9949, "0"}, {-4000, "-0"}});
    ExpectTexts(EurosAPesetasTexto, {
                                        {10000, "166"},
                                        {60100, "998"},
                                        {10000000, "166.000"},
                                        {-60100, "-998"},
                                        {30, "1"},
                                        {90, "1"},
                                        {91, "2"},
                                        {kMax, "-922.337.203.685.478"},
                                    });
    ExpectTexts(PesetasAEurosTexto, {
                                        {1660000, "1,00"},
                                        {10000000, "6,02"},
                                        {100000000, "60,24"},
                                        {10000, "0,01"},
                                        {5000, "0,00"},
                                        {-10000000, "-6,02"},
                                    });
}

TEST(RedondearMoneda, HalfAwayFromZeroToWholeCents) {
    const std::vector<std::pair<std::int64_t, std::int64_t>> cases{
        {10049, 10000},
        {10050, 10100},
        {19950, 20000},
        {-19950, -20000},
        {-10049, -10000},
        {-50, -100},
        {1234567, 1234600},
        {0, 0},
        // Whole units beyond 32 bits are kept.
        {500000000009950, 500000000010000},
        {-500000000009950, -500000000010000},
        {kMax, 9223372036854775800},
        {kMin, -9223372036854775800},
    };
    for (auto [in, out] : cases) {
        COleCurrency rounded = RedondearMoneda(COleCurrency::FromCount(in, COleCurrency::invalid));
        EXPECT_EQ(rounded.m_cur, out) << in;
        EXPECT_EQ(rounded.m_status, COleCurrency::valid);
    }
}

TEST(EnteroATexto, GroupsAndStars) {
    struct Case {
        long long value;
        int sinRelleno, ancho;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 10, "0"},
                                           {1234, 1, 10, "1.234"},
                                           {-1234567, 1, 10, "-1.234.567"},
                                           {123456789012345, 1, 10, "123.456.789.012.345"},
                                           {1234567890123456, 1, 10, "1234.567.890.123.456"},
                                           {1234, 0, 10, "*******1.234"},
                                           {0, 0, 10, "**********0"},
                                           {1234567, 0, 3, "1.234.567"},
                                           {-5, 0, 3, "***-5"},
                                           {5, 0, 1, "*5"},
                                           {5, 0, 0, "5"},
                                           {5, 0, -100, "5"},
                                           {kMin, 1, 10, "-9223372.036.854.775.808"},
                                           {kMax, 1, 10, "9223372.036.854.775.807"}}) {
        EXPECT_EQ(EnteroATexto(c.value, c.sinRelleno, c.ancho), c.text) << c.value;
    }
    EXPECT_EQ(EnteroATexto(-2147483647 - 1, 1, 10), "-2.147.483.648");
    EXPECT_EQ(EnteroATexto(12L, 1, 10), "12");
}

TEST(EnteroACifrasYRellenarCeros, PlainDigitsAndZeroFill) {
    EXPECT_EQ(EnteroACifras(0), "0");
    EXPECT_EQ(EnteroACifras(2147483647), "2147483647");
    EXPECT_EQ(EnteroACifras(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(RellenarCeros("7", 2), "07");
    EXPECT_EQ(RellenarCeros("123", 2), "23");
    EXPECT_EQ(RellenarCeros("5", 0), "");
    EXPECT_EQ(RellenarCeros("5", -4), "");
    EXPECT_EQ(RellenarCeros("", 3), "000");
    EXPECT_EQ(RellenarCeros("ab", 100), CString(std::string(46, '0') + "ab"));
    EXPECT_EQ(RellenarCeros("ab", 48), CString(std::string(46, '0') + "ab"));
    EXPECT_EQ(RellenarCeros("ab", 47), CString(std::string(45, '0') + "ab"));
}

TEST(TextoAMoneda, ReadsUserTextAndGivesZeroWithoutMessageOnFailure) {
    MessageRecorder recorder;
    const std::vector<AmountCase> cases{
        {0, ""},
        {0, "abc"},
        {0, "   "},
        {0, "1.2.3"},
        {12000, "1.2"},
        {0, "99999999999999999999"},
        {1160000, "116,00"},
        {12345670, "1234,567"},
        {-1160000, "-116,00"},
    };
    for (const AmountCase& c : cases) {
        COleCurrency amount = TextoAMoneda(c.text);
        EXPECT_EQ(amount.m_cur, c.count) << c.text;
        EXPECT_EQ(amount.m_status, COleCurrency::valid) << c.text;
    }
    EXPECT_TRUE(recorder.messages.empty());
}

// What MonedaATexto writes reads back as the amount rounded to cents, for
// every amount whose rounded value still fits the range.
TEST(TextoAMoneda, ReadsBackWhatMonedaATextoWrites) {
    std::mt19937_64 random(20261216);
    std::vector<std::int64_t> amounts{0, 1, -1, 49, 50, -50, 9999950, kMax - 5807, kMin + 5808};
    for (int i = 0; i < 20000; ++i) {
        std::int64_t value = static_cast<std::int64_t>(random());
        amounts.push_back(value >> (random() % 64));
    }
    for (std::int64_t amount : amounts) {
        CString text = MonedaATexto(Count(amount));
        COleCurrency cents = RedondearMoneda(Count(amount));
        // Half up on the magnitude equals half away from zero.
        EXPECT_EQ(TextoAMoneda(text).m_cur, cents.m_cur) << text.GetString();
    }
}
