// The dot world map's projection: where a canvas point lies on the globe, where the marker
// goes, and the wrap across the date line.
#include "home/dot_map_grid.h"

#include <QtTest>

using namespace ovelin;

class TstDotMap : public QObject {
    Q_OBJECT

private slots:
    void projection_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("shift");
        QTest::addColumn<double>("degreesPerPixel");
        QTest::addColumn<double>("markerY");
        // 2^2.5 rounds to 6 tiles of 60 degrees; 2^4.5 to 23.
        QTest::newRow("world, portrait") << 2.5 << 0.5 << 360.0 / (256 * std::pow(2, 2.5))
                                         << 300 - (60 * 0.5) / (360.0 / (256 * std::pow(2, 2.5)));
        QTest::newRow("location, landscape")
            << 4.5 << 0.1 << 360.0 / (256 * std::pow(2, 4.5))
            << 300 - (360.0 / 23 * 0.1) / (360.0 / (256 * std::pow(2, 4.5)));
    }
    void projection() {
        QFETCH(double, zoom);
        QFETCH(double, shift);
        QFETCH(double, degreesPerPixel);
        QFETCH(double, markerY);
        const DotMapView view{30, 100, zoom, shift, 400, 600};
        QCOMPARE(view.degreesPerPixel(), degreesPerPixel);
        QCOMPARE(view.markerPoint(), QPointF(200, markerY));
        // The marker point shows the location itself.
        const QPointF at = view.coordinatesAt(view.markerPoint().x(), view.markerPoint().y());
        QCOMPARE(at.x(), 100.0);
        QVERIFY(qAbs(at.y() - 30) < 1e-9);
    }

    // At longitude 179.9 the east half of the canvas shows longitudes from −180 on: land
    // (Chukotka lies on both sides of the line) is drawn on both halves, with no gap.
    void dateLineWraps() {
        const DotMapView view{66, 179.9, 4.5, 0, 400, 400};
        const QPointF east = view.coordinatesAt(208, 200);
        QVERIFY2(east.x() < -179 && east.x() >= -180, qPrintable(QString::number(east.x())));
        int west = 0;
        int eastDots = 0;
        for (int y = 0; y <= 400; y += 8) {
            for (int x = 0; x <= 400; x += 8) {
                if (DotMapGrid::landAt(view, x, y))
                    (x < 200 ? west : eastDots) += 1;
            }
        }
        QVERIFY(west > 20);
        QVERIFY(eastDots > 20);
        // The column just east of the line is land next to the land just west of it.
        QVERIFY(DotMapGrid::landAt(view, 200, 200) || DotMapGrid::landAt(view, 208, 200));
    }
};

QTEST_GUILESS_MAIN(TstDotMap)
#include "tst_dot_map.moc"
