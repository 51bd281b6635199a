// The amount reader behind COleCurrency::ParseCurrency: reads what a user types
// into an amount field, under the separators of a locale.
//
// Accepted syntax (case of "EUR" ignored; <b> is any run of blanks: space, tab,
// and the no-break space 0xA0):
//
//   text     = <b>? amount <b>?
//   amount   = "(" <b>? unsigned <b>? ")"          a negative in parentheses
//            | sign? <b>? unsigned
//   unsigned = currency? <b>? number | number <b>? currency?
//   currency = the euro sign (byte 0x80 in code page 1252) | "EUR"
//   sign     = "+" | "-"
//   number   = whole [decimal digits*] | decimal digits+
//   whole    = digits | 1-3 digits followed by groups of (grouping, exactly 3 digits)
//
// A sign may also stand after a leading currency ("EUR -5"). The whole part is
// grouped consistently or not at all: "1.234" and "1234" read 1234 under
// Spanish separators, "1.2" and "12.34" are not numbers, because a misplaced
// separator is more likely a slip than a choice, and guessing would show a
// false amount. Digits beyond the fourth decimal round to the nearest
// ten-thousandth, ties away from zero (0,00005 reads 0,0001, -0,00005 reads
// -0,0001). Any length of digits and leading zeros is read exactly.
//
// Results: S_OK with the count of ten-thousandths; DISP_E_TYPEMISMATCH for a
// text that does not match the syntax; DISP_E_OVERFLOW for a number whose
// rounded value lies outside the signed 64-bit count.
#pragma once

#include <cstdint>
#include <string_view>

#include <moneda/COleCurrency.h>
#include <moneda/export.h>

// Locale ids and result codes as the platform names them. Internal to the
// library: they never reach a user's global namespace through its headers.
using LCID = std::uint32_t;
using HRESULT = std::int32_t;

inline constexpr LCID LOCALE_USER_DEFAULT = COleCurrency::kUserLocale;
inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
inline constexpr LCID LANG_USER_DEFAULT = LOCALE_USER_DEFAULT;
inline constexpr std::uint32_t LOCALE_NOUSEROVERRIDE = 0x80000000u;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000Au);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

// The separators of a locale, as plain data. A grouping of ' ' also accepts
// the no-break space, which is how such locales print it.
struct NumberConventions {
    char decimal = ',';
    char grouping = '.';
};

inline constexpr NumberConventions kSpanishConventions{',', '.'};

// The separators used in the locale named as POSIX names locales
// ("es_ES.UTF-8", "en_US", "de_CH@euro"). C, POSIX, an empty name and
// languages we do not know give Spanish separators: the product is for
// Spanish users.
MONEDA_API NumberConventions ConventionsForLocaleName(std::string_view name);

// The separators of a Windows locale id; false for an id we do not know.
MONEDA_API bool ConventionsForLcid(LCID lcid, NumberConventions& out);

// The separators a system's regional settings give as texts (UTF-16, as
// Windows gives them), when they can stand as conventions: each one character
// that code page 1252 holds, neither a digit nor a control character, the two
// different, the decimal one no blank. A blank grouping (the space, the
// no-break space, the narrow and the thin no-break space) becomes ' '.
// False, with `out` unchanged, for any other.
MONEDA_API bool ConventionsForSeparators(std::u16string_view decimal, std::u16string_view grouping,
                                         NumberConventions& out);

// The user's separators, resolved once: from LC_ALL, then LC_MONETARY, then
// LANG, the first that is set and not empty; with none set, from the system's
// regional settings where it has them (Windows: the user default locale's
// decimal and thousands separators); otherwise Spanish ones.
MONEDA_API NumberConventions UserConventions();

// Reads `text` under `conventions`: S_OK with `count` set, or one of the two
// failures above with `count` unchanged.
MONEDA_API HRESULT ParseAmount(std::string_view text, const NumberConventions& conventions,
                               std::int64_t& count);

// ParseAmount under a locale id: LOCALE_USER_DEFAULT and LOCALE_SYSTEM_DEFAULT
// take the user's separators. An unknown id or flag gives E_INVALIDARG.
MONEDA_API HRESULT ParseAmountForLocale(std::string_view text, std::uint32_t flags, LCID lcid,
                                        std::int64_t& count);
