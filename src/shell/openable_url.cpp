/*
 * Tests a parsed URL against an allow-list; relative, file: and mailto: links all fail.
 */
#include "shell/openable_url.h"

namespace ovelin {

bool isOpenableUrl(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace ovelin
