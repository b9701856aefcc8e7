/*
 * Renders a named SVG resource at the item's device pixel size, recolours it and caches the image
 * for painting. A change of name, colour or size clears the cache, and the next paint fills it
 * again. A missing icon yields a null image, so nothing is drawn and a later paint tries again.
 */
#include "shell/components/svg_icon.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace ovelin {

SvgIcon::SvgIcon(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setImplicitSize(24, 24);
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { m_cache = {}; });
    connect(this, &QQuickItem::heightChanged, this, [this] { m_cache = {}; });
}

void SvgIcon::setName(const QString& name) {
    if (name == m_name)
        return;
    m_name = name;
    m_cache = {};
    update();
    emit nameChanged();
}

void SvgIcon::setColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    m_cache = {};
    update();
    emit colorChanged();
}

QImage SvgIcon::render(const QString& name, const QSize& size, const QColor& color) {
    if (name.isEmpty() || size.isEmpty())
        return {};
    QImageReader reader(QStringLiteral(":/assets/icons/%1.svg").arg(name));
    // Set before reading, so the vector drawing is rendered at the target size instead of being
    // scaled as a bitmap afterwards.
    reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Keep the drawing's coverage, replace its colour.
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    return image;
}

void SvgIcon::paint(QPainter* painter) {
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
    // Comparing sizes also catches a move to a screen with another pixel ratio: a 24-unit icon
    // needs 24 pixels at ratio 1 and 36 at 1.5.
    if (m_cache.size() != pixels)
        m_cache = render(m_name, pixels, m_color);
    if (m_cache.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), m_cache);
}

} // namespace ovelin
