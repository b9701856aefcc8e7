#pragma once

#include <QString>
#include <QStringList>

namespace ovelin {

// A candidate base URL as discovery compares them: trimmed, without trailing "/".
QString normalizeUrl(const QString& url);

// The URLs of a list source: a JSON array (its string elements) or URLs separated by
// commas and line breaks; each trimmed, empty ones dropped, each normalised.
QStringList _parseUrlList(const QString& text);

// Appends the URLs of `more` that `list` does not hold yet, keeping first appearances.
void appendUnique(QStringList& list, const QStringList& more);

} // namespace ovelin
