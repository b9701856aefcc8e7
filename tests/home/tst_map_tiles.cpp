// The tile map: its web-mercator arithmetic (the date line, the poles, fractional zooms)
// and the tile loader against the fake panel's tile server (the path templates, the user
// agent, failures and their retry, the disk cache, the memory bound, hostile images).
#include "home/map_tile_layer.h"
#include "home/map_tile_loader.h"
#include "panel_server.h"
#include "shell/endpoints.h"
#include "shell/timings.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

using namespace ovelin;
using Json = nlohmann::ordered_json;

namespace {

// One flat colour compresses very well, so even a 4096-pixel side gives few bytes, while its
// decoded form takes 4096 × 4096 × 4 bytes, or 64 MiB.
QByteArray png(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The tile requests the panel received, as "<path> <user agent>".
QStringList tileRequests(fakepanel::PanelState& state) {
    QStringList seen;
    for (const auto& r : state.recentRequests()) {
        const QString path = QString::fromStdString(r["path"].get<std::string>());
        // Both styles, dark and light, have this fragment in their path, so other requests to the
        // panel are not counted. A request without a user agent is still listed, with nothing
        // after the space.
        if (path.contains(QLatin1String("_nolabels/")))
            seen << path + QLatin1Char(' ') +
                        QString::fromStdString(r["headers"].value("user-agent", ""));
    }
    return seen;
}

} // namespace

// QtTest runs init() and cleanup() around each test function and each data row, so each starts
// with a new panel, an empty request list and an empty cache directory.
class TstMapTiles : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> m_env;
    std::unique_ptr<fakepanel::PanelServer> m_panel;
    std::unique_ptr<QTemporaryDir> m_cache;

    // Asks for tiles the loader does not have in memory and waits until each has been answered.
    // The keys must be distinct, because the wait expects one signal per key. A failed check in
    // here only leaves this helper, and the calling test goes on.
    void loadAll(MapTileLoader& loader, const std::vector<MapTileKey>& keys) {
        // The spies must exist before the first tile() call, or an early signal would be missed
        // and the wait would time out.
        QSignalSpy loaded(&loader, &MapTileLoader::tileLoaded);
        QSignalSpy failed(&loader, &MapTileLoader::tileFailed);
        for (const auto& key : keys)
            QVERIFY(loader.tile(key).isNull());
        // A failure ends the wait just as a success does, so callers check afterwards that the
        // tile is really there.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size() + failed.size(), qsizetype(keys.size()), 10000);
    }

private slots:
    void init() {
        m_env = std::make_unique<test::TestEnvironment>(0.01);
        m_cache = std::make_unique<QTemporaryDir>();
        m_panel = std::make_unique<fakepanel::PanelServer>(fakepanel::PanelSwitches{});
        // Port 0 lets the system pick a free port. The tile address below needs the real number,
        // so the panel has to listen first.
        const quint16 port = m_panel->listen(0);
        QVERIFY(port != 0);
        endpoints::setForTest(QStringLiteral("tile_server"),
                              QStringLiteral("http://127.0.0.1:%1").arg(port));
    }

    // Runs after a failed test too. The tile server override outlives the test object's members,
    // so it is taken back here, including the one noServerAsksNobody() sets.
    void cleanup() {
        m_panel.reset();
        endpoints::resetForTest();
        m_env.reset();
    }

    void worldPixel_data() {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lng");
        QTest::addColumn<int>("level");
        QTest::addColumn<QPointF>("pixel");
        // The world is 256 · 2^level pixels on each side with its origin in the north-west corner:
        // 256 at level 0, so latitude and longitude 0 fall on 128, 128.
        QTest::newRow("origin at level 0") << 0.0 << 0.0 << 0 << QPointF(128, 128);
        QTest::newRow("date line, west edge") << 0.0 << -180.0 << 3 << QPointF(0, 1024);
        // At about 85.0511 degrees the mercator world becomes a square. Here y reaches 0, and
        // latitudes nearer the pole must stay there instead of going negative.
        QTest::newRow("north edge of mercator") << 85.05112878 << 0.0 << 1 << QPointF(256, 0);
        QTest::newRow("beyond the edge is clamped") << 89.9 << 0.0 << 1 << QPointF(256, 0);
        QTest::newRow("south edge") << -85.05112878 << 180.0 << 2 << QPointF(1024, 1024);
    }

    void worldPixel() {
        QFETCH(double, lat);
        QFETCH(double, lng);
        QFETCH(int, level);
        QFETCH(QPointF, pixel);
        const QPointF got = TileMapProjection::worldPixel(lat, lng, level);
        QVERIFY2(std::abs(got.x() - pixel.x()) < 1e-3 && std::abs(got.y() - pixel.y()) < 1e-3,
                 qPrintable(QStringLiteral("%1, %2").arg(got.x()).arg(got.y())));
    }

