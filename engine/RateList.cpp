/*
 * Builds a list from a combo template and keeps the selected index (-1 for none), the shown text
 * in an EditLine and a plain list's search prefix. Every pick goes through Select, which clears
 * the prefix and writes the item into the EditLine, whose SetText reports whether the text
 * changed.
 */
#include "RateList.h"

#include <algorithm>

#include "ListOrder.h"

RateList::RateList(const ControlTemplate& combo)
    : m_editable((combo.style & 0x03) == CBS_DROPDOWN) {
    for (const char* item : combo.items) {
        const CString text(item);
        auto at = m_items.end();
        // Each item goes before the first one already placed that orders after it, so equal items
        // keep their listed order.
        if (combo.style & CBS_SORT)
            at = std::find_if(m_items.begin(), m_items.end(), [&](const CString& other) {
                return CompareListItems(other, text) > 0;
            });
        m_items.insert(at, text);
    }
}

int RateList::Find(const CString& text) const {
    const auto match = std::find(m_items.begin(), m_items.end(), text);
    return match == m_items.end() ? -1 : static_cast<int>(match - m_items.begin());
}

bool RateList::Select(int index) {
    m_typed = CString();
    // An empty list (Last passes -1) or the already selected index changes nothing.
    if (index < 0 || index >= static_cast<int>(m_items.size()) || index == m_selection)
        return false;
    m_selection = index;
    return m_edit.SetText(m_items[index]);
}

bool RateList::Step(int delta) {
    if (m_selection < 0) return delta > 0 && Select(0);
    const int last = static_cast<int>(m_items.size()) - 1;
    return Select(std::clamp(m_selection + delta, 0, last));
}

bool RateList::Type(char c) {
    if (m_editable) return m_edit.Type(c);
    // For example, after "1" picked "16", typing "6" first tries "16" and then, if no item starts
    // with it, "6" alone.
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

bool RateList::Erase() { return m_editable && m_edit.Erase(); }

void RateList::Enter() {
    m_typed = CString();
    m_edit.SelectAll();
}

void RateList::Leave() {
    m_typed = CString();
    if (!m_editable || Text().IsEmpty()) return;
    // The current selection is kept when it matches, even if Find would return an earlier
    // duplicate.
    if (m_selection >= 0 && m_items[m_selection] == Text()) return;
    if (const int match = Find(Text()); match >= 0) m_selection = match;
}

bool RateList::SetText(const CString& text) {
    m_typed = CString();
    const bool changed = m_edit.SetText(text);
    m_selection = Find(text);
    return changed;
}
