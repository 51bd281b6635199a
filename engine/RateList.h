// A rate list of the calculator: the combo box of a dialog template, worked
// from the keyboard as the window's combo boxes work.
//
// The items are the template's, in the platform's order for a sorted list
// (CBS_SORT, ListOrder.h) or as listed. Nothing is selected at start, so the
// text is empty.
//
//   - Step(+1 / -1), Down and Up (PageDown and PageUp alike): the item after
//     or before the selected one, stopping at the ends; from no item, Down
//     picks the first and Up does nothing.
//   - First() and Last(), Home and End in a list without an edit field.
//   - Type(c): in a list without an edit field (CBS_DROPDOWNLIST), picks the
//     first item that starts with what was typed since the last pick or step
//     ("1" then "6" picks "16"); a character that continues no item starts
//     the search afresh. In a list with an edit field (CBS_DROPDOWN) the text
//     is edited as an EditLine: the cursor keys move in it, and typing and
//     Erase() (Backspace) edit it at the cursor.
//   - Editing leaves the selected item as it was, so Up and Down step from
//     it, not from the typed text; only when the field loses the focus
//     (Leave) does a typed text that is an item select that item.
//   - Enter(): the field gains the focus, and its whole text is selected.
//
// Step, First, Last, Type and Erase return whether the text changed, which
// is when the breakdown is computed again.
#pragma once

#include <vector>

#include "EditLine.h"
#include "Resources.h"
#include <moneda/CString.h>

class RateList {
public:
    // The longest text typed into a list with an edit field, as for the total.
    static constexpr int kMaxTyped = 32767;

    explicit RateList(const ControlTemplate& combo);

    const CString& Text() const { return m_edit.Text(); }
    bool Editable() const { return m_editable; }
    const std::vector<CString>& Items() const { return m_items; }
    // The edit field of a list that has one; nullptr for a plain list.
    const EditLine* Edit() const { return m_editable ? &m_edit : nullptr; }
    EditLine* Edit() { return m_editable ? &m_edit : nullptr; }

    bool Step(int delta);
    bool First() { return Select(0); }
    bool Last() { return Select(static_cast<int>(m_items.size()) - 1); }
    bool Type(char c);
    bool Erase();
    void Enter();
    void Leave();
    // Takes a text that a face's own edit field holds, and selects the item
    // that has it; false when unchanged.
    bool SetText(const CString& text);

private:
    bool Select(int index);
    int Find(const CString& text) const;

    std::vector<CString> m_items;
    bool m_editable = false;
    EditLine m_edit{kMaxTyped};
    int m_selection = -1;
    CString m_typed;  // what a plain list's search has typed since the last pick
};
