#include "CurrencyParser.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <string>

#include "RegionalSettings.h"
#include "aritmetica.h"
#include <moneda/Codepage1252.h>

namespace {

constexpr NumberConventions kPointDecimal{'.', ','};
constexpr NumberConventions kBlankGrouping{',', ' '};
constexpr NumberConventions kSwiss{'.', '\''};

struct LocaleEntry {
    std::string_view name;  // "lang" or "lang_TERRITORY"
    NumberConventions conventions;
};

// Territory entries come before the language alone, and win over it.
constexpr std::array kLocales{
    LocaleEntry{"es_MX", kPointDecimal},
    LocaleEntry{"es_US", kPointDecimal},
    LocaleEntry{"es_PR", kPointDecimal},
    LocaleEntry{"es_DO", kPointDecimal},
    LocaleEntry{"es_GT", kPointDecimal},
    LocaleEntry{"es_HN", kPointDecimal},
    LocaleEntry{"es_NI", kPointDecimal},
    LocaleEntry{"es_PA", kPointDecimal},
    LocaleEntry{"es_SV", kPointDecimal},
    LocaleEntry{"de_CH", kSwiss},
    LocaleEntry{"it_CH", kSwiss},
    LocaleEntry{"fr_CH", kSwiss},
    LocaleEntry{"pt_BR", kSpanishConventions},
    LocaleEntry{"es", kSpanishConventions},
    LocaleEntry{"ca", kSpanishConventions},
    LocaleEntry{"gl", kSpanishConventions},
    LocaleEntry{"eu", kSpanishConventions},
    LocaleEntry{"de", kSpanishConventions},
    LocaleEntry{"it", kSpanishConventions},
    LocaleEntry{"pt", kSpanishConventions},
    LocaleEntry{"nl", kSpanishConventions},
    LocaleEntry{"da", kSpanishConventions},
    LocaleEntry{"el", kSpanishConventions},
    LocaleEntry{"tr", kSpanishConventions},
    LocaleEntry{"ro", kSpanishConventions},
    LocaleEntry{"en", kPointDecimal},
    LocaleEntry{"ja", kPointDecimal},
    LocaleEntry{"zh", kPointDecimal},
    LocaleEntry{"ko", kPointDecimal},
    LocaleEntry{"he", kPointDecimal},
    LocaleEntry{"hi", kPointDecimal},
    LocaleEntry{"fr", kBlankGrouping},
    LocaleEntry{"ru", kBlankGrouping},
    LocaleEntry{"uk", kBlankGrouping},
    LocaleEntry{"pl", kBlankGrouping},
    LocaleEntry{"cs", kBlankGrouping},
    LocaleEntry{"sk", kBlankGrouping},
    LocaleEntry{"sv", kBlankGrouping},
    LocaleEntry{"fi", kBlankGrouping},
    LocaleEntry{"nb", kBlankGrouping},
    LocaleEntry{"nn", kBlankGrouping},
    LocaleEntry{"no", kBlankGrouping},
    LocaleEntry{"hu", kBlankGrouping},
};

struct LcidEntry {
    LCID lcid;
    NumberConventions conventions;
};

constexpr std::array kLcids{
    LcidEntry{0x0C0A, kSpanishConventions},  // Spanish, modern sort
    LcidEntry{0x040A, kSpanishConventions},  // Spanish, traditional sort
    LcidEntry{0x0403, kSpanishConventions},  // Catalan
    LcidEntry{0x0456, kSpanishConventions},  // Galician
    LcidEntry{0x042D, kSpanishConventions},  // Basque
    LcidEntry{0x080A, kPointDecimal},        // Spanish, Mexico
    LcidEntry{0x0409, kPointDecimal},        // English, United States
    LcidEntry{0x0809, kPointDecimal},        // English, United Kingdom
    LcidEntry{0x0407, kSpanishConventions},  // German
    LcidEntry{0x0807, kSwiss},               // German, Switzerland
    LcidEntry{0x040C, kBlankGrouping},       // French
    LcidEntry{0x0410, kSpanishConventions},  // Italian
    LcidEntry{0x0816, kSpanishConventions},  // Portuguese
    LcidEntry{0x0416, kSpanishConventions},  // Portuguese, Brazil
};

constexpr unsigned char kEuroSign = 0x80;
constexpr unsigned char kNoBreakSpace = 0xA0;

// The largest magnitudes of a positive and of a negative count, and the most
// whole units either can hold (2^63 / kScale, rounded down).
constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kMaxNegative = kMaxPositive + 1;
constexpr std::uint64_t kScale = COleCurrency::kScale;
constexpr std::uint64_t kMaxUnits = kMaxNegative / kScale;

// Reads one text with a cursor; each step either consumes what it expects or
// leaves the cursor where it was.
class AmountReader {
public:
    AmountReader(std::string_view text, const NumberConventions& conventions)
        : m_text(text), m_conv(conventions) {}

