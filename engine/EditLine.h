// A line of text edited from the keyboard as the window's edit fields edit
// it: a cursor between characters, and the whole text selected when the field
// is entered with Tab, so that typing replaces it.
//
//   - Type(c) replaces the selected text, or else puts c at the cursor, when
//     the text is shorter than its limit (a selected text is replaced even at
//     the limit).
//   - Erase() (Backspace) clears the selected text, or else the character
//     before the cursor.
//   - Home and End put the cursor at the start and the end; Left and Right
//     move it by one character, stopping at the ends. Each drops the
//     selection, and Left and Right move from where the cursor stands (at
//     the end of a selected text), not to the selection's edge.
//   - SetText takes a new text with the cursor at its end and nothing
//     selected; the same text again changes nothing, cursor and selection
//     included.
// Type, Erase and SetText return whether the text changed.
#pragma once

#include <moneda/CString.h>

class EditLine {
public:
    explicit EditLine(int maxLength) : m_maxLength(maxLength) {}

    const CString& Text() const { return m_text; }
    // 0 before the first character, Text().GetLength() after the last.
    int Cursor() const { return m_cursor; }
    // Whether the whole (non-empty) text is selected.
    bool Selected() const { return m_selected && !m_text.IsEmpty(); }

    // The field is entered with Tab: its whole text is selected.
    void SelectAll();
    bool Type(char c);
    bool Erase();
    void Home() { MoveTo(0); }
    void End() { MoveTo(m_text.GetLength()); }
    void Left() { MoveTo(m_cursor - 1); }
    void Right() { MoveTo(m_cursor + 1); }
    bool SetText(const CString& text);

private:
    void MoveTo(int cursor);

    int m_maxLength;
    CString m_text;
    int m_cursor = 0;
    bool m_selected = false;
};
