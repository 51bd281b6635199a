#include "CBitmap.h"

#include <QImageReader>

#include "QtBridge.h"
#include "Resources.h"

QPixmap AfxLoadBitmapImage(UINT id) {
    for (const auto& [bitmapId, file] : AfxGetResourceTable().bitmaps) {
        if (bitmapId != id) continue;
        // The resources' bitmaps are BMP files, which the toolkit reads
        // itself: naming the format spares probing (and loading) every
        // image plugin to guess it.
        QImageReader reader(QString::fromUtf8(file), "bmp");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }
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
