// COleCurrency: a currency amount, a signed 64-bit count of ten-thousandths of
// a unit (1 unit = 10000) with a status.
//
// Arithmetic never leaves C++ undefined behaviour behind: every product,
// quotient and difference is checked, and a result that does not fit is
// reported through m_status as follows.
//   a * n   a not valid: a unchanged; a or n zero: 0 valid; out of range: invalid -2^63
//   a / n   a not valid: a unchanged; n zero, or -2^63 / -1: invalid -2^63;
//           otherwise truncated toward zero
//   a - b   either null: null 0; either invalid: invalid 0;
//           out of range: invalid holding the difference wrapped to 64 bits
#pragma once

#include <cstdint>
#include <stdexcept>

#include "CString.h"

using LCID = std::uint32_t;
using HRESULT = std::int32_t;

// Locale ids understood by ParseCurrency.
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
inline constexpr LCID LANG_USER_DEFAULT = LOCALE_USER_DEFAULT;
inline constexpr std::uint32_t LOCALE_NOUSEROVERRIDE = 0x80000000u;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000Au);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

// Raised by ParseCurrency for every failure other than "not a number" and
// "out of range" (an unknown locale id or flag).
class COleException : public std::runtime_error {
public:
    explicit COleException(HRESULT code)
        : std::runtime_error("OLE error"), m_sc(code) {}
    HRESULT m_sc;
};

class COleCurrency {
public:
    enum CurrencyStatus { valid = 0, invalid = 1, null = 2 };

    static constexpr std::int64_t kScale = 10000;

    COleCurrency() = default;
    COleCurrency(std::int32_t units, std::int32_t fractionalUnits) { SetCurrency(units, fractionalUnits); }

    // The amount from a raw count of ten-thousandths.
    static COleCurrency FromCount(std::int64_t count, CurrencyStatus status = valid) {
        COleCurrency c;
        c.m_cur = count;
        c.m_status = status;
        return c;
    }

    void SetCurrency(std::int32_t units, std::int32_t fractionalUnits);
    CurrencyStatus GetStatus() const { return m_status; }
    void SetStatus(CurrencyStatus status) { m_status = status; }

    COleCurrency operator*(std::int32_t n) const;
    COleCurrency operator/(std::int32_t n) const;
    COleCurrency operator-(const COleCurrency& other) const;

    // Reads an amount typed under the conventions of the locale `lcid`
    // (LOCALE_USER_DEFAULT: the user's locale, see CurrencyParser.h).
    // Returns false with status invalid when the text is not a number or is out
    // of range; throws COleException for an unknown locale id or flag.
    bool ParseCurrency(const CString& text, std::uint32_t flags = 0, LCID lcid = LANG_USER_DEFAULT);

    std::int64_t m_cur = 0;
    CurrencyStatus m_status = valid;
};
