/*
 * Turns a map centre and a zoom into placed web-mercator tiles and draws those that have loaded.
 * Changes of view, size, window or theme, and arrivals of wanted tiles, lead to a polish; there
 * updatePolish recomputes m_wanted, collects the loaded images into m_frame and asks for a
 * repaint. paint takes its tiles from m_frame alone, so a change to the view moves them only after
 * the next polish.
 */
#include "home/map_tile_layer.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ovelin {

namespace {

// Behind tiles that are missing or failed.
const QColor kBackground(0xe0, 0xe0, 0xe0);

} // namespace

int TileMapProjection::level() const {
    if (!std::isfinite(zoom))
        return 0;
    return std::clamp(int(std::lround(zoom)), 0, kMaxLevel);
}

double TileMapProjection::scale() const {
    return std::isfinite(zoom) ? std::exp2(zoom - level()) : 1.0;
}

QPointF TileMapProjection::worldPixel(double lat, double lng, int level) {
    const double size = kTileSize * std::ldexp(1.0, level);
    // The clamp keeps the tangent and 1/cos finite near the poles. At level 0 the place (0, 0)
    // gives x = 128 and y = 128, the middle of the single tile.
    const double phi = std::clamp(lat, -kMaxLatitude, kMaxLatitude) * std::numbers::pi / 180;
    const double x = (lng + 180.0) / 360.0 * size;
    const double y =
        (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / std::numbers::pi) / 2.0 * size;
    return {x, y};
}

QPointF TileMapProjection::pointOf(double lat, double lng) const {
    const int n = level();
    const double worldSize = kTileSize * std::ldexp(1.0, n);
    const QPointF centre = worldPixel(this->lat, this->lng, n);
    const QPointF place = worldPixel(lat, lng, n);
    double dx = place.x() - centre.x();
    // Takes the shorter way round the world. At level 0, centre 170 and place −170 give dx ≈
    // −241.8; adding one world of 256 makes it about 14.2, just right of the centre.
    dx -= worldSize * std::round(dx / worldSize);
    const double s = scale();
    return {width / 2 + dx * s, height / 2 + (place.y() - centre.y()) * s};
}

std::vector<TileMapProjection::PlacedTile> TileMapProjection::visibleTiles() const {
    std::vector<PlacedTile> tiles;
    if (width <= 0 || height <= 0)
        return tiles;
    const int n = level();
    const int count = 1 << n;
    const double s = scale();
    const double tileSide = kTileSize * s;
    const QPointF centre = worldPixel(lat, lng, n);
    // The view's top-left corner in world pixels of the level.
    const double left = centre.x() - width / 2 / s;
    const double top = centre.y() - height / 2 / s;
    // Columns may run below 0 or past the last one, since the world repeats sideways; rows are
    // clamped because it does not repeat north and south.
    const int firstX = int(std::floor(left / kTileSize));
    const int lastX = int(std::floor((left + width / s) / kTileSize));
    const int firstY = std::max(0, int(std::floor(top / kTileSize)));
    const int lastY = std::min(count - 1, int(std::floor((top + height / s) / kTileSize)));
    // A view wider than the world would show some tiles twice; that is all right.
    for (int ty = firstY; ty <= lastY; ++ty) {
        for (int tx = firstX; tx <= lastX; ++tx) {
            const QRectF rect((tx * kTileSize - left) * s, (ty * kTileSize - top) * s, tileSide,
                              tileSide);
            // The request uses the wrapped column while the rectangle keeps the unwrapped one: at
            // level 2, tx = −1 asks for column 3 but is drawn left of column 0.
            tiles.push_back({n, ((tx % count) + count) % count, ty, rect});
        }
    }
    return tiles;
}

MapTileLayer::MapTileLayer(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setOpaquePainting(true);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setLoader(&MapTileLoader::instance());
}

void MapTileLayer::setLoader(MapTileLoader* loader) {
    disconnect(m_arrivals);
    m_loader = loader;
    if (m_loader)
        m_arrivals =
            connect(m_loader, &MapTileLoader::tileLoaded, this, &MapTileLayer::tileArrived);
    update();
}

