/*
 * Keeps recent log messages in memory and turns them into text or a compact string for export.
 * Writers append under a mutex and then signal; readers take a copy of the list, so formatting and
 * compression run without the lock. The gzip functions hold no shared state.
 */
#include "shell/log_buffer.h"

#include <zlib.h>

namespace ovelin {

QChar exportLetter(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return QLatin1Char('D');
    case LogLevel::Info:
        return QLatin1Char('I');
    case LogLevel::Warning:
        return QLatin1Char('W');
    case LogLevel::Error:
        return QLatin1Char('E');
    default:
        // Trace and Fatal end up here.
        return QLatin1Char('?');
    }
}

QString LogEntry::timeStr() const {
    return time.time().toString(QStringLiteral("HH:mm:ss"));
}

LogBuffer& LogBuffer::instance() {
    static LogBuffer buffer;
    return buffer;
}

void LogBuffer::add(LogLevel level, const QString& message) {
    {
        const QMutexLocker lock(&m_mutex);
        m_entries.append(LogEntry{QDateTime::currentDateTime(), level, message});
        // The 501st entry pushes out the oldest.
        if (m_entries.size() > kCapacity)
            m_entries.removeFirst();
    }
    // Emitted after the lock is released: a directly connected slot may call entries(), which
    // takes the same non-recursive mutex and would deadlock.
    emit changed();
}

QList<LogEntry> LogBuffer::entries() const {
    const QMutexLocker lock(&m_mutex);
    return m_entries;
}

void LogBuffer::clear() {
    {
        const QMutexLocker lock(&m_mutex);
        m_entries.clear();
    }
    emit changed();
}

QString LogBuffer::exportText() const {
    QString out;
    const QList<LogEntry> all = entries();
    for (const auto& e : all) {
        out += e.timeStr() + QStringLiteral(" [") + exportLetter(e.level) + QStringLiteral("] ") +
               e.message + QLatin1Char('\n');
    }
    return out;
}

std::optional<QString> LogBuffer::exportCompressed() const {
    const QString text = exportText();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return QString::fromLatin1(gzipCompress(text.toUtf8()).toBase64());
}

QByteArray gzipCompress(const QByteArray& data) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    if (deflateInit2(&zs, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    // deflate() is called just once, so the buffer must hold the whole result; deflateBound gives
    // the worst case and total_out then trims it.
    out.resize(int(deflateBound(&zs, uLong(data.size()))) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return rc == Z_STREAM_END ? out : QByteArray();
}

std::optional<QByteArray> gzipDecompress(const QByteArray& data) {
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK)
        return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    QByteArray out;
    char chunk[16384];
    int rc = Z_OK;
    // Each round appends what inflate() produced, up to 16384 bytes. Input that is cut short ends
    // in Z_BUF_ERROR and damaged input in a data error; both give none rather than partial data.
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(chunk, qsizetype(sizeof chunk - zs.avail_out));
        if (rc == Z_BUF_ERROR && zs.avail_in == 0)
            break;
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    return out;
}

} // namespace ovelin
