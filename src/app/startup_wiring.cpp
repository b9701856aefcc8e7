#include "app/startup_wiring.h"

#include "shell/startup_app.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ovelin {

void installStartupWiring() {
    auto& steps = startupSteps();
    steps.copyToClipboard = [](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
    };
}

} // namespace ovelin
