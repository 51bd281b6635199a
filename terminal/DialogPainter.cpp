#include "DialogPainter.h"

#include <algorithm>

namespace {

constexpr char kEllipsis = '\x85';  // code page 1252 "…"

CString Clip(const CString& text, int width) { return width <= 0 ? CString() : text.Left(width); }

struct GlyphForms {
    wchar_t unicode;
    chtype (*alternate)();
};

// ACS_* name entries of a table filled in by initscr, so they are read late.
const GlyphForms kGlyphs[] = {
    {L'\u2500', [] { return ACS_HLINE; }},    {L'\u2502', [] { return ACS_VLINE; }},
    {L'\u250C', [] { return ACS_ULCORNER; }}, {L'\u2510', [] { return ACS_URCORNER; }},
    {L'\u2514', [] { return ACS_LLCORNER; }}, {L'\u2518', [] { return ACS_LRCORNER; }},
    {L'\u2193', [] { return ACS_DARROW; }},   {L'\u25C6', [] { return ACS_DIAMOND; }},
};

}  // namespace

std::vector<CString> WrapText(const CString& text, int width) {
    std::vector<CString> lines;
    if (width <= 0) return lines;
    CString line;
    int i = 0;
    const int n = text.GetLength();
    while (i < n) {
        while (i < n && text[i] == ' ') ++i;
        int end = i;
        while (end < n && text[end] != ' ') ++end;
        CString word = text.Mid(i, end - i);
        i = end;
        if (word.IsEmpty()) break;
        if (!line.IsEmpty() && line.GetLength() + 1 + word.GetLength() <= width) {
            line += ' ';
            line += word;
            continue;
        }
        if (!line.IsEmpty()) lines.push_back(line);
        while (word.GetLength() > width) {
            lines.push_back(word.Left(width));
            word = word.Mid(width);
        }
        line = word;
    }
    if (!line.IsEmpty()) lines.push_back(line);
    return lines;
}

void DialogPainter::Put(WINDOW* window, int row, int col, Glyph glyph) const {
    const GlyphForms& forms = kGlyphs[static_cast<int>(glyph)];
    if (m_encoding.IsUtf8()) {
        const wchar_t text[] = {forms.unicode, L'\0'};
        cchar_t cell;
        setcchar(&cell, text, A_NORMAL, 0, nullptr);
        mvwadd_wch(window, row, col, &cell);
    } else {
        mvwaddch(window, row, col, forms.alternate());
    }
}

void DialogPainter::Line(WINDOW* window, int row, int col, Glyph glyph, int count) const {
    const bool across = glyph == Glyph::Horizontal;
    for (int k = 0; k < count; ++k)
        Put(window, across ? row : row + k, across ? col + k : col, glyph);
}

void DialogPainter::Text(WINDOW* window, int row, int col, const CString& text, int width,
                         chtype attributes) const {
    const CString shown = Clip(text, width);
    if (shown.IsEmpty()) return;
    wattrset(window, attributes);
    mvwaddstr(window, row, col, m_encoding.Encode(shown).c_str());
    wattrset(window, A_NORMAL);
}

void DialogPainter::Field(WINDOW* window, int row, int col, const CString& text, int width,
                          bool right, chtype attributes, int cursor) const {
    if (width <= 0) return;
    const bool ellipsis = m_encoding.Shows(static_cast<unsigned char>(kEllipsis));
    const FieldView view = ViewField(text, width, right, cursor, ellipsis ? kEllipsis : '<',
                                     ellipsis ? kEllipsis : '>');
    Text(window, row, col, view.shown, width, attributes);
}

int DialogPainter::FieldCursor(const CString& text, int width, bool right, int cursor) const {
    return ViewField(text, width, right, cursor, '<', '>').cursorCol;
}

void DialogPainter::Frame(WINDOW* window, int top, int left, int rows, int cols,
                          const CString& caption, chtype attributes) const {
    if (rows < 2 || cols < 2) return;
    wattrset(window, attributes);
    Put(window, top, left, Glyph::TopLeft);
    Line(window, top, left + 1, Glyph::Horizontal, cols - 2);
    Put(window, top, left + cols - 1, Glyph::TopRight);
    Line(window, top + 1, left, Glyph::Vertical, rows - 2);
    Line(window, top + 1, left + cols - 1, Glyph::Vertical, rows - 2);
    Put(window, top + rows - 1, left, Glyph::BottomLeft);
    Line(window, top + rows - 1, left + 1, Glyph::Horizontal, cols - 2);
    Put(window, top + rows - 1, left + cols - 1, Glyph::BottomRight);
    wattrset(window, A_NORMAL);
    if (!caption.IsEmpty() && cols > 4)
        Text(window, top, left + 1, CString(' ') + Clip(caption, cols - 4) + CString(' '), cols - 2,
             m_palette.title);
}

