#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "environment.h"
#include <moneda/moneda.h>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Conversion {
    std::int32_t from;
    std::int32_t to;
};

struct TextCase {
    const char* text;
    std::int32_t centimos;
};

std::int32_t FromText(const char* text) {
    CImporte importe(777);
    importe.AsignarTexto(text);
    return importe.Centimos();
}

std::int32_t FromPesetas(std::int32_t pesetas) {
    CImporte importe;
    importe.AsignarPesetas(pesetas);
    return importe.Centimos();
}

// Restores the C locale when a test changes it.
class NumericLocale : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef MONEDA_TEST_LOCALES
        // The build tree holds a Spanish locale of its own (see CMakeLists.txt).
        testenv::SetVariable("LOCPATH", MONEDA_TEST_LOCALES);
#endif
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

}  // namespace

TEST(CImporte, HoldsCents) {
    const CImporte vacio;
    EXPECT_EQ(vacio.Centimos(), 0);
    CImporte importe(1234);
    EXPECT_EQ(importe.Centimos(), 1234);
    EXPECT_DOUBLE_EQ(importe.Euros(), 12.34);
    importe.AsignarCentimos(-5);
    EXPECT_EQ(CImporte(importe).m_centimos, -5);
    // Deletable through a pointer to the class.
    std::unique_ptr<CImporte> owned = std::make_unique<CImporte>(3);
    EXPECT_EQ(owned->Centimos(), 3);
}

TEST(CImporte, PesetasRoundHalfUpAndTruncateNegatives) {
    const Conversion cases[] = {
        {100, 166},
        {1, 2},
        {3, 5},
        {601, 1000},
        {-100, -166},
        {-601, -999},
        {1234, 2053},
        {0, 0},
        {-1, -1},
        {-3, -4},
        // A converted amount beyond 32 bits saturates.
        {kMax, kMax},
        {kMin, kMin},
        {1300000000, kMax},
        {-1300000000, kMin},
        {1290000000, 2146379400},
        {1290657800, 2147473887},
    };
    for (const Conversion& c : cases)
        EXPECT_EQ(CImporte(c.from).Pesetas(), c.to) << c.from << " cents";
}

TEST(CImporte, AsignarPesetasRoundsTheSameWay) {
    const Conversion cases[] = {
        {1000, 601}, {166, 100},         {100, 60},           {1, 1}, {-1000, -601}, {0, 0},
        {-1, 0},     {kMax, 1290663666}, {kMin, -1290663666},
    };
    for (const Conversion& c : cases) EXPECT_EQ(FromPesetas(c.from), c.to) << c.from << " pesetas";
}

TEST(CImporte, AsignarTextoReadsEurosWithTwoDecimals) {
    const TextCase cases[] = {
        {"12", 1200},        {"12,3", 1230},
        {"12,34", 1234},     {"12,345", 1235},
        {"12,344", 1234},    {"12,3499", 1235},
        {"-12", -1200},      {"-12,345", -1235},
        {" 1234,5", 123450}, {"1.234,56", 123},
        {"12,34x", 1235},    {"1,2,3", 1230},
        {"12a", 12},         {"", 0},
        {"abc", 0},          {"  -1.50000", -150},
        {"12,", 1200},       {"0,995", 100},
        {"-0,005", -1},      {"12,34\xE9", 1234},  // a byte above 127 is negative as a signed byte
    };
    for (const TextCase& c : cases) EXPECT_EQ(FromText(c.text), c.centimos) << '"' << c.text << '"';
}

TEST(CImporte, AsignarTextoWrapsLongDigitRuns) {
    // Digits wrap modulo 2^32, and so does the scaling to cents.
    const TextCase cases[] = {
        {"21474836,47", kMax}, {"-21474836,48", kMin}, {"21474836,48", kMin},
        {"4294967296", 0},     {"42949673", 4},        {"99999999999999999999", -1304428644},
    };
    for (const TextCase& c : cases) EXPECT_EQ(FromText(c.text), c.centimos) << '"' << c.text << '"';
    const std::string longText(100000, '9');
    EXPECT_EQ(FromText(longText.c_str()), -100);  // (10^100000 - 1) * 100 mod 2^32
}

