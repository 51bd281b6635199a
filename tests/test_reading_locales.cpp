// TextoAMoneda under the locales its users run. The user's conventions are
// resolved once per process, so each locale's readings are made in a child
// process of their own, started before this one has read any amount.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AfxMessageBox.h"
#include <moneda/moneda.h>

namespace {

constexpr std::int64_t kMessageShown = -1;

// Reads every text in a child process whose locale is `locale` (nullptr: no
// locale variable set at all) and returns the counts, or kMessageShown for a
// reading that showed a message box.
std::vector<std::int64_t> ReadUnder(const char* locale, const std::vector<const char*>& texts) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        for (const char* variable : {"LC_ALL", "LC_MONETARY", "LC_NUMERIC", "LANG"})
            unsetenv(variable);
        if (locale) setenv("LANG", locale, 1);
        bool shown = false;
        SetMessageBoxPresenter([&shown](const CString&, unsigned, unsigned) {
            shown = true;
            return IDOK;
        });
        for (const char* text : texts) {
            shown = false;
            const COleCurrency amount = TextoAMoneda(text);
            const std::int64_t count =
                shown || amount.GetStatus() != COleCurrency::valid ? kMessageShown : amount.m_cur;
            if (write(channel[1], &count, sizeof count) != sizeof count) _exit(2);
        }
        _exit(0);
    }
    close(channel[1]);
    std::vector<std::int64_t> counts;
    std::int64_t count;
    while (read(channel[0], &count, sizeof count) == sizeof count) counts.push_back(count);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "locale " << (locale ? locale : "unset");
    return counts;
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

}  // namespace

TEST(TextoAMoneda, ReadsSpanishThenTheUsersLocaleThenALoneDecimalPoint) {
    std::vector<const char*> texts;
    for (const Reading& r : kReadings) texts.push_back(r.text);
    for (const LocaleCase& locale : kLocales) {
        const std::vector<std::int64_t> counts = ReadUnder(locale.name, texts);
        ASSERT_EQ(counts.size(), texts.size())
            << "locale " << (locale.name ? locale.name : "unset");
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Reading& r = kReadings[i];
            EXPECT_EQ(counts[i], locale.decimalPoint ? r.point : r.comma)
                << "\"" << r.text << "\" under " << (locale.name ? locale.name : "no locale");
        }
    }
}
