#include "CalculatorForm.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "KeyReader.h"
#include "StoredTexts.h"
#include "Texts.h"
#include "resource.h"
#include <moneda/moneda.h>

namespace {

constexpr wint_t kCtrlC = 3;
constexpr wint_t kEscape = 27;

bool IsEnter(int kind, wint_t key) {
    return (kind == OK && (key == '\r' || key == '\n')) ||
           (kind == KEY_CODE_YES && key == KEY_ENTER);
}

bool IsBackspace(int kind, wint_t key) {
    return (kind == OK && (key == 127 || key == 8)) ||
           (kind == KEY_CODE_YES && key == KEY_BACKSPACE);
}

// The lines of a message box's text, split at "\r\n" or "\n".
std::vector<CString> SplitLines(const CString& text) {
    std::vector<CString> lines;
    CString line;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '\r') continue;
        if (text[i] == '\n') {
            lines.push_back(line);
            line = CString();
        } else {
            line += text[i];
        }
    }
    lines.push_back(line);
    return lines;
}

CString Format(const char* pattern, const CString& argument) {
    CString text(pattern);
    const int at = text.Find("%s");
    return at < 0 ? text : text.Left(at) + argument + text.Mid(at + 2);
}

}  // namespace

CalculatorForm::CalculatorForm(const TerminalEncoding& encoding, const Palette& palette,
                               std::string appName)
    : m_palette(palette),
      m_painter(encoding, palette),
      m_appName(std::move(appName)),
      m_model(AfxGetResourceTable()),
      m_main(m_model.Dialog()),
      m_about(m_model.AboutBox()),
      m_mainLayout(LayOutInCells(m_main)),
      m_aboutLayout(LayOutInCells(m_about)),
      m_caption(DecodificarTexto(kCaptionScrambled)) {
    m_mainPad = newpad(m_mainLayout.rows + 2, m_mainLayout.cols + 2);
    m_aboutPad = newpad(m_aboutLayout.rows + 2, m_aboutLayout.cols + 2);
    // Standard error would write across the screen.
    m_previousPresenter = SetMessageBoxPresenter([this](const CString& text, unsigned, unsigned) {
        m_message = SplitLines(text);
        m_view = View::Message;
        return IDOK;
    });
}

CalculatorForm::~CalculatorForm() {
    SetMessageBoxPresenter(m_previousPresenter);
    if (m_mainPad) delwin(m_mainPad);
    if (m_aboutPad) delwin(m_aboutPad);
}

void CalculatorForm::Run() {
    KeyReader keys;
    Draw();
    for (KeyEvent key{}; keys.Next(key);) {
        if (!HandleKey(key.kind, key.key)) return;
        Draw();
    }
}

bool CalculatorForm::HandleKey(int kind, wint_t key) {
    if (kind == OK && key == kCtrlC) return false;
    if (kind == KEY_CODE_YES && key == KEY_RESIZE) return true;
    switch (m_view) {
        case View::Calculator:
            return HandleCalculatorKey(kind, key);
        case View::Help:
        case View::Message:
            if (IsEnter(kind, key) || (kind == OK && (key == kEscape || key == ' ')))
                m_view = View::Calculator;
            return true;
        case View::About:
            return HandleAboutKey(kind, key);
    }
    return true;
}

