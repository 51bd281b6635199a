/*
 * Implements EditLine's editing on a text, a cursor kept within 0 and the text's length, and a
 * flag that Selected() reports only while the text is non-empty.
 */
#include "EditLine.h"

#include <algorithm>

void EditLine::SelectAll() {
    m_selected = true;
    m_cursor = m_text.GetLength();
}

bool EditLine::Type(char c) {
    if (Selected()) {
        m_text = CString();
        m_cursor = 0;
    }
    m_selected = false;
    // The limit is checked after a selected text is cleared, so with a limit of 3 and "123"
    // selected, typing "4" gives "4".
    if (m_text.GetLength() >= m_maxLength) return false;
    if (m_cursor == m_text.GetLength())
        m_text += c;  // typing at the end, the common case, copies nothing
    else
        m_text = m_text.Left(m_cursor) + CString(c) + m_text.Mid(m_cursor);
    ++m_cursor;
    return true;
}

bool EditLine::Erase() {
    if (Selected()) {
        m_text = CString();
        m_cursor = 0;
        m_selected = false;
        return true;
    }
    m_selected = false;
    if (m_cursor == 0) return false;
    m_text = m_text.Left(m_cursor - 1) + m_text.Mid(m_cursor);
    --m_cursor;
    return true;
}

bool EditLine::SetText(const CString& text) {
    // Returning early leaves the cursor and selection as they were.
    if (m_text == text) return false;
    m_text = text;
    m_cursor = m_text.GetLength();
    m_selected = false;
    return true;
}

void EditLine::MoveTo(int cursor) {
    m_cursor = std::clamp(cursor, 0, m_text.GetLength());
    m_selected = false;
}
