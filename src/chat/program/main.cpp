// ovelin-chat: the support chat's web view in a process of its own. The web engine cannot
// be unloaded from a process once loaded, so the client starts this program when the chat
// page opens and ends it when the page closes, and gets all of the engine's memory back.
//
// The client talks to it through its standard streams:
// - stdin, first line: a JSON object {"url", "script", "storage", "cache", "title",
//   "parent", "geometry": [x, y, width, height]}. With a parent (the client window's native
//   id, as a decimal text; "0" for none) the chat's window is placed inside it at
//   `geometry`; without one it is a window of its own with that geometry.
// - stdin, later lines: "geometry <x> <y> <width> <height>" when the page moves or resizes,
//   "hide" when the page is leaving (the window goes at once, before the program ends).
// - stdin closed: the program quits.
// - stdout, one line each: "loading", "loaded", "error <text>", "stopped" (the page's
//   renderer ended abnormally).
#include "platform/graphics_probe.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Json = nlohmann::json;

void report(const QString& line) {
    QString one = line;
    one.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QByteArray bytes = one.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QString text(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

// "x y width height"; false for anything else or an empty size.
bool parseGeometry(const Json& value, QRect& rect) {
    if (!value.is_array() || value.size() != 4)
        return false;
    for (const Json& v : value) {
        if (!v.is_number_integer())
            return false;
    }
    rect =
        QRect(value[0].get<int>(), value[1].get<int>(), value[2].get<int>(), value[3].get<int>());
    return rect.width() > 0 && rect.height() > 0;
}

// Turns the view's signals into report lines, and shows the window once the page has
// loaded (hidden again on a failure, where the client shows its error view).
class ChatReports : public QObject {
    Q_OBJECT

public:
    explicit ChatReports(QQuickWindow* window)
        : m_window(window) {}

public slots:
    // The client's page is leaving: the window goes now and stays hidden.
    void leave() {
        m_left = true;
        m_window->hide();
    }
    void loaded() {
        if (!m_window->isVisible() && !m_left)
            m_window->show();
        report(QStringLiteral("loaded"));
    }
    void failed(const QString& text) {
        m_window->hide();
        report(QStringLiteral("error ") + text);
    }
    void stopped() {
        m_window->hide();
        report(QStringLiteral("stopped"));
    }

private:
    QQuickWindow* m_window;
    bool m_left = false;
};

} // namespace

int main(int argc, char** argv) {
    std::string setupLine;
    if (!std::getline(std::cin, setupLine))
        return 2;
    const Json setup = Json::parse(setupLine, nullptr, false);
    if (!setup.is_object() || text(setup, "url").isEmpty())
        return 2;

    // As the client: Qt Quick's own software renderer without a graphics device, so the
    // engine composites in software instead of loading OpenGL emulated on the CPU.
    if (!ovelin::sceneGraphBackendChosenByEnvironment() && !ovelin::hasHardwareGraphics())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(true);

    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/ovelin-chat/ChatWebView.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("chatUrl"), text(setup, "url")},
         {QStringLiteral("sessionScript"), text(setup, "script")},
         {QStringLiteral("storagePath"), text(setup, "storage")},
         {QStringLiteral("cachePath"), text(setup, "cache")}}));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        report(QStringLiteral("error ") + component.errorString());
        return 1;
    }
    window->setTitle(text(setup, "title"));

    // Inside the client's window where the platform allows it.
    bool ok = false;
    const qulonglong parentId = text(setup, "parent").toULongLong(&ok);
    std::unique_ptr<QWindow> parent;
    if (ok && parentId != 0) {
        parent.reset(QWindow::fromWinId(WId(parentId)));
        if (parent) {
            window->setFlags(Qt::FramelessWindowHint);
            window->setParent(parent.get());
        }
    }
    QRect geometry(0, 0, 400, 600);
    parseGeometry(setup.value("geometry", Json()), geometry);
    window->setGeometry(geometry);

    ChatReports reports(window);
    QObject::connect(root.get(), SIGNAL(loaded()), &reports, SLOT(loaded()));
    QObject::connect(root.get(), SIGNAL(failed(QString)), &reports, SLOT(failed(QString)));
    QObject::connect(root.get(), SIGNAL(stopped()), &reports, SLOT(stopped()));

    // The client's further lines; the end of its stream ends the program. The reader
    // blocks in a read that nothing interrupts, so it is left to the process's end.
    // The reader only posts to the main thread, where the window is looked at.
    const QPointer<QQuickWindow> target(window);
    ChatReports* const reporter = &reports;
    std::thread([&app, target, reporter] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const QStringList parts = QString::fromStdString(line).split(QLatin1Char(' '));
            if (parts.size() == 1 && parts[0] == QLatin1String("hide")) {
                QMetaObject::invokeMethod(&app, [target, reporter] {
                    if (target)
                        reporter->leave();
                });
                continue;
            }
            if (parts.size() != 5 || parts[0] != QLatin1String("geometry"))
                continue;
            Json value = Json::array();
            for (qsizetype i = 1; i < parts.size(); ++i) {
                bool number = false;
                const int n = parts[i].toInt(&number);
                if (!number)
                    break;
                value.push_back(n);
            }
            QRect rect;
            if (parseGeometry(value, rect))
                QMetaObject::invokeMethod(&app, [target, rect] {
                    if (target)
                        target->setGeometry(rect);
                });
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    }).detach();

    report(QStringLiteral("loading"));
    return app.exec();
}

#include "main.moc"
