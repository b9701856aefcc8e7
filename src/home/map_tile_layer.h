#pragma once

#include "home/map_tile_loader.h"

#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace ovelin {

// The tile map's web-mercator arithmetic for a view of `width` × `height` pixels centred on
// (`lat`, `lng`) at a zoom that may lie between two tile levels. Pure, so that the tiles and
// the marker agree and tests can check them.
struct TileMapProjection {
    static constexpr int kTileSize = 256;
    static constexpr int kMaxLevel = 20;
    // Web mercator reaches this far north and south.
    static constexpr double kMaxLatitude = 85.05112878;

    double lat = 35;
    double lng = 104;
    double zoom = 4;
    double width = 0;
    double height = 0;

    struct PlacedTile {
        int z = 0;
        int x = 0; // wrapped into 0 … 2^z − 1
        int y = 0;
        QRectF rect; // where it is drawn
    };

    // The tile level drawn: the zoom rounded, within 0 … kMaxLevel.
    int level() const;
    // How much the level's tiles are scaled to show the zoom (1 at a whole zoom).
    double scale() const;
    // The point of the world at `level` in pixels from the top-left corner of the world.
    static QPointF worldPixel(double lat, double lng, int level);
    // Where a place lies in the view; of the copies of the world the one nearest the centre.
    QPointF pointOf(double lat, double lng) const;
    // The tiles that cover the view, wrapped across the date line, none above the poles.
    std::vector<PlacedTile> visibleTiles() const;
};

// The tile layer of the tile map: draws the basemap tiles of the view over a light grey
// background, which stays where a tile is missing or failed. It draws again when the view
// changes or one of its tiles arrives, never on its own. It takes no input. The tiles are
// gathered (and missing ones asked for) on the UI thread before a frame; painting, which may
// run on the render thread, only draws what was gathered.
class MapTileLayer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double lat READ lat WRITE setLat NOTIFY viewChanged)
    Q_PROPERTY(double lng READ lng WRITE setLng NOTIFY viewChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY viewChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY viewChanged)
    // The place the marker shows, and where in the view it lies.
    Q_PROPERTY(double markerLat READ markerLat WRITE setMarkerLat NOTIFY viewChanged)
    Q_PROPERTY(double markerLng READ markerLng WRITE setMarkerLng NOTIFY viewChanged)
    Q_PROPERTY(QPointF markerPoint READ markerPoint NOTIFY viewChanged)
    // How many of the view's tiles are there to draw, and how many it needs (tests).
    Q_PROPERTY(int tilesDrawn READ tilesDrawn NOTIFY tilesChanged)
    Q_PROPERTY(int tilesWanted READ tilesWanted NOTIFY tilesChanged)

public:
    explicit MapTileLayer(QQuickItem* parent = nullptr);

    // `rect` widened to whole device pixels at `ratio`: neighbouring tiles then meet on
    // one pixel edge at any scale factor, instead of leaving a half-covered seam.
    static QRectF snappedToDevicePixels(const QRectF& rect, qreal ratio);

    void paint(QPainter* painter) override;

    double lat() const { return m_view.lat; }
    double lng() const { return m_view.lng; }
    double zoom() const { return m_view.zoom; }
    bool dark() const { return m_dark; }
    double markerLat() const { return m_markerLat; }
    double markerLng() const { return m_markerLng; }
    QPointF markerPoint() const;
    int tilesDrawn() const { return int(m_frame.size()); }
    int tilesWanted() const { return int(m_wanted.size()); }
    void setLat(double value);
    void setLng(double value);
    void setZoom(double value);
    void setDark(bool value);
    void setMarkerLat(double value);
    void setMarkerLng(double value);

    // The loader the layer draws from; the client's own unless a test gives another.
    void setLoader(MapTileLoader* loader);

signals:
    void viewChanged();
    void tilesChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void changed(double& field, double value);
    TileMapProjection projection() const;
    bool highDensity() const;
    void tileArrived(const MapTileKey& key);
    void viewMoved();

    struct DrawnTile {
        QRectF rect;
        QImage image;
    };

    TileMapProjection m_view;
    bool m_dark = false;
    double m_markerLat = 35;
    double m_markerLng = 104;
    MapTileLoader* m_loader = nullptr;
    QMetaObject::Connection m_arrivals;
    std::vector<TileMapProjection::PlacedTile> m_wanted;
    std::vector<DrawnTile> m_frame;
};

} // namespace ovelin
