// The chat page with the chat program's real web view against the fake panel's chat page:
// what the chat service would see (the address's parameters, the session data pushed into
// `$crisp`, how often the page is looked at), the loading and error views, and the chat
// program with all of the web engine's processes ending with the page, or with the client.
// Stand-ins for the program (small shell scripts) show how the page takes its failures and
// what it hands over.
#include "chat/chat_session.h"
#include "chat/crisp_chat_state.h"
#include "chat/crisp_helper.h"
#include "panel_server.h"
#include "shell/app_config.h"
#include "shell/endpoints.h"
#include "shell/navigator.h"
#include "shell/startup_app.h"
#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace ovelin;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

// The script looks for the chat object ten times as often as in the client.
constexpr auto kLook = 50ms;

// A JSON string as text; empty for anything else.
QString text(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

bool waitFor(const std::function<bool()>& condition, int ms) {
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(20);
    return condition();
}

// Each process's parent, from /proc; a zombie counts as gone.
QHash<qint64, qint64> processParents() {
    QHash<qint64, qint64> parentOf;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : pids) {
        bool number = false;
        const qint64 id = pid.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (comm) state ppid …
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest.at(0) != "Z")
            parentOf.insert(id, rest.at(1).toLongLong());
    }
    return parentOf;
}

bool running(qint64 pid) {
    return pid > 0 && processParents().contains(pid);
}

// `pid` and every process below it that still runs.
QList<qint64> processTree(qint64 pid) {
    const QHash<qint64, qint64> parentOf = processParents();
    QList<qint64> tree;
    if (parentOf.contains(pid))
        tree << pid;
    for (qsizetype i = 0; i < tree.size(); ++i) {
        for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
            if (it.value() == tree.at(i))
                tree << it.key();
        }
    }
    return tree;
}

bool anyRunning(const QList<qint64>& pids) {
    const QHash<qint64, qint64> parentOf = processParents();
    return std::any_of(pids.cbegin(), pids.cend(),
                       [&](qint64 pid) { return parentOf.contains(pid); });
}

// Whether this process has loaded Qt WebEngine.
bool webEngineLoadedHere() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngine");
}

// A stand-in chat program: a shell script.
QString writeProgram(const QString& dir, const QString& name, const QByteArray& body) {
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

QString realProgram() {
    return test::binDir() + QStringLiteral("/ovelin-chat");
}

// Items below `root` in the scene (StackView pages are not QObject children of it).
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

SubscribeData subscription() {
    SubscribeData s;
    PlanData plan;
    plan.name = QString::fromUtf8("Pro \"年付\" \\ 套餐\n第二行");
    s.plan = plan;
    s.plan_id = 3;
    s.email = QStringLiteral("user+chat@example.com");
    s.transfer_enable = 10LL * 1024 * 1024 * 1024;
    s.u = 1024;
    s.d = 2048;
    s.reset_day = 3;
    return s;
}

} // namespace

class TstChatPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> m_env;
    std::unique_ptr<fakepanel::PanelServer> m_panel;
    quint16 m_port = 0;
    QNetworkAccessManager m_net;
    QQmlEngine* m_engine = nullptr;
    QQuickWindow* m_window = nullptr;

    Json call(const QByteArray& method, const QString& path, const Json& body = {}) {
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        std::unique_ptr<QNetworkReply> reply(m_net.sendCustomRequest(
            request, method,
            body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump())));
        QEventLoop loop;
        connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return Json::parse(reply->readAll().toStdString(), nullptr, false);
    }

    Json chatRecord() { return call("GET", QStringLiteral("/__test/chat")); }

    QString chatUrl(const QString& websiteId, const std::optional<SubscribeData>& s) {
        return chat::chatUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port), websiteId, s);
    }

    // The page as the client pushes it, in a window of the client's size.
    QQuickItem* openPage(const QString& url, const QString& script) {
        QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/Ovelin/CrispChatPage.qml")));
        if (!component.isReady())
            qWarning("%s", qPrintable(component.errorString()));
        QObject* object = component.createWithInitialProperties(
            {{QStringLiteral("chatUrl"), url}, {QStringLiteral("sessionScript"), script}});
        auto* page = qobject_cast<QQuickItem*>(object);
        if (page) {
            page->setParentItem(m_window->contentItem());
            page->setSize(m_window->size());
        }
        return page;
    }

    static CrispChatState* stateOf(QQuickItem* page) {
        return page->property("chat").value<CrispChatState*>();
    }

