#include "CBitmap.h"

#include <QFile>
#include <QResource>
#include <QtEndian>
#include <cstring>

#include "QtBridge.h"
#include "Resources.h"

namespace {

quint16 U16(const uchar* p) { return qFromLittleEndian<quint16>(p); }
quint32 U32(const uchar* p) { return qFromLittleEndian<quint32>(p); }

// A file of the compiled-in resources is read where it lies, without a copy
// when it is stored uncompressed; any other file from disk.
QByteArray ReadFile(const QString& file) {
    if (const QResource resource(file); resource.isValid()) return resource.uncompressedData();
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A device-independent bitmap without compression: its header, the palette
// and, `pixels` bytes from the header's start (0: right after the palette),
// the rows bottom-up (top-down for a negative height), each padded to 4
// bytes. An icon's bitmap has twice the image's height and, after the
// colours, the transparency mask: 1 bit a pixel, 1 for transparent.
// A null image for any other kind; 1, 4, 8, 24 and 32 bits a pixel.
QImage ReadDib(const uchar* data, qsizetype size, qsizetype pixelsAt, bool icon) {
    if (size < 40) return {};
    const quint32 header = U32(data);
    const int width = static_cast<qint32>(U32(data + 4));
    const int rawHeight = static_cast<qint32>(U32(data + 8));
    const bool topDown = rawHeight < 0 && !icon;
    const int height = (topDown ? -rawHeight : rawHeight) / (icon ? 2 : 1);
    const int bits = U16(data + 14);
    if (header < 40 || header > size || U32(data + 16) != 0 || width <= 0 || height <= 0 ||
        width > 4096 || height > 4096)
        return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return {};
    const quint32 used = U32(data + 32);
    const qsizetype colours = bits <= 8 ? (used && used < (1u << bits) ? used : 1u << bits) : 0;
    const qsizetype stride = (qsizetype(width) * bits + 31) / 32 * 4;
    const qsizetype maskStride = icon ? (qsizetype(width) + 31) / 32 * 4 : 0;
    const uchar* palette = data + header;
    if (!pixelsAt) pixelsAt = header + colours * 4;
    if (pixelsAt < header + colours * 4 || pixelsAt + (stride + maskStride) * height > size)
        return {};
    const uchar* pixels = data + pixelsAt;
    const uchar* mask = pixels + stride * height;
    // 32-bit icons carry their own alpha; the mask is for the others, and
    // for 32-bit icons whose alpha is all zero. Bitmaps are opaque.
    bool ownAlpha = false;
    if (icon && bits == 32)
        for (qsizetype i = 3; i < stride * height && !ownAlpha; i += 4) ownAlpha = pixels[i] != 0;

    // An index past the palette is black.
    QRgb table[256];
    for (qsizetype i = 0; i < 256; ++i)
        table[i] = i < colours ? qRgb(palette[i * 4 + 2], palette[i * 4 + 1], palette[i * 4])
                               : qRgb(0, 0, 0);
    QImage image(width, height, icon ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int stored = topDown ? y : height - 1 - y;
        const uchar* row = pixels + stride * stored;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        switch (bits) {
            case 1:
                for (int x = 0; x < width; ++x) out[x] = table[(row[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                for (int x = 0; x < width; ++x)
                    out[x] = table[(row[x >> 1] >> (x & 1 ? 0 : 4)) & 15];
                break;
            case 8:
                for (int x = 0; x < width; ++x) out[x] = table[row[x]];
                break;
            case 24:
                for (int x = 0; x < width; ++x, row += 3) out[x] = qRgb(row[2], row[1], row[0]);
                break;
            default:
                for (int x = 0; x < width; ++x, row += 4)
                    out[x] = ownAlpha ? qRgba(row[2], row[1], row[0], row[3])
                                      : qRgb(row[2], row[1], row[0]);
                break;
        }
        if (icon && !ownAlpha) {
            const uchar* maskRow = mask + maskStride * stored;
            for (int x = 0; x < width; ++x)
                if ((maskRow[x >> 3] >> (7 - (x & 7))) & 1) out[x] &= 0x00FFFFFF;
        }
    }
    return image;
}

}  // namespace

// A BMP file: a 14-byte file header ("BM", and where the rows start), then
// the bitmap.
QImage AfxReadBmpImage(const QString& file) {
    const QByteArray bytes = ReadFile(file);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() <= 14 || data[0] != 'B' || data[1] != 'M') return {};
    const quint32 pixelsAt = U32(data + 10);
    return pixelsAt > 14 ? ReadDib(data + 14, bytes.size() - 14, pixelsAt - 14, false) : QImage();
}

QPixmap AfxLoadBitmapImage(UINT id) {
    for (const auto& [bitmapId, file] : AfxGetResourceTable().bitmaps) {
        if (bitmapId != id) continue;
        const QString name = QString::fromUtf8(file);
        QImage image = AfxReadBmpImage(name);
        // A kind of bitmap the layer does not read (compressed, bit fields)
        // is the toolkit's, told the format.
        if (image.isNull()) image = QImage(name, "bmp");
        return QPixmap::fromImage(image);
    }
    return {};
}

QList<QImage> AfxReadIconImages(const QString& file) {
    const QByteArray bytes = ReadFile(file);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() < 6 || U16(data) != 0 || U16(data + 2) != 1) return {};
    const int count = U16(data + 4);
    QList<QImage> images;
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= bytes.size(); ++i) {
        const uchar* entry = data + 6 + 16 * i;
        const quint32 length = U32(entry + 8);
        const quint32 offset = U32(entry + 12);
        if (offset > quint32(bytes.size()) || length > quint32(bytes.size()) - offset) continue;
        const uchar* image = data + offset;
        QImage read = length >= 8 && std::memcmp(image, "\x89PNG", 4) == 0
                          ? QImage::fromData(QByteArrayView(image, length), "png")
                          : ReadDib(image, length, 0, true);
        if (!read.isNull()) images.append(std::move(read));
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
