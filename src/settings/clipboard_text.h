#pragma once

#include <QString>

namespace ovelin {

// Puts text on the system clipboard.
void copyToClipboard(const QString& text);

} // namespace ovelin
