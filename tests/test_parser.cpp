/*
 * Checks ParseAmount, which reads typed text as a signed count of ten-thousandths, so "100" gives
 * 1000000. It also checks how NumberConventions, a decimal character followed by a grouping
 * character, come from locale names and from regional separator texts, and how
 * ParseAmountForLocale picks them from a locale id and flags. Every parse table goes through
 * ExpectParses, which compares the HRESULT for each text and compares the count only on success.
 */
#include <gtest/gtest.h>

#include <string>

#include "CurrencyParser.h"
#include "convenciones.h"

namespace {

// One table row: the input text, the HRESULT expected from ParseAmount, and the expected count in
// units of 1/10000.
struct ParseCase {
    std::string text;
    HRESULT result;
    std::int64_t count;  // only read when result is S_OK
};

// Each case is parsed on its own, and every failure message quotes the input text. A row whose
// HRESULT mismatches reports only that, because the count is checked only when both the expected
// and the actual result are S_OK.
void ExpectParses(const NumberConventions& conventions, const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) {
        // Seeded with -1 so that a success that never writes the count is likely to show up as a
        // mismatch.
        std::int64_t count = -1;
        HRESULT result = ParseAmount(c.text, conventions, count);
        EXPECT_EQ(result, c.result) << "text: \"" << c.text << "\"";
        if (c.result == S_OK && result == S_OK) {
            EXPECT_EQ(count, c.count) << "text: \"" << c.text << "\"";
        }
    }
}

// The two failures ParseAmount reports: kNaN for text that is not a number, and kRange for a
// number outside the int64 count.
constexpr HRESULT kNaN = DISP_E_TYPEMISMATCH;
constexpr HRESULT kRange = DISP_E_OVERFLOW;

}  // namespace

// Under Spanish conventions the decimal is ',' and the grouping is '.'. "1234,56" gives 1234.56 ×
// 10000 = 12345600. Surrounding blanks are trimmed, including the tab and \xA0. A sign or
// parentheses may be separated from the digits by a blank. One \x80 or EUR mark may sit before or
// after the number. Long runs of leading or trailing zeros still parse.
TEST(ParseAmount, WhatAUserTypesUnderSpanishSeparators) {
    ExpectParses(kSpanishConventions, {
                                          {"100", S_OK, 1000000},
                                          {"1234,56", S_OK, 12345600},
                                          {"1.234,56", S_OK, 12345600},
                                          {"1.234.567", S_OK, 12345670000},
                                          {"  116,00  ", S_OK, 1160000},
                                          {"\t7\xA0", S_OK, 70000},
                                          {"+5", S_OK, 50000},
                                          {"-116,00", S_OK, -1160000},
                                          {"- 5", S_OK, -50000},
                                          {"(12,5)", S_OK, -125000},
                                          {"( 12,5 \x80 )", S_OK, -125000},
                                          {"12,", S_OK, 120000},
                                          {",5", S_OK, 5000},
                                          {"0,0001", S_OK, 1},
                                          {"5 \x80", S_OK, 50000},
                                          {"\x80"
                                           "5",
                                           S_OK, 50000},
                                          {"-\x80 5", S_OK, -50000},
                                          {"\x80 -5", S_OK, -50000},
                                          {"EUR 1.000", S_OK, 10000000},
                                          {"3,5eur", S_OK, 35000},
                                          {"000000000000000000000000000012", S_OK, 120000},
                                          {"1234,5670000000000000000000000", S_OK, 12345670},
                                      });
}

// A '.' must be followed by exactly three digits, so "1.2", "1.2345" and "12." fail, and
// "1234.567" fails because the first group has four digits. Only one decimal, one sign and one
// mark are allowed. A sign may not sit inside parentheses or after the digits. Blanks do not group
// under these conventions, and exponent and hex forms are rejected.
TEST(ParseAmount, AnythingElseIsNotANumber) {
    ExpectParses(kSpanishConventions, {
                                          {"", kNaN, 0},
                                          {"   ", kNaN, 0},
                                          {"abc", kNaN, 0},
                                          {"-", kNaN, 0},
                                          {",", kNaN, 0},
                                          {"\x80", kNaN, 0},
                                          {"12abc", kNaN, 0},
                                          {"1.2", kNaN, 0},
                                          {"12.34", kNaN, 0},
                                          {"1234.567", kNaN, 0},
                                          {"1.2345", kNaN, 0},
                                          {"1.234.56", kNaN, 0},
                                          {"1,2,3", kNaN, 0},
                                          {"--5", kNaN, 0},
                                          {"+-5", kNaN, 0},
                                          {"5-", kNaN, 0},
                                          {"(5", kNaN, 0},
                                          {"(-5)", kNaN, 0},
                                          {"5 \x80 \x80", kNaN, 0},
                                          {"\x80 5 EUR", kNaN, 0},
                                          {"1 000", kNaN, 0},
                                          {"12.", kNaN, 0},
                                          {std::string("1\0"
                                                       "2",
                                                       3),
                                           kNaN, 0},
                                          {"1e5", kNaN, 0},
                                          {"0x10", kNaN, 0},
                                      });
}

