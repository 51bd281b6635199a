// Paints a dialog template, laid out in cells, into an ncurses window: a frame
// with the caption on its top edge and every control at its cells.
//
// What a control shows comes from the template (labels, button and group box
// captions, the icon) unless the caller gives it a face: the current text of
// an edit or a combo box, whether it holds the focus, whether it is dimmed.
// Texts are code page 1252, written in the terminal's encoding; a text that
// does not fit its cells is cut, and an edit's or a list's shows the stretch
// that holds its cursor (ViewField), so the screen never spills.
#pragma once

#include <functional>
#include <optional>

#include "Curses.h"
#include "Layout.h"
#include "Resources.h"
#include "TerminalEncoding.h"
#include "TerminalSession.h"
#include <moneda/CString.h>

struct ControlFace {
    CString text;
    bool focused = false;
    bool dimmed = false;
    // Where the cursor stands in an edit's or a list's text (before that
    // character); -1 for none, which shows a long text by its end.
    int cursor = -1;
};

using FaceOf = std::function<std::optional<ControlFace>(const ControlTemplate&)>;

class DialogPainter {
public:
    DialogPainter(const TerminalEncoding& encoding, const Palette& palette)
        : m_encoding(encoding), m_palette(palette) {}

    // The window needs layout.rows + 2 rows and layout.cols + 2 columns; the
    // client area starts at (1, 1).
    void Paint(WINDOW* window, const DialogTemplate& dialog, const CellLayout& layout,
               const CString& caption, const FaceOf& faceOf) const;

    // A text cut to `width` columns at (row, col).
    void Text(WINDOW* window, int row, int col, const CString& text, int width,
              chtype attributes) const;
    // A field's text: `width` columns filled, the text right- or left-aligned,
    // and a long one shown as ViewField says, with the terminal's marks.
    void Field(WINDOW* window, int row, int col, const CString& text, int width, bool right,
               chtype attributes, int cursor = -1) const;
    // The cell of a field's cursor, counted from the field's left edge.
    int FieldCursor(const CString& text, int width, bool right, int cursor) const;
    // A frame with `caption` on its top edge.
    void Frame(WINDOW* window, int top, int left, int rows, int cols, const CString& caption,
               chtype attributes) const;

private:
    // Line-drawing and marks: the Unicode characters in a UTF-8 terminal
    // (many ignore the alternate character set in UTF-8 mode), the terminal's
    // alternate character set elsewhere.
    enum class Glyph {
        Horizontal,
        Vertical,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
        DownArrow,
        Diamond
    };
    void Put(WINDOW* window, int row, int col, Glyph glyph) const;
    void Line(WINDOW* window, int row, int col, Glyph glyph, int count) const;

    void Control(WINDOW* window, const DialogTemplate& dialog, const CellLayout& layout,
                 std::size_t index, const std::optional<ControlFace>& face) const;
    int StaticWidth(const CellLayout& layout, std::size_t index) const;

    const TerminalEncoding& m_encoding;
    const Palette& m_palette;
};

// Words of a text laid into lines of at most `width` columns; a word longer
// than a line is cut across lines.
std::vector<CString> WrapText(const CString& text, int width);
