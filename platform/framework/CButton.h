// CButton: a push button of a dialog, bound by DDX_Control.
#pragma once

#include "CWnd.h"

class CButton : public CWnd {
public:
    // Shows `bitmap` on a BS_BITMAP button; returns the bitmap shown before.
    // The button only shows it: the caller keeps it alive while it is shown.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    // BST_CHECKED or BST_UNCHECKED: a push button standing for a state shows
    // it pressed while checked, and screen readers hear it.
    void SetCheck(int check);
    int GetCheck() const;
};
