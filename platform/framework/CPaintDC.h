// CPaintDC: the paint context of a window's WM_PAINT handling. It draws only
// while the window is painting; anywhere else there is nothing invalid to
// paint, and the drawing calls answer FALSE.
#pragma once

#include <memory>

#include "CWnd.h"

class QPainter;

class CPaintDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    // Draws the icon's large image with its top-left corner at (x, y).
    BOOL DrawIcon(int x, int y, HICON icon);

    HDC m_hDC = nullptr;

private:
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<HDC__> m_context;
};
