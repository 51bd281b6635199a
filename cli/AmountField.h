// An amount field, read as ReadAmount (Readers.h) reads it with the text
// copied once: TextoAMoneda takes a copy of its own, and only a zero, which
// is rare, is looked at again to tell a written zero from an unreadable text.
#pragma once

#include <optional>
#include <string_view>

#include "Readers.h"
#include <moneda/moneda.h>

inline std::optional<COleCurrency> ReadAmountField(std::string_view field) {
    const COleCurrency amount = TextoAMoneda(CString(field));
    if (amount.m_cur != 0) return amount;
    return ReadAmount(CString(field));
}
