/*
 * Builds the model from the linked resource table and sends each key, typed byte or pushed text to
 * one field: a rate list for kIva, kRe or kIrpf, the total otherwise. List is the single place
 * that maps a field to its list (nullptr for the total), and the mutable accessors are derived
 * from it. Any call that can change a text ends in Recompute, which rebuilds the results from all
 * four current texts.
 */
#include "CalculatorModel.h"

#include <cstdlib>

#include "Texts.h"
#include "resource.h"

namespace {

// The resources are linked into the program: a missing template, control or
// string is a broken build, found by the first start of any test.
const DialogTemplate& DialogOrDie(const ResourceTable& resources, UINT id) {
    // A linear search in which the first template with the id wins; falling off the end aborts
    // rather than returning a reference to nothing.
    for (const DialogTemplate& d : resources.dialogs)
        if (d.id == id) return d;
    std::abort();
}

const ControlTemplate& ControlOrDie(const DialogTemplate& dialog, int id) {
    for (const ControlTemplate& c : dialog.controls)
        if (c.id == id) return c;
    std::abort();
}

const char* StringOrDie(const ResourceTable& resources, UINT id) {
    for (const auto& [stringId, text] : resources.strings)
        if (stringId == id) return text;
    std::abort();
}

}  // namespace

// m_lists reads m_dialog, which works only because m_dialog is declared, and so bound, before
// m_lists.
CalculatorModel::CalculatorModel(const ResourceTable& resources)
    : m_dialog(DialogOrDie(resources, IDD_MAIN)),
      m_aboutBox(DialogOrDie(resources, IDD_ABOUTBOX)),
      m_aboutCommand(StringOrDie(resources, IDS_ABOUTBOX)),
      m_lists{RateList(ControlOrDie(m_dialog, IDC_IVA)), RateList(ControlOrDie(m_dialog, IDC_RE)),
              RateList(ControlOrDie(m_dialog, IDC_IRPF))} {}

int CalculatorModel::ControlId(Field field) {
    switch (field) {
        case kIva:
            return IDC_IVA;
        case kRe:
            return IDC_RE;
        case kIrpf:
            return IDC_IRPF;
        // kTotal and any other value, kFieldCount included, name the total's control.
        default:
            return IDC_TOTAL;
    }
}

std::vector<CString> CalculatorModel::HelpLines() {
    return {std::begin(kHelpLines), std::end(kHelpLines)};
}

CString CalculatorModel::HelpText() {
    CString text;
    for (const char* line : kHelpLines) {
        // The separator is added only after text already gathered, so the result neither starts
        // nor ends with "\r\n".
        if (!text.IsEmpty()) text += "\r\n";
        text += line;
    }
    return text;
}

const RateList* CalculatorModel::List(Field field) const {
    // field - kIva maps kIva, kRe and kIrpf to 0, 1 and 2, the order in which the constructor
    // builds m_lists and Recompute passes them.
    return field == kTotal || field >= kFieldCount ? nullptr : &m_lists[field - kIva];
}

RateList* CalculatorModel::MutableList(Field field) {
    // Casting away const is sound here because this object is not const.
    return const_cast<RateList*>(static_cast<const CalculatorModel*>(this)->List(field));
}

EditLine* CalculatorModel::MutableEdit(Field field) {
    RateList* list = MutableList(field);
    // A nullptr here means the focus is on a plain list; the total always yields &m_total.
    return list ? list->Edit() : &m_total;
}

const CString& CalculatorModel::Text(Field field) const {
    const RateList* list = List(field);
    return list ? list->Text() : m_total.Text();
}

bool CalculatorModel::Selected(Field field) const {
    const RateList* list = List(field);
    const EditLine* edit = list ? list->Edit() : &m_total;
    // A plain list has no EditLine, so it never reports a selection.
    return edit && edit->Selected();
}

bool CalculatorModel::Editable(Field field) const {
    const RateList* list = List(field);
    return list == nullptr || list->Editable();
}

int CalculatorModel::Cursor(Field field) const {
    const RateList* list = List(field);
    const EditLine* edit = list ? list->Edit() : &m_total;
    return edit ? edit->Cursor() : 0;
}

void CalculatorModel::SetFocus(Field field) {
    if (field < kTotal || field >= kFieldCount) return;
    // Leave runs before the focus moves, so an editable list's typed text that names an item
    // selects that item on the way out.
    if (RateList* list = MutableList(m_focus)) list->Leave();
    m_focus = field;
    if (RateList* list = MutableList(m_focus))
        list->Enter();
    else
        m_total.SelectAll();
}

bool CalculatorModel::PressInPlainList(RateList& list, Key key) {
    switch (key) {
        case Key::Home:
            return list.First();
        case Key::End:
            return list.Last();
        default:  // Left, Right and Backspace do nothing in a plain list
            return false;
    }
}

bool CalculatorModel::Press(Key key) {
    RateList* list = MutableList(m_focus);
    EditLine* edit = MutableEdit(m_focus);
    bool changed = false;
    switch (key) {
        case Key::Tab:
        case Key::BackTab:
            // Adding kFieldCount - 1 modulo kFieldCount steps back one field: BackTab from kTotal
            // (0) gives (0 + 3) % 4 = 3, kIrpf. Moving the focus changes no text, so nothing is
            // recomputed.
            SetFocus(static_cast<Field>((m_focus + (key == Key::Tab ? 1 : kFieldCount - 1)) %
                                        kFieldCount));
            return false;
        case Key::Down:
        case Key::PageDown:
            // With the focus on the total, list is nullptr, so Down and PageDown change nothing.
            changed = list && list->Step(+1);
            break;
        case Key::Up:
        case Key::PageUp:
            changed = list && list->Step(-1);
            break;
        default:
            // edit is nullptr only for a plain list, so list cannot be nullptr here.
            if (edit == nullptr) {
                changed = PressInPlainList(*list, key);
            } else if (key == Key::Backspace) {
                changed = edit->Erase();
            } else if (key == Key::Home) {
                edit->Home();
            } else if (key == Key::End) {
                edit->End();
            } else if (key == Key::Left) {
                edit->Left();
            } else if (key == Key::Right) {
                edit->Right();
            }
            break;
    }
    if (changed) Recompute();
    return changed;
}

bool CalculatorModel::Type(char byte) {
    RateList* list = MutableList(m_focus);
    const bool changed = list ? list->Type(byte) : m_total.Type(byte);
    if (changed) Recompute();
    return changed;
}

bool CalculatorModel::SetText(Field field, const CString& text) {
    bool changed = false;
    if (RateList* list = MutableList(field))
        changed = list->SetText(text);
    else if (field == kTotal)
        changed = m_total.SetText(text);
    // This recomputes even when the text is unchanged or the field names no text, so a
    // notification always yields results.
    Recompute();
    return changed;
}

void CalculatorModel::Recompute() {
    m_results =
        ComputeBreakdown(m_total.Text(), m_lists[0].Text(), m_lists[1].Text(), m_lists[2].Text());
}