    HRESULT Read(std::int64_t& count);

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    unsigned char Peek(std::size_t ahead = 0) const {
        return m_pos + ahead < m_text.size() ? static_cast<unsigned char>(m_text[m_pos + ahead])
                                             : 0;
    }
    bool IsDigitAt(std::size_t ahead) const {
        return static_cast<unsigned char>(Peek(ahead) - '0') <= 9;
    }
    static bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == kNoBreakSpace; }
    bool IsGrouping(unsigned char c) const {
        return c == static_cast<unsigned char>(m_conv.grouping) ||
               (m_conv.grouping == ' ' && c == kNoBreakSpace);
    }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(Peek())) ++m_pos;
    }
    bool Take(char c) {
        if (AtEnd() || Peek() != static_cast<unsigned char>(c)) return false;
        ++m_pos;
        return true;
    }
    bool TakeSign(bool& negative) {
        if (Take('-')) return negative = true;
        return Take('+');
    }
    bool TakeCurrency();
    bool TakeGroup();
    void TakeWholeDigit();
    void TakeDecimalDigit();
    bool TakeNumber();

    std::string_view m_text;
    NumberConventions m_conv;
    std::size_t m_pos = 0;

    // The whole units and the four decimals (in ten-thousandths) read so far.
    // The units stop at the first digit that takes them past kMaxUnits, which
    // keeps them in 64 bits and records that the number is too large.
    std::uint64_t m_units = 0;
    unsigned m_fraction = 0;
    bool m_tooLarge = false;
    int m_decimals = -1;  // digits read after the decimal separator, -1 before it
    bool m_roundUp = false;
};

bool AmountReader::TakeCurrency() {
    if (Peek() == kEuroSign) {
        ++m_pos;
        return true;
    }
    auto upper = [this](std::size_t ahead) {
        return moneda_detail::MayusculaAscii(static_cast<char>(Peek(ahead)));
    };
    if (upper(0) == 'E' && upper(1) == 'U' && upper(2) == 'R') {
        m_pos += 3;
        return true;
    }
    return false;
}

void AmountReader::TakeWholeDigit() {
    const unsigned digit = Peek() - '0';
    ++m_pos;
    if (m_tooLarge) return;
    m_units = m_units * 10 + digit;  // m_units <= kMaxUnits before: no wrap
    if (m_units > kMaxUnits) m_tooLarge = true;
}

void AmountReader::TakeDecimalDigit() {
    const unsigned digit = Peek() - '0';
    ++m_pos;
    if (m_decimals >= 4) {
        // Only the fifth decimal decides the rounding: half or more rounds the
        // magnitude up, which is the nearest value with ties away from zero.
        if (m_decimals == 4) m_roundUp = digit >= 5;
        ++m_decimals;
        return;
    }
    static constexpr unsigned kPlace[] = {1000, 100, 10, 1};
    m_fraction += digit * kPlace[m_decimals++];
}

// A group separator with exactly three digits after it.
bool AmountReader::TakeGroup() {
    if (!IsGrouping(Peek()) || !IsDigitAt(1) || !IsDigitAt(2) || !IsDigitAt(3) || IsDigitAt(4))
        return false;
    ++m_pos;
    for (int i = 0; i < 3; ++i) TakeWholeDigit();
    return true;
}

bool AmountReader::TakeNumber() {
    std::size_t leading = 0;
    while (IsDigitAt(0)) {
        TakeWholeDigit();
        ++leading;
    }
    if (leading > 0 && leading <= 3 && TakeGroup()) {
        while (TakeGroup()) {
        }
    }
    // A grouping character that did not make a group is a slip, not a blank
    // ("1.2345", "12.34"). No digit can follow here: the loop above takes
    // every digit, and a group only with no digit after its three.
    if (IsGrouping(Peek()) && !IsBlank(Peek())) return false;
    if (Take(m_conv.decimal)) {
        m_decimals = 0;
        std::size_t fraction = 0;
        while (IsDigitAt(0)) {
            TakeDecimalDigit();
            ++fraction;
        }
        return leading > 0 || fraction > 0;
    }
    return leading > 0;
}

HRESULT AmountReader::Read(std::int64_t& count) {
    bool negative = false;
    SkipBlanks();
    const bool parenthesised = Take('(');
    SkipBlanks();
    bool signed_ = !parenthesised && TakeSign(negative);
    SkipBlanks();
    const bool currencyFirst = TakeCurrency();
    SkipBlanks();
    if (currencyFirst && !parenthesised && !signed_) {
        TakeSign(negative);
        SkipBlanks();
    }
    if (!TakeNumber()) return DISP_E_TYPEMISMATCH;
    SkipBlanks();
    if (!currencyFirst && TakeCurrency()) SkipBlanks();
    if (parenthesised) {
        if (!Take(')')) return DISP_E_TYPEMISMATCH;
        negative = true;
        SkipBlanks();
    }
    if (!AtEnd()) return DISP_E_TYPEMISMATCH;

    if (m_tooLarge) return DISP_E_OVERFLOW;
    // At most kMaxUnits * kScale + 10000, well inside 64 bits.
    const std::uint64_t magnitude = m_units * kScale + m_fraction + (m_roundUp ? 1 : 0);
    if (magnitude > (negative ? kMaxNegative : kMaxPositive)) return DISP_E_OVERFLOW;
    // The magnitude fits, so the conversion to a signed count is exact
    // (-2^63 included, which C++20 defines as the two's complement value).
    count = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    return S_OK;
}

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') <= 9; }

