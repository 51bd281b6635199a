// The calculator's state and rules, free of any toolkit: the total's text,
// the three rate lists, which field has the focus, where its cursor stands
// and whether its text is selected, the four results, and the texts of the
// help and the About box. Every face (the window, the terminal form, the web
// page) draws this state and turns its own events into the model's; a
// behaviour that differs between faces is a bug in one face.
//
// Keys, as every face delivers them, doing what the window's own controls do:
//   - Tab and BackTab move the focus through total, IVA, RE and IRPF, and
//     select the text of the field entered, so that typing replaces it and
//     Backspace clears it. A rate list that loses the focus selects the item
//     its typed text names (RateList).
//   - The total and a rate list with an edit field are edited as an
//     EditLine: typing and Backspace at the cursor, Home, End, Left and Right
//     move the cursor. The total takes at most kMaxTotal characters, as many
//     as the window's field.
//   - In a rate, Up and Down (PageUp and PageDown alike) step through the
//     items from the selected one, which typing does not move. In a list
//     without an edit field, Home and End pick the first and the last.
//   - In the total, Up, Down, PageUp and PageDown do nothing.
// A face whose own edit fields do the editing (the window) hands the model
// a field's text with SetText whenever the field notifies, and the results
// are computed then even when the text is the same (a list closed on its own
// item), as the window always did.
//
// The results are empty until the first change or notification, and then
// always the breakdown of the four current texts.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Breakdown.h"
#include "EditLine.h"
#include "RateList.h"
#include "Resources.h"
#include <moneda/CString.h>

class CalculatorModel {
public:
    enum Field { kTotal, kIva, kRe, kIrpf, kFieldCount };
    enum class Key { Tab, BackTab, Up, Down, Left, Right, PageUp, PageDown, Home, End, Backspace };

    static constexpr int kMaxTotal = 32767;

    // The calculator's resources (AfxGetResourceTable()): the calculator's
    // dialog template (IDD_MAIN), whose combo boxes give the rate lists their
    // items and styles, the About box's (IDD_ABOUTBOX) and the string table's
    // name of the command that opens it (IDS_ABOUTBOX).
    explicit CalculatorModel(const ResourceTable& resources);

    Field Focus() const { return m_focus; }
    const CString& Text(Field field) const;
    // Whether the field's whole text is selected, so that typing replaces it.
    bool Selected(Field field) const;
    // Whether typing edits the field's text (the total, or a rate list with
    // an edit field), so a cursor belongs in it.
    bool Editable(Field field) const;
    // Where the cursor stands in an editable field's text (0 before its first
    // character); 0 for a field that is not editable.
    int Cursor(Field field) const;
    // nullptr for the total.
    const RateList* List(Field field) const;
    const std::optional<Breakdown>& Results() const { return m_results; }

    // The control of the template that shows a field.
    static int ControlId(Field field);

    // The dialogs every face draws: the calculator and the About box, whose
    // texts are the template's.
    const DialogTemplate& Dialog() const { return m_dialog; }
    const DialogTemplate& AboutBox() const { return m_aboutBox; }
    // The command that opens the About box, as a menu names it.
    const CString& AboutCommand() const { return m_aboutCommand; }
    // The help, one line a text, code page 1252.
    static std::vector<CString> HelpLines();
    // The help as a message box shows it: its lines joined by "\r\n".
    static CString HelpText();

    // Each returns whether a field's text changed (and the results with it).
    bool Press(Key key);
    bool Type(char byte);
    bool SetText(Field field, const CString& text);
    void SetFocus(Field field);

private:
    RateList* MutableList(Field field);
    EditLine* MutableEdit(Field field);
    bool PressInPlainList(RateList& list, Key key);
    void Recompute();

    const DialogTemplate& m_dialog;
    const DialogTemplate& m_aboutBox;
    CString m_aboutCommand;
    EditLine m_total{kMaxTotal};
    std::array<RateList, 3> m_lists;
    Field m_focus = kTotal;
    std::optional<Breakdown> m_results;
};