bool CalculatorForm::HandleCalculatorKey(int kind, wint_t key) {
    if (IsEnter(kind, key) || (kind == OK && key == kEscape)) return false;
    if ((kind == OK && key == '?') || (kind == KEY_CODE_YES && key == KEY_F(1))) {
        m_view = View::Help;
        return true;
    }
    if (kind == KEY_CODE_YES && key == KEY_F(2)) {
        m_view = View::About;
        m_aboutScroll = 0;
        return true;
    }
    using Key = CalculatorModel::Key;
    if (kind == OK && key == '\t') {
        m_model.Press(Key::Tab);
    } else if (kind == KEY_CODE_YES && key == KEY_BTAB) {
        m_model.Press(Key::BackTab);
    } else if (IsBackspace(kind, key)) {
        m_model.Press(Key::Backspace);
    } else if (kind == KEY_CODE_YES) {
        static constexpr std::pair<int, Key> kKeys[] = {
            {KEY_DOWN, Key::Down}, {KEY_UP, Key::Up},          {KEY_RIGHT, Key::Right},
            {KEY_LEFT, Key::Left}, {KEY_NPAGE, Key::PageDown}, {KEY_PPAGE, Key::PageUp},
            {KEY_HOME, Key::Home}, {KEY_END, Key::End}};
        for (const auto& [code, modelKey] : kKeys)
            if (static_cast<int>(key) == code) m_model.Press(modelKey);
    } else if (char byte = 0; TerminalEncoding::Decode(static_cast<char32_t>(key), byte)) {
        m_model.Type(byte);
    }
    return true;
}

bool CalculatorForm::HandleAboutKey(int kind, wint_t key) {
    if (IsEnter(kind, key) || (kind == OK && (key == kEscape || key == ' '))) {
        m_view = View::Calculator;
    } else if (kind == KEY_CODE_YES) {
        const int page = std::max(1, LINES - 2);
        if (key == KEY_DOWN)
            ++m_aboutScroll;
        else if (key == KEY_UP)
            --m_aboutScroll;
        else if (key == KEY_NPAGE)
            m_aboutScroll += page;
        else if (key == KEY_PPAGE)
            m_aboutScroll -= page;
        else if (key == KEY_HOME)
            m_aboutScroll = 0;
        else if (key == KEY_END)
            m_aboutScroll = m_aboutLayout.rows + 2;
    }
    return true;
}

std::optional<ControlFace> CalculatorForm::CalculatorFace(const ControlTemplate& control) const {
    using M = CalculatorModel;
    const std::optional<Breakdown>& results = m_model.Results();
    for (M::Field field : {M::kTotal, M::kIva, M::kRe, M::kIrpf})
        if (control.id == M::ControlId(field))
            return ControlFace{m_model.Text(field), m_model.Focus() == field, false,
                               m_model.Editable(field) ? m_model.Cursor(field) : -1};
    switch (control.id) {
        case IDC_BASE_AMOUNT:
            return ControlFace{results ? results->base : CString()};
        case IDC_IVA_AMOUNT:
            return ControlFace{results ? results->iva : CString()};
        case IDC_RE_AMOUNT:
            return ControlFace{results ? results->re : CString()};
        case IDC_IRPF_AMOUNT:
            return ControlFace{results ? results->irpf : CString()};
        // A terminal has no windows to stay above.
        case IDC_PIN:
            return ControlFace{control.text, false, true};
        default:
            return std::nullopt;
    }
}

void CalculatorForm::Draw() {
    erase();
    wnoutrefresh(stdscr);
    switch (m_view) {
        case View::Calculator:
            DrawCalculator();
            break;
        case View::Help:
            DrawMessageBox(m_model.HelpLines());
            break;
        case View::Message:
            DrawMessageBox(m_message);
            break;
        case View::About:
            DrawAbout();
            break;
    }
    doupdate();
}

bool CalculatorForm::DrawTooSmall(int rows, int cols) {
    if (LINES >= rows && COLS >= cols) return false;
    char text[160];
    std::snprintf(text, sizeof text, kTooSmall, COLS, LINES, cols, rows);
    const std::vector<CString> lines = WrapText(text, std::max(1, COLS));
    for (int k = 0; k < LINES && k < static_cast<int>(lines.size()); ++k)
        m_painter.Text(stdscr, k, 0, lines[k], COLS, m_palette.warning);
    curs_set(0);
    wnoutrefresh(stdscr);
    return true;
}

void CalculatorForm::DrawHint(const CString& hint) {
    wmove(stdscr, LINES - 1, 0);
    wclrtoeol(stdscr);
    m_painter.Text(stdscr, LINES - 1, 0, hint, COLS, m_palette.hint);
    wnoutrefresh(stdscr);
}

