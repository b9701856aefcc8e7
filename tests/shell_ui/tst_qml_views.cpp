#include "support/test_support.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace ovelin;

namespace {

// Every warning Qt or QML prints while a view loads, except the offscreen platform's notes
// about window features it does not have.
QStringList caught;

void catchWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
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
        QDirIterator it(test::sourceDir() + QStringLiteral("/src"), {QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths << it.next();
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
            const int id = qmlTypeId("Ovelin", 1, 0, qPrintable(info.baseName()));
            QVERIFY2(id >= 0, "a singleton view must be registered under its file name");
            view = engine.singletonInstance<QObject*>(id);
        } else {
            QQmlComponent component(&engine,
                                    QUrl(QStringLiteral("qrc:/Ovelin/") + info.fileName()));
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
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
        QTest::qWait(300);
        if (view && !isSingleton(path))
            delete view;
        QTest::qWait(20);
        qInstallMessageHandler(previous);

        QVERIFY2(caught.isEmpty(), qPrintable(caught.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstQmlViews)
#include "tst_qml_views.moc"
