// The sign-in, registration and reset views: they load cleanly in every shape the panel's
// rules give them, and their main button cannot submit twice.
#include "account/auth_test_fixture.h"
#include "account/login_controller.h"
#include "account/register_controller.h"
#include "demo_data.h"
#include "panel/api_client.h"
#include "panel/auth_token_store.h"
#include "panel/memory_secret_store.h"
#include "shell/app_config.h"
#include "shell/dashboard_controller.h"
#include "shell/localization.h"
#include "shell/startup_app.h"
#include "shell/timings.h"
#include "support/test_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace ovelin;
using namespace ovelin::test;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Needed for Json as a test data column; the macro has to stand outside every namespace.
Q_DECLARE_METATYPE(Json)

namespace {

// Filled from two sides, by catchWarnings() for Qt's messages and by the engine's `warnings`
// signal for QML errors. ViewHost empties it when it is constructed.
QStringList caught;

// Keeps warnings and worse. Messages of the platform plugin are dropped because they depend on the
// machine, not on the views. Nothing is passed on to the previous handler.
void catchWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (QByteArray(context.category ? context.category : "").startsWith("qt.qpa") ||
        message.startsWith(QLatin1String("This plugin does not support")))
        return;
    caught << message;
}

// Items named `objectName` anywhere in the visual tree below `item` (sheets live in the
// window's overlay, outside the view's own object tree).
QList<QQuickItem*> visualItems(QQuickItem* item, const QString& objectName) {
    // Depth first, parents before their children, so the rows of a list come in the order of the
    // tree. `item` itself is not tested and must not be null.
    QList<QQuickItem*> found;
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == objectName)
            found << child;
        found << visualItems(child, objectName);
    }
    return found;
}