TileMapProjection MapTileLayer::projection() const {
    // The size is read from the item each time; the width and height inside m_view are never set
    // here.
    TileMapProjection view = m_view;
    view.width = width();
    view.height = height();
    return view;
}

bool MapTileLayer::highDensity() const {
    return window() && window()->effectiveDevicePixelRatio() > 1.0;
}

QPointF MapTileLayer::markerPoint() const {
    return projection().pointOf(m_markerLat, m_markerLng);
}

void MapTileLayer::tileArrived(const MapTileKey& key) {
    // Tiles of the other theme or pixel density cannot appear in the current frame, so they cause
    // no work.
    if (key.dark != m_dark || key.highDensity != highDensity())
        return;
    for (const auto& placed : m_wanted) {
        if (placed.z == key.z && placed.x == key.x && placed.y == key.y) {
            polish();
            return;
        }
    }
}

void MapTileLayer::viewMoved() {
    emit viewChanged();
    polish();
}

void MapTileLayer::updatePolish() {
    m_wanted = projection().visibleTiles();
    m_frame.clear();
    const bool hd = highDensity();
    for (const auto& placed : m_wanted) {
        if (!m_loader)
            break;
        // A null image leaves the tile out of the frame, and its arrival later brings another
        // polish.
        QImage image = m_loader->tile({m_dark, placed.z, placed.x, placed.y, hd});
        if (!image.isNull())
            m_frame.push_back({placed.rect, std::move(image)});
    }
    emit tilesChanged();
    update();
}

QRectF MapTileLayer::snappedToDevicePixels(const QRectF& rect, qreal ratio) {
    if (ratio <= 0)
        return rect;
    // Rounding (not flooring) each edge keeps shared edges shared and moves none by more
    // than half a device pixel.
    const qreal left = std::round(rect.left() * ratio) / ratio;
    const qreal top = std::round(rect.top() * ratio) / ratio;
    const qreal right = std::round(rect.right() * ratio) / ratio;
    const qreal bottom = std::round(rect.bottom() * ratio) / ratio;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void MapTileLayer::paint(QPainter* painter) {
    // With opaque painting nothing clears the item beforehand, so the fill must cover all of it.
    painter->fillRect(QRectF(0, 0, width(), height()), kBackground);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Smoothing is needed only when tiles are resampled: at a zoom between levels or a ratio such
    // as 1.25.
    const bool fractional = std::abs(ratio - std::round(ratio)) > 1e-6;
    if (std::abs(m_view.scale() - 1.0) > 1e-9 || fractional)
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& tile : m_frame)
        painter->drawImage(snappedToDevicePixels(tile.rect, ratio), tile.image);
}

void MapTileLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move of the item leaves the projection as it was.
    if (newGeometry.size() != oldGeometry.size())
        viewMoved();
}

void MapTileLayer::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    // The pixel ratio, and so the tile size asked for, comes with the window.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
}

void MapTileLayer::changed(double& field, double value) {
    // A NaN or infinite value is dropped and the last good one kept, as the tile arithmetic
    // converts these numbers to int.
    if (field == value || !std::isfinite(value))
        return;
    field = value;
    viewMoved();
}

void MapTileLayer::setLat(double value) {
    changed(m_view.lat, value);
}
void MapTileLayer::setLng(double value) {
    changed(m_view.lng, value);
}
void MapTileLayer::setZoom(double value) {
    changed(m_view.zoom, value);
}
void MapTileLayer::setMarkerLat(double value) {
    changed(m_markerLat, value);
}
void MapTileLayer::setMarkerLng(double value) {
    changed(m_markerLng, value);
}

void MapTileLayer::setDark(bool value) {
    if (m_dark == value)
        return;
    // The theme is part of the tile key, so the whole frame has to be gathered again.
    m_dark = value;
    viewMoved();
}

} // namespace ovelin
