#include "app/startup_wiring.h"

#include "panel/api_client.h"
#include "panel/api_discovery.h"
#include "shell/startup_app.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ovelin {

void installStartupWiring() {
    auto& steps = startupSteps();
    steps.initApi = [] { return initApi(); };
    steps.checkLogin = [] { return checkLogin(); };
    steps.copyToClipboard = [](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
    };
}

} // namespace ovelin