    // Across the date line the nearest copy of the world is drawn: no gap, no jump.
    void dateLine() {
        // At zoom 6 the world is 16384 pixels wide, about 45.5 per degree. Longitude -179.9 lies
        // 0.2 degrees east of the centre, so about 9 pixels right of x = 200; 179.8 lies about 4.5
        // pixels left of it.
        const TileMapProjection view{0, 179.9, 6, 400, 647};
        const QPointF east = view.pointOf(0, -179.9);
        const QPointF west = view.pointOf(0, 179.8);
        QVERIFY2(east.x() > 200 && east.x() < 220, qPrintable(QString::number(east.x())));
        QVERIFY2(west.x() < 200 && west.x() > 180, qPrintable(QString::number(west.x())));

        std::set<int> columns;
        for (const auto& t : view.visibleTiles())
            columns.insert(t.x);
        // Column numbers wrap at the date line: the tile after 63 is 0, not 64, since level 6 has
        // only columns 0 to 63 to ask for.
        QVERIFY(columns.count(0));  // east of the line
        QVERIFY(columns.count(63)); // west of it
        for (const int x : columns)
            QVERIFY(x >= 0 && x < 64);
    }

    // The tiles cover the view exactly: every pixel lies in one, none lies wholly outside,
    // none is above the north edge of the world.
    void tilesCoverTheView_data() {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("zoom");
        QTest::newRow("whole zoom") << 35.68 << 6.0;
        QTest::newRow("between levels") << 35.68 << 5.4;
        QTest::newRow("near the pole") << 84.0 << 4.0;
    }

    void tilesCoverTheView() {
        QFETCH(double, lat);
        QFETCH(double, zoom);
        const TileMapProjection view{lat, 139.69, zoom, 400, 647};
        const auto tiles = view.visibleTiles();
        QVERIFY(!tiles.empty());
        const QRectF canvas(0, 0, 400, 647);
        for (const auto& t : tiles) {
            QVERIFY(t.rect.intersects(canvas));
            // Rows do not wrap as columns do: there is nothing beyond the poles, so y must stay
            // below 2^z.
            QVERIFY(t.y >= 0 && t.y < (1 << t.z));
            QCOMPARE(t.rect.width(), 256 * view.scale());
        }
        for (const QPointF p : {QPointF(0.5, 646.5), QPointF(200, 323), QPointF(399.5, 0.5)}) {
            const auto inTile = [&](const TileMapProjection::PlacedTile& t) {
                return t.rect.contains(p);
            };
            // Above the world's north edge no tile is expected. At zoom 4 that edge is only about
            // 126 pixels above latitude 84, so the top of a 647-pixel view centred there is empty.
            const bool abovePole = view.pointOf(85.06, 139.69).y() > p.y();
            QVERIFY2(abovePole || std::any_of(tiles.begin(), tiles.end(), inTile),
                     qPrintable(QStringLiteral("(%1, %2) uncovered").arg(p.x()).arg(p.y())));
        }
    }

