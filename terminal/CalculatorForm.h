// The calculator's terminal form: dialog 102 laid out in cells, with the
// same breakdown as the window, and the help and the About box (dialog 100)
// over it.
//
// One state, drawn anew after every key: the total's text, the three rate
// lists, which of the four holds the focus, the four results (blank until
// the first edit, as in the window) and which view shows.
//
// Keys: Tab and Shift+Tab move the focus through total, IVA, RE and IRPF. In
// the total, a character of the code page is typed at the end (at most
// kMaxTotal of them, as many as the window's field takes) and Backspace
// erases the last. In a rate, the arrow keys, Home and End step through the
// items; typing picks or types as RateList says. "?" and F1 show the help,
// F2 the About box; Enter, Escape or Space close either. A message the
// library shows through AfxMessageBox is boxed the same way, over the form. Enter and Escape on
// the calculator, and Ctrl+C anywhere, leave.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AfxMessageBox.h"
#include "Breakdown.h"
#include "Curses.h"
#include "DialogPainter.h"
#include "Layout.h"
#include "RateList.h"
#include "Resources.h"
#include "TerminalEncoding.h"
#include "TerminalSession.h"

class CalculatorForm {
public:
    static constexpr int kMaxTotal = 32767;

    // `appName` titles the help, as the program's name titles the window's.
    CalculatorForm(const TerminalEncoding& encoding, const Palette& palette, std::string appName);
    ~CalculatorForm();
    CalculatorForm(const CalculatorForm&) = delete;
    CalculatorForm& operator=(const CalculatorForm&) = delete;

    // Draws and takes keys until the user leaves.
    void Run();

private:
    enum class View { Calculator, Help, About, Message };
    enum Focus { kTotal, kIva, kRe, kIrpf, kFocusCount };

    bool HandleKey(int kind, wint_t key);  // false to leave
    bool HandleCalculatorKey(int kind, wint_t key);
    bool HandleAboutKey(int kind, wint_t key);
    void TypeIntoFocus(char byte);
    void EraseInFocus();
    RateList* FocusedList();
    void Recompute();

    void Draw();
    void DrawCalculator();
    void DrawMessageBox(const std::vector<CString>& lines);
    void DrawAbout();
    bool DrawTooSmall(int rows, int cols);
    std::optional<ControlFace> CalculatorFace(const ControlTemplate& control) const;
    void DrawHint(const CString& hint);

    const Palette& m_palette;
    DialogPainter m_painter;
    std::string m_appName;

    const DialogTemplate& m_main;
    const DialogTemplate& m_about;
    CellLayout m_mainLayout;
    CellLayout m_aboutLayout;
    CString m_caption;
    WINDOW* m_mainPad = nullptr;
    WINDOW* m_aboutPad = nullptr;

    CString m_total;
    RateList m_iva, m_re, m_irpf;
    std::optional<Breakdown> m_results;
    int m_focus = kTotal;
    View m_view = View::Calculator;
    int m_aboutScroll = 0;
    std::vector<CString> m_message;  // the lines of a box from AfxMessageBox
    MessageBoxPresenter m_previousPresenter;
};
