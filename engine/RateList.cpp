#include "RateList.h"

#include <algorithm>

#include "ListOrder.h"

RateList::RateList(const ControlTemplate& combo)
    : m_editable((combo.style & 0x03) == CBS_DROPDOWN) {
    for (const char* item : combo.items) {
        const CString text(item);
        auto at = m_items.end();
        if (combo.style & CBS_SORT)
            at = std::find_if(m_items.begin(), m_items.end(), [&](const CString& other) {
                return CompareListItems(other, text) > 0;
            });
        m_items.insert(at, text);
    }
}

bool RateList::Select(int index) {
    m_typed = CString();
    m_replace = true;
    if (index < 0 || index >= static_cast<int>(m_items.size())) return false;
    const bool changed = !(m_text == m_items[index]);
    m_selection = index;
    m_text = m_items[index];
    return changed;
}

bool RateList::Step(int delta) {
    if (m_selection < 0) return Select(0);
    const int last = static_cast<int>(m_items.size()) - 1;
    return Select(std::clamp(m_selection + delta, 0, last));
}

bool RateList::Type(char c) {
    if (m_editable) {
        if (m_replace) m_text = CString();
        m_replace = false;
        if (m_text.GetLength() >= kMaxTyped) return false;
        m_text += c;
        const auto match = std::find(m_items.begin(), m_items.end(), m_text);
        m_selection = match == m_items.end() ? -1 : static_cast<int>(match - m_items.begin());
        return true;
    }
    for (const CString& prefix : {m_typed + c, CString(c)}) {
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (!ListItemStartsWith(m_items[i], prefix)) continue;
            const bool changed = Select(static_cast<int>(i));
            m_typed = prefix;
            return changed;
        }
    }
    m_typed = CString();
    return false;
}

bool RateList::Erase() {
    if (!m_editable || m_text.IsEmpty()) return false;
    m_text = m_replace ? CString() : m_text.Left(m_text.GetLength() - 1);
    m_replace = false;
    const auto match = std::find(m_items.begin(), m_items.end(), m_text);
    m_selection = match == m_items.end() ? -1 : static_cast<int>(match - m_items.begin());
    return true;
}

bool RateList::SetText(const CString& text) {
    m_typed = CString();
    m_replace = true;
    if (m_text == text) return false;
    m_text = text;
    const auto match = std::find(m_items.begin(), m_items.end(), m_text);
    m_selection = match == m_items.end() ? -1 : static_cast<int>(match - m_items.begin());
    return true;
}
