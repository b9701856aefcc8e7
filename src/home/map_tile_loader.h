#pragma once

#include <QCache>
#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

class QNetworkAccessManager;

namespace ovelin {

// One basemap tile: the rendering (dark or light), its web-mercator address and whether it
// is the high-density (512-pixel) image of the 256-pixel tile.
struct MapTileKey {
    bool dark = false;
    int z = 0;
    int x = 0;
    int y = 0;
    bool highDensity = false;

    // "dark_nolabels/{z}/{x}/{y}{r}.png" or "light_nolabels/…", {r} being "@2x" or "".
    QString path() const;
    bool operator==(const MapTileKey&) const = default;
};

// Fetches basemap tiles from the endpoints table's "tile_server" and keeps them: the
// answers in a bounded disk cache (so a restart draws the map without the network), the
// decoded images in a bounded memory cache. A tile is asked for once at a time; one that
// failed is not asked again before the retry time. Images are decoded off the UI thread.
class MapTileLoader : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kDiskCacheBytes = 64 * 1024 * 1024;
    static constexpr qint64 kMemoryCacheBytes = 48 * 1024 * 1024;
    static constexpr qint64 kMaxTileBytes = 2 * 1024 * 1024;
    static constexpr int kMaxTileSide = 1024;

    // The loader of the running client, caching in "map-tiles" of the user's cache folder.
    static MapTileLoader& instance();

    MapTileLoader(const QString& cacheDirectory, qint64 memoryBytes = kMemoryCacheBytes,
                  QObject* parent = nullptr);
    ~MapTileLoader() override;

    // The tile's image when it is in memory (a null image otherwise, and the tile is then
    // fetched unless it is on its way or failed lately).
    QImage tile(const MapTileKey& key);

    // The user agent of tile requests; it carries the package id.
    static QString userAgent();
    // The tile's address; empty when the brand names no tile server.
    static QUrl urlOf(const MapTileKey& key);

    // The tile's picture, or a null image when the bytes are no picture or one larger than
    // a tile can be.
    static QImage decodeTile(const QByteArray& bytes);

    int pendingCount() const { return int(m_pending.size()); }
    qint64 memoryBytes() const { return m_images.totalCost(); }

signals:
    void tileLoaded(const ovelin::MapTileKey& key);
    void tileFailed(const ovelin::MapTileKey& key);

private:
    QCoro::Task<> _fetch(MapTileKey key, QUrl url);

    QNetworkAccessManager* m_network;
    QCache<QString, QImage> m_images;
    QSet<QString> m_pending;
    QHash<QString, QDeadlineTimer> m_failedUntil;
};

} // namespace ovelin
