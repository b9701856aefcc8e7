#pragma once

#include "shell/qml_singleton.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace ovelin {

// Hands web links to the system browser: links in panel text, payment pages, downloads.
// Only http and https links with a host are opened; anything else is refused and logged,
// so that text from a panel cannot start local files or other programs.
class ExternalLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ExternalLinks* instance();
    static ExternalLinks* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    // True when the link went to the browser.
    Q_INVOKABLE bool open(const QString& url);

    // What hands a checked link on; returns whether it went. Tests put their own here (a
    // payment test "opens" the page by fetching it); an empty one restores the system
    // browser (QDesktopServices).
    using Opener = std::function<bool(const QUrl&)>;
    static void setOpener(Opener opener);

private:
    ExternalLinks() = default;
    Opener m_opener;
};

} // namespace ovelin
