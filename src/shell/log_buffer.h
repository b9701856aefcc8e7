#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <optional>

namespace ovelin {

enum class LogLevel { Trace, Debug, Info, Warning, Error, Fatal };

// The letter an exported line carries for a level ("?" for levels the client never uses).
QChar exportLetter(LogLevel level);

struct LogEntry {
    QDateTime time;
    LogLevel level = LogLevel::Info;
    QString message;

    // Local time of day, HH:MM:SS.
    QString timeStr() const;
};

// The process-wide ring of the last 500 log messages; nothing is written to disk. Work on
// worker threads logs too: the ring is locked, and `changed` may come from any thread.
class LogBuffer : public QObject {
    Q_OBJECT
public:
    static constexpr int kCapacity = 500;

    static LogBuffer& instance();

    void add(LogLevel level, const QString& message);
    QList<LogEntry> entries() const;
    void clear();
    // One record per entry: "HH:MM:SS [L] message\n".
    QString exportText() const;
    // The export text, gzip-compressed and Base64-encoded on one line; none when the
    // export is empty or only white space.
    std::optional<QString> exportCompressed() const;

signals:
    void changed();

private:
    LogBuffer() = default;
    mutable QMutex m_mutex;
    QList<LogEntry> m_entries;
};

// gzip (deflate level 6, window bits 15 + gzip header, memory level 8).
QByteArray gzipCompress(const QByteArray& data);
std::optional<QByteArray> gzipDecompress(const QByteArray& data);

} // namespace ovelin
