#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace ovelin {

// A provisioning failure whose message is ready to be shown (what() is its UTF-8 form).
class SingboxBinaryError : public std::runtime_error {
public:
    explicit SingboxBinaryError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The client's working directory for the proxy core: where the core executable, its
// configuration and its rule sets live; installs the executable and the rule sets from the
// packaged assets and refreshes the rule sets through the running core.
class SingboxBinary {
public:
    // <base>/config.json
    static QString configPath();
    // The installed core, else a packaged copy found next to the client (development
    // layout), else the installed path although it does not exist yet.
    static QString resolveRunnableBinaryPath();
    // Copies missing rule sets, then installs the core unless it is in place with the size
    // and SHA-256 of the packaged one (or always with `force`). true when this call
    // installed it.
    // Throws SingboxBinaryError with a translated message.
    static QCoro::Task<bool> ensureBinaryFromAssetsIfMissing(bool force = false);
    // Downloads both rule sets through the core's mixed inbound 127.0.0.1:port; the new
    // files take effect at the next core start. Never fails.
    static QCoro::Task<> updateRuleSetsViaProxy(int port);

    // "assets/singbox/sing-box" plus the platform's executable suffix.
    static QString assetBinaryName();
    // "geoip-cn.srs", "geosite-cn.srs"
    static QStringList ruleSetNames();

    // Steps, public for tests.
    static QString _baseDir();
    static QString _binaryPath(); // <base>/core + executable suffix
    static QStringList _buildLocalAssetCandidates(const QString& relativePath);
    // The packaged core: the asset store's copy, else the first local candidate.
    static std::optional<QString> _packagedBinaryPath();
    // Installed, and the same size and content as the packaged core (when there is one).
    static QCoro::Task<bool> _isBinaryReady();
    static std::optional<qint64> _assetBinarySize();
    static std::optional<QByteArray> _tryLoadAssetBytes(const QString& name);
    static std::optional<QByteArray> _tryLoadAssetBytesWithLocalFallback(const QString& name);
    static std::optional<QByteArray> _tryLoadArchOrFallback();
    // Writes in place; when the file cannot be written (a running executable), writes
    // path + ".new" and renames it over. Throws SingboxBinaryError when that fails too.
    static void _atomicWriteBinary(const QString& path, const QByteArray& bytes);
    static void _copyRuleSetsFromAssets();

    // Tests: a folder standing in for the packaged asset store (":/" by default), and the
    // folders searched instead of the usual local candidates.
    static void setAssetStoreRootForTest(const QString& root);
    static void setLocalCandidateRootsForTest(const QStringList& roots);
    // Whether the working directory is a local candidate (the build decides by default).
    static void setWorkingDirectorySearchForTest(bool search);
    static void resetForTest();
};

} // namespace ovelin
