#include "proxy/singbox_binary.h"

#include "platform/app_paths.h"
#include "platform/core_host.h"
#include "shell/app_logger.h"
#include "shell/endpoints.h"
#include "shell/localization.h"
#include "shell/timings.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace ovelin {

namespace {

const QString kAssetDir = QStringLiteral("assets/singbox/");
const QString kDefaultAssetStore = QStringLiteral(":/");
// Published rule sets are a few MB; a larger answer is not a rule set.
constexpr qint64 kMaxRuleSetBytes = 64 * 1024 * 1024;

// Development builds also look in the working directory, so that a core can be tried from
// a checkout; a release build never does: a file planted there would run with the user's
// rights. CMake sets the definition for development builds only.
#ifdef OVELIN_DEV_CORE_SEARCH
constexpr bool kSearchWorkingDirectory = true;
#else
constexpr bool kSearchWorkingDirectory = false;
#endif

struct Overrides {
    QString assetStore = kDefaultAssetStore;
    std::optional<QStringList> candidateRoots;
    bool searchWorkingDirectory = kSearchWorkingDirectory;
};

Overrides& overrides() {
    static Overrides value;
    return value;
}

// Raised for a failed write inside this file only; the callers decide what it becomes.
struct WriteFailure {
    QString reason;
};

void writeWhole(QFile& file, const QByteArray& bytes) {
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw WriteFailure{file.errorString()};
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw WriteFailure{file.errorString()};
    file.close();
}

// Rule sets are replaced in one step: the core must never load half a file.
void replaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw WriteFailure{file.errorString()};
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw WriteFailure{file.errorString()};
}

// SHA-256 of a file's content; empty when it cannot be read.
QByteArray fileDigest(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

// Whether two files of the same size hold the same bytes. The core is tens of megabytes:
// it is read on a worker thread, so the window keeps drawing meanwhile.
QCoro::Task<bool> sameContent(QString first, QString second) {
    QFuture<bool> same = QtConcurrent::run([first, second] {
        const QByteArray a = fileDigest(first);
        return !a.isEmpty() && a == fileDigest(second);
    });
    const bool result = co_await same;
    co_return result;
}

QString ruleSetEndpointKey(const QString& name) {
    return name == QStringLiteral("geoip-cn.srs") ? QStringLiteral("rule_set_geoip_cn")
                                                  : QStringLiteral("rule_set_geosite_cn");
}

// Downloads one rule set through `manager` and stores it; throws WriteFailure on errors
// worth a log line. A non-200 status or an empty body leaves the file silently alone.
QCoro::Task<> updateRuleSet(QNetworkAccessManager& manager, const QString& name) {
    const QString url = endpoints::value(ruleSetEndpointKey(name));
    if (url.isEmpty())
        throw WriteFailure{QStringLiteral("no download address configured")};
    QNetworkRequest request{QUrl(url)};
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QNetworkReply* raw = reply.get();
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [raw](qint64 received) {
        if (received > kMaxRuleSetBytes)
            raw->abort();
    });
    // A connection time-out: the answer must begin in time; a body on its way may take as
    // long as it needs. (Qt's transfer time-out would cut a slow body at any pause.)
    auto* connectTimer = new QTimer(raw);
    connectTimer->setSingleShot(true);
    QObject::connect(connectTimer, &QTimer::timeout, raw, &QNetworkReply::abort);
    QObject::connect(raw, &QNetworkReply::metaDataChanged, connectTimer, &QTimer::stop);
    QObject::connect(raw, &QNetworkReply::downloadProgress, connectTimer, &QTimer::stop);
    connectTimer->start(timings().ruleSetDownloadTimeout);
    co_await qCoro(raw).waitForFinished();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200)
        co_return;
    if (reply->error() != QNetworkReply::NoError)
        throw WriteFailure{reply->errorString()};
    const QByteArray body = reply->readAll();
    if (body.isEmpty())
        co_return;
    replaceFile(QDir(SingboxBinary::_baseDir()).filePath(name), body);
    appLogger.i(QStringLiteral("[SingboxBinary] updated rule-set: ") + name + QStringLiteral(" (") +
                QString::number(body.size()) + QStringLiteral(" bytes)"));
}

} // namespace

