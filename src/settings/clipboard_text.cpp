/*
 * Hands text to Qt's application clipboard; without one the call does nothing.
 */
#include "settings/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ovelin {

void copyToClipboard(const QString& text) {
    if (auto* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace ovelin
