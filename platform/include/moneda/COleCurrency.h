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

#include <moneda/CString.h>

// Raised by ParseCurrency for every failure other than "not a number" and
// "out of range" (an unknown locale id or flag).
class MONEDA_API COleException : public std::runtime_error {
public:
    // An exception carrying the parser's result code.
    explicit COleException(std::int32_t code) : std::runtime_error("OLE error"), m_sc(code) {}
    std::int32_t m_sc;  // the parser's result code
};

class MONEDA_API COleCurrency {
public:
    // valid: an amount; invalid: a failed computation; null: no amount.
    enum CurrencyStatus { valid = 0, invalid = 1, null = 2 };

    // Ten-thousandths in one unit.
    static constexpr std::int64_t kScale = 10000;
    // The locale id that stands for the user's own conventions.
    static constexpr std::uint32_t kUserLocale = 0x0400;

    // Zero, valid.
    COleCurrency() = default;
    // units * 10000 + fractionalUnits, valid; (-1, -10000) is -2 units.
    COleCurrency(std::int32_t units, std::int32_t fractionalUnits) {
        SetCurrency(units, fractionalUnits);
    }

    // The amount from a raw count of ten-thousandths.
    static COleCurrency FromCount(std::int64_t count, CurrencyStatus status = valid) {
        COleCurrency c;
        c.m_cur = count;
        c.m_status = status;
        return c;
    }

    // Sets units * 10000 + fractionalUnits, valid.
    void SetCurrency(std::int32_t units, std::int32_t fractionalUnits);
    // The status.
    CurrencyStatus GetStatus() const { return m_status; }
    // Sets the status; the amount is kept.
    void SetStatus(CurrencyStatus status) { m_status = status; }

    // The product, as the table above states.
    COleCurrency operator*(std::int32_t n) const;
    // The quotient truncated toward zero, as the table above states.
    COleCurrency operator/(std::int32_t n) const;
    // The difference, as the table above states.
    COleCurrency operator-(const COleCurrency& other) const;

    // Reads an amount typed under the conventions of the Windows locale id
    // `lcid` (kUserLocale: the user's locale).
    // Returns false with status invalid when the text is not a number or is out
    // of range; throws COleException for an unknown locale id or flag.
    bool ParseCurrency(const CString& text, std::uint32_t flags = 0,
                       std::uint32_t lcid = kUserLocale);

    // The count of ten-thousandths.
    std::int64_t m_cur = 0;
    // Whether m_cur holds an amount.
    CurrencyStatus m_status = valid;
};
