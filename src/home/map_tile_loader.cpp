/*
 * Turns a tile key into an image: from memory if it is there, otherwise through one background
 * fetch that the caller learns of by signal. A call to tile() answers at once, with an empty image
 * if it has to start a fetch. The fetch goes through the disk cache or the network, decodes on a
 * worker thread, then files the result under the key's path, which also names the pending and
 * failed entries. The bookkeeping is settled before tileLoaded or tileFailed goes out, so a slot
 * may call tile() again straight away.
 */
#include "home/map_tile_loader.h"

#include "panel/user_agent.h"
#include "proxy/singbox_service.h"
#include "shell/app_logger.h"
#include "shell/endpoints.h"
#include "shell/timings.h"
#include "shell/worker_thread.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <QCoro/QCoroNetworkReply>

#include <memory>
#include <optional>

namespace ovelin {

QImage MapTileLoader::decodeTile(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The size is looked at before read(), so an oversized picture is refused before its pixels
    // are decoded. A side of 1024 passes, 1025 does not; data whose size can't be read is refused
    // too.
    if (!size.isValid() || size.width() > kMaxTileSide || size.height() > kMaxTileSide)
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // QPainter draws premultiplied ARGB fastest. At four bytes a pixel a 256-pixel tile costs
    // 262144 bytes, so the default memory cache holds 192 of them.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString MapTileKey::path() const {
    return QStringLiteral("%1_nolabels/%2/%3/%4%5.png")
        .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
        .arg(z)
        .arg(x)
        .arg(y)
        .arg(highDensity ? QStringLiteral("@2x") : QString());
}

MapTileLoader& MapTileLoader::instance() {
    // Created on first use and not deleted, so no static destructor tears down its network objects
    // at exit.
    static MapTileLoader* loader =
        new MapTileLoader(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                              .filePath(QStringLiteral("map-tiles")));
    return *loader;
}

MapTileLoader::MapTileLoader(const QString& cacheDirectory, qint64 memoryBytes, QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_images(memoryBytes) {
    auto* disk = new QNetworkDiskCache(m_network);
    disk->setCacheDirectory(cacheDirectory);
    disk->setMaximumCacheSize(kDiskCacheBytes);
    m_network->setCache(disk);
    // Tiles are public pictures: no cookies go with them.
    m_network->setCookieJar(nullptr);
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

MapTileLoader::~MapTileLoader() = default;

QString MapTileLoader::userAgent() {
    return QStringLiteral("Ovelin/%1 (%2)")
        .arg(clientVersion(), QLatin1String(SingboxService::kPackageName));
}

QUrl MapTileLoader::urlOf(const MapTileKey& key) {
    QString base = endpoints::value(QStringLiteral("tile_server"));
    if (base.isEmpty())
        return {};
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return QUrl(base + key.path());
}

QImage MapTileLoader::tile(const MapTileKey& key) {
    const QString id = key.path();
    // The returned copy shares its pixels by reference count, so it stays valid after the cache
    // evicts the entry.
    if (const QImage* image = m_images.object(id))
        return *image;
    if (m_pending.contains(id))
        return {};
    const auto failed = m_failedUntil.constFind(id);
    if (failed != m_failedUntil.constEnd() && !failed->hasExpired())
        return {};
    const QUrl url = urlOf(key);
    if (!url.isValid())
        return {};
    // Marked before the fetch starts, because the coroutine runs inside this call up to its first
    // wait.
    m_pending.insert(id);
    _fetch(key, url);
    return {};
}

// Key and address are taken by value: the coroutine outlives the caller's references.
QCoro::Task<> MapTileLoader::_fetch(MapTileKey key, QUrl url) {
    QPointer self(this);
    const QString id = key.path();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setTransferTimeout(int(timings().mapTileTimeout.count()));
    QNetworkReply* reply = m_network->get(request);
    // The reply resumes us from inside its own finished signal: it goes later.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(
        reply, [](QNetworkReply* r) { r->deleteLater(); });
    // Shared because the progress handler lives as long as the reply, which is deleted later than
    // this coroutine ends.
    const auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [reply, tooLarge](qint64 received, qint64 total) {
                // The total is -1 while the length is unknown, so the bytes received are checked
                // as well.
                if (received > kMaxTileBytes || total > kMaxTileBytes) {
                    *tooLarge = true;
                    reply->abort();
                }
            });
    co_await reply;
    if (!self)
        co_return;

    QImage image;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == 200 && !*tooLarge) {
        QByteArray bytes = reply->readAll();
        auto decode = [bytes = std::move(bytes)] { return decodeTile(bytes); };
        image = co_await onWorkerThread(std::move(decode));
        if (!self)
            co_return;
    }
    m_pending.remove(id);
    if (image.isNull()) {
        appLogger.d(QStringLiteral("[WorldMap] tile %1 failed: %2")
                        .arg(id, *tooLarge       ? QStringLiteral("larger than a tile")
                                 : status == 200 ? QStringLiteral("not an image")
                                 : reply->error() != QNetworkReply::NoError
                                     ? reply->errorString()
                                     : QStringLiteral("HTTP status %1").arg(status)));
        // Set before the signal, so a slot that asks for the tile again doesn't start a new fetch
        // at once.
        m_failedUntil.insert(id, QDeadlineTimer(timings().mapTileRetry));
        emit tileFailed(key);
        co_return;
    }
    m_failedUntil.remove(id);
    // Taken before the move below empties the image.
    const qint64 cost = image.sizeInBytes();
    m_images.insert(id, new QImage(std::move(image)), cost);
    emit tileLoaded(key);
}

} // namespace ovelin
