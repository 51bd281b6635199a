#include "RateList.h"

#include <algorithm>

namespace {

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The platform's order for sorted list items: <0, 0 or >0 as for strcmp, with
// the ASCII letters compared without case.
int CompareItems(const CString& a, const CString& b) {
    const int n = std::min(a.GetLength(), b.GetLength());
    for (int i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(FoldCase(a[i]));
        const auto cb = static_cast<unsigned char>(FoldCase(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.GetLength() - b.GetLength();
}

bool StartsWith(const CString& item, const CString& prefix) {
    if (prefix.GetLength() > item.GetLength()) return false;
    for (int i = 0; i < prefix.GetLength(); ++i)
        if (FoldCase(item[i]) != FoldCase(prefix[i])) return false;
    return true;
}

}  // namespace

RateList::RateList(const ControlTemplate& combo)
    : m_editable((combo.style & 0x03) == CBS_DROPDOWN) {
    for (const char* item : combo.items) {
        const CString text(item);
        auto at = m_items.end();
        if (combo.style & CBS_SORT)
            at = std::find_if(m_items.begin(), m_items.end(),
                              [&](const CString& other) { return CompareItems(other, text) > 0; });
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
            if (!StartsWith(m_items[i], prefix)) continue;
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
