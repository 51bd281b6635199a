// The command line's readers, linked directly: every text of the junk table
// gets an answer, and what a reader accepts has the shape it promises; the
// batch's line reader finds the lines a plain reading finds.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "LineReader.h"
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
        if (const auto date = ReadDate(j.texto.View())) {
            EXPECT_GE(date->GetYear(), 100) << j.nombre;
            EXPECT_LE(date->GetYear(), 9999) << j.nombre;
        }
        (void)ReadAmount(j.texto);
        (void)ReadWholeNumber(j.texto.View());
        (void)ClassifyNif(j.texto);
    }
}

TEST(CliReaders, TellValuesFromSlips) {
    EXPECT_EQ(ReadWholeNumber("1.000.000"), 1'000'000);
    EXPECT_EQ(ReadWholeNumber("-9223372036854775807"), -9'223'372'036'854'775'807);
    EXPECT_FALSE(ReadWholeNumber("-9223372036854775808"));
    EXPECT_FALSE(ReadWholeNumber("12x"));
    // Past the 19 digits a 64-bit magnitude always holds.
    EXPECT_EQ(ReadWholeNumber("0000000000000000000000012"), 12);
    EXPECT_FALSE(ReadWholeNumber("0000000000000000000001.000"));
    EXPECT_FALSE(ReadWholeNumber("9999999999999999999"));
    EXPECT_FALSE(ReadWholeNumber("99999999999999999999"));
    // Groups of three after a first group of one to three digits.
    for (const char* grouped : {"1.000", "12.345.678", "-999.999", " +7 "})
        EXPECT_TRUE(ReadWholeNumber(grouped)) << grouped;
    for (const char* slip :
         {"1234.567", "1.00", "1.0000", "1..000", "1.", ".1", "-", "+-5", "1 000"})
        EXPECT_FALSE(ReadWholeNumber(slip)) << slip;
    EXPECT_STREQ(ReadRate("21%")->GetString(), "21");
    EXPECT_STREQ(ReadRate("5.2")->GetString(), "5,2");
    EXPECT_FALSE(ReadRate("2,1,1"));
    EXPECT_FALSE(ReadAmount("12,3x"));
    EXPECT_TRUE(ReadAmount("0,00 \x80"));
    EXPECT_FALSE(ReadDate("2023-02-29"));
    EXPECT_TRUE(ReadDate("2024-02-29"));
    for (const char* slip : {"2024-02-2/", "2024-0:-01", "2024-2-01", "2024/02/01", " 2024-02-2"})
        EXPECT_FALSE(ReadDate(slip)) << slip;
}

// A line as the batch gets it: its text (without "\r" at the end) and what
// its bytes are, or too long.
struct ReadLine {
    std::string text;
    bool ascii = true, tab = false, tooLong = false;
    bool operator==(const ReadLine&) const = default;
};

// The plain reading: split at "\n", byte by byte.
std::vector<ReadLine> PlainReading(const std::string& data) {
    std::vector<ReadLine> lines;
    std::size_t from = 0;
    while (from < data.size()) {
        std::size_t end = data.find('\n', from);
        if (end == std::string::npos) end = data.size();
        std::string text = data.substr(from, end - from);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        ReadLine line;
        if (text.size() > LineReader::kMaxLine) {
            line.tooLong = true;
        } else {
            for (const char c : text) {
                line.ascii = line.ascii && static_cast<unsigned char>(c) < 0x80;
                line.tab = line.tab || c == '\t';
            }
            line.text = std::move(text);
        }
        lines.push_back(std::move(line));
        from = end + 1;
    }
    return lines;
}

std::vector<ReadLine> ReaderReading(const std::string& data) {
    std::FILE* file = std::tmpfile();
    std::fwrite(data.data(), 1, data.size(), file);
    std::rewind(file);
    LineReader reader(fileno(file));
    std::vector<ReadLine> lines;
    std::string_view text;
    LineBytes bytes{};
    for (LineReader::Result r; (r = reader.Next(text, bytes)) != LineReader::Result::end;) {
        if (r == LineReader::Result::error) break;
        ReadLine line;
        if (r == LineReader::Result::tooLong)
            line.tooLong = true;
        else
            line = {std::string(text), bytes.ascii, bytes.tab};
        lines.push_back(std::move(line));
    }
    std::fclose(file);
    return lines;
}

}  // namespace

// The reader looks at 16 or 8 bytes at a time, past the end of a line and of
// what was read; a newline, tab or high byte just after a line's end belongs
// to the next line.
TEST(CliLineReader, FindsTheLinesAndTheirBytesAsAPlainReadingDoes) {
    const std::size_t block = 1 << 16;
    std::vector<std::string> inputs = {
        "",
        "\n",
        "a",
        "a\r\n\r\n",
        "12345678Z\n\t\xC3\xA9\n",
        "\xC3\xA9\n7\t8",
        std::string(block - 1, 'x') + "\n\t\xFF\n",
        std::string(block - 10, 'x') + "\t\xFF" + std::string(20, 'y') + "\nz",
        std::string(LineReader::kMaxLine, '7') + "\r\n8",
        std::string(LineReader::kMaxLine + 1, '7') + "\n8\n",
    };
    std::mt19937 random(20);
    const std::string alphabet = "aaaaaaaaaa0123456789     \n\n\n\t\r\xC3\xA9\x80";
    for (int i = 0; i < 20; ++i) {
        std::string data(3 * block / 2 + i, ' ');
        for (char& c : data) c = alphabet[random() % alphabet.size()];
        inputs.push_back(std::move(data));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i)
        EXPECT_TRUE(ReaderReading(inputs[i]) == PlainReading(inputs[i])) << "input " << i;
}