// The text most amounts arrive as, "-1.234,5678" or "1234,56": an optional
// "-", whole digits grouped consistently or not, and a decimal part, nothing
// else. Reads it the way AmountReader does and returns true; any other text,
// and a whole part of more than 14 digits (which might not fit), returns false
// for AmountReader to read.
bool ReadPlain(std::string_view text, const NumberConventions& conv, std::int64_t& count) {
    constexpr int kMaxWholeDigits = 14;  // 10^14 * kScale < 2^63
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t units = 0;
    int whole = 0;
    for (; p != end && IsDigit(*p); ++p, ++whole)
        units = units * 10 + static_cast<unsigned>(*p - '0');
    const int leading = whole;
    while (p != end && *p == conv.grouping) {
        // Exactly three digits after each separator, with no digit after them.
        if (leading == 0 || leading > 3 || end - p < 4 || !IsDigit(p[1]) || !IsDigit(p[2]) ||
            !IsDigit(p[3]) || (end - p > 4 && IsDigit(p[4])))
            return false;
        units = units * 1000 +
                static_cast<unsigned>((p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0'));
        whole += 3;
        p += 4;
    }
    if (whole > kMaxWholeDigits) return false;
    unsigned fraction = 0;
    bool roundUp = false;
    int decimals = 0;
    if (p != end && *p == conv.decimal) {
        static constexpr unsigned kPlace[] = {1000, 100, 10, 1};
        for (++p; p != end && IsDigit(*p); ++p, ++decimals) {
            if (decimals < 4)
                fraction += static_cast<unsigned>(*p - '0') * kPlace[decimals];
            else if (decimals == 4)
                roundUp = *p >= '5';  // the fifth decimal alone rounds
        }
    }
    if (p != end || (leading == 0 && decimals == 0)) return false;
    const std::uint64_t magnitude = units * kScale + fraction + (roundUp ? 1 : 0);
    count = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    return true;
}

std::string_view LocaleNameFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MONETARY", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

NumberConventions ConventionsForLocaleName(std::string_view name) {
    // "lang_TERRITORY.codeset@modifier": only language and territory matter.
    name = name.substr(0, name.find_first_of(".@"));
    for (const LocaleEntry& entry : kLocales)
        if (entry.name == name) return entry.conventions;
    std::string_view language = name.substr(0, name.find('_'));
    for (const LocaleEntry& entry : kLocales)
        if (entry.name == language) return entry.conventions;
    return kSpanishConventions;
}

bool ConventionsForLcid(LCID lcid, NumberConventions& out) {
    for (const LcidEntry& entry : kLcids) {
        if (entry.lcid == lcid) {
            out = entry.conventions;
            return true;
        }
    }
    return false;
}

bool ConventionsForSeparators(std::u16string_view decimal, std::u16string_view grouping,
                              NumberConventions& out) {
    // One character of the code page, none that the reader gives a meaning
    // of its own (a digit, a sign, a parenthesis, the euro sign).
    const auto separator = [](std::u16string_view text, bool blankAllowed, char& c) {
        if (text.size() != 1) return false;
        const char32_t u = text[0];
        if (u == U' ' || u == U'\u00A0' || u == U'\u202F' || u == U'\u2009') {
            c = ' ';
            return blankAllowed;
        }
        if (u < 0x20 || u == 0x7F || (u >= U'0' && u <= U'9') || u == U'\u20AC') return false;
        if (u == U'+' || u == U'-' || u == U'(' || u == U')' || u == U'\t') return false;
        return UnicodeACp1252(u, c);
    };
    NumberConventions read;
    if (!separator(decimal, false, read.decimal) || !separator(grouping, true, read.grouping) ||
        read.decimal == read.grouping)
        return false;
    out = read;
    return true;
}

NumberConventions UserConventions() {
    static const NumberConventions user = [] {
        const std::string_view name = LocaleNameFromEnvironment();
        std::u16string decimal, grouping;
        NumberConventions regional;
        if (name.empty() && UserRegionalSeparators(decimal, grouping) &&
            ConventionsForSeparators(decimal, grouping, regional))
            return regional;
        return ConventionsForLocaleName(name);
    }();
    return user;
}

HRESULT ParseAmount(std::string_view text, const NumberConventions& conventions,
                    std::int64_t& count) {
    if (ReadPlain(text, conventions, count)) return S_OK;
    return AmountReader(text, conventions).Read(count);
}

HRESULT ParseAmountForLocale(std::string_view text, std::uint32_t flags, LCID lcid,
                             std::int64_t& count) {
    if ((flags & ~LOCALE_NOUSEROVERRIDE) != 0) return E_INVALIDARG;
    NumberConventions conventions;
    if (lcid == LOCALE_USER_DEFAULT || lcid == LOCALE_SYSTEM_DEFAULT)
        conventions = UserConventions();
    else if (!ConventionsForLcid(lcid, conventions))
        return E_INVALIDARG;
    return ParseAmount(text, conventions, count);
}
