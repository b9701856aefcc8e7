#pragma once

#include <QUrl>

namespace ovelin {

// Whether a link may be handed to the system browser: http or https with a host, nothing
// else. Links come from panel text and panel answers, so local files, scripts and other
// programs' schemes are never opened.
bool isOpenableUrl(const QUrl& url);

} // namespace ovelin