// Digits beyond the fourth decimal are rounded, with halves rounded away from zero. "0,12345678"
// gives 1234.5678, which becomes 1235. "1,99999" gives 19999.9, which becomes 20000. "-0,00005"
// becomes -1.
TEST(ParseAmount, FifthDecimalRoundsHalfAwayFromZero) {
    ExpectParses(kSpanishConventions, {
                                          {"0,00004", S_OK, 0},
                                          {"0,00005", S_OK, 1},
                                          {"0,000049999", S_OK, 0},
                                          {"-0,00005", S_OK, -1},
                                          {"-0,00004", S_OK, 0},
                                          {"1,99999", S_OK, 20000},
                                          {"0,12345678", S_OK, 1235},
                                      });
}

// The count spans int64. 922337203685477,5807 is INT64_MAX, and 5808 overflows. A fifth decimal of
// 4 rounds back down to the maximum, while 5 rounds past it. The negative side reaches one
// further, to INT64_MIN, whether written with '-' or with parentheses.
TEST(ParseAmount, TheEndsOfTheRange) {
    ExpectParses(kSpanishConventions,
                 {
                     {"922.337.203.685.477,5807", S_OK, INT64_MAX},
                     {"922337203685477,5808", kRange, 0},
                     {"922337203685477,58074", S_OK, INT64_MAX},
                     {"922337203685477,58075", kRange, 0},
                     {"-922337203685477,5808", S_OK, INT64_MIN},
                     {"(922337203685477,5808)", S_OK, INT64_MIN},
                     {"-922337203685477,5809", kRange, 0},
                     {"99999999999999999999999999999999999999999999", kRange, 0},
                     // Fourteen whole digits and fifteen, grouped or not, with and without
                     // leading zeros, and a lone sign or separator.
                     {"99999999999999,99995", S_OK, 1000000000000000000},
                     {"-99.999.999.999.999,9999", S_OK, -999999999999999999},
                     {"999999999999999,9999", kRange, 0},
                     {"900.000.000.000.000", S_OK, 9000000000000000000},
                     {"000000000000000000000012,5", S_OK, 125000},
                     {"-", kNaN, 0},
                     {",", kNaN, 0},
                     {"-,5", S_OK, -5000},
                     {"5,", S_OK, 50000},
                     {"1.234,", S_OK, 12340000},
                     {".234", kNaN, 0},
                     {"1.234.", kNaN, 0},
                     // A syntax fault is reported as such even in a huge number.
                     {"99999999999999999999999999999999999999999999x", kNaN, 0},
                 });
}

// Other conventions: en_US swaps the two characters, fr_FR groups with a blank and also accepts
// \xA0, and "12 34" fails because its second group has only two digits.
TEST(ParseAmount, OtherLocalesSeparators) {
    ExpectParses(ConventionsForLocaleName("en_US.UTF-8"),
                 {{"1,234.56", S_OK, 12345600}, {"1234.5", S_OK, 12345000}, {"1.234,56", kNaN, 0}});
    ExpectParses(ConventionsForLocaleName("fr_FR"), {{"1 234,5", S_OK, 12345000},
                                                     {"1\xA0"
                                                      "234,5 \x80",
                                                      S_OK, 12345000},
                                                     {"12 34", kNaN, 0}});
    ExpectParses(ConventionsForLocaleName("de_CH"), {{"1'234.50", S_OK, 12345000}});
    // The brace order is decimal '#' then grouping '~', so "1~234#5" reads as 1234.5, which gives
    // 12345000.
    ExpectParses(NumberConventions{'#', '~'}, {{"1~234#5", S_OK, 12345000}, {"1,5", kNaN, 0}});
}

// Empty, C, POSIX, C.UTF-8 and the unknown xx_YY all resolve to the Spanish comma and point. Only
// es_MX and en_GB in this table resolve to a decimal point, and fr_FR resolves to a blank for
// grouping.
TEST(ParseAmount, LocaleNamesResolveToSeparators) {
    struct Case {
        const char* name;
        char decimal, grouping;
    };
    for (const Case& c : std::vector<Case>{{"", ',', '.'},
                                           {"C", ',', '.'},
                                           {"POSIX", ',', '.'},
                                           {"C.UTF-8", ',', '.'},
                                           {"es_ES.UTF-8", ',', '.'},
                                           {"ca_ES@euro", ',', '.'},
                                           {"es_MX", '.', ','},
                                           {"en_GB.UTF-8", '.', ','},
                                           {"de_DE", ',', '.'},
                                           {"fr_FR.UTF-8", ',', ' '},
                                           {"xx_YY", ',', '.'}}) {
        NumberConventions conventions = ConventionsForLocaleName(c.name);
        EXPECT_EQ(conventions.decimal, c.decimal) << c.name;
        EXPECT_EQ(conventions.grouping, c.grouping) << c.name;
    }
}