    // On a fractional scale factor the tiles of a view meet on whole device pixels: each
    // edge on the pixel grid, neighbours sharing their edge, none moved by more than half
    // a device pixel (a tile edge between pixels left a grey seam across the map at 1.5).
    void tilesMeetOnDevicePixels_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("zoom");
        QTest::newRow("1.25, between levels") << 1.25 << 5.4;
        QTest::newRow("1.5, whole zoom") << 1.5 << 6.0;
        QTest::newRow("1.5, between levels") << 1.5 << 5.4;
        QTest::newRow("2, between levels") << 2.0 << 5.7;
    }

    void tilesMeetOnDevicePixels() {
        QFETCH(double, ratio);
        QFETCH(double, zoom);
        const TileMapProjection view{35.68, 139.69, zoom, 400, 647};
        const auto tiles = view.visibleTiles();
        QVERIFY(tiles.size() > 1);
        // True when a logical coordinate falls on a whole device pixel: at ratio 1.5, 10 becomes
        // 15 and passes, 10.5 becomes 15.75 and does not.
        auto onGrid = [ratio](qreal v) {
            return std::abs(v * ratio - std::round(v * ratio)) < 1e-6;
        };
        for (const auto& a : tiles) {
            const QRectF r = MapTileLayer::snappedToDevicePixels(a.rect, ratio);
            QVERIFY(onGrid(r.left()) && onGrid(r.top()) && onGrid(r.right()) && onGrid(r.bottom()));
            // Half a device pixel is 0.5 / ratio in logical units, about 0.33 at ratio 1.5.
            QVERIFY(std::abs(r.left() - a.rect.left()) <= 0.5 / ratio + 1e-9);
            QVERIFY(std::abs(r.bottom() - a.rect.bottom()) <= 0.5 / ratio + 1e-9);
            for (const auto& b : tiles) {
                const QRectF s = MapTileLayer::snappedToDevicePixels(b.rect, ratio);
                // Neighbours are snapped in separate calls, so a shared edge must round the same
                // way from either side. Rounding position and size separately could open a gap or
                // an overlap.
                if (b.z == a.z && b.y == a.y && b.x == a.x + 1)
                    QCOMPARE(s.left(), r.right());
                if (b.z == a.z && b.x == a.x && b.y == a.y + 1)
                    QCOMPARE(s.top(), r.bottom());
            }
        }
    }

    void pathsAndUserAgent() {
        MapTileLoader loader(m_cache->path());
        // The key's fields are dark style, level, column, row and high density, as the two
        // expected paths below show.
        loadAll(loader, {{true, 2, 3, 1, false}, {false, 6, 56, 25, true}});
        QVERIFY(!loader.tile({true, 2, 3, 1, false}).isNull());
        QCOMPARE(loader.tile({false, 6, 56, 25, true}).width(), 512);
        QCOMPARE(loader.tile({true, 2, 3, 1, false}).width(), 256);
        const QStringList seen = tileRequests(m_panel->state());
        // The tiles were read again just above, yet there are still two requests: a tile in memory
        // is not fetched anew.
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen.contains("/dark_nolabels/2/3/1.png " + MapTileLoader::userAgent()),
                 qPrintable(seen.join('\n')));
        QVERIFY(seen.contains("/light_nolabels/6/56/25@2x.png " + MapTileLoader::userAgent()));
        QVERIFY(MapTileLoader::userAgent().contains(QLatin1String("app.ovelin")));
    }

    // A failed tile is not asked again at every repaint, only after the retry time.
    void failureWaitsForTheRetry() {
        m_panel->state().switches.failTiles = true;
        MapTileLoader loader(m_cache->path());
        const MapTileKey key{false, 3, 6, 3, false};
        QSignalSpy failed(&loader, &MapTileLoader::tileFailed);
        QVERIFY(loader.tile(key).isNull());
        QVERIFY(loader.tile(key).isNull()); // on its way: not asked twice
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(loader.tile(key).isNull());
        QCOMPARE(tileRequests(m_panel->state()).size(), 1);

        m_panel->state().switches.failTiles = false;
        // Waits just past the retry time, so that the next tile() call may ask again. The final
        // count of two is the failed request and this one.
        QTest::qWait(int(timings().mapTileRetry.count()) + 50);
        QSignalSpy loaded(&loader, &MapTileLoader::tileLoaded);
        QVERIFY(loader.tile(key).isNull());
        QTRY_COMPARE(loaded.size(), 1);
        QVERIFY(!loader.tile(key).isNull());
        QCOMPARE(tileRequests(m_panel->state()).size(), 2);
    }

    // A second loader (the next start) finds the tile on disk and asks nobody.
    void diskCacheServesTheNextStart() {
        QTemporaryDir cache;
        const MapTileKey key{true, 4, 13, 6, false};
        {
            // The inner scope destroys the first loader with its memory, leaving only the
            // directory to the second.
            MapTileLoader first(cache.path());
            loadAll(first, {key});
        }
        // From here the panel fails every tile, so one that still loads can only come from the
        // disk.
        m_panel->state().switches.failTiles = true;
        MapTileLoader second(cache.path());
        loadAll(second, {key});
        QVERIFY(!second.tile(key).isNull());
        QCOMPARE(tileRequests(m_panel->state()).size(), 1);
    }

    void memoryIsBounded() {
        // 786,432 bytes, while the eight tiles requested below would need 2,097,152, so some have
        // to be dropped.
        const qint64 bound = 3 * 256 * 256 * 4; // three tiles of 256 pixels
        MapTileLoader loader(m_cache->path(), bound);
        std::vector<MapTileKey> keys;
        for (int x = 0; x < 8; ++x)
            keys.push_back({false, 3, x, 3, false});
        loadAll(loader, keys);
        QVERIFY2(loader.memoryBytes() <= bound, qPrintable(QString::number(loader.memoryBytes())));
        // Rules out meeting the bound by keeping nothing.
        QVERIFY(loader.memoryBytes() > 0);
    }

    void decodeRefusesWhatIsNoTile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("tile") << png(256) << true;
        QTest::newRow("high-density tile") << png(512) << true;
        // Small in bytes but huge once decoded, so it has to be refused for its dimensions.
        QTest::newRow("huge picture") << png(4096) << false;
        QTest::newRow("not an image") << QByteArray("<html>rate limited</html>") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // The first 100 bytes still hold the PNG signature and a header with a valid size; only
        // the pixel data is incomplete.
        QTest::newRow("cut short") << png(256).left(100) << false;
    }

    void decodeRefusesWhatIsNoTile() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QCOMPARE(!MapTileLoader::decodeTile(bytes).isNull(), accepted);
    }

    void noServerAsksNobody() {
        endpoints::setForTest(QStringLiteral("tile_server"), QString());
        MapTileLoader loader(m_cache->path());
        QVERIFY(loader.tile({false, 1, 0, 0, false}).isNull());
        // A null tile is also what a load under way returns, so the pending count is what shows
        // that nothing was started.
        QCOMPARE(loader.pendingCount(), 0);
    }
};

// Starts without a GUI application. QImage works that way, but a test that needs QPixmap or a
// window would not.
QTEST_GUILESS_MAIN(TstMapTiles)
#include "tst_map_tiles.moc"
