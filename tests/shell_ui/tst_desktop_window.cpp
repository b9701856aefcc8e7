/*
 * Tests the client's single desktop window: its fixed size, the state setup leaves it in, and what
 * closing and quitting do to it. DesktopWindow is one shared instance, so each test attaches its
 * own QQuickWindow to it, and the window is then changed through the instance or through
 * setupDesktopWindow. That setup is a coroutine which waits if there is no window yet, so the
 * tests keep the event loop running until it reports completion.
 */
#include "shell/desktop_window.h"

#include <QCoro/QCoroTask>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace ovelin;

namespace {

// Starts the setup and runs the event loop until it ends. title and done are passed as arguments,
// not captured, because the lambda object is gone after the statement while its coroutine may
// still be suspended.
void runSetup(const QString& title) {
    bool done = false;
    [](const QString& t, bool& flag) -> QCoro::Task<> {
        co_await setupDesktopWindow(t);
        flag = true;
    }(title, done);
    QTRY_VERIFY(done);
}

} // namespace

class TstDesktopWindow : public QObject {
    Q_OBJECT
private slots:
    // The development size switch takes only a plain, sane "<width>x<height>".
    void sizeFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::newRow("tablet") << "1024x700" << QSize(1024, 700);
        QTest::newRow("spaces around") << " 800x600 " << QSize(800, 600);
        QTest::newRow("empty") << "" << QSize();
        // 647 is the height the client itself uses, so it is the width of 300 that gets this text
        // refused.
        QTest::newRow("too small") << "300x647" << QSize();
        QTest::newRow("too large") << "5000x700" << QSize();
        QTest::newRow("signs") << "-800x600" << QSize();
        QTest::newRow("other separator") << "800*600" << QSize();
        QTest::newRow("trailing text") << "800x600x2" << QSize();
    }
    void sizeFromText() {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        // A refused text yields no value. It is compared as QSize(), whose sides are -1, so it
        // can't be mistaken for an accepted size.
        QCOMPARE(DesktopWindow::sizeFromText(text).value_or(QSize()), size);
    }

    // The window begins at 800 × 600 so that the new size must come from attach. Equal minimum and
    // maximum sizes are what keep it from being resized.
    void attachFixesTheSizeAndDropsMaximise() {
        QQuickWindow window;
        window.resize(800, 600);
        DesktopWindow::instance()->attach(&window);

        QCOMPARE(window.size(), QSize(400, 647));
        QCOMPARE(window.minimumSize(), QSize(400, 647));
        QCOMPARE(window.maximumSize(), QSize(400, 647));
        QVERIFY(!(window.flags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.flags() & Qt::WindowCloseButtonHint);
        QVERIFY(window.flags() & Qt::WindowMinimizeButtonHint);
    }

    void setupNormalisesTheWindow_data() {
        QTest::addColumn<int>("startState");
        QTest::newRow("normal") << int(Qt::WindowNoState);
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
        QTest::newRow("minimised") << int(Qt::WindowMinimized);
    }

    void setupNormalisesTheWindow() {
        QFETCH(int, startState);
        QQuickWindow window;
        DesktopWindow::instance()->attach(&window);
        // State and size are upset after attach, so it is the setup that has to bring them back.
        window.setWindowStates(Qt::WindowStates(startState));
        window.resize(900, 900);

        runSetup(QStringLiteral("Marvessa"));

        QVERIFY(window.isVisible());
        QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QCOMPARE(window.size(), QSize(400, 647));
        QCOMPARE(window.title(), QStringLiteral("Marvessa"));
        // Centred in the available area, which leaves out space the desktop reserves, such as a
        // task bar.
        QCOMPARE(window.geometry().center(), window.screen()->availableGeometry().center());
    }

    void setupWaitsForTheWindow() {
        // The window arrives after the sequence asked for it.
        QQuickWindow placeholder;
        DesktopWindow::instance()->attach(&placeholder);
        {
            // Destroying the attached window leaves the instance with none; it does not fall back
            // to placeholder. The setup below therefore has nothing to work on and must wait.
            QQuickWindow gone;
            DesktopWindow::instance()->attach(&gone);
        }
        bool done = false;
        [](bool& flag) -> QCoro::Task<> {
            co_await setupDesktopWindow(QStringLiteral("Late"));
            flag = true;
        }(done);
        // Gives the setup time to finish wrongly; it must still be waiting after that.
        QTest::qWait(20);
        QVERIFY(!done);

        QQuickWindow window;
        DesktopWindow::instance()->attach(&window);
        QTRY_VERIFY(done);
        QCOMPARE(window.title(), QStringLiteral("Late"));
        QVERIFY(window.isVisible());
    }

    void theCloseButtonOnlyHidesTheWindow() {
        QQuickWindow window;
        DesktopWindow::instance()->attach(&window);
        runSetup(QStringLiteral("Ovelin"));
        QSignalSpy closeRequested(DesktopWindow::instance(), &DesktopWindow::closeRequested);
        QSignalSpy closing(&window, &QQuickWindow::closing);

        // The title-bar button reaches the window as a platform close request, as close() does.
        QVERIFY(!window.close());

        QCOMPARE(closeRequested.count(), 1);
        QCOMPARE(closing.count(), 0);
        QVERIFY(!window.isVisible());
        QVERIFY(window.handle()); // still a live platform window, ready to come back

        DesktopWindow::instance()->showAndFocus();
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowNoState));
    }

    // Runs last: it quits the application's event loop.
    void quittingTheApplicationIsNotRefused() {
        QQuickWindow window;
        DesktopWindow::instance()->attach(&window);
        runSetup(QStringLiteral("Ovelin"));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        // Were the quit refused, the loop would run on until this fallback.
        QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(3); });

        // Code 0 comes from the quit and 3 from the fallback, so the result tells which of the two
        // ended the loop.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TstDesktopWindow)
#include "tst_desktop_window.moc"
