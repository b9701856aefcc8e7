/*
 * Turns canvas points into longitude and latitude and stamps a dot at each lattice point that
 * falls on land. Property setters write into the stored view and emit viewChanged, which schedules
 * a repaint. The paint step then copies that view, adds the item's current size and sends every
 * lattice point through coordinatesAt to the land mask.
 */
#include "home/dot_map_grid.h"

#include "home/land_mask.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ovelin {

namespace {

constexpr double kSpacing = 8;
constexpr double kDotRadius = 2.4;

} // namespace

double DotMapView::degreesPerPixel() const {
    // At zoom 2 this is 360 / 1024, about 0.35 degrees a pixel.
    return 360.0 / (256.0 * std::pow(2.0, zoom));
}

double DotMapView::offsetDegrees() const {
    // The tile count is rounded here, unlike in degreesPerPixel: zoom 2.5 gives 5.66, so 6 tiles
    // of 60 degrees, and a shift of 0.5 makes 30 degrees.
    const double tiles = std::round(std::pow(2.0, zoom));
    return 360.0 / tiles * verticalShift;
}

QPointF DotMapView::coordinatesAt(double x, double y) const {
    const double d = degreesPerPixel();
    const double latitude = lat - offsetDegrees() - (y - height / 2) * d;
    // fmod keeps the sign of its input, hence the correction below: 190 becomes 370, then 10, then
    // -170; -190 becomes -10, then 350, then 170.
    double longitude = std::fmod((x - width / 2) * d + lng + 180.0, 360.0);
    if (longitude < 0)
        longitude += 360.0;
    return {longitude - 180.0, latitude};
}

QPointF DotMapView::markerPoint() const {
    // Inverse of coordinatesAt: at this y the offset cancels out and the latitude is `lat` again.
    return {width / 2, height / 2 - offsetDegrees() / degreesPerPixel()};
}

DotMapGrid::DotMapGrid(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    connect(this, &DotMapGrid::viewChanged, this, [this] { update(); });
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

bool DotMapGrid::landAt(const DotMapView& view, double x, double y) {
    const QPointF at = view.coordinatesAt(x, y);
    const auto cell = land_mask::cellOf(at.y(), at.x());
    return cell && land_mask::isLand(cell->first, cell->second);
}

void DotMapGrid::paint(QPainter* painter) {
    DotMapView view = m_view;
    view.width = width();
    view.height = height();
    QColor colour = m_color;
    colour.setAlphaF(m_dark ? 0.5f : 0.1f);
    // One dot drawn once and stamped at every land point: a plain copy per point instead of
    // filling an antialiased circle thousands of times a frame.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // ceil(4.8) + 1 = 6 pixels, which leaves 0.6 around the circle for its soft edge.
    const int side = int(std::ceil(2 * kDotRadius)) + 1;
    QImage dot(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    dot.setDevicePixelRatio(ratio);
    dot.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image is drawn from.
        QPainter stamp(&dot);
        stamp.setRenderHint(QPainter::Antialiasing);
        stamp.setPen(Qt::NoPen);
        stamp.setBrush(colour);
        stamp.drawEllipse(QPointF(side / 2.0, side / 2.0), kDotRadius, kDotRadius);
    }
    const QPointF toCorner(side / 2.0, side / 2.0);
    int drawn = 0;
    const int columns = int(std::ceil(view.width / kSpacing));
    const int rows = int(std::ceil(view.height / kSpacing));
    // Both bounds are inclusive so that dots cut by the far edge still show: a width of 100 gives
    // columns 0 to 13, the last at x = 104.
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= columns; ++j) {
            const double x = kSpacing * j;
            const double y = kSpacing * i;
            if (!landAt(view, x, y))
                continue;
            painter->drawImage(QPointF(x, y) - toCorner, dot);
            ++drawn;
        }
    }
    m_dotsDrawn = drawn;
    // A signal of its own: viewChanged here would schedule another paint without end.
    emit painted();
}

void DotMapGrid::changed(double& field, double value) {
    // NaN and infinities are dropped and the old value stays.
    if (field == value || !std::isfinite(value))
        return;
    field = value;
    emit viewChanged();
}

void DotMapGrid::setLat(double value) {
    changed(m_view.lat, value);
}

void DotMapGrid::setLng(double value) {
    changed(m_view.lng, value);
}

void DotMapGrid::setZoom(double value) {
    changed(m_view.zoom, value);
}

void DotMapGrid::setVerticalShift(double value) {
    changed(m_view.verticalShift, value);
}

void DotMapGrid::setColor(const QColor& value) {
    if (m_color == value)
        return;
    m_color = value;
    emit viewChanged();
}

void DotMapGrid::setDark(bool value) {
    if (m_dark == value)
        return;
    m_dark = value;
    emit viewChanged();
}

} // namespace ovelin
