// The command line's readers, linked directly: every text of the junk table
// gets an answer, and what a reader accepts has the shape it promises.
#include <gtest/gtest.h>

#include "Readers.h"
#include "junk_inputs.h"

namespace {

bool OnlyRateCharacters(const CString& rate) {
    int commas = 0;
    for (int i = 0; i < rate.GetLength(); ++i) {
        const char c = rate[i];
        if (c == ',') ++commas;
        if (!(c == ',' || c == '-' || (c >= '0' && c <= '9'))) return false;
    }
    return commas <= 1;
}

TEST(CliReaders, AnswerEveryJunkTextWithAValueOfTheirShapeOrNothing) {
    for (const JunkInput& j : JunkInputs()) {
        if (j.enorme) continue;
        if (const auto rate = ReadRate(j.texto)) {
            EXPECT_TRUE(OnlyRateCharacters(*rate)) << j.nombre << ": " << rate->GetString();
        }
        if (const auto date = ReadDate(j.texto)) {
            EXPECT_GE(date->GetYear(), 100) << j.nombre;
            EXPECT_LE(date->GetYear(), 9999) << j.nombre;
        }
        (void)ReadAmount(j.texto);
        (void)ReadWholeNumber(j.texto);
        (void)ClassifyNif(j.texto);
    }
}

TEST(CliReaders, TellValuesFromSlips) {
    EXPECT_EQ(ReadWholeNumber("1.000.000"), 1'000'000);
    EXPECT_EQ(ReadWholeNumber("-9223372036854775807"), -9'223'372'036'854'775'807);
    EXPECT_FALSE(ReadWholeNumber("-9223372036854775808"));
    EXPECT_FALSE(ReadWholeNumber("12x"));
    EXPECT_STREQ(ReadRate("21%")->GetString(), "21");
    EXPECT_STREQ(ReadRate("5.2")->GetString(), "5,2");
    EXPECT_FALSE(ReadRate("2,1,1"));
    EXPECT_FALSE(ReadAmount("12,3x"));
    EXPECT_TRUE(ReadAmount("0,00 \x80"));
    EXPECT_FALSE(ReadDate("2023-02-29"));
    EXPECT_TRUE(ReadDate("2024-02-29"));
}

}  // namespace
