#pragma once

#include "home/home_fixture.h"

#include "proxy/singbox_clash_api.h"
#include "shell/app_toast.h"
#include "shell/navigator.h"

#include <QFile>
#include <QObject>
#include <QStringList>

namespace ovelin::test {

// What the settings screens said and where they asked to go.
class ScreenLog : public QObject {
public:
    ScreenLog() {
        connect(AppToast::instance(), &AppToast::toastRequested, this,
                [this](int kind, const QString& text) {
                    const char* tag = kind == AppToast::Error     ? "error: "
                                      : kind == AppToast::Success ? "success: "
                                                                  : "info: ";
                    toasts << QString::fromLatin1(tag) + text;
                });
        connect(Navigator::instance(), &Navigator::replaceAllRequested, this,
                [this](const QString& view) { moves << QStringLiteral("replaceAll:") + view; });
    }

    QStringList toasts;
    QStringList moves;
};

// The routing mode the running core reports, or empty.
inline QString coreMode() {
    const auto configs = runTask(SingboxClashApi::fetchClashConfig());
    return configs ? QString::fromStdString(configs->value("mode", std::string())) : QString();
}

// Whether something listens on TCP `port` on every IPv4 address (0.0.0.0), as the kernel
// lists its sockets.
inline bool listensOnAllAddresses(int port) {
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wanted =
        "00000000:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // sl local_address rem_address st …; 0A is LISTEN.
        if (fields.size() > 3 && fields.at(1) == wanted && fields.at(3) == "0A")
            return true;
    }
    return false;
}

} // namespace ovelin::test