SingboxBinaryError::SingboxBinaryError(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message) {}

QString SingboxBinary::assetBinaryName() {
    return kAssetDir + QStringLiteral("sing-box") + executableSuffix();
}

QStringList SingboxBinary::ruleSetNames() {
    return {QStringLiteral("geoip-cn.srs"), QStringLiteral("geosite-cn.srs")};
}

QString SingboxBinary::_baseDir() {
    return appSupportDirectory();
}

QString SingboxBinary::_binaryPath() {
    return QDir(_baseDir()).filePath(QStringLiteral("core") + executableSuffix());
}

QString SingboxBinary::configPath() {
    return QDir(_baseDir()).filePath(QStringLiteral("config.json"));
}

QStringList SingboxBinary::_buildLocalAssetCandidates(const QString& relativePath) {
    QStringList candidates;
    if (overrides().candidateRoots) {
        for (const QString& root : *overrides().candidateRoots)
            candidates << QDir(root).filePath(relativePath);
        return candidates;
    }
    const QDir exeDir(QCoreApplication::applicationDirPath());
    if (overrides().searchWorkingDirectory)
        candidates << QDir::current().filePath(relativePath);
    candidates << exeDir.filePath(QStringLiteral("data/") + relativePath)
               << exeDir.filePath(relativePath);
#if defined(Q_OS_MACOS)
    candidates << exeDir.filePath(QStringLiteral("../Resources/") + relativePath);
#elif !defined(Q_OS_WIN)
    // An installed package: <prefix>/bin/ovelin with its data in <prefix>/share/ovelin.
    candidates << exeDir.filePath(QStringLiteral("../share/ovelin/") + relativePath);
#endif
    for (QString& candidate : candidates)
        candidate = QDir::cleanPath(candidate);
    return candidates;
}

QString SingboxBinary::resolveRunnableBinaryPath() {
    const QString installed = _binaryPath();
    if (QFileInfo(installed).isFile())
        return installed;
    for (const QString& candidate : _buildLocalAssetCandidates(assetBinaryName())) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return installed;
}

std::optional<QString> SingboxBinary::_packagedBinaryPath() {
    const QString inStore = overrides().assetStore + assetBinaryName();
    if (QFileInfo(inStore).isFile())
        return inStore;
    for (const QString& candidate : _buildLocalAssetCandidates(assetBinaryName())) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return std::nullopt;
}

std::optional<qint64> SingboxBinary::_assetBinarySize() {
    const auto packaged = _packagedBinaryPath();
    if (!packaged)
        return std::nullopt;
    return QFileInfo(*packaged).size();
}

QCoro::Task<bool> SingboxBinary::_isBinaryReady() {
    const QString installedPath = _binaryPath();
    const QFileInfo installed(installedPath);
    if (!installed.isFile())
        co_return false;
    // The core ships as a file beside the client: an update replaces that file, and only
    // comparing it with the installed copy notices.
    const auto packaged = _packagedBinaryPath();
    if (!packaged)
        co_return true;
    const qint64 packagedSize = QFileInfo(*packaged).size();
    if (packagedSize != installed.size()) {
        appLogger.i(QStringLiteral("[SingboxBinary] asset binary size changed (") +
                    QString::number(installed.size()) + QStringLiteral(" → ") +
                    QString::number(packagedSize) + QStringLiteral("), will re-import"));
        co_return false;
    }
    const bool same = co_await sameContent(*packaged, installedPath);
    if (!same) {
        appLogger.i(QStringLiteral(
            "[SingboxBinary] asset binary content changed (SHA-256), will re-import"));
        co_return false;
    }
    co_return true;
}

