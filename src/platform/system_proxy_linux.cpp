#include "platform/system_proxy_linux.h"

#include "platform/desktop_tool.h"
#include "shell/app_logger.h"

#include <QStandardPaths>

namespace ovelin {

namespace {

const QString kProxySchema = QStringLiteral("org.gnome.system.proxy");

struct GnomeKey {
    QString name;   // snapshot name
    QString schema; // gsettings schema
    QString key;    // key in that schema
};

// Written in this order: "mode" last, so that a desktop switching to "manual" already
// finds the host and port.
const QList<GnomeKey>& gnomeKeys() {
    static const QList<GnomeKey> keys{
        {QStringLiteral("http.host"), kProxySchema + QStringLiteral(".http"),
         QStringLiteral("host")},
        {QStringLiteral("http.port"), kProxySchema + QStringLiteral(".http"),
         QStringLiteral("port")},
        {QStringLiteral("https.host"), kProxySchema + QStringLiteral(".https"),
         QStringLiteral("host")},
        {QStringLiteral("https.port"), kProxySchema + QStringLiteral(".https"),
         QStringLiteral("port")},
        {QStringLiteral("socks.host"), kProxySchema + QStringLiteral(".socks"),
         QStringLiteral("host")},
        {QStringLiteral("socks.port"), kProxySchema + QStringLiteral(".socks"),
         QStringLiteral("port")},
        {QStringLiteral("ftp.host"), kProxySchema + QStringLiteral(".ftp"), QStringLiteral("host")},
        {QStringLiteral("ftp.port"), kProxySchema + QStringLiteral(".ftp"), QStringLiteral("port")},
        {QStringLiteral("ignore-hosts"), kProxySchema, QStringLiteral("ignore-hosts")},
        {QStringLiteral("mode"), kProxySchema, QStringLiteral("mode")},
    };
    return keys;
}

// A GVariant string literal.
QString gvariantString(QString text) {
    // Backslashes are doubled before quotes are escaped; in the other order the backslash added
    // for a quote would itself be doubled. The text a'b comes out as 'a\'b' with its outer quotes.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

const QString kKdeFile = QStringLiteral("kioslaverc");
const QString kKdeGroup = QStringLiteral("Proxy Settings");
const QStringList kKdeKeys{QStringLiteral("ProxyType"),  QStringLiteral("httpProxy"),
                           QStringLiteral("httpsProxy"), QStringLiteral("socksProxy"),
                           QStringLiteral("ftpProxy"),   QStringLiteral("NoProxyFor")};

// Lines of `gsettings list-recursively`: "<schema> <key> <value>". Only the keys we handle
// are kept (the schema also holds a proxy password, which must never reach a journal).
std::optional<ProxySnapshot> parseGnomeListing(const QByteArray& output) {
    ProxySnapshot snapshot;
    for (const QByteArray& raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const qsizetype first = line.indexOf(QLatin1Char(' '));
        // Only the first two spaces separate fields, because a value such as a list of hosts holds
        // spaces itself. In "org.gnome.system.proxy mode 'none'" they are at 22 and 27, so the key
        // is the 4 characters from 23 and the value starts at 28.
        const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char(' '), first + 1);
        if (second < 0)
            continue;
        const QString schema = line.left(first);
        const QString key = line.mid(first + 1, second - first - 1);
        for (const GnomeKey& known : gnomeKeys()) {
            if (known.schema == schema && known.key == key)
                snapshot.insert(known.name, line.mid(second + 1).trimmed());
        }
    }
    // A partial snapshot is refused because write skips names it is not given, so restoring from
    // one would silently leave the missing keys changed.
    if (snapshot.size() != gnomeKeys().size()) {
        appLogger.d(QStringLiteral("[SystemProxy] gsettings did not list every proxy key"));
        return std::nullopt;
    }
    return snapshot;
}

} // namespace

GnomeProxyBackend::GnomeProxyBackend(QString program)
    : m_program(std::move(program)) {}

QCoro::Task<std::optional<ProxySnapshot>> GnomeProxyBackend::read() {
    // One process for all keys. (Arguments prepared outside the co_await expression: GCC 12
    // cannot compile QStringLiteral inside one.)
    const QStringList arguments{QStringLiteral("list-recursively"), kProxySchema};
    // Listing the parent schema also brings its http and https child schemas, which hold four of
    // the six keys.
    const auto output = co_await runDesktopTool(m_program, arguments);
    if (!output)
        co_return std::nullopt;
    co_return parseGnomeListing(*output);
}

QCoro::Task<bool> GnomeProxyBackend::write(ProxySnapshot snapshot) {
    for (const GnomeKey& known : gnomeKeys()) {
        if (!snapshot.contains(known.name))
            continue;
        const QString value = snapshot.value(known.name);
        // An empty text means the value is not set, so the key goes back to its schema default. An
        // empty GVariant string is still the two quote characters and therefore takes the set
        // branch.
        const QStringList arguments =
            value.isEmpty() ? QStringList{QStringLiteral("reset"), known.schema, known.key}
                            : QStringList{QStringLiteral("set"), known.schema, known.key, value};
        const auto written = co_await runDesktopTool(m_program, arguments);
        if (!written)
            co_return false;
    }
    co_return true;
}

ProxySnapshot GnomeProxyBackend::httpProxySnapshot(const QString& host, quint16 port) const {
    return {
        {QStringLiteral("mode"), QStringLiteral("'manual'")},
        {QStringLiteral("http.host"), gvariantString(host)},
        {QStringLiteral("http.port"), QString::number(port)},
        {QStringLiteral("https.host"), gvariantString(host)},
        {QStringLiteral("https.port"), QString::number(port)},
        // The mixed inbound speaks SOCKS5 too: programs that only use SOCKS go through the
        // core instead of the user's own SOCKS proxy or none. FTP is not proxied by it.
        {QStringLiteral("socks.host"), gvariantString(host)},
        {QStringLiteral("socks.port"), QString::number(port)},
        {QStringLiteral("ftp.host"), gvariantString(QString())},
        {QStringLiteral("ftp.port"), QStringLiteral("0")},
        {QStringLiteral("ignore-hosts"), QStringLiteral("['localhost', '127.0.0.0/8', '::1']")},
    };
}

ProxySnapshot GnomeProxyBackend::disabledSnapshot() const {
    // Only the mode is named, so writing this leaves the hosts, ports and ignore list as they are.
    return {{QStringLiteral("mode"), QStringLiteral("'none'")}};
}

KdeProxyBackend::KdeProxyBackend(QString readProgram, QString writeProgram)
    : m_readProgram(std::move(readProgram))
    , m_writeProgram(std::move(writeProgram)) {}

QCoro::Task<std::optional<ProxySnapshot>> KdeProxyBackend::read() {
    ProxySnapshot snapshot;
    // Each key takes its own process, and a failure on one of them gives no snapshot at all
    // instead of a partial one.
    for (const QString& key : kKdeKeys) {
        const QStringList arguments{QStringLiteral("--file"),  kKdeFile,
                                    QStringLiteral("--group"), kKdeGroup,
                                    QStringLiteral("--key"),   key};
        const auto output = co_await runDesktopTool(m_readProgram, arguments);
        if (!output)
            co_return std::nullopt;
        // A missing entry prints as a blank line; trimming turns it into the empty text that write
        // answers with a delete.
        snapshot.insert(key, QString::fromUtf8(*output).trimmed());
    }
    co_return snapshot;
}

QCoro::Task<bool> KdeProxyBackend::write(ProxySnapshot snapshot) {
    // ProxyType last, for the same reason as GNOME's mode.
    QStringList order = kKdeKeys;
    // This relies on ProxyType being the first entry of kKdeKeys: the order becomes httpProxy,
    // httpsProxy, NoProxyFor, ProxyType. Putting another key first in that list would move the
    // wrong one.
    order.move(0, order.size() - 1);
    for (const QString& key : order) {
        if (!snapshot.contains(key))
            continue;
        const QString value = snapshot.value(key);
        QStringList arguments{QStringLiteral("--file"),  kKdeFile,
                              QStringLiteral("--group"), kKdeGroup,
                              QStringLiteral("--key"),   key};
        // Deleting brings back an entry that was absent when read, where storing an empty value
        // would leave it present in the file.
        if (value.isEmpty())
            arguments << QStringLiteral("--delete");
        else
            arguments << value;
        const auto written = co_await runDesktopTool(m_writeProgram, arguments);
        if (!written)
            co_return false;
    }
    // Running KIO programs re-read their proxy settings on this signal.
    const QString dbusSend = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
    // The file is already written at this point, so a missing dbus-send or a failed signal does
    // not change the result.
    if (!dbusSend.isEmpty()) {
        const QStringList arguments{
            QStringLiteral("--type=signal"), QStringLiteral("/KIO/Scheduler"),
            QStringLiteral("org.kde.KIO.Scheduler.reparseSlaveConfiguration"),
            QStringLiteral("string:")};
        co_await runDesktopTool(dbusSend, arguments);
    }
    co_return true;
}

ProxySnapshot KdeProxyBackend::httpProxySnapshot(const QString& host, quint16 port) const {
    const QString address =
        QStringLiteral("http://") + host + QLatin1Char(' ') + QString::number(port);
    return {
        {QStringLiteral("ProxyType"), QStringLiteral("1")},
        {QStringLiteral("httpProxy"), address},
        {QStringLiteral("httpsProxy"), address},
        {QStringLiteral("socksProxy"),
         QStringLiteral("socks://") + host + QLatin1Char(' ') + QString::number(port)},
        {QStringLiteral("ftpProxy"), QString()},
        {QStringLiteral("NoProxyFor"), QStringLiteral("localhost,127.0.0.1,::1")},
    };
}

ProxySnapshot KdeProxyBackend::disabledSnapshot() const {
    // The address entries stay in the file; only the type decides whether they are used.
    return {{QStringLiteral("ProxyType"), QStringLiteral("0")}};
}

QCoro::Task<std::optional<ProxySnapshot>> NoDesktopProxyBackend::read() {
    appLogger.i(QStringLiteral("[SystemProxy] no desktop proxy setting found (neither "
                               "gsettings nor kwriteconfig); the system proxy is left alone"));
    // No snapshot means the setting cannot be read, which differs from a readable setting whose
    // texts are empty.
    co_return std::nullopt;
}

QCoro::Task<bool> NoDesktopProxyBackend::write(ProxySnapshot) {
    appLogger.i(QStringLiteral("[SystemProxy] no desktop proxy setting found; nothing written"));
    // Failure is reported so that a caller does not take the proxy as set.
    co_return false;
}

} // namespace ovelin
