// The calculator's terminal form: the calculator's dialog laid out in cells,
// drawn from the calculator model shared with the window, and the model's
// help and About box over it.
//
// The model holds the calculator's state and rules; the form adds only which
// view shows, drawn anew after every key. Keys in the calculator go to the
// model (CalculatorModel.h says what each does). "?" and F1 show the help,
// F2 the About box; Enter, Escape or Space close either. A message the
// library shows through AfxMessageBox is boxed the same way, over the form.
// Enter and Escape on the calculator, and Ctrl+C anywhere, leave.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AfxMessageBox.h"
#include "CalculatorModel.h"
#include "Curses.h"
#include "DialogPainter.h"
#include "Layout.h"
#include "Resources.h"
#include "TerminalEncoding.h"
#include "TerminalSession.h"

class CalculatorForm {
public:
    // `appName` titles the help, as the program's name titles the window's.
    CalculatorForm(const TerminalEncoding& encoding, const Palette& palette, std::string appName);
    ~CalculatorForm();
    CalculatorForm(const CalculatorForm&) = delete;
    CalculatorForm& operator=(const CalculatorForm&) = delete;

    // Draws and takes keys until the user leaves.
    void Run();

private:
    enum class View { Calculator, Help, About, Message };

    bool HandleKey(int kind, wint_t key);  // false to leave
    bool HandleCalculatorKey(int kind, wint_t key);
    bool HandleAboutKey(int kind, wint_t key);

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

    CalculatorModel m_model;
    const DialogTemplate& m_main;
    const DialogTemplate& m_about;
    CellLayout m_mainLayout;
    CellLayout m_aboutLayout;
    CString m_caption;
    WINDOW* m_mainPad = nullptr;
    WINDOW* m_aboutPad = nullptr;

    View m_view = View::Calculator;
    int m_aboutScroll = 0;
    std::vector<CString> m_message;  // the lines of a box from AfxMessageBox
    MessageBoxPresenter m_previousPresenter;
};
