// What lies behind the layer's handles. Only the framework layer and its
// tests include this header; the application sees opaque handles.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

#include "WinDefs.h"

class QPainter;
class QWidget;

struct HBITMAP__ {
    QPixmap pixmap;
};

struct HICON__ {
    QIcon icon;
};

// A paint context: the painter open on a window during its paint event.
struct HDC__ {
    QPainter* painter;
};

inline QWidget* WidgetFromHandle(HWND hWnd) { return reinterpret_cast<QWidget*>(hWnd); }
inline HWND HandleFromWidget(QWidget* widget) { return reinterpret_cast<HWND>(widget); }

// Loads an image file of the application's resources; a null pixmap when the
// id is not in the table or the file cannot be read.
QPixmap AfxLoadBitmapImage(UINT id);

// The image of a BMP file without compression, and the images of an ICO
// file in the file's order; null or none for a file the layer cannot read.
// The layer reads the kinds of bitmap the resources hold itself: the toolkit
// would look through its image plugins first, and load one for ICO.
QImage AfxReadBmpImage(const QString& file);
QList<QImage> AfxReadIconImages(const QString& file);
