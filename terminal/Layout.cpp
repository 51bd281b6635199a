#include "Layout.h"

#include <algorithm>
#include <numeric>

namespace {

// Half up, for the non-negative positions of a template.
int RoundDiv(int value, int divisor) {
    return value >= 0 ? (2 * value + divisor) / (2 * divisor)
                      : -((-2 * value + divisor) / (2 * divisor));
}

bool IsGroupBox(const ControlTemplate& c) { return c.kind == ControlKind::GroupBox; }

CellRect PlaceControl(const ControlTemplate& c) {
    CellRect r;
    r.col = std::max(0, RoundDiv(c.x, kUnitsPerColumn));
    r.cols = std::max(1, RoundDiv(c.x + c.cx, kUnitsPerColumn) - r.col);
    const int height = c.kind == ControlKind::ComboBox ? std::min(c.cy, kComboFaceUnits) : c.cy;
    if (height <= 2 * kUnitsPerRow && !IsGroupBox(c)) {
        r.row = std::max(0, RoundDiv(2 * c.y + height, 2 * kUnitsPerRow));
        r.rows = 1;
    } else {
        r.row = std::max(0, RoundDiv(c.y, kUnitsPerRow));
        r.rows = std::max(1, RoundDiv(c.y + height, kUnitsPerRow) - r.row);
    }
    return r;
}

bool Intersect(const CellRect& a, const CellRect& b) {
    return a.row < b.Bottom() && b.row < a.Bottom() && a.col < b.Right() && b.col < a.Right();
}

// The four sides of a group box's frame.
std::vector<CellRect> Frame(const CellRect& g) {
    return {{g.row, g.col, 1, g.cols},
            {g.Bottom() - 1, g.col, 1, g.cols},
            {g.row, g.col, g.rows, 1},
            {g.row, g.Right() - 1, g.rows, 1}};
}

bool InsideInUnits(const ControlTemplate& inner, const ControlTemplate& group) {
    return inner.x >= group.x && inner.y >= group.y && inner.x + inner.cx <= group.x + group.cx &&
           inner.y + inner.cy <= group.y + group.cy;
}

// Grows each group box until its frame clears the controls laid inside it;
// true when anything changed.
bool GrowGroupBoxes(const DialogTemplate& dialog, std::vector<CellRect>& cells) {
    bool changed = false;
    for (std::size_t g = 0; g < cells.size(); ++g) {
        if (!IsGroupBox(dialog.controls[g])) continue;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i == g || !InsideInUnits(dialog.controls[i], dialog.controls[g])) continue;
            CellRect& box = cells[g];
            CellRect& inner = cells[i];
            if (inner.row <= box.row) {
                inner.row = box.row + 1;
                changed = true;
            }
            if (inner.col <= box.col) {
                inner.col = box.col + 1;
                changed = true;
            }
            if (inner.Bottom() >= box.Bottom()) {
                box.rows = inner.Bottom() + 1 - box.row;
                changed = true;
            }
            if (inner.Right() >= box.Right()) {
                box.cols = inner.Right() + 1 - box.col;
                changed = true;
            }
        }
    }
    return changed;
}

// Moves down, a row at a time, each control that meets one laid before it;
// true when anything moved.
bool SeparateControls(const DialogTemplate& dialog, std::vector<CellRect>& cells) {
    std::vector<std::size_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return cells[a].row != cells[b].row ? cells[a].row < cells[b].row
                                            : cells[a].col < cells[b].col;
    });
    bool moved = false;
    for (std::size_t k = 1; k < order.size(); ++k) {
        const std::size_t i = order[k];
        for (bool clash = true; clash;) {
            clash = false;
            for (std::size_t m = 0; m < k && !clash; ++m) {
                const std::size_t j = order[m];
                clash = CellsMeet(dialog.controls[i], cells[i], dialog.controls[j], cells[j]);
            }
            if (clash) {
                ++cells[i].row;
                moved = true;
            }
        }
    }
    return moved;
}

}  // namespace

bool CellsMeet(const ControlTemplate& a, const CellRect& ra, const ControlTemplate& b,
               const CellRect& rb) {
    if (IsGroupBox(a) && IsGroupBox(b)) {
        for (const CellRect& side : Frame(ra))
            for (const CellRect& other : Frame(rb))
                if (Intersect(side, other)) return true;
        return false;
    }
    if (IsGroupBox(a) || IsGroupBox(b)) {
        const CellRect& box = IsGroupBox(a) ? ra : rb;
        const CellRect& other = IsGroupBox(a) ? rb : ra;
        for (const CellRect& side : Frame(box))
            if (Intersect(side, other)) return true;
        return false;
    }
    return Intersect(ra, rb);
}

CellLayout LayOutInCells(const DialogTemplate& dialog) {
    CellLayout layout;
    for (const ControlTemplate& c : dialog.controls) layout.cells.push_back(PlaceControl(c));
    // Each pass only grows boxes or moves controls down, so it settles; the
    // bound is a guard, never reached by a template of sane size.
    for (int pass = 0; pass < 64; ++pass) {
        const bool grown = GrowGroupBoxes(dialog, layout.cells);
        const bool moved = SeparateControls(dialog, layout.cells);
        if (!grown && !moved) break;
    }
    layout.rows = std::max(1, RoundDiv(dialog.cy, kUnitsPerRow));
    layout.cols = std::max(1, RoundDiv(dialog.cx, kUnitsPerColumn));
    for (const CellRect& r : layout.cells) {
        layout.rows = std::max(layout.rows, r.Bottom());
        layout.cols = std::max(layout.cols, r.Right());
    }
    return layout;
}

FieldView ViewField(const CString& text, int width, bool right, int cursor, char before,
                    char after) {
    if (width <= 0) return {CString(), 0};
    const int length = text.GetLength();
    cursor = std::clamp(cursor < 0 ? length : cursor, 0, length);
    if (length <= width) {
        const int pad = width - length;
        return {right ? CString(' ', pad) + text : text + CString(' ', pad),
                std::min((right ? pad : 0) + cursor, width - 1)};
    }
    const int tail = length - (width - 1);  // the first character the end's stretch shows
    if (cursor >= tail || width < 3)
        return {CString(before) + text.Right(width - 1),
                std::clamp(1 + cursor - tail, 0, width - 1)};
    // The cursor stays in sight on the last cell before the mark at the right.
    const int first = std::max(0, cursor - (width - 3));
    const CString lead = first > 0 ? CString(before) : CString();
    return {lead + text.Mid(first, width - 1 - lead.GetLength()) + CString(after),
            lead.GetLength() + cursor - first};
}