void CalculatorForm::DrawCalculator() {
    const int rows = m_mainLayout.rows + 2, cols = m_mainLayout.cols + 2;
    if (DrawTooSmall(rows + 1, cols)) return;
    m_painter.Paint(m_mainPad, m_main, m_mainLayout, m_caption,
                    [this](const ControlTemplate& c) { return CalculatorFace(c); });
    const int top = std::max(0, (LINES - 1 - rows) / 2), left = std::max(0, (COLS - cols) / 2);
    DrawHint(Format(kCalculatorHint, m_model.AboutCommand()));
    pnoutrefresh(m_mainPad, 0, 0, top, left, top + rows - 1, left + cols - 1);

    // The cursor stands where typing goes, in the total or an editable
    // rate's text.
    const CalculatorModel::Field focus = m_model.Focus();
    const int id = CalculatorModel::ControlId(focus);
    curs_set(m_model.Editable(focus) ? 1 : 0);
    for (std::size_t i = 0; i < m_main.controls.size(); ++i) {
        if (m_main.controls[i].id != id) continue;
        const ControlTemplate& control = m_main.controls[i];
        const CellRect& r = m_mainLayout.cells[i];
        const bool list = control.kind == ControlKind::ComboBox;
        const int col = m_painter.FieldCursor(
            m_model.Text(focus), list ? r.cols - 1 : r.cols,
            list ? (control.exStyle & WS_EX_RIGHT) : (control.style & ES_RIGHT),
            m_model.Cursor(focus));
        setsyx(top + 1 + r.row, left + 1 + r.col + col);
    }
}

// A message box over the calculator, titled with the program's name, as the
// window's are.
void CalculatorForm::DrawMessageBox(const std::vector<CString>& lines) {
    DrawCalculator();
    int width = static_cast<int>(m_appName.size()) + 4;
    for (const CString& line : lines) width = std::max(width, line.GetLength());
    const int rows = static_cast<int>(lines.size()) + 5;
    const int cols = width + 4;
    if (LINES < rows + 1 || COLS < cols) {
        erase();
        if (DrawTooSmall(rows + 1, cols)) return;
    }
    WINDOW* box =
        newwin(rows, cols, std::max(0, (LINES - 1 - rows) / 2), std::max(0, (COLS - cols) / 2));
    if (box == nullptr) return;
    m_painter.Frame(box, 0, 0, rows, cols, CString(m_appName.c_str()), m_palette.frame);
    int row = 2;
    for (const CString& line : lines) m_painter.Text(box, row++, 2, line, width, A_NORMAL);
    const CString ok = CString(' ') + AfxLoadString(IDS_BUTTON_OK) + CString(' ');
    m_painter.Text(box, rows - 2, (cols - ok.GetLength()) / 2, ok, ok.GetLength(), m_palette.focus);
    wnoutrefresh(box);
    delwin(box);
    DrawHint(kHelpHint);
    curs_set(0);
}

void CalculatorForm::DrawAbout() {
    const int rows = m_aboutLayout.rows + 2, cols = m_aboutLayout.cols + 2;
    // Taller than the terminal, the box scrolls; it must fit across.
    if (DrawTooSmall(std::min(rows + 1, 4), cols)) return;
    const int visible = std::min(rows, LINES - 1);
    m_aboutScroll = std::clamp(m_aboutScroll, 0, rows - visible);
    m_painter.Paint(m_aboutPad, m_about, m_aboutLayout, m_about.caption,
                    [](const ControlTemplate& c) -> std::optional<ControlFace> {
                        if (c.id == IDOK) return ControlFace{c.text, true};
                        return std::nullopt;
                    });
    const int top = std::max(0, (LINES - 1 - visible) / 2), left = std::max(0, (COLS - cols) / 2);
    DrawHint(rows > visible ? kAboutHint : kHelpHint);
    pnoutrefresh(m_aboutPad, m_aboutScroll, 0, top, left, top + visible - 1, left + cols - 1);
    curs_set(0);
}
