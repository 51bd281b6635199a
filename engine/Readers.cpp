#include "Readers.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include <moneda/moneda.h>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\xA0'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Takes the run of digits at the front of `s`; returns how many there were.
std::size_t TakeDigits(std::string_view& s) {
    std::size_t n = 0;
    while (n < s.size() && IsDigit(s[n])) ++n;
    s.remove_prefix(n);
    return n;
}

bool SpellsZero(std::string_view s) {
    bool zero = false;
    for (const char c : s) {
        switch (c) {
            case '0':
                zero = true;
                break;
            case ' ':
            case '\t':
            case '\xA0':
            case '.':
            case ',':
            case '+':
            case '-':
            case '(':
            case ')':
            case '\x80':
            case 'E':
            case 'U':
            case 'R':
            case 'e':
            case 'u':
            case 'r':
                break;
            default:
                return false;
        }
    }
    return zero;
}

// "0,00004", "-.00001", "(0.000,00002 €)": a sign or an opening parenthesis,
// zeros and group points, one decimal separator and decimals, then a euro
// sign or closing parenthesis. Only called for a text the library read as
// zero, so the decimals are known to round away.
bool SpellsTinyAmount(std::string_view s) {
    const auto skip = [&s](std::string_view set) {
        while (!s.empty() && set.find(s.front()) != std::string_view::npos) s.remove_prefix(1);
    };
    skip(" \t\xA0");
    if (!s.empty() && (s.front() == '-' || s.front() == '+' || s.front() == '('))
        s.remove_prefix(1);
    skip(" \t\xA0\x80");
    const std::size_t comma = s.rfind(','), point = s.rfind('.');
    const std::size_t separator = comma != std::string_view::npos ? comma : point;
    if (separator == std::string_view::npos) return false;
    if (s.substr(0, separator).find_first_not_of("0.") != std::string_view::npos) return false;
    s.remove_prefix(separator + 1);
    if (TakeDigits(s) == 0) return false;
    skip(
        " \t\xA0\x80"
        "EURuer)");
    return s.empty();
}

// A rate's digits, whole and decimals, within 0 to 100 (below 100 for a
// withholding).
bool RateInRange(std::string_view whole, std::string_view decimals, bool withholding) {
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    if (whole.size() < 3) return true;
    if (whole.size() > 3 || whole > "100" || withholding) return false;
    return decimals.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

std::optional<COleCurrency> ReadAmount(const CString& text) {
    const COleCurrency amount = TextoAMoneda(text);
    if (amount.m_cur == 0 && !SpellsZero(text.View()) && !SpellsTinyAmount(text.View()))
        return std::nullopt;
    return amount;
}

std::optional<CString> ReadRate(const CString& text, bool withholding) {
    std::string_view s = Trimmed(text.View());
    if (!s.empty() && s.back() == '%') s = Trimmed(s.substr(0, s.size() - 1));
    if (s.empty()) return CString("0");
    const std::string_view all = s;
    if (TakeDigits(s) == 0) return std::nullopt;
    const std::string_view whole = all.substr(0, all.size() - s.size());
    std::string_view decimals;
    if (!s.empty() && (s.front() == ',' || s.front() == '.')) {
        s.remove_prefix(1);
        const std::string_view after = s;
        if (TakeDigits(s) == 0) return std::nullopt;
        decimals = after.substr(0, after.size() - s.size());
    }
    if (!s.empty() || !RateInRange(whole, decimals, withholding)) return std::nullopt;
    std::string rate(whole);
    if (!decimals.empty()) rate.append(",").append(decimals);
    return CString(std::move(rate));
}

std::optional<std::int64_t> ReadWholeNumber(std::string_view text) {
    std::string_view s = Trimmed(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        negative = s.front() == '-', s.remove_prefix(1);
    // The usual text is digits alone, read without a check for overflow
    // while there are at most 19 of them, which a 64-bit magnitude holds.
    std::uint64_t magnitude = 0;
    std::size_t i = 0;
    for (const std::size_t plain = std::min<std::size_t>(s.size(), 19); i < plain && IsDigit(s[i]);
         ++i)
        magnitude = magnitude * 10 + static_cast<unsigned>(s[i] - '0');
    if (i != s.size()) {
        // One pass over the rest: the digits read as they come, and each "."
        // closing a group, the first of 1 to 3 digits and every other of 3.
        std::size_t run = i;  // digits since the start or the last "."
        bool grouped = false;
        for (const char c : s.substr(i)) {
            if (IsDigit(c)) {
                if (magnitude > (std::numeric_limits<std::uint64_t>::max() - 9) / 10)
                    return std::nullopt;
                magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
                ++run;
                continue;
            }
            if (c != '.' || run == 0 || run > 3 || (grouped && run != 3)) return std::nullopt;
            grouped = true;
            run = 0;
        }
        if (run == 0 || (grouped && run != 3)) return std::nullopt;
    } else if (i == 0) {
        return std::nullopt;
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

std::optional<COleDateTime> ReadDate(std::string_view text) {
    const std::string_view s = Trimmed(text);
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    const auto digit = [&s](std::size_t i) { return static_cast<unsigned>(s[i] - '0'); };
    const unsigned d[8] = {digit(0), digit(1), digit(2), digit(3),
                           digit(5), digit(6), digit(8), digit(9)};
    for (const unsigned x : d)
        if (x > 9) return std::nullopt;
    const COleDateTime date(static_cast<int>(d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3]),
                            static_cast<int>(d[4] * 10 + d[5]), static_cast<int>(d[6] * 10 + d[7]));
    if (date.GetStatus() != COleDateTime::valid) return std::nullopt;
    return date;
}

NifText ClassifyNif(std::string_view text) {
    // Any letter makes the text a whole NIF; the letter of one is its last
    // byte, so the search for a letter starts there.
    for (auto c = text.rbegin(); c != text.rend(); ++c)
        if (IsLetter(*c)) return NifText::withLetter;
    int digits = 0;
    for (const char c : text) {
        if (IsDigit(c))
            ++digits;
        else if (!(IsBlank(c) || ((c == '.' || c == '-') && digits > 0)))
            return NifText::neither;
    }
    return digits >= 1 && digits <= 8 ? NifText::dniNumber : NifText::neither;
}