TEST(CImporte, TextForms) {
    EXPECT_EQ(CImporte(123450).EurosATexto(1, 10), "1.234,50");
    EXPECT_EQ(CImporte(601).PesetasATexto(1, 10), "1.000");
    EXPECT_EQ(CImporte(-5).EurosATexto(1, 10), "-0,05");
    EXPECT_EQ(CImporte(0).EurosATexto(0, 5), "***0,00");
    EXPECT_EQ(CImporte(kMin).EurosATexto(1, 0), "-21.474.836,48");
    EXPECT_EQ(CImporte(kMax).PesetasATexto(1, 0), "2.147.483.647");
}

TEST(CImporte, SumWrapsInThirtyTwoBits) {
    EXPECT_EQ((CImporte(150) + CImporte(-200)).Centimos(), -50);
    EXPECT_EQ((CImporte(kMax) + CImporte(1)).Centimos(), kMin);
    EXPECT_EQ((CImporte(kMin) + CImporte(kMin)).Centimos(), 0);
}

TEST(CImporte, SharesRoundHalfAwayFromZero) {
    const Conversion iva[] = {
        {1234, 197}, {1235, 198},       {1000, 160},        {10, 2}, {3125, 500}, {-1234, -197},
        {0, 0},      {kMax, 343597384}, {kMin, -343597384},
    };
    for (const Conversion& c : iva) EXPECT_EQ(CImporte(c.from).Iva16().Centimos(), c.to) << c.from;
    const Conversion irpf[] = {
        {1234, -185}, {1235, -185}, {1000, -150},       {3125, -469},
        {-1234, 185}, {0, 0},       {kMax, -322122547}, {kMin, 322122547},
    };
    for (const Conversion& c : irpf)
        EXPECT_EQ(CImporte(c.from).Irpf15().Centimos(), c.to) << c.from;
    const CImporte importe(1234);
    (void)importe.Iva16();
    EXPECT_EQ(importe.Centimos(), 1234);
}

TEST_F(NumericLocale, SharesIgnoreTheProcessLocale) {
    // A locale whose decimal mark is "," would make printf write "1,97440".
    // POSIX names, then the Windows C runtime's.
    bool found = false;
    for (const char* name : {"es_ES.UTF-8", "de_DE.UTF-8", "Spanish_Spain.1252", "es-ES"})
        found = found || std::setlocale(LC_ALL, name) != nullptr;
    if (!found) GTEST_SKIP() << "no locale with a decimal comma installed";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    ASSERT_EQ(std::string(text), "1,5");
    EXPECT_EQ(CImporte(1234).Iva16().Centimos(), 197);
    EXPECT_EQ(CImporte(3125).Irpf15().Centimos(), -469);
}

TEST_F(NumericLocale, SharesMatchTheCFormatter) {
    // Iva16 and Irpf15 as printf("%10.5f") in the C locale and AsignarTexto.
    std::setlocale(LC_ALL, "C");
    std::mt19937 random(31);
    std::uniform_int_distribution<std::int32_t> cents(kMin, kMax);
    for (int i = 0; i < 5000; ++i) {
        const std::int32_t c = i < 2000 ? i - 1000 : cents(random);
        char text[64];
        std::snprintf(text, sizeof text, "%10.5f", c * 16.0 / 10000.0);
        ASSERT_EQ(CImporte(c).Iva16().Centimos(), FromText(text)) << c << " cents";
        std::snprintf(text, sizeof text, "%10.5f", -(c * 15.0 / 10000.0));
        ASSERT_EQ(CImporte(c).Irpf15().Centimos(), FromText(text)) << c << " cents";
    }
}
