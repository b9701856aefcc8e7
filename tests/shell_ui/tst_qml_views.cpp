/*
 * Loads the QML views found in the source tree one by one and fails on any warning, then checks
 * that the module's singletons are the very objects C++ uses. Warnings arrive by two routes, the
 * engine's signal and Qt's message handler, and both append to one global list, which is emptied
 * before each view and judged after the view is gone. The singleton test hands the same instance
 * to two engines in turn and destroys each engine to see that the object survives.
 */
#include "home/home_views.h"
#include "settings/settings_format.h"
#include "shell/app_toast.h"
#include "shell/components/bottom_sheets.h"
#include "shell/desktop_window.h"
#include "shell/localization.h"
#include "shell/navigator.h"
#include "shell/startup_app.h"
#include "shell/theme.h"
#include "shell/theme_prefs.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace ovelin;

namespace {

// Every warning Qt or QML prints while a view loads, except the offscreen platform's notes
// about window features it does not have.
QStringList caught;

// Qt takes a plain function pointer here, with no room for captured state, which is why the list
// it fills is global. Debug and info messages are dropped; warnings and worse are kept.
void catchWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // The category may be null, so an empty string takes its place before the prefix test.
    if (QByteArray(context.category ? context.category : "").startsWith("qt.qpa") ||
        message.startsWith(QLatin1String("This plugin does not support")))
        return;
    caught << message;
}

bool isSingleton(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll().contains("pragma Singleton");
}

} // namespace

class TstQmlViews : public QObject {
    Q_OBJECT
private slots:
    void loadsWithoutWarnings_data() {
        QTest::addColumn<QString>("path");
        // The list comes from the source folder but the views are loaded from the resources, so a
        // QML file that was never added to the module fails its row.
        QDirIterator it(test::sourceDir() + QStringLiteral("/src"), {QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext()) {
            const QString path = it.next();
            // The chat program's view is that program's (tst_chat_page runs it), not the
            // module's.
            if (!path.contains(QLatin1String("/src/chat/program/")))
                paths << path;
        }
        // The directory iterator promises no order; sorting keeps the rows the same from run to
        // run.
        paths.sort();
        QVERIFY(!paths.isEmpty());
        for (const QString& path : paths)
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }

    // Loads the view as the client does (qrc:/Ovelin/<name>.qml), inside a 400 × 647 window,
    // lets it run for a moment, and fails on any warning.
    void loadsWithoutWarnings() {
        QFETCH(QString, path);
        test::TestEnvironment env(0.05);
        const QFileInfo info(path);
        QQmlEngine engine;
        // Otherwise the engine would also print its warnings, and the message handler would record
        // each of them a second time.
        engine.setOutputWarningsToStandardError(false);
        caught.clear();
        connect(&engine, &QQmlEngine::warnings, this, [](const QList<QQmlError>& errors) {
            for (const QQmlError& e : errors)
                caught << e.toString();
        });
        const QtMessageHandler previous = qInstallMessageHandler(catchWarnings);

        QQuickWindow host;
        host.resize(400, 647);
        host.show();
        QObject* view = nullptr;
        if (isSingleton(path)) {
            // A singleton can't be created through a component, so it is looked up by type id,
            // which is -1 when the name is not registered.
            const int id = qmlTypeId("Ovelin", 1, 0, qPrintable(info.baseName()));
            QVERIFY2(id >= 0, "a singleton view must be registered under its file name");
            view = engine.singletonInstance<QObject*>(id);
        } else {
            QQmlComponent component(&engine,
                                    QUrl(QStringLiteral("qrc:/Ovelin/") + info.fileName()));
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
            // Creation is split in two so that the parent and the 400 × 647 size are in place
            // before completeCreate() finishes the bindings and runs the completion handlers.
            // Otherwise the view would first complete with no window and no such size.
            view = component.beginCreate(engine.rootContext());
            QVERIFY2(view, qPrintable(component.errorString()));
            if (auto* item = qobject_cast<QQuickItem*>(view)) {
                item->setParentItem(host.contentItem());
                item->setSize(host.size());
            } else if (!qobject_cast<QWindow*>(view)) {
                view->setParent(host.contentItem());
            }
            component.completeCreate();
        }
        // Runs the event loop so that timers, animations and delayed loading get a chance to warn
        // as well.
        QTest::qWait(300);
        // A created view belongs to this test, while a singleton belongs to the engine and must
        // not be deleted here. The handler is still installed, so warnings during destruction and
        // in the 20 ms after it count too.
        if (view && !isSingleton(path))
            delete view;
        QTest::qWait(20);
        qInstallMessageHandler(previous);

        QVERIFY2(caught.isEmpty(), qPrintable(caught.join(QLatin1Char('\n'))));
    }

    // A singleton of the module is the object C++ works with, in every engine, and it
    // outlives the engines: QML must neither build its own copy nor delete the shared one.
    void singletonsAreTheProcessWideInstances_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QObject*>("instance");
        // The cast is needed: Qt Test wants the value's type to match the column's exactly, and
        // the column holds QObject*.
        QTest::newRow("AppToast") << "AppToast" << static_cast<QObject*>(AppToast::instance());
        QTest::newRow("Localization")
            << "Localization" << static_cast<QObject*>(Localization::instance());
        QTest::newRow("StartupApp")
            << "StartupApp" << static_cast<QObject*>(StartupApp::instance());
        QTest::newRow("Navigator") << "Navigator" << static_cast<QObject*>(Navigator::instance());
        QTest::newRow("Theme") << "Theme" << static_cast<QObject*>(Theme::instance());
        QTest::newRow("ThemePrefs")
            << "ThemePrefs" << static_cast<QObject*>(ThemePrefs::instance());
        QTest::newRow("DesktopWindow")
            << "DesktopWindow" << static_cast<QObject*>(DesktopWindow::instance());
        QTest::newRow("BottomSheets")
            << "BottomSheets" << static_cast<QObject*>(BottomSheets::instance());
        QTest::newRow("HomeViews") << "HomeViews" << static_cast<QObject*>(HomeViews::instance());
        QTest::newRow("SettingsFormat")
            << "SettingsFormat" << static_cast<QObject*>(SettingsFormat::instance());
    }

    void singletonsAreTheProcessWideInstances() {
        QFETCH(QString, name);
        QFETCH(QObject*, instance);
        // For the name Theme this gives an object whose property "seen" is bound to Theme, so C++
        // can read back which object QML sees.
        const QByteArray source =
            QStringLiteral("import QtQml\nimport Ovelin\nQtObject { property QtObject seen: %1 }")
                .arg(name)
                .toUtf8();
        // A QPointer turns null when its object is deleted, which makes the loss visible without
        // touching freed memory.
        const QPointer<QObject> shared(instance);
        // The second round shows that the instance is still handed out after the first engine is
        // gone.
        for (int engineNo = 0; engineNo < 2; ++engineNo) {
            auto engine = std::make_unique<QQmlEngine>();
            // As in the client: `import Ovelin` finds the module's qmldir at qrc:/Ovelin/.
            engine->addImportPath(QStringLiteral("qrc:/"));
            QQmlComponent component(engine.get());
            component.setData(source, QUrl(QStringLiteral("qrc:/singleton_check.qml")));
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("seen").value<QObject*>(), instance);
            object.reset();
            engine.reset();
            QVERIFY2(shared, "the engine deleted the shared instance");
        }
    }
};

QTEST_MAIN(TstQmlViews)
#include "tst_qml_views.moc"
