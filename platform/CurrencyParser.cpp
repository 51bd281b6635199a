#include "CurrencyParser.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <string>

#include "aritmetica.h"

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
    LocaleEntry{"es_MX", kPointDecimal}, LocaleEntry{"es_US", kPointDecimal},
    LocaleEntry{"es_PR", kPointDecimal}, LocaleEntry{"es_DO", kPointDecimal},
    LocaleEntry{"es_GT", kPointDecimal}, LocaleEntry{"es_HN", kPointDecimal},
    LocaleEntry{"es_NI", kPointDecimal}, LocaleEntry{"es_PA", kPointDecimal},
    LocaleEntry{"es_SV", kPointDecimal}, LocaleEntry{"de_CH", kSwiss},
    LocaleEntry{"it_CH", kSwiss},        LocaleEntry{"fr_CH", kSwiss},
    LocaleEntry{"pt_BR", kSpanishConventions},
    LocaleEntry{"es", kSpanishConventions}, LocaleEntry{"ca", kSpanishConventions},
    LocaleEntry{"gl", kSpanishConventions}, LocaleEntry{"eu", kSpanishConventions},
    LocaleEntry{"de", kSpanishConventions}, LocaleEntry{"it", kSpanishConventions},
    LocaleEntry{"pt", kSpanishConventions}, LocaleEntry{"nl", kSpanishConventions},
    LocaleEntry{"da", kSpanishConventions}, LocaleEntry{"el", kSpanishConventions},
    LocaleEntry{"tr", kSpanishConventions}, LocaleEntry{"ro", kSpanishConventions},
    LocaleEntry{"en", kPointDecimal},    LocaleEntry{"ja", kPointDecimal},
    LocaleEntry{"zh", kPointDecimal},    LocaleEntry{"ko", kPointDecimal},
    LocaleEntry{"he", kPointDecimal},    LocaleEntry{"hi", kPointDecimal},
    LocaleEntry{"fr", kBlankGrouping},   LocaleEntry{"ru", kBlankGrouping},
    LocaleEntry{"uk", kBlankGrouping},   LocaleEntry{"pl", kBlankGrouping},
    LocaleEntry{"cs", kBlankGrouping},   LocaleEntry{"sk", kBlankGrouping},
    LocaleEntry{"sv", kBlankGrouping},   LocaleEntry{"fi", kBlankGrouping},
    LocaleEntry{"nb", kBlankGrouping},   LocaleEntry{"nn", kBlankGrouping},
    LocaleEntry{"no", kBlankGrouping},   LocaleEntry{"hu", kBlankGrouping},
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

// The largest magnitudes of a positive and of a negative count.
constexpr unsigned __int128 kMaxPositive = std::numeric_limits<std::int64_t>::max();
constexpr unsigned __int128 kMaxNegative = kMaxPositive + 1;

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
        return m_pos + ahead < m_text.size() ? static_cast<unsigned char>(m_text[m_pos + ahead]) : 0;
    }
    bool IsDigitAt(std::size_t ahead) const { return Peek(ahead) >= '0' && Peek(ahead) <= '9'; }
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
    void TakeDigit();
    bool TakeNumber();

    std::string_view m_text;
    NumberConventions m_conv;
    std::size_t m_pos = 0;

    // The magnitude read so far, in ten-thousandths; past kMaxNegative it only
    // records that the number is too large.
    unsigned __int128 m_magnitude = 0;
    bool m_tooLarge = false;
    int m_decimals = -1;  // digits read after the decimal separator, -1 before it
    bool m_roundUp = false;
};

bool AmountReader::TakeCurrency() {
    if (Peek() == kEuroSign) {
        ++m_pos;
        return true;
    }
    auto upper = [this](std::size_t ahead) { return moneda_detail::MayusculaAscii(static_cast<char>(Peek(ahead))); };
    if (upper(0) == 'E' && upper(1) == 'U' && upper(2) == 'R') {
        m_pos += 3;
        return true;
    }
    return false;
}

void AmountReader::TakeDigit() {
    unsigned digit = Peek() - '0';
    ++m_pos;
    if (m_decimals >= 4) {
        // Only the fifth decimal decides the rounding: half or more rounds the
        // magnitude up, which is the nearest value with ties away from zero.
        if (m_decimals == 4) m_roundUp = digit >= 5;
        ++m_decimals;
        return;
    }
    if (m_decimals >= 0) {
        static constexpr unsigned kPlace[] = {1000, 100, 10, 1};
        m_magnitude += digit * kPlace[m_decimals++];
    } else if (!m_tooLarge) {
        m_magnitude = m_magnitude * 10 + digit * COleCurrency::kScale;
        if (m_magnitude > kMaxNegative) m_tooLarge = true;
    }
}

// A group separator with exactly three digits after it.
bool AmountReader::TakeGroup() {
    if (!IsGrouping(Peek()) || !IsDigitAt(1) || !IsDigitAt(2) || !IsDigitAt(3) || IsDigitAt(4))
        return false;
    ++m_pos;
    for (int i = 0; i < 3; ++i) TakeDigit();
    return true;
}

bool AmountReader::TakeNumber() {
    std::size_t leading = 0;
    while (IsDigitAt(0)) {
        TakeDigit();
        ++leading;
    }
    if (leading > 0 && leading <= 3 && TakeGroup()) {
        while (TakeGroup()) {
        }
    }
    // A grouping character that did not make a group is a slip, not a blank.
    if (IsGrouping(Peek()) && !IsBlank(Peek())) return false;
    if (IsDigitAt(0)) return false;  // more digits after groups: "1.2345"
    if (Take(m_conv.decimal)) {
        m_decimals = 0;
        std::size_t fraction = 0;
        while (IsDigitAt(0)) {
            TakeDigit();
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

    unsigned __int128 magnitude = m_magnitude + (m_roundUp ? 1 : 0);
    if (m_tooLarge || magnitude > (negative ? kMaxNegative : kMaxPositive)) return DISP_E_OVERFLOW;
    // The magnitude fits, so the conversion to a signed count is exact
    // (-2^63 included, which C++20 defines as the two's complement value).
    const auto bits = static_cast<std::uint64_t>(magnitude);
    count = static_cast<std::int64_t>(negative ? 0 - bits : bits);
    return S_OK;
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

NumberConventions UserConventions() {
    static const NumberConventions user = ConventionsForLocaleName(LocaleNameFromEnvironment());
    return user;
}

HRESULT ParseAmount(std::string_view text, const NumberConventions& conventions, std::int64_t& count) {
    return AmountReader(text, conventions).Read(count);
}

HRESULT ParseAmountForLocale(std::string_view text, std::uint32_t flags, LCID lcid, std::int64_t& count) {
    if ((flags & ~LOCALE_NOUSEROVERRIDE) != 0) return E_INVALIDARG;
    NumberConventions conventions;
    if (lcid == LOCALE_USER_DEFAULT || lcid == LOCALE_SYSTEM_DEFAULT)
        conventions = UserConventions();
    else if (!ConventionsForLcid(lcid, conventions))
        return E_INVALIDARG;
    return ParseAmount(text, conventions, count);
}
