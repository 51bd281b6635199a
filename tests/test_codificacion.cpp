#include <gtest/gtest.h>

#include <random>
#include <string>

#include <moneda/moneda.h>

namespace {

CString Bytes(const std::string& s) { return CString(s); }

void ExpectPrintableGroups(const CString& scrambled) {
    for (char ch : scrambled.Str()) {
        const int c = static_cast<unsigned char>(ch);
        ASSERT_GE(c, 32) << scrambled;
        ASSERT_LE(c, 121) << scrambled;
    }
}

}  // namespace

TEST(Codificacion, EmptyTextBothWays) {
    EXPECT_EQ(CodificarTexto(""), "");
    EXPECT_EQ(DecodificarTexto(""), "");
}

TEST(Codificacion, EveryByteComesBackAtEvenAndOddPositions) {
    for (int c = 1; c <= 255; ++c) {
        for (const std::string& text : {std::string(1, char(c)), "x" + std::string(1, char(c)),
                                        std::string(1, char(c)) + std::string(1, char(c))}) {
            const CString scrambled = CodificarTexto(Bytes(text));
            ASSERT_EQ(scrambled.GetLength(), 3 * static_cast<int>(text.size()));
            ExpectPrintableGroups(scrambled);
            ASSERT_EQ(DecodificarTexto(scrambled), Bytes(text)) << "byte " << c;
        }
    }
}

TEST(Codificacion, LongRandomTextsRoundTrip) {
    std::mt19937 random(1216);
    for (int i = 0; i < 200; ++i) {
        std::string text(100 + random() % 400, ' ');
        for (char& ch : text) ch = static_cast<char>(1 + random() % 255);
        const CString scrambled = CodificarTexto(Bytes(text));
        ExpectPrintableGroups(scrambled);
        ASSERT_EQ(DecodificarTexto(scrambled), Bytes(text));
    }
}

TEST(Codificacion, MarkersDependOnPositionOnly) {
    const CString a = CodificarTexto(std::string(150, 'a').c_str());
    const CString b = CodificarTexto((std::string(40, 'a') + std::string(110, 'b')).c_str());
    EXPECT_EQ(CodificarTexto(std::string(150, 'a').c_str()), a);
    EXPECT_EQ(a.Left(120), b.Left(120));
    EXPECT_NE(a.Mid(120, 3), b.Mid(120, 3));
    for (int n = 0; n < 150; ++n) EXPECT_EQ(a[3 * n], b[3 * n]) << "position " << n;
    // The 101st character uses the first alphabet character again.
    EXPECT_EQ(a[300], a[0]);
    // The same character scrambles differently at other positions.
    EXPECT_NE(a.Mid(0, 3), a.Mid(3, 3));
}

TEST(Codificacion, EnyeStaysWithinTheGroupRanges) {
    const CString scrambled = CodificarTexto("\xF1\xF1");
    for (int i : {1, 4}) {
        EXPECT_GE(scrambled[i], 46);
        EXPECT_LE(scrambled[i], 82);
        EXPECT_GE(scrambled[i + 1], 43);
        EXPECT_LE(scrambled[i + 1], 85);
    }
}

TEST(Codificacion, ForeignTextsGiveSomeCharacterAndNeverReadPastTheEnd) {
    // Markers above 127 and pairs no scrambler wrote still decode.
    EXPECT_EQ(DecodificarTexto("\xFF\x01\x7F").GetLength(), 1);
    EXPECT_EQ(DecodificarTexto("\x80zz\x90!!").GetLength(), 2);
    // A trailing group of one or two characters is dropped.
    const CString scrambled = CodificarTexto("abc");
    EXPECT_EQ(DecodificarTexto(scrambled + "Q"), "abc");
    EXPECT_EQ(DecodificarTexto(scrambled + "QR"), "abc");
    EXPECT_EQ(DecodificarTexto("QR"), "");
}