// The texts a system's regional settings give for its separators.
TEST(ParseAmount, RegionalSeparatorTextsResolveToConventions) {
    // One regional pair as UTF-16 texts, whether ConventionsForSeparators should accept it, and
    // the single-byte characters expected when it does.
    struct Case {
        std::u16string decimal, grouping;
        bool usable;
        char wantDecimal, wantGrouping;
    };
    // Every kind of blank shown here maps to ' ' for grouping. A pair is rejected when either text
    // is empty or longer than one character, when the two are alike, when the decimal is a blank,
    // or when a character is a digit, sign, parenthesis, tab, control character, or lies outside
    // the code page.
    const Case cases[] = {
        {u",", u".", true, ',', '.'},
        {u".", u",", true, '.', ','},
        {u",", u"\u00A0", true, ',', ' '},  // blanks of every kind group as ' '
        {u",", u"\u202F", true, ',', ' '},
        {u",", u"\u2009", true, ',', ' '},
        {u",", u" ", true, ',', ' '},
        {u".", u"'", true, '.', '\''},
        {u"\u00B7", u".", true, '\xB7', '.'},  // a character of the code page above ASCII
        {u"", u".", false, 0, 0},              // none, or more than one character
        {u",", u"", false, 0, 0},
        {u",,", u".", false, 0, 0},
        {u".", u".", false, 0, 0},  // the two alike
        {u" ", u".", false, 0, 0},  // a blank decimal
        {u"5", u".", false, 0, 0},  // what the reader gives a meaning of its own
        {u",", u"-", false, 0, 0},
        {u"\u20AC", u".", false, 0, 0},
        {u",", u"(", false, 0, 0},
        {u"\t", u".", false, 0, 0},
        {u"\u0141", u".", false, 0, 0},  // outside the code page
        {u"\u0001", u".", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Seeded with '?' so that a rejected pair can be shown to leave the output unwritten.
        NumberConventions got{'?', '?'};
        // Narrows each UTF-16 unit to a char, and is used only in failure messages.
        const std::string shown(c.decimal.begin(), c.decimal.end());
        EXPECT_EQ(ConventionsForSeparators(c.decimal, c.grouping, got), c.usable)
            << "decimal U+" << std::hex << (c.decimal.empty() ? 0 : int(c.decimal[0]))
            << ", grouping U+" << (c.grouping.empty() ? 0 : int(c.grouping[0]));
        if (c.usable) {
            EXPECT_EQ(got.decimal, c.wantDecimal) << shown;
            EXPECT_EQ(got.grouping, c.wantGrouping) << shown;
        } else {
            EXPECT_EQ(got.decimal, '?') << "left unchanged: " << shown;
        }
    }
    // A usable pair reads amounts like the locale it comes from.
    NumberConventions swiss;
    // ASSERT rather than EXPECT, because swiss has no initializer and a failed call would leave it
    // unset for the parse that follows.
    ASSERT_TRUE(ConventionsForSeparators(u".", u"'", swiss));
    ExpectParses(swiss, {{"1'234.50", S_OK, 12345000}});
}

// ParseAmountForLocale takes the text, the flags, the locale id and the output count. The count is
// reused across calls and is checked only after calls that succeed.
TEST(ParseAmount, LocaleIdsAndFlags) {
    std::int64_t count = 0;
    // Locale id 0x0C0A with no flags reads "1,5" with a decimal comma, giving 15000.
    EXPECT_EQ(ParseAmountForLocale("1,5", 0, 0x0C0A, count), S_OK);
    EXPECT_EQ(count, 15000);
    // With LOCALE_NOUSEROVERRIDE, id 0x0409 rejects "1,5" as not a number, so the count is not
    // checked.
    EXPECT_EQ(ParseAmountForLocale("1,5", LOCALE_NOUSEROVERRIDE, 0x0409, count), kNaN);
    // convenciones.h pins the user's locale to es_ES.UTF-8.
    EXPECT_EQ(ParseAmountForLocale("1.000,5", 0, LOCALE_USER_DEFAULT, count), S_OK);
    EXPECT_EQ(count, 10005000);
    // An id the code does not know is rejected with E_INVALIDARG rather than falling back.
    EXPECT_EQ(ParseAmountForLocale("1", 0, 0x1234, count), E_INVALIDARG);
    // A flags value of 2 is rejected with E_INVALIDARG, even with the id that succeeded above.
    EXPECT_EQ(ParseAmountForLocale("1", 2, 0x0C0A, count), E_INVALIDARG);
}
