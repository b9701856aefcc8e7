#include "panel/url_list.h"

#include "shell/bounded_json.h"

#include <QRegularExpression>
#include <QSet>

namespace ovelin {

QString normalizeUrl(const QString& url) {
    QString u = url.trimmed();
    // Trimming again after each cut also exposes a slash behind a space: "host/ /" ends as "host",
    // and "/" ends empty.
    while (u.endsWith(QLatin1Char('/'))) {
        u.chop(1);
        u = u.trimmed();
    }
    return u;
}

namespace {

void appendCandidate(QStringList& out, const QString& piece) {
    const QString url = normalizeUrl(piece);
    if (!url.isEmpty())
        out << url;
}

} // namespace

QStringList _parseUrlList(const QString& text) {
    const QString trimmed = text.trimmed();
    QStringList out;
    if (trimmed.isEmpty())
        return out;
    const QByteArray utf8 = trimmed.toUtf8();
    if (const auto json = decodeJson(std::string_view(utf8.constData(), utf8.size()));
        json && json->is_array()) {
        for (const auto& item : *json) {
            if (item.is_string())
                appendCandidate(out, QString::fromStdString(item.get<std::string>()));
        }
        // An array without usable strings gives an empty list; it is not split as plain text.
        return out;
    }
    static const QRegularExpression separators(QStringLiteral("[,\\r\\n]+"));
    for (const QString& piece : trimmed.split(separators))
        appendCandidate(out, piece);
    return out;
}

void appendUnique(QStringList& list, const QStringList& more) {
    QSet<QString> seen(list.cbegin(), list.cend());
    for (const QString& url : more) {
        if (!seen.contains(url)) {
            seen.insert(url);
            list << url;
        }
    }
}

} // namespace ovelin