// The first object of type T that a QML item anywhere in the scene holds.
template <typename T> T* heldInScene(QQuickItem* item) {
    // A controller is a QObject child of its item, not a visual one. So each item's direct
    // children are searched, and the descent follows the visual tree, which also reaches pushed
    // screens and overlays.
    if (auto* found = item->findChild<T*>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    for (QQuickItem* child : item->childItems()) {
        if (auto* found = heldInScene<T>(child))
            return found;
    }
    return nullptr;
}

// Goes through scene coordinates, because the click is given relative to the window. `target` must
// not be null.
void clickItem(QQuickWindow* window, QQuickItem* target) {
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

// One engine for every view: the singletons of the client belong to a single engine.
QQmlEngine* sharedEngine() {
    // Created on first use and kept for the whole process, so singletons carry their state from
    // one test to the next.
    static QQmlEngine* engine = [] {
        auto* e = new QQmlEngine;
        // With this output on, the engine would also send its warnings through the message
        // handler, and each would land in `caught` twice.
        e->setOutputWarningsToStandardError(false);
        QObject::connect(e, &QQmlEngine::warnings, [](const QList<QQmlError>& list) {
            for (const QQmlError& error : list)
                caught << error.toString();
        });
        return e;
    }();
    return engine;
}

// One view in a 400 × 647 window; every QML warning while it lives is caught.
class ViewHost {
public:
    // The list is cleared and the handler installed before setSource(), so that warnings raised
    // while the view loads are caught as well. The destructor puts the previous handler back.
    explicit ViewHost(const QString& view)
        : m_view(sharedEngine(), nullptr) {
        caught.clear();
        m_previous = qInstallMessageHandler(catchWarnings);
        m_view.setResizeMode(QQuickView::SizeRootObjectToView);
        m_view.resize(400, 647);
        m_view.setSource(QUrl(QStringLiteral("qrc:/Ovelin/%1.qml").arg(view)));
        m_view.show();
    }
    ~ViewHost() { qInstallMessageHandler(m_previous); }

    // Null when the QML file failed to load; tests check this before they use the other helpers.
    QQuickItem* root() const { return m_view.rootObject(); }
    QQuickView* window() { return &m_view; }

    // Searches the QObject tree at any depth and gives null for a field that this view does not
    // have.
    QQuickItem* item(const char* objectName) const {
        return root() ? root()->findChild<QQuickItem*>(QLatin1String(objectName)) : nullptr;
    }

    // A failed QVERIFY2 leaves only this helper: the test is marked as failed, but its next line
    // still runs.
    void type(const char* field, const QString& text) const {
        QQuickItem* input = item(field);
        QVERIFY2(input, field);
        input->setProperty("text", text);
    }

    // The pill button at the bottom of the form: the item showing the form's button text.
    QQuickItem* submitButton() const {
        // The text alone could also match a label inside the button, so the item must have a
        // `variant` property too. The root has to be loaded.
        const QString text = root()->property("buttonText").toString();
        for (QQuickItem* candidate : root()->findChildren<QQuickItem*>()) {
            if (candidate->property("variant").isValid() &&
                candidate->property("text").toString() == text)
                return candidate;
        }
        return nullptr;
    }

    // The click lands on whatever lies on top at that point, as a user's would, so a disabled
    // button has to refuse it by itself.
    void click(QQuickItem* target) {
        const QPointF centre =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&m_view, Qt::LeftButton, {}, centre.toPoint());
    }

private:
    QQuickView m_view;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class TstAccountViews : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;

private slots:
    void initTestCase() {
        Localization::instance()->init();
        Localization::instance()->setLocale(QStringLiteral("en"));
    }

    // The time-outs are set after the environment, whose factor of 0.05 shortens the waits; real
    // calls to the panel would be too slow for such short limits.
    void init() {
        m_env = std::make_unique<TestEnvironment>(0.05);
        auto& t = mutableTimingsForTest();
        t.apiConnectTimeout = t.apiSendTimeout = t.apiReceiveTimeout = 10s;
        useSecretStore(std::make_shared<MemorySecretStore>());
        resetAuthTokenCacheForTest();
    }

    // Runs after each data row, passed or failed. The test's own panel is already gone by then, so
    // the client and the rules that came from it are dropped too.
    void cleanup() {
        resetApiClientForTest();
        resetRemoteConfigForTest();
        m_env.reset();
    }

    void viewsLoadInEveryShape_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<Json>("rules");
        QTest::addColumn<bool>("codeRow");
        QTest::addColumn<bool>("domainChip");
        QTest::newRow("sign-in") << "LoginScreen" << Json::object() << false << false;
        QTest::newRow("registration, e-mail only")
            << "RegisterScreen" << Json{{"email_verify", false}} << false << false;
        QTest::newRow("registration, code and domains")
            << "RegisterScreen"
            << Json{{"email_verify", true}, {"email_whitelist", Json::array({"a.test", "b.test"})}}
            << true << true;
        // The reset screen shows the code row although `email_verify` is off: the switch governs
        // registration only.
        QTest::newRow("reset") << "ForgotPasswordScreen" << Json{{"email_verify", false}} << true
                               << false;
    }

    void viewsLoadInEveryShape() {
        QFETCH(QString, view);
        QFETCH(Json, rules);
        QFETCH(bool, codeRow);
        QFETCH(bool, domainChip);
        // Comes before the view, because the view takes its shape from the rules that the panel's
        // constructor announces.
        AuthPanel panel(rules);
        {
            ViewHost host(view);
            QVERIFY(host.root());
            QTest::qWait(300);
            // A row that exists but is hidden counts as absent, so both ways of leaving it out
            // pass.
            QCOMPARE(host.item("sendCodeButton") && host.item("sendCodeButton")->isVisible(),
                     codeRow);
            QCOMPARE(host.item("domainChip") && host.item("domainChip")->isVisible(), domainChip);
            QVERIFY(host.submitButton());
            QVERIFY2(caught.isEmpty(), qPrintable(caught.join(QLatin1Char('\n'))));
        }
        // Checked again after the view is gone. The message handler is back to the old one by
        // then, but QML errors raised during teardown still arrive through the engine's signal.
        QVERIFY2(caught.isEmpty(), qPrintable(caught.join(QLatin1Char('\n'))));
    }

    void submitButtonIsOffWhileBusy_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("staysBusy"); // a success leaves the screen busy
        QTest::newRow("sign-in") << "LoginScreen"
                                 << "passport/auth/login" << true;
        QTest::newRow("registration") << "RegisterScreen"
                                      << "passport/auth/register" << true;
        // Refused because no code was ever requested for the address, so "123456" cannot match;
        // the form must then become usable again.
        QTest::newRow("reset, refused") << "ForgotPasswordScreen"
                                        << "passport/auth/forget" << false;
    }

    void submitButtonIsOffWhileBusy() {
        QFETCH(QString, view);
        QFETCH(QString, route);
        QFETCH(bool, staysBusy);
        AuthPanel panel({{"email_verify", false}, {"invite_force", false}});
        // Set after construction, so reading the rules is not delayed. The 400 ms keep the call
        // open long enough to see the button busy and to click it again.
        panel.set({{"delay_ms", 400}});
        ViewHost host(view);
        QVERIFY(host.root());
        const bool registering = view == QLatin1String("RegisterScreen");
        // The demo address already has an account, so registration needs another one.
        host.type("emailField",
                  registering ? QStringLiteral("viewer@ovelin.test") : fakepanel::kDemoEmail);
        const QString password =
            view == QLatin1String("LoginScreen") ? fakepanel::kDemoPassword : "viewer-pass-1";
        host.type("passwordField", password);
        // Only some of the three views have these two fields, and type() would fail the test on a
        // missing one.
        if (host.item("confirmField"))
            host.type("confirmField", password);
        if (host.item("codeField"))
            host.type("codeField", QStringLiteral("123456"));

        QQuickItem* button = host.submitButton();
        QVERIFY(button);
        QVERIFY(button->property("active").toBool());
        host.click(button);
        QTRY_VERIFY(button->property("busy").toBool());
        QVERIFY(!button->property("active").toBool());
        host.click(button);
        // On success the recorded request is enough. The refused reset must also have come back
        // from busy, otherwise the checks below would look at a call still running.
        QTRY_VERIFY_WITH_TIMEOUT(
            panel.count(route) == 1 && (staysBusy || !button->property("busy").toBool()), 10000);
        // Longer than the 400 ms delay, so a request from the second click would have arrived, and
        // the answer to the first has been handled.
        QTest::qWait(600);
        QCOMPARE(panel.count(route), 1);
        QCOMPARE(button->property("busy").toBool(), staysBusy);
        QCOMPARE(button->property("active").toBool(), !staysBusy);
    }

    void domainSheetPicksTheDomain() {
        AuthPanel panel({{"email_verify", false},
                         {"email_whitelist", Json::array({"first.test", "second.test"})}});
        ViewHost host(QStringLiteral("RegisterScreen"));
        QVERIFY(host.root());
        auto* registration = host.root()->findChild<RegisterController*>();
        QVERIFY(registration);
        // The first domain of the whitelist is selected from the start.
        QCOMPARE(registration->selectedDomain(), QStringLiteral("first.test"));
        QQuickItem* chip = host.item("domainChip");
        QVERIFY(chip);
        QTest::qWait(100);
        host.click(chip);
        // Searches anew on each call, because the rows exist only while the sheet is open.
        const auto domainRows = [&] {
            return visualItems(host.window()->contentItem(), QStringLiteral("domainRow"));
        };
        QList<QQuickItem*> rows;
        // The assignment inside the macro keeps the rows of the last try, the one that found both.
        QTRY_COMPARE((rows = domainRows()).size(), 2);
        QTest::qWait(400); // the sheet has risen
        host.click(rows[1]);
        QTRY_COMPARE(registration->selectedDomain(), QStringLiteral("second.test"));
        QTRY_VERIFY(domainRows().isEmpty());
        // "bob" has no "@", so the address becomes "bob" plus "@second.test", the domain just
        // picked.
        host.type("emailField", QStringLiteral("bob"));
        QCOMPARE(registration->address(), QStringLiteral("bob@second.test"));
        QVERIFY2(caught.isEmpty(), qPrintable(caught.join(QLatin1Char('\n'))));
    }

    // In the client's root view: registration opens over the sign-in screen and its back
    // button returns; a sign-in replaces the whole stack with the dashboard.
    void signInFlowInTheRootView() {
        AuthPanel panel({{"email_verify", false}, {"invite_force", false}});
        // The startup steps are global, so they are saved here and put back at the end of the
        // test.
        const StartupSteps saved = startupSteps();
        startupSteps() = {};
        startupSteps().initApi = [url = panel.baseUrl()]() -> QCoro::Task<std::optional<QString>> {
            co_return url;
        };
        startupSteps().checkLogin = []() -> QCoro::Task<bool> { co_return false; };

        // Loaded through the shared engine rather than an application engine of its own, because
        // of the client's singletons.
        QQmlComponent component(sharedEngine(), QUrl(QStringLiteral("qrc:/Ovelin/Main.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(window);
        QTRY_COMPARE_WITH_TIMEOUT(StartupApp::instance()->screenName(), QStringLiteral("unauth"),
                                  10000);
        QQuickItem* scene = window->contentItem();
        LoginController* login = nullptr;
        // The pointer is kept: the test later compares it to prove that the same screen comes
        // back.
        QTRY_VERIFY((login = heldInScene<LoginController>(scene)) != nullptr);
        QTest::qWait(300);

        clickItem(window, visualItems(scene, QStringLiteral("registerLink")).value(0));
        QTRY_VERIFY(heldInScene<RegisterController>(scene));
        QTest::qWait(500);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(32, 28)); // the form's back arrow
        QTRY_VERIFY(!heldInScene<RegisterController>(scene));
        // The same object as before, so the sign-in screen stayed alive below registration and was
        // not built anew.
        QCOMPARE(heldInScene<LoginController>(scene), login);

        // Registration has left the scene by now, so the fields found by these names belong to the
        // sign-in screen.
        for (QQuickItem* field : visualItems(scene, QStringLiteral("emailField")))
            field->setProperty("text", fakepanel::kNoPlanEmail);
        for (QQuickItem* field : visualItems(scene, QStringLiteral("passwordField")))
            field->setProperty("text", fakepanel::kDemoPassword);
        login->submit();
        QTRY_VERIFY_WITH_TIMEOUT(heldInScene<DashboardController>(scene), 10000);
        QTRY_VERIFY(!heldInScene<LoginController>(scene));
        QVERIFY(cachedAuthToken());
        // The window goes before the old steps return, so nothing in it can run with them.
        root.reset();
        startupSteps() = saved;
    }
};

// The views need a GUI application, which this macro creates.
QTEST_MAIN(TstAccountViews)
#include "tst_account_views.moc"
