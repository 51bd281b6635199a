#include <limits>

#include "CurrencyParser.h"
#include <moneda/COleCurrency.h>

namespace {

constexpr std::int64_t kFailureMarker = std::numeric_limits<std::int64_t>::min();

COleCurrency Failed(std::int64_t count) {
    return COleCurrency::FromCount(count, COleCurrency::invalid);
}

}  // namespace

void COleCurrency::SetCurrency(std::int32_t units, std::int32_t fractionalUnits) {
    // Both parts are 32-bit, so units * 10000 + fractionalUnits always fits 64 bits.
    m_cur = static_cast<std::int64_t>(units) * kScale + fractionalUnits;
    m_status = valid;
}

COleCurrency COleCurrency::operator*(std::int32_t n) const {
    if (m_status != valid) return *this;
    if (m_cur == 0 || n == 0) return COleCurrency();
    std::int64_t product;
    if (__builtin_mul_overflow(m_cur, static_cast<std::int64_t>(n), &product))
        return Failed(kFailureMarker);
    return FromCount(product);
}

COleCurrency COleCurrency::operator/(std::int32_t n) const {
    if (m_status != valid) return *this;
    // -2^63 / -1 has no 64-bit quotient; it is reported like a division by zero.
    if (n == 0 || (n == -1 && m_cur == kFailureMarker)) return Failed(kFailureMarker);
    return FromCount(m_cur / n);
}

COleCurrency COleCurrency::operator-(const COleCurrency& other) const {
    if (m_status == null || other.m_status == null) return FromCount(0, null);
    if (m_status == invalid || other.m_status == invalid) return Failed(0);
    std::int64_t difference;
    if (__builtin_sub_overflow(m_cur, other.m_cur, &difference)) return Failed(difference);
    return FromCount(difference);
}

bool COleCurrency::ParseCurrency(const CString& text, std::uint32_t flags, std::uint32_t lcid) {
    std::int64_t count = 0;
    HRESULT result = ParseAmountForLocale(text.View(), flags, lcid, count);
    if (result == DISP_E_TYPEMISMATCH || result == DISP_E_OVERFLOW) {
        m_cur = 0;
        m_status = invalid;
        return false;
    }
    if (result != S_OK) throw COleException(result);
    m_cur = count;
    m_status = valid;
    return true;
}
