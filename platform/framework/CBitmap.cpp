#include "CBitmap.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include "QtBridge.h"
#include "Resources.h"

#include <cstring>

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

namespace {

quint16 U16(const uchar* p) { return qFromLittleEndian<quint16>(p); }
quint32 U32(const uchar* p) { return qFromLittleEndian<quint32>(p); }

// One image of an ICO file: a device-independent bitmap of twice the image's
// height, the colours bottom-up, then the transparency mask (1 bit a pixel,
// 1 for transparent), each row padded to 4 bytes; or a PNG file.
QImage ReadIconImage(const uchar* data, qsizetype size) {
    if (size >= 8 && std::memcmp(data, "\x89PNG", 4) == 0)
        return QImage::fromData(QByteArrayView(data, size), "png");
    if (size < 40) return {};
    const quint32 header = U32(data);
    const int width = static_cast<qint32>(U32(data + 4));
    const int height = static_cast<qint32>(U32(data + 8)) / 2;
    const int bits = U16(data + 14);
    if (header < 40 || U32(data + 16) != 0 || width <= 0 || height <= 0 || width > 1024 || height > 1024)
        return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return {};
    const quint32 used = U32(data + 32);
    const qsizetype colours = bits <= 8 ? (used ? used : 1u << bits) : 0;
    const qsizetype stride = (qsizetype(width) * bits + 31) / 32 * 4;
    const qsizetype maskStride = (qsizetype(width) + 31) / 32 * 4;
    const uchar* palette = data + header;
    const uchar* pixels = palette + colours * 4;
    const uchar* mask = pixels + stride * height;
    if (header + colours * 4 + (stride + maskStride) * height > size) return {};
    // 32-bit images carry their own alpha; a mask is for the others, or for
    // 32-bit images whose alpha is all zero.
    bool ownAlpha = false;
    if (bits == 32)
        for (qsizetype i = 3; i < stride * height && !ownAlpha; i += 4) ownAlpha = pixels[i] != 0;

    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const uchar* row = pixels + stride * (height - 1 - y);
        const uchar* maskRow = mask + maskStride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb colour;
            if (bits <= 8) {
                const int shift = 8 - bits - (x * bits) % 8;
                const int index = (row[x * bits / 8] >> shift) & ((1 << bits) - 1);
                const uchar* entry = index < colours ? palette + index * 4 : palette;
                colour = qRgb(entry[2], entry[1], entry[0]);
            } else {
                const uchar* p = row + x * (bits / 8);
                colour = ownAlpha ? qRgba(p[2], p[1], p[0], p[3]) : qRgb(p[2], p[1], p[0]);
            }
            if (!ownAlpha && (maskRow[x / 8] >> (7 - x % 8) & 1)) colour &= 0x00FFFFFF;
            out[x] = colour;
        }
    }
    return image;
}

}  // namespace

QList<QImage> AfxReadIconImages(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = in.readAll();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() < 6 || U16(data) != 0 || U16(data + 2) != 1) return {};
    const int count = U16(data + 4);
    QList<QImage> images;
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= bytes.size(); ++i) {
        const uchar* entry = data + 6 + 16 * i;
        const quint32 length = U32(entry + 8);
        const quint32 offset = U32(entry + 12);
        if (offset > quint32(bytes.size()) || length > quint32(bytes.size()) - offset) continue;
        QImage image = ReadIconImage(data + offset, length);
        if (!image.isNull()) images.append(std::move(image));
    }
    return images;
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
