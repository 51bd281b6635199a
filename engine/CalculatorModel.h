// The calculator's state and rules, free of any toolkit: the total's text,
// the three rate lists, which field has the focus, whether its text is
// selected, and the four results. Every face (the window, the terminal form,
// the web page) draws this state and turns its own events into the model's;
// a behaviour that differs between faces is a bug in one face.
//
// Keys, as every face delivers them:
//   - Tab and BackTab move the focus through total, IVA, RE and IRPF, and
//     select the text of the field entered, so that typing replaces it (as a
//     dialog does) and Backspace clears it.
//   - In the total, a typed character goes at the end, or replaces the
//     selected text (at most kMaxTotal characters, as many as the window's
//     field takes); Backspace erases the last one.
//   - In a rate, Up/Down (and Left/Right, PageUp/PageDown) step through the
//     items, Home and End pick the first and last; typing and Backspace work
//     as RateList says.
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
#include "RateList.h"
#include "Resources.h"
#include <moneda/CString.h>

class CalculatorModel {
public:
    enum Field { kTotal, kIva, kRe, kIrpf, kFieldCount };
    enum class Key { Tab, BackTab, Up, Down, Left, Right, PageUp, PageDown, Home, End, Backspace };

    static constexpr int kMaxTotal = 32767;

    // The calculator's dialog template (IDD_MAIN), whose combo boxes give the
    // rate lists their items and styles.
    explicit CalculatorModel(const DialogTemplate& main);

    Field Focus() const { return m_focus; }
    const CString& Text(Field field) const;
    // Whether the field's whole text is selected, so that typing replaces it.
    bool Selected(Field field) const;
    // Whether typing edits the field's text (the total, or a rate list with
    // an edit field), so a cursor belongs at its end.
    bool Editable(Field field) const;
    // nullptr for the total.
    const RateList* List(Field field) const;
    const std::optional<Breakdown>& Results() const { return m_results; }

    // The control of the template that shows a field.
    static int ControlId(Field field);
    // The help, one line a text, code page 1252.
    static std::vector<CString> HelpLines();

    // Each returns whether a field's text changed (and the results with it).
    bool Press(Key key);
    bool Type(char byte);
    bool SetText(Field field, const CString& text);
    void SetFocus(Field field);

private:
    RateList* MutableList(Field field);
    void Recompute();

    CString m_total;
    bool m_totalSelected = false;
    std::array<RateList, 3> m_lists;
    Field m_focus = kTotal;
    std::optional<Breakdown> m_results;
};
