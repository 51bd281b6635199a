// An icon of fixed-size images with a scalable drawing of the same artwork
// beside it. The images answer every size up to the largest of them; a larger
// size, which a platform asks for on a screen of high density or for its big
// icon, is drawn from the scalable file, read the first time one is asked
// for. The sizes the icon reports are the images' own, so a platform that
// renders every reported size when the window opens draws no scalable file
// then. Without the toolkit's SVG icon engine (a plugin), a large size is the
// largest image scaled smoothly.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QString>

class ScalableIconEngine : public QIconEngine {
public:
    ScalableIconEngine(const QList<QImage>& images, const QString& scalableFile);

    // `size` in device pixels, as the toolkit asks.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override { return QStringLiteral("ScalableIconEngine"); }
    QIconEngine* clone() const override { return new ScalableIconEngine(*this); }

private:
    bool IsLarge(const QSize& size) const;

    QIcon m_images;
    int m_largest = 0;
    QString m_scalableFile;
    QIcon m_scalable;  // read on first use
    bool m_scalableRead = false;
};
