#include "ScalableIconEngine.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

ScalableIconEngine::ScalableIconEngine(const QList<QImage>& images, const QString& scalableFile)
    : m_scalableFile(scalableFile) {
    for (const QImage& image : images) {
        m_images.addPixmap(QPixmap::fromImage(image));
        m_largest = std::max({m_largest, image.width(), image.height()});
    }
}

bool ScalableIconEngine::IsLarge(const QSize& size) const {
    return std::max(size.width(), size.height()) > m_largest;
}

QPixmap ScalableIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // Device pixels throughout: a ratio of 1 keeps the toolkit from scaling again.
    if (!IsLarge(size)) return m_images.pixmap(size, 1.0, mode, state);
    if (!m_scalableRead) {
        m_scalableRead = true;
        m_scalable = QIcon(m_scalableFile);
    }
    if (!m_scalable.isNull()) {
        QPixmap drawn = m_scalable.pixmap(size, 1.0, mode, state);
        if (!drawn.isNull()) return drawn;
    }
    const QPixmap largest = m_images.pixmap(QSize(m_largest, m_largest), 1.0, mode, state);
    return largest.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void ScalableIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = pixmap(rect.size() * scale, mode, state);
    drawn.setDevicePixelRatio(scale);
    painter->drawPixmap(rect, drawn);
}

QSize ScalableIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return IsLarge(size) ? size : m_images.actualSize(size, mode, state);
}

QList<QSize> ScalableIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return m_images.availableSizes(mode, state);
}
