/*
 * Draws a shadow by rendering a rounded rectangle as an alpha mask, blurring it and tinting it
 * while painting. The mask is cached in device pixels and dropped when width, height, radius or
 * blur changes. A colour change only asks for a repaint, because the tint is applied afresh each
 * time.
 */
#include "shell/components/soft_shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>
#include <vector>

namespace ovelin {

namespace {

// One pass of a running-sum box blur along rows (`step` 1) or columns (`step` = width).
void boxPass(std::vector<float>& data, int lines, int length, int stride, int step, int r) {
    // Each line is copied out first, because results overwrite the input while the running sum
    // still needs the old values.
    std::vector<float> line(length);
    const float scale = 1.0f / float(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        float* base = data.data() + std::ptrdiff_t(l) * stride;
        for (int i = 0; i < length; ++i)
            line[i] = base[std::ptrdiff_t(i) * step];
        float sum = 0;
        // Indices beyond the ends repeat the edge value: with r = 2 and length 5, the first sum
        // takes indices 0, 0, 0, 1 and 2.
        for (int i = -r; i <= r; ++i)
            sum += line[std::clamp(i, 0, length - 1)];
        for (int i = 0; i < length; ++i) {
            base[std::ptrdiff_t(i) * step] = sum * scale;
            // Slides the window by one: at i = 0 with r = 2, index 3 enters and one copy of index
            // 0 leaves.
            sum += line[std::min(i + r + 1, length - 1)] - line[std::max(i - r, 0)];
        }
    }
}

} // namespace

SoftShadow::SoftShadow(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    connect(this, &QQuickItem::widthChanged, this, &SoftShadow::invalidate);
    connect(this, &QQuickItem::heightChanged, this, &SoftShadow::invalidate);
}

void SoftShadow::setRadius(qreal radius) {
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    invalidate();
    emit shapeChanged();
}

void SoftShadow::setBlur(qreal blur) {
    if (qFuzzyCompare(blur, m_blur))
        return;
    m_blur = blur;
    invalidate();
    emit shapeChanged();
}

void SoftShadow::setColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void SoftShadow::invalidate() {
    m_mask = {};
    update();
}

QImage SoftShadow::mask(const QSize& size, qreal radius, qreal blur) {
    if (size.isEmpty())
        return {};
    QImage shape(size, QImage::Format_Alpha8);
    shape.fill(0);
    {
        // The inner block ends the painter before the pixels of `shape` are read.
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(blur, blur, size.width() - 2 * blur, size.height() - 2 * blur),
                            radius, radius);
        p.fillPath(path, Qt::black);
    }
    // Three box passes approximate a Gaussian; a blur radius b is read as sigma ≈ b / 2.
    const int r = std::max(1, int(std::lround(blur / 2.0 * 0.87)));
    const int w = size.width(), h = size.height();
    // Floats keep the fractions between passes, so rounding happens only once, at the end.
    std::vector<float> data(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[std::size_t(y) * w + x] = shape.constScanLine(y)[x];
    // A blur of 20 gives 8.7, rounded to r = 9, so each pass averages 19 pixels. The first call
    // walks rows, the second walks columns by swapping stride and step.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, h, w, w, 1, r);
        boxPass(data, w, h, 1, w, r);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            shape.scanLine(y)[x] =
                uchar(std::clamp(std::lround(data[std::size_t(y) * w + x]), 0L, 255L));
    return shape;
}

void SoftShadow::paint(QPainter* painter) {
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so that a partial pixel is still covered: a width of 33 at ratio 1.5 is 49.5 and
    // gives 50.
    const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
    if (m_mask.size() != pixels)
        m_mask = mask(pixels, m_radius * dpr, m_blur * dpr);
    if (m_mask.isNull())
        return;
    QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(Qt::transparent);
    QPainter p(&tinted);
    p.drawImage(0, 0, m_mask);
    // SourceIn keeps the mask's alpha and multiplies it with that of the colour, so half coverage
    // with the default alpha of 40 gives about 20.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinted.rect(), m_color);
    p.end();
    painter->drawImage(boundingRect(), tinted);
}

} // namespace ovelin
