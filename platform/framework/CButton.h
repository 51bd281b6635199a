// CButton: a push button of a dialog, bound by DDX_Control.
#pragma once

#include "CWnd.h"

class CButton : public CWnd {
public:
    // Shows `bitmap` on a BS_BITMAP button; returns the bitmap shown before.
    // The button only shows it: the caller keeps it alive while it is shown.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};
