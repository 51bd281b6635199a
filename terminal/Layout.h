// A dialog template laid out in character cells, for the terminal form, and
// the text an edit field shows in its cells (ViewField).
//
// A column is 4 horizontal dialog units and a row 8 vertical ones: the
// platform defines a dialog unit as a quarter of the dialog font's average
// character width and an eighth of its height, so one cell stands for one
// average character. Every rounding is half up.
//
//   - A control at most 16 units high (an edit, a closed combo box, a small
//     button, a one-line static) takes one row, the one nearest its middle. A
//     combo box's template height includes its dropped-down list, so its
//     middle is that of its closed face, the first kComboFaceUnits units.
//   - A taller control spans the rows from its rounded top to its rounded
//     bottom edge.
//   - Columns run from the rounded left edge to the rounded right edge.
//   - Every control is at least one cell wide and high.
//
// Then, so that no two controls share a cell: a group box grows until its
// frame clears every control whose template rectangle lies inside it, and a
// control that still meets one laid before it (top to bottom, left to right)
// moves down a row at a time. A group box occupies only its frame. The
// dialog's own size in cells grows to hold every control.
#pragma once

#include <vector>

#include "Resources.h"
#include <moneda/CString.h>

inline constexpr int kUnitsPerColumn = 4;
inline constexpr int kUnitsPerRow = 8;
inline constexpr int kComboFaceUnits = 12;

struct CellRect {
    int row = 0, col = 0, rows = 1, cols = 1;
    int Bottom() const { return row + rows; }  // one past the last row
    int Right() const { return col + cols; }   // one past the last column
};

struct CellLayout {
    int rows = 0, cols = 0;       // the dialog's client area
    std::vector<CellRect> cells;  // one per control, in template order
};

CellLayout LayOutInCells(const DialogTemplate& dialog);

// Whether two laid-out controls share a cell; a group box has only its frame.
bool CellsMeet(const ControlTemplate& a, const CellRect& ra, const ControlTemplate& b,
               const CellRect& rb);

// What a field `width` cells wide shows of `text`, as an edit field scrolls:
// the whole text, aligned, when it fits. A longer text shows its end after
// the mark `before` while the cursor is there, and otherwise a stretch from
// its start, or from a little before the cursor after `before`, cut off by
// the mark `after`. `cursorCol` is the cursor's cell (the last cell for a
// cursor after a text that fills the field).
struct FieldView {
    CString shown;  // `width` characters
    int cursorCol;
};
FieldView ViewField(const CString& text, int width, bool right, int cursor, char before,
                    char after);
