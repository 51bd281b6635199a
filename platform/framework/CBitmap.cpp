#include "CBitmap.h"

#include <QImageReader>

#include "QtBridge.h"
#include "Resources.h"

QPixmap AfxLoadBitmapImage(UINT id) {
    for (const auto& [bitmapId, file] : AfxGetResourceTable().bitmaps)
        if (bitmapId == id) return QPixmap(QString::fromUtf8(file));
    return {};
}

BOOL CBitmap::LoadBitmap(UINT id) {
    DeleteObject();
    QPixmap pixmap = AfxLoadBitmapImage(id);
    if (pixmap.isNull()) return FALSE;
    m_hBitmap = new HBITMAP__{std::move(pixmap)};
    return TRUE;
}

BOOL CBitmap::DeleteObject() {
    if (!m_hBitmap) return FALSE;
    delete m_hBitmap;
    m_hBitmap = nullptr;
    return TRUE;
}
