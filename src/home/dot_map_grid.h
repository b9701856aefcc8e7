#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ovelin {

// The dot world map's projection: a plate carrée of `zoom` (256-pixel tiles), centred
// horizontally on `lng` and with `lat` shown `verticalShift` of the tile height above the
// middle. Pure, so that the drawing and the marker agree and tests can check them.
struct DotMapView {
    double lat = 35;
    double lng = 104;
    double zoom = 2.5;
    double verticalShift = 0.5;
    double width = 0;
    double height = 0;

    // Degrees of longitude per pixel at `zoom` for 256-pixel tiles: 360 / (256 × 2^zoom).
    double degreesPerPixel() const;
    // How far above the middle the location is shown, in degrees.
    double offsetDegrees() const;
    // Latitude and longitude at a point of the canvas; the longitude wraps into −180 … 180.
    QPointF coordinatesAt(double x, double y) const; // (lng, lat)
    // Where the location itself is drawn.
    QPointF markerPoint() const;
};

// The grid layer of the dot map: a dot every 8 pixels where the land mask has land. It is
// drawn again only when the position, zoom, shift, size or colour change.
class DotMapGrid : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double lat READ lat WRITE setLat NOTIFY viewChanged)
    Q_PROPERTY(double lng READ lng WRITE setLng NOTIFY viewChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY viewChanged)
    Q_PROPERTY(double verticalShift READ verticalShift WRITE setVerticalShift NOTIFY viewChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY viewChanged)
    // 50 % dots in dark mode, 10 % in light mode.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY viewChanged)
    // How many dots the last drawing put down (tests).
    Q_PROPERTY(int dotsDrawn READ dotsDrawn NOTIFY painted)

public:
    explicit DotMapGrid(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    double lat() const { return m_view.lat; }
    double lng() const { return m_view.lng; }
    double zoom() const { return m_view.zoom; }
    double verticalShift() const { return m_view.verticalShift; }
    QColor color() const { return m_color; }
    bool dark() const { return m_dark; }
    int dotsDrawn() const { return m_dotsDrawn; }
    void setLat(double value);
    void setLng(double value);
    void setZoom(double value);
    void setVerticalShift(double value);
    void setColor(const QColor& value);
    void setDark(bool value);

    // Whether a dot is drawn at the lattice point (x, y) of a view.
    static bool landAt(const DotMapView& view, double x, double y);

signals:
    void viewChanged();
    void painted();

private:
    void changed(double& field, double value);

    DotMapView m_view;
    QColor m_color{Qt::blue};
    bool m_dark = false;
    int m_dotsDrawn = 0;
};

} // namespace ovelin