std::optional<QByteArray> SingboxBinary::_tryLoadAssetBytes(const QString& name) {
    QFile file(overrides().assetStore + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QByteArray> SingboxBinary::_tryLoadAssetBytesWithLocalFallback(const QString& name) {
    if (auto bytes = _tryLoadAssetBytes(name))
        return bytes;
    for (const QString& candidate : _buildLocalAssetCandidates(name)) {
        QFile file(candidate);
        if (QFileInfo(candidate).isFile() && file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return std::nullopt;
}

std::optional<QByteArray> SingboxBinary::_tryLoadArchOrFallback() {
    return _tryLoadAssetBytesWithLocalFallback(assetBinaryName());
}

void SingboxBinary::_atomicWriteBinary(const QString& path, const QByteArray& bytes) {
    try {
        QFile file(path);
        writeWhole(file, bytes);
        return;
    } catch (const WriteFailure&) {
        // Typically a running executable (busy text file, or locked on Windows): a file
        // written beside it can still be renamed over it.
    }
    const QString staged = path + QStringLiteral(".new");
    QString reason;
    try {
        QFile file(staged);
        writeWhole(file, bytes);
        QFile::remove(path);
        QFile renamed(staged);
        if (renamed.rename(path))
            return;
        reason = renamed.errorString();
    } catch (const WriteFailure& failure) {
        reason = failure.reason;
    }
    QFile::remove(staged);
    throw SingboxBinaryError(QStringLiteral("无法替换 ") + path +
                             QStringLiteral("（可能被占用）：") + reason);
}

void SingboxBinary::_copyRuleSetsFromAssets() {
    for (const QString& name : ruleSetNames()) {
        try {
            const auto bytes = _tryLoadAssetBytesWithLocalFallback(kAssetDir + name);
            if (!bytes)
                continue;
            const QString target = QDir(_baseDir()).filePath(name);
            const QFileInfo existing(target);
            if (existing.isFile() && existing.size() == bytes->size())
                continue;
            replaceFile(target, *bytes);
            appLogger.i(QStringLiteral("[SingboxBinary] copied rule-set: ") + name +
                        QStringLiteral(" (") + QString::number(bytes->size()) +
                        QStringLiteral(" bytes)"));
        } catch (const WriteFailure& failure) {
            appLogger.d(QStringLiteral("[SingboxBinary] rule-set ") + name +
                        QStringLiteral(" not in assets (non-fatal): ") + failure.reason);
        }
    }
}

QCoro::Task<bool> SingboxBinary::ensureBinaryFromAssetsIfMissing(bool force) {
    _copyRuleSetsFromAssets();
    if (!force) {
        const bool ready = co_await _isBinaryReady();
        if (ready) {
            appLogger.i(QStringLiteral("[SingboxBinary] binary already exists, skipping import"));
            co_return false;
        }
    }
    appLogger.i(QStringLiteral("[SingboxBinary] importing binary: arch=n/a, fallback=") +
                assetBinaryName());
    const auto bytes = _tryLoadArchOrFallback();
    if (!bytes) {
        throw SingboxBinaryError(
            trId("singbox.binary_not_found").arg(QStringList{assetBinaryName()}.join(" / ")));
    }
    appLogger.i(QStringLiteral("[SingboxBinary] loaded raw binary: ") +
                QString::number(bytes->size()) + QStringLiteral(" bytes"));
    const QString path = _binaryPath();
    _atomicWriteBinary(path, *bytes);
    const bool installed = co_await coreHost().installBinary(path);
    if (!installed)
        throw SingboxBinaryError(trId("singbox.install_permission_failed"));
    co_return true;
}

QCoro::Task<> SingboxBinary::updateRuleSetsViaProxy(int port) {
    // A client of its own, closed at the end however the loop ends.
    auto manager = std::make_unique<QNetworkAccessManager>();
    manager->setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), quint16(port)));
    for (const QString& name : ruleSetNames()) {
        try {
            co_await updateRuleSet(*manager, name);
        } catch (const WriteFailure& failure) {
            appLogger.d(QStringLiteral("[SingboxBinary] rule-set update failed for ") + name +
                        QStringLiteral(": ") + failure.reason);
        } catch (const std::exception& error) {
            appLogger.d(QStringLiteral("[SingboxBinary] rule-set update failed for ") + name +
                        QStringLiteral(": ") + QString::fromUtf8(error.what()));
        }
    }
}

void SingboxBinary::setAssetStoreRootForTest(const QString& root) {
    overrides().assetStore = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
}

void SingboxBinary::setLocalCandidateRootsForTest(const QStringList& roots) {
    overrides().candidateRoots = roots;
}

void SingboxBinary::setWorkingDirectorySearchForTest(bool search) {
    overrides().searchWorkingDirectory = search;
}

void SingboxBinary::resetForTest() {
    overrides() = Overrides{};
}

} // namespace ovelin
