// A rate list of the calculator: the combo box of a dialog template, worked
// from the keyboard.
//
// The items are the template's, in the platform's order for a sorted list
// (CBS_SORT, ListOrder.h) or as listed. Nothing is selected at start, so the text is empty.
//
//   - Step(+1 / -1), the arrow keys: the next or previous item, stopping at
//     the ends; from no item, or from a typed text that is no item, the first.
//   - Type(c): in a list without an edit field (CBS_DROPDOWNLIST), picks the
//     first item that starts with what was typed since the last pick or step
//     ("1" then "6" picks "16"); a character that continues no item starts
//     the search afresh. In a list with an edit field (CBS_DROPDOWN) it types
//     the character at the end of the text, as into an edit; the first
//     character after the field is entered or an item is picked replaces the
//     whole text, as in the window, where entering a field selects its text.
//   - Erase(): the last typed character, in a list with an edit field (the
//     whole text when it would be replaced by typing).
//
// Each returns whether the text changed, which is when the breakdown is
// computed again.
#pragma once

#include <cstddef>
#include <vector>

#include "Resources.h"
#include <moneda/CString.h>

class RateList {
public:
    // The longest text typed into a list with an edit field, as for the total.
    static constexpr int kMaxTyped = 32767;

    explicit RateList(const ControlTemplate& combo);

    const CString& Text() const { return m_text; }
    bool Editable() const { return m_editable; }
    // Whether the next typed character replaces the whole text.
    bool Replacing() const { return m_replace; }
    const std::vector<CString>& Items() const { return m_items; }

    bool Step(int delta);
    bool First() { return Select(0); }
    bool Last() { return Select(static_cast<int>(m_items.size()) - 1); }
    bool Type(char c);
    bool Erase();
    // Takes a text that a face's own edit field holds; false when unchanged.
    bool SetText(const CString& text);
    // Ends a search by typing, so that the next character starts a new one.
    void ForgetTyping() {
        m_typed = CString();
        m_replace = true;
    }

private:
    bool Select(int index);

    std::vector<CString> m_items;
    bool m_editable = false;
    CString m_text;
    int m_selection = -1;
    CString m_typed;
    bool m_replace = true;  // the next typed character replaces the whole text
};
