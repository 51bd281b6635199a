// CBitmap: owns one bitmap of the resources, from LoadBitmap until it is
// deleted or the object is destroyed. Whoever only shows it (a button) keeps
// the handle, never the bitmap.
#pragma once

#include "WinDefs.h"

class CBitmap {
public:
    CBitmap() = default;
    ~CBitmap() { DeleteObject(); }
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // Loads bitmap `id`; FALSE, and no bitmap, when the resources have none.
    BOOL LoadBitmap(UINT id);
    BOOL DeleteObject();

    HBITMAP GetSafeHandle() const { return m_hBitmap; }
    operator HBITMAP() const { return m_hBitmap; }

private:
    HBITMAP m_hBitmap = nullptr;
};