// A label runs on into the free cells to its right, up to the next control on
// its rows or the dialog's edge: the window's font is narrower than its
// average width for most labels.
int DialogPainter::StaticWidth(const CellLayout& layout, std::size_t index) const {
    const CellRect& r = layout.cells[index];
    int limit = layout.cols;
    for (std::size_t j = 0; j < layout.cells.size(); ++j) {
        const CellRect& o = layout.cells[j];
        if (j == index || o.row >= r.Bottom() || r.row >= o.Bottom() || o.col < r.Right()) continue;
        limit = std::min(limit, o.col);
    }
    return std::max(r.cols, limit - r.col);
}

void DialogPainter::Control(WINDOW* window, const DialogTemplate& dialog, const CellLayout& layout,
                            std::size_t index, const std::optional<ControlFace>& face) const {
    const ControlTemplate& c = dialog.controls[index];
    const CellRect& r = layout.cells[index];
    const int row = r.row + 1, col = r.col + 1;
    const CString text = face ? face->text : CString(c.text ? c.text : "");
    const bool focused = face && face->focused;
    switch (c.kind) {
        case ControlKind::Static: {
            if (r.rows == 1) {
                Text(window, row, col, text, StaticWidth(layout, index), A_NORMAL);
                break;
            }
            const std::vector<CString> lines = WrapText(text, r.cols);
            for (int k = 0; k < r.rows && k < static_cast<int>(lines.size()); ++k)
                Text(window, row + k, col, lines[k], r.cols, A_NORMAL);
            break;
        }
        case ControlKind::Icon:
            wattrset(window, m_palette.icon);
            Put(window, row + (r.rows - 1) / 2, col + (r.cols - 1) / 2, Glyph::Diamond);
            wattrset(window, A_NORMAL);
            break;
        case ControlKind::GroupBox:
            Frame(window, row, col, r.rows, r.cols, text, m_palette.frame);
            break;
        case ControlKind::Edit: {
            const bool readOnly = c.style & ES_READONLY;
            const chtype look = focused    ? m_palette.focus
                                : readOnly ? m_palette.result
                                           : m_palette.field;
            Field(window, row, col, text, r.cols, c.style & ES_RIGHT, look,
                  face ? face->cursor : -1);
            break;
        }
        case ControlKind::ComboBox: {
            const chtype look = focused ? m_palette.focus : m_palette.field;
            Field(window, row, col, text, r.cols - 1, c.exStyle & WS_EX_RIGHT, look,
                  face ? face->cursor : -1);
            wattrset(window, look);
            Put(window, row, col + r.cols - 1, Glyph::DownArrow);
            wattrset(window, A_NORMAL);
            break;
        }
        case ControlKind::PushButton: {
            const chtype look = face && face->dimmed ? m_palette.disabled : m_palette.button;
            if (r.rows >= 3) {
                Frame(window, row, col, r.rows, r.cols, CString(), m_palette.frame);
                Text(window, row + (r.rows - 1) / 2, col + 2, text, r.cols - 3, m_palette.title);
            } else {
                const CString shown = Clip(text, r.cols);
                const int left = (r.cols - shown.GetLength()) / 2;
                Field(window, row, col, CString(' ', left) + shown, r.cols, false,
                      focused ? m_palette.focus : look);
            }
            break;
        }
    }
}

void DialogPainter::Paint(WINDOW* window, const DialogTemplate& dialog, const CellLayout& layout,
                          const CString& caption, const FaceOf& faceOf) const {
    werase(window);
    Frame(window, 0, 0, layout.rows + 2, layout.cols + 2, caption, m_palette.frame);
    for (std::size_t i = 0; i < dialog.controls.size(); ++i)
        Control(window, dialog, layout, i, faceOf ? faceOf(dialog.controls[i]) : std::nullopt);
}
