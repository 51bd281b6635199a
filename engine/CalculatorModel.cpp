#include "CalculatorModel.h"

#include <cstdlib>

#include "Texts.h"
#include "resource.h"

namespace {

const ControlTemplate& ControlOrDie(const DialogTemplate& dialog, int id) {
    // The template is linked into the program: a missing control is a broken
    // build, found by the first start of any test.
    for (const ControlTemplate& c : dialog.controls)
        if (c.id == id) return c;
    std::abort();
}

}  // namespace

CalculatorModel::CalculatorModel(const DialogTemplate& main)
    : m_lists{RateList(ControlOrDie(main, IDC_IVA)), RateList(ControlOrDie(main, IDC_RE)),
              RateList(ControlOrDie(main, IDC_IRPF))} {}

int CalculatorModel::ControlId(Field field) {
    switch (field) {
        case kIva:
            return IDC_IVA;
        case kRe:
            return IDC_RE;
        case kIrpf:
            return IDC_IRPF;
        default:
            return IDC_TOTAL;
    }
}

std::vector<CString> CalculatorModel::HelpLines() {
    return {std::begin(kHelpLines), std::end(kHelpLines)};
}

const RateList* CalculatorModel::List(Field field) const {
    return field == kTotal || field >= kFieldCount ? nullptr : &m_lists[field - kIva];
}

RateList* CalculatorModel::MutableList(Field field) {
    return const_cast<RateList*>(static_cast<const CalculatorModel*>(this)->List(field));
}

const CString& CalculatorModel::Text(Field field) const {
    const RateList* list = List(field);
    return list ? list->Text() : m_total;
}

bool CalculatorModel::Selected(Field field) const {
    const RateList* list = List(field);
    return list ? list->Editable() && list->Replacing() && !list->Text().IsEmpty()
                : m_totalSelected && !m_total.IsEmpty();
}

bool CalculatorModel::Editable(Field field) const {
    const RateList* list = List(field);
    return list == nullptr || list->Editable();
}

void CalculatorModel::SetFocus(Field field) {
    if (field < kTotal || field >= kFieldCount) return;
    if (RateList* list = MutableList(m_focus)) list->ForgetTyping();
    m_focus = field;
    if (RateList* list = MutableList(m_focus))
        list->ForgetTyping();
    else
        m_totalSelected = true;
}

bool CalculatorModel::Press(Key key) {
    RateList* list = MutableList(m_focus);
    bool changed = false;
    switch (key) {
        case Key::Tab:
        case Key::BackTab:
            SetFocus(static_cast<Field>((m_focus + (key == Key::Tab ? 1 : kFieldCount - 1)) %
                                        kFieldCount));
            return false;
        case Key::Backspace:
            if (list) {
                changed = list->Erase();
            } else if (!m_total.IsEmpty()) {
                m_total = m_totalSelected ? CString() : m_total.Left(m_total.GetLength() - 1);
                changed = true;
            }
            m_totalSelected = false;
            break;
        case Key::Down:
        case Key::Right:
        case Key::PageDown:
            changed = list && list->Step(+1);
            break;
        case Key::Up:
        case Key::Left:
        case Key::PageUp:
            changed = list && list->Step(-1);
            break;
        case Key::Home:
            changed = list && list->First();
            break;
        case Key::End:
            changed = list && list->Last();
            break;
    }
    if (changed) Recompute();
    return changed;
}

bool CalculatorModel::Type(char byte) {
    if (RateList* list = MutableList(m_focus)) {
        if (!list->Type(byte)) return false;
    } else {
        if (m_totalSelected) m_total = CString();
        m_totalSelected = false;
        if (m_total.GetLength() >= kMaxTotal) return false;
        m_total += byte;
    }
    Recompute();
    return true;
}

bool CalculatorModel::SetText(Field field, const CString& text) {
    bool changed = false;
    if (RateList* list = MutableList(field)) {
        changed = list->SetText(text);
    } else if (field == kTotal && !(m_total == text)) {
        m_total = text;
        m_totalSelected = false;
        changed = true;
    }
    Recompute();
    return changed;
}

void CalculatorModel::Recompute() {
    m_results = ComputeBreakdown(m_total, m_lists[0].Text(), m_lists[1].Text(), m_lists[2].Text());
}
