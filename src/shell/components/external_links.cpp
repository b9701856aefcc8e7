/*
 * Checks a link, then passes it to the system browser or to a replacement opener. A refused link
 * and one that fails to open are logged differently, but both return false.
 */
#include "shell/components/external_links.h"

#include "shell/app_logger.h"
#include "shell/openable_url.h"

#include <QDesktopServices>
#include <QUrl>

namespace ovelin {

ExternalLinks* ExternalLinks::instance() {
    static ExternalLinks* links = new ExternalLinks;
    return links;
}

bool ExternalLinks::open(const QString& url) {
    const QUrl target(url.trimmed());
    if (!isOpenableUrl(target)) {
        appLogger.w(
            QStringLiteral("Refused to open a link that is not a web address: %1").arg(url));
        return false;
    }
    // An empty `m_opener` tests as false, which selects the system browser.
    const bool opened = m_opener ? m_opener(target) : QDesktopServices::openUrl(target);
    if (!opened) {
        appLogger.w(QStringLiteral("The system could not open %1").arg(target.toString()));
        return false;
    }
    return true;
}

void ExternalLinks::setOpener(Opener opener) {
    instance()->m_opener = std::move(opener);
}

} // namespace ovelin