private slots:
    void initTestCase() {
        m_env = std::make_unique<test::TestEnvironment>(0.1);
        CrispHelper::setStorageRootForTest(m_env->dir());
        CrispChatState::setProgramPathForTest(realProgram());
        m_panel = std::make_unique<fakepanel::PanelServer>(fakepanel::PanelSwitches{});
        m_port = m_panel->listen(0);
        QVERIFY(m_port != 0);
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_window = new QQuickWindow;
        m_window->resize(400, 647);
        m_window->show();
    }

    // A test may stand a script in for the chat program.
    void cleanup() { CrispChatState::setProgramPathForTest(realProgram()); }

    void cleanupTestCase() {
        delete m_window;
        m_panel.reset();
        m_env.reset();
    }

    // The session data arrives once, unchanged, however late the chat object appears
    // within its 21 looks; the address carries the id and the e-mail encoded.
    void sessionDataArrivesOnce_data() {
        QTest::addColumn<QString>("crisp");
        QTest::addColumn<int>("delayMs");
        QTest::newRow("there at once") << "now" << 0;
        QTest::newRow("appears late") << "late" << 400;
    }
    void sessionDataArrivesOnce() {
        QFETCH(QString, crisp);
        QFETCH(int, delayMs);
        call("POST", QStringLiteral("/__test/chat"),
             {{"crisp", crisp.toStdString()}, {"delay_ms", delayMs}});
        const SubscribeData s = subscription();
        const QString script = chat::sessionScript(s, kLook);
        std::unique_ptr<QQuickItem> page(openPage(chatUrl(QStringLiteral("site&x#1"), s), script));
        QVERIFY(page);
        CrispChatState* state = stateOf(page.get());
        QVERIFY(state->loading());
        QVERIFY(page->findChild<QQuickItem*>(QStringLiteral("chatLoading"))->isVisible());

        QVERIFY2(waitFor([&] { return !chatRecord()["pushes"].empty(); }, 30000),
                 chatRecord().dump().c_str());
        QVERIFY(!state->loading());
        QVERIFY(state->errorText().isEmpty());
        QVERIFY(!page->findChild<QQuickItem*>(QStringLiteral("chatLoading"))->isVisible());
        // A few more looks' time: nothing else arrives.
        QTest::qWait(500);
        const Json record = chatRecord();
        QCOMPARE(record["loads"].size(), 1u);
        QCOMPARE(text(record["loads"][0]["website_id"]), QStringLiteral("site&x#1"));
        QCOMPARE(text(record["loads"][0]["locale"]), QStringLiteral("zh"));
        QCOMPARE(text(record["loads"][0]["user_email"]), QStringLiteral("user+chat@example.com"));
        QCOMPARE(record["pushes"].size(), 1u);
        const Json& command = record["pushes"][0];
        QCOMPARE(text(command[0]), QStringLiteral("set"));
        QCOMPARE(text(command[1]), QStringLiteral("session:data"));
        Json expected = Json::array();
        for (const auto& [key, value] : chat::sessionPairs(s))
            expected.push_back({key.toStdString(), value.toStdString()});
        QCOMPARE(command[2].dump(), expected.dump());
        QVERIFY(record["checks"].get<int>() <= 21);
        if (crisp == QLatin1String("late"))
            QVERIFY(record["checks"].get<int>() > 1);
    }

    // A chat object that never appears is looked for 21 times, then no more.
    void neverThereLooks21Times() {
        call("POST", QStringLiteral("/__test/chat"), {{"crisp", "never"}});
        const SubscribeData s = subscription();
        std::unique_ptr<QQuickItem> page(
            openPage(chatUrl(QStringLiteral("site"), s), chat::sessionScript(s, kLook)));
        QVERIFY(page);
        QVERIFY(waitFor([&] { return chatRecord()["checks"].get<int>() >= 21; }, 30000));
        QTest::qWait(600);
        const Json record = chatRecord();
        QCOMPARE(record["checks"].get<int>(), 21);
        QVERIFY(record["pushes"].empty());
        QVERIFY(!stateOf(page.get())->loading());
    }

    // Without a record: no script, no e-mail, nothing looked for.
    void withoutRecordNothingIsSent() {
        call("POST", QStringLiteral("/__test/chat"), {{"crisp", "now"}});
        std::unique_ptr<QQuickItem> page(
            openPage(chatUrl(QStringLiteral("site"), std::nullopt), QString()));
        QVERIFY(page);
        QVERIFY(waitFor([&] { return !stateOf(page.get())->loading(); }, 30000));
        QTest::qWait(300);
        const Json record = chatRecord();
        QCOMPARE(record["loads"].size(), 1u);
        QVERIFY(!record["loads"][0].contains("user_email"));
        QCOMPARE(record["checks"].get<int>(), 0);
    }

    // An address that cannot be loaded shows the error view with the failure's text.
    void unreachableShowsTheError() {
        const quint16 closed = test::freeLoopbackPort();
        std::unique_ptr<QQuickItem> page(
            openPage(chat::chatUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed),
                                   QStringLiteral("s"), std::nullopt),
                     QString()));
        QVERIFY(page);
        CrispChatState* state = stateOf(page.get());
        QVERIFY(waitFor([&] { return !state->errorText().isEmpty(); }, 30000));
        QVERIFY(!state->loading());
        QVERIFY(page->findChild<QQuickItem*>(QStringLiteral("chatError"))->isVisible());
        QVERIFY(!page->findChild<QQuickItem*>(QStringLiteral("chatLoading"))->isVisible());
    }

    // The error screen's contact button opens the chat over it, without the account's
    // figures; the page's back button returns to the error screen.
    void contactFromTheErrorScreen() {
        call("POST", QStringLiteral("/__test/chat"), {{"crisp", "now"}});
        config::overrideForTest(QStringLiteral("crisp_id"), QStringLiteral("site"));
        endpoints::setForTest(QStringLiteral("chat_host"),
                              QStringLiteral("http://127.0.0.1:%1").arg(m_port));
        const StartupSteps saved = startupSteps();
        startupSteps() = {};
        startupSteps().initApi = []() -> QCoro::Task<std::optional<QString>> {
            co_return std::nullopt;
        };
        startupSteps().openChat = [] { CrispHelper::open(); };

        QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/Ovelin/Main.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QTRY_COMPARE_WITH_TIMEOUT(StartupApp::instance()->screenName(), QStringLiteral("error"),
                                  10000);
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = findItem(window->contentItem(),
                                       QStringLiteral("contactSupportButton"))) != nullptr);
        QTRY_VERIFY(button->isVisible());
        QTest::qWait(300);
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());

        QQuickItem* page = nullptr;
        QTRY_VERIFY((page = findItem(window->contentItem(), QStringLiteral("crispChatPage"))) !=
                    nullptr);
        QVERIFY(waitFor([&] { return chatRecord()["loads"].size() == 1; }, 30000));
        const Json load = chatRecord()["loads"][0];
        QCOMPARE(text(load["website_id"]), QStringLiteral("site"));
        QVERIFY(!load.contains("user_email"));
        QVERIFY(stateOf(page)->sessionScript().isEmpty());

        Navigator::instance()->pop();
        QTRY_VERIFY(!findItem(window->contentItem(), QStringLiteral("crispChatPage")));
        QVERIFY(button->isVisible());
        root.reset();
        startupSteps() = saved;
        config::resetForTest();
        endpoints::resetForTest();
    }

    // The chat runs in its own program: the client never loads the web engine, and closing
    // the page ends the program with every process the engine started under it.
    void closingEndsTheProgram() {
        call("POST", QStringLiteral("/__test/chat"), {{"crisp", "never"}});
        std::unique_ptr<QQuickItem> page(
            openPage(chatUrl(QStringLiteral("site"), std::nullopt), QString()));
        CrispChatState* state = stateOf(page.get());
        QVERIFY(waitFor([&] { return !state->loading(); }, 30000));
        QVERIFY2(state->errorText().isEmpty(), qPrintable(state->errorText()));
        const QList<qint64> tree = processTree(state->programProcessId());
        QVERIFY2(tree.size() > 1, "the chat program runs the web engine's processes");
        QVERIFY(!webEngineLoadedHere());
        page.reset();
        QVERIFY2(waitFor([&] { return !anyRunning(tree); }, 10000),
                 qPrintable(QStringLiteral("%1 of %2 still run")
                                .arg(std::count_if(tree.cbegin(), tree.cend(), running))
                                .arg(tree.size())));
    }

    // The client ending, however it ends, ends the chat program and the engine's processes:
    // this test's own program, started as a client that opens the chat, is killed.
    void clientEndingEndsTheProgram() {
        call("POST", QStringLiteral("/__test/chat"), {{"crisp", "never"}});
        QProcess client;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OVELIN_CHAT_TEST_CLIENT"),
                           chatUrl(QStringLiteral("site"), std::nullopt));
        environment.insert(QStringLiteral("OVELIN_CHAT_TEST_STORAGE"), m_env->dir());
        client.setProcessEnvironment(environment);
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        client.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(client.waitForStarted());
        QVERIFY(waitFor([&] { return client.canReadLine(); }, 30000));
        const qint64 program = client.readLine().trimmed().toLongLong();
        QVERIFY(program > 0);
        const QList<qint64> tree = processTree(program);
        QVERIFY(tree.size() > 1);
        client.kill();
        QVERIFY(client.waitForFinished());
        QVERIFY2(waitFor([&] { return !anyRunning(tree); }, 10000),
                 qPrintable(QStringLiteral("%1 of %2 still run")
                                .arg(std::count_if(tree.cbegin(), tree.cend(), running))
                                .arg(tree.size())));
    }

    // A program that is missing, ends or fails: the error view with the matching text.
    void programFailuresShowTheError_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QByteArray() << qtTrId("chat.engine_unavailable");
        QTest::newRow("ends at once") << QByteArray("exit 0\n") << qtTrId("chat.engine_stopped");
        QTest::newRow("ends after loading")
            << QByteArray("read setup\necho loading\necho loaded\nsleep 0.3\n")
            << qtTrId("chat.engine_stopped");
        QTest::newRow("renderer stopped")
            << QByteArray("read setup\necho stopped\ncat >/dev/null\n")
            << qtTrId("chat.engine_stopped");
        QTest::newRow("load failed")
            << QByteArray("read setup\nprintf 'loading\\nerror net::ERR_X refused\\n'\n"
                          "cat >/dev/null\n")
            << QStringLiteral("net::ERR_X refused");
    }
    void programFailuresShowTheError() {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        const QString program = body.isEmpty()
                                    ? m_env->dir() + QStringLiteral("/none")
                                    : writeProgram(m_env->dir(), QStringLiteral("failing"), body);
        CrispChatState::setProgramPathForTest(program);
        std::unique_ptr<QQuickItem> page(
            openPage(chatUrl(QStringLiteral("site"), std::nullopt), QString()));
        CrispChatState* state = stateOf(page.get());
        QVERIFY(waitFor([&] { return !state->errorText().isEmpty(); }, 10000));
        QCOMPARE(state->errorText(), error);
        QVERIFY(!state->loading());
        QVERIFY(page->findChild<QQuickItem*>(QStringLiteral("chatError"))->isVisible());
    }

    // What the program is given: the address with the e-mail and the script arrive on its
    // input, never on its command line, which any user can read.
    void theProgramGetsItsInputPrivately() {
        const QString record = m_env->dir() + QStringLiteral("/setup.json");
        const QString program =
            writeProgram(m_env->dir(), QStringLiteral("recording"),
                         QStringLiteral("echo \"$@\" > '%1.args'\nhead -n 1 > '%1'\necho loaded\n"
                                        "cat >/dev/null\n")
                             .arg(record)
                             .toUtf8());
        CrispChatState::setProgramPathForTest(program);
        const SubscribeData s = subscription();
        const QString url = chatUrl(QStringLiteral("site"), s);
        const QString script = chat::sessionScript(s, kLook);
        std::unique_ptr<QQuickItem> page(openPage(url, script));
        CrispChatState* state = stateOf(page.get());
        QVERIFY(waitFor([&] { return !state->loading(); }, 10000));
        QVERIFY2(state->errorText().isEmpty(), qPrintable(state->errorText()));
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Json setup = Json::parse(file.readAll().toStdString(), nullptr, false);
        QCOMPARE(text(setup["url"]), url);
        QCOMPARE(text(setup["script"]), script);
        QCOMPARE(text(setup["storage"]), CrispHelper::storagePath());
        QCOMPARE(text(setup["cache"]), CrispHelper::cachePath());
        // Offscreen nothing can be embedded: a window of its own, of the client's size.
        QCOMPARE(text(setup["parent"]), QStringLiteral("0"));
        QCOMPARE(setup["geometry"][2].get<int>(), m_window->width());
        QCOMPARE(setup["geometry"][3].get<int>(), m_window->height());
        QFile args(record + QStringLiteral(".args"));
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll().trimmed(), QByteArray());
    }

    // Leaving the page hides the program's window before the program is told to end, so
    // that it does not linger over the screen the client goes back to.
    void leavingHidesTheWindowFirst() {
        const QString record = m_env->dir() + QStringLiteral("/leaving.txt");
        const QString program =
            writeProgram(m_env->dir(), QStringLiteral("leaving"),
                         QStringLiteral("echo loaded\ncat > '%1'\n").arg(record).toUtf8());
        CrispChatState::setProgramPathForTest(program);
        std::unique_ptr<QQuickItem> page(
            openPage(chatUrl(QStringLiteral("site"), std::nullopt), QString()));
        CrispChatState* state = stateOf(page.get());
        QVERIFY(waitFor([&] { return !state->loading(); }, 10000));
        const qint64 pid = state->programProcessId();
        page.reset();
        // The stand-in writes what it read once its input ends.
        QVERIFY(waitFor([&] { return !running(pid); }, 5000));
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray lines = file.readAll();
        QVERIFY2(lines.endsWith("hide\n"), lines.constData());
        QCOMPARE(lines.count("hide\n"), 1);
    }

    // The program's window follows the client's: a resize reaches it as a geometry line.
    void theProgramFollowsTheWindow() {
        const QString record = m_env->dir() + QStringLiteral("/lines.txt");
        const QString program =
            writeProgram(m_env->dir(), QStringLiteral("following"),
                         QStringLiteral("echo loaded\ncat > '%1'\n").arg(record).toUtf8());
        CrispChatState::setProgramPathForTest(program);
        std::unique_ptr<QQuickItem> page(
            openPage(chatUrl(QStringLiteral("site"), std::nullopt), QString()));
        CrispChatState* state = stateOf(page.get());
        QVERIFY(waitFor([&] { return !state->loading(); }, 10000));
        m_window->resize(520, 700);
        page->setSize(m_window->size());
        const QByteArray expected = QStringLiteral("geometry %1 %2 520 700\n")
                                        .arg(m_window->x())
                                        .arg(m_window->y())
                                        .toUtf8();
        const auto lines = [&] {
            QFile file(record);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const bool followed = waitFor([&] { return lines().contains(expected); }, 5000);
        m_window->resize(400, 647);
        QVERIFY2(followed, lines().constData());
    }

    // A program that does not quit when its input closes is killed after the grace.
    void aStuckProgramIsKilled() {
        const QString program = writeProgram(m_env->dir(), QStringLiteral("stuck"),
                                             "trap '' TERM HUP\necho loaded\n"
                                             "while :; do sleep 0.05; done\n");
        CrispChatState::setProgramPathForTest(program);
        std::unique_ptr<QQuickItem> page(
            openPage(chatUrl(QStringLiteral("site"), std::nullopt), QString()));
        CrispChatState* state = stateOf(page.get());
        QVERIFY(waitFor([&] { return !state->loading(); }, 10000));
        const qint64 pid = state->programProcessId();
        QVERIFY(running(pid));
        page.reset();
        QTest::qWait(50);
        QVERIFY(running(pid));
        // The grace is scaled down to a tenth here.
        QVERIFY(waitFor([&] { return !running(pid); }, 2000));
    }
};

// Started by clientEndingEndsTheProgram as a client that opens the chat: it prints the chat
// program's process id once the chat has loaded, then waits to be killed.
int runAsClient(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    test::TestEnvironment env(1.0);
    CrispHelper::setStorageRootForTest(qEnvironmentVariable("OVELIN_CHAT_TEST_STORAGE"));
    CrispChatState::setProgramPathForTest(realProgram());
    CrispChatState state;
    QObject::connect(&state, &CrispChatState::stateChanged, &app, [&state] {
        if (!state.loading() && state.errorText().isEmpty())
            std::printf("%lld\n", static_cast<long long>(state.programProcessId()));
        else if (!state.errorText().isEmpty())
            std::printf("0\n");
        std::fflush(stdout);
    });
    state.setChatUrl(qEnvironmentVariable("OVELIN_CHAT_TEST_CLIENT"));
    return app.exec();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("OVELIN_CHAT_TEST_CLIENT"))
        return runAsClient(argc, argv);
    QGuiApplication app(argc, argv);
    TstChatPage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_chat_page.moc"
