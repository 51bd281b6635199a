// TextoAMoneda under the locales its users run. The user's conventions are
// resolved once per process, so each locale's readings are made by a child
// program of their own (read_amounts), started with that locale's variables
// and regional settings.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "environment.h"

namespace {

constexpr std::int64_t kMessageShown = -1;

struct ChildReadings {
    std::string separators;  // the child's decimal and grouping characters
    std::vector<std::int64_t> counts;
};

// Reads every text in a child process whose LANG is `locale` (nullptr: no
// locale variable set at all) and returns its separators and counts, with
// kMessageShown for a reading that showed a message box.
ChildReadings ReadUnder(const char* locale, const std::vector<const char*>& texts) {
    for (const char* variable : {"LC_ALL", "LC_MONETARY", "LC_NUMERIC", "LANG"})
        testenv::SetVariable(variable, nullptr);
    if (locale) testenv::SetVariable("LANG", locale);
    std::string input;
    for (const char* text : texts) input += std::string(text) + "\n";
    const testenv::ProcessResult run = testenv::Run(MONEDA_READ_AMOUNTS_PATH, {}, input);
    testenv::SetVariable("LANG", nullptr);
    EXPECT_EQ(run.status, 0) << "locale " << (locale ? locale : "unset") << ": " << run.err;

    // The child writes text lines, which end in CRLF on Windows.
    std::vector<std::string> lines;
    std::istringstream stream(run.out);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    ChildReadings readings;
    if (lines.empty()) return readings;
    readings.separators = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i)
        readings.counts.push_back(lines[i] == "mensaje" ? kMessageShown : std::stoll(lines[i]));
    return readings;
}

struct Reading {
    const char* text;
    std::int64_t comma;  // a user whose locale writes a decimal comma, or none
    std::int64_t point;  // a user whose locale writes a decimal point
};

const Reading kReadings[] = {
    {"1.234,56", 12345600, 12345600},  // a result field pasted back
    {"-922.337.203.685.477,58", -9223372036854775800, -9223372036854775800},
    {"-1.234.567,89", -12345678900, -12345678900},
    {"1.234", 12340000, 12340000},  // a thousands mark, under every locale
    {"1,234", 12340, 12340},        // Spanish first: a decimal comma
    {"116.50", 1165000, 1165000},   // the keypad's decimal key
    {"1.5", 15000, 15000},
    {".5", 5000, 5000},
    {"1234.5678", 12345678, 12345678},
    {"1,234.56", 0, 12345600},  // only an English user's
    {"1234.567", 0, 12345670},  // "." before three digits: no decimal point
    {"1.2.3", 0, 0},
    {"1.234.5", 0, 0},
    {"abc", 0, 0},
    {"", 0, 0},
    {"   ", 0, 0},
    {"\x80 12,50", 125000, 125000},
    {"99999999999999999999", 0, 0},
};

struct LocaleCase {
    const char* name;  // nullptr: unset
    bool decimalPoint;
};

const LocaleCase kLocales[] = {
    {"es_ES.UTF-8", false}, {"en_US.UTF-8", true}, {"de_DE.UTF-8", false},
    {"C", false},           {nullptr, false},
};

std::vector<const char*> AllTexts() {
    std::vector<const char*> texts;
    for (const Reading& r : kReadings) texts.push_back(r.text);
    return texts;
}

void ExpectReadings(const ChildReadings& readings, bool decimalPoint, const std::string& where) {
    ASSERT_EQ(readings.counts.size(), std::size(kReadings)) << where;
    for (std::size_t i = 0; i < std::size(kReadings); ++i) {
        const Reading& r = kReadings[i];
        EXPECT_EQ(readings.counts[i], decimalPoint ? r.point : r.comma)
            << "\"" << r.text << "\" under " << where;
    }
}

}  // namespace

TEST(TextoAMoneda, ReadsSpanishThenTheUsersLocaleThenALoneDecimalPoint) {
    for (const LocaleCase& locale : kLocales) {
        // With no variable set, a system with regional settings would use them.
        if (!locale.name && testenv::HasRegionalSettings()) continue;
        const ChildReadings readings = ReadUnder(locale.name, AllTexts());
        ExpectReadings(readings, locale.decimalPoint, locale.name ? locale.name : "no locale");
    }
}

// With no locale variable set, the user's separators come from the system's
// regional settings where it has them (Windows), and are Spanish elsewhere;
// a locale variable, when set, wins over the regional settings.
TEST(TextoAMoneda, TakesTheRegionalSeparatorsWhenNoLocaleIsSet) {
    struct RegionalCase {
        std::u16string decimal, grouping;
        const char* locale;
        std::string separators;  // what the child resolves where the settings exist
    };
    const RegionalCase cases[] = {
        {u".", u",", nullptr, ".,"},       {u",", u".", nullptr, ",."},
        {u",", u"\u202F", nullptr, ", "},  // French, as recent Windows writes it
        {u".", u"'", nullptr, ".'"},       // Swiss
        {u".", u",", "es_ES.UTF-8", ",."},
    };
    for (const RegionalCase& c : cases) {
        const testenv::RegionalSeparators regional(c.decimal, c.grouping);
        if (testenv::HasRegionalSettings()) {
            ASSERT_TRUE(regional.Set()) << "the regional settings could not be set";
        }
        const std::string expected = testenv::HasRegionalSettings() ? c.separators : ",.";
        const ChildReadings readings = ReadUnder(c.locale, AllTexts());
        const std::string where = std::string("regional \"") +
                                  std::string(c.decimal.begin(), c.decimal.end()) + "\" with " +
                                  (c.locale ? c.locale : "no locale");
        EXPECT_EQ(readings.separators, expected) << where;
        if (expected == ".," || expected == ",.") ExpectReadings(readings, expected == ".,", where);
    }
}
