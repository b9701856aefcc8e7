/*
 * Drives the service that starts, restarts and stops the core, with a fake core executable and a
 * host whose answers can be scripted. Each test gets its own `CoreFixture` from `init`, and
 * `cleanup` takes it down and looks for surviving processes. A test runs the service's static
 * functions to their end with `runTask`, then judges by the host's recorded calls, the process
 * list, the configuration files and the shared log. Environment variables steer the fake core, so
 * they must be set before the start they are meant for.
 */
#include "core_fixture.h"

#include "panel/crypto_helper.h"
#include "platform/core_host_error.h"
#include "proxy/singbox_clash_api.h"
#include "proxy/singbox_config_builder.h"
#include "proxy/traffic_monitor.h"
#include "shell/log_buffer.h"
#include "shell/timings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

using namespace ovelin;
using namespace ovelin::test;
using namespace std::chrono_literals;

namespace {

using Env = QList<QPair<QByteArray, QByteArray>>;

// The message of the start's failure; empty when it succeeded.
QString startFailure(QCoro::Task<>&& start) {
    // Only `CoreStartError` becomes a text; an exception of another type passes through and fails
    // the test.
    try {
        runTask(std::move(start));
    } catch (const CoreStartError& e) {
        return e.message();
    }
    return {};
}

// Builds the expected text from the same translation the service uses, so a reworded message does
// not break the comparisons. `zhCnStartFailuresNameTheCore` checks the wording itself.
QString startDetail(const QString& argument) {
    return trId("singbox.start_failed_detail").arg(argument);
}

// Searches everything logged since the last `clear`, which `init` does before each test.
bool logged(const QString& text) {
    return LogBuffer::instance().exportText().contains(text);
}

int controlApiPort() {
    const QString address = SingboxService::clashApiAddress().value_or(QString());
    return address.mid(address.lastIndexOf(QLatin1Char(':')) + 1).toInt();
}

// The ports stay taken only as long as the returned servers live, so the caller has to keep the
// result even if it never reads it. A port another program already holds is just as busy, so
// `listen` may fail on it.
std::vector<std::unique_ptr<QTcpServer>> occupy(const QList<int>& ports) {
    std::vector<std::unique_ptr<QTcpServer>> servers;
    for (int port : ports) {
        auto server = std::make_unique<QTcpServer>();
        server->listen(QHostAddress::LocalHost, quint16(port));
        servers.push_back(std::move(server));
    }
    return servers;
}

// The probe lets go of the port on return, so the answer holds for that moment only.
bool portFree(int port) {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, quint16(port));
}

// `range(12450, 20)` is 12450 up to and including 12469.
QList<int> range(int from, int count) {
    QList<int> ports;
    for (int i = 0; i < count; ++i)
        ports << from + i;
    return ports;
}

} // namespace

class TstSingboxService : public QObject {
    Q_OBJECT

private slots:
    // Runs before each row of a data-driven test too, so no row sees the core or the log of the
    // one before.
    void init() {
        // The factor shortens the service's waits: the start check of 1.5 s takes 150 ms here.
        // Tests that need a longer one set it themselves.
        m_core = std::make_unique<CoreFixture>(0.1);
        LogBuffer::instance().clear();
    }

    void cleanup() {
        // Copied first, because the fixture that knows the path is destroyed on the next line.
        const QString core = m_core->corePath();
        m_core.reset();
        // Whatever a test did, no core outlives it.
        QVERIFY(OrphanKiller::findProcesses(core).isEmpty());
    }

    void connectRunsTheCoreOnAFreshSecretAndStopEndsIt() {
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
        QVERIFY(SingboxService::isRunning());
        QCOMPARE(m_core->coreProcesses().size(), 1);
        const auto start = m_core->host.calls().first();
        QCOMPARE(start.arguments.value("binaryPath").toString(), m_core->corePath());
        QCOMPARE(start.arguments.value("configPath").toString(), m_core->plainConfigPath());
        // A start without TUN leaves the key out altogether; it is not sent as false.
        QVERIFY(!start.arguments.contains("tunMode"));

        const QString secret = SingboxService::clashApiSecret();
        // 32 lower-case hex digits, that is 16 bytes.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(secret).hasMatch());
        // An answer shows that the running core was given the same secret the service reports.
        QVERIFY(runTask(SingboxClashApi::fetchClashConfig()).has_value());
        QVERIFY(TrafficMonitor::active());

        // Both copies are the user's alone; the encrypted one opens with the package name.
        QFile plain(m_core->plainConfigPath());
        // Has to be read now: the plain copy is deleted once its lifetime is over, which the end
        // of this test waits for.
        QVERIFY(plain.open(QIODevice::ReadOnly));
        const QString plainText = QString::fromUtf8(plain.readAll());
        QVERIFY(plainText.contains(secret));
        QFile encrypted(m_core->encryptedConfigPath());
        QVERIFY(encrypted.open(QIODevice::ReadOnly));
        QCOMPARE(CryptoHelper::decrypt(QString::fromUtf8(encrypted.readAll()),
                                       QStringLiteral("app.ovelin")),
                 plainText);
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther;
        // Masks out the owner's bits and expects nothing to remain, so any read or write right for
        // group or others fails.
        QCOMPARE(QFileInfo(m_core->plainConfigPath()).permissions() & others,
                 QFileDevice::Permissions());
        QCOMPARE(QFileInfo(m_core->encryptedConfigPath()).permissions() & others,
                 QFileDevice::Permissions());

        // The core is still running here: the plain copy goes by its lifetime alone, and the
        // encrypted one stays.
        QVERIFY(QTest::qWaitFor([&] { return !QFile::exists(m_core->plainConfigPath()); }, 5000));
        QVERIFY(QFile::exists(m_core->encryptedConfigPath()));

        runTask(SingboxService::stop());
        QVERIFY(!SingboxService::isRunning());
        QVERIFY(m_core->coreProcesses().isEmpty());
        QVERIFY(!TrafficMonitor::active());
        QCOMPARE(TrafficMonitor::traffic(), TrafficSnapshot{});
    }

    // Only a caller holding this start's secret may drive the core or read its traffic.
    void controlApiRefusesCallsWithoutTheSecret() {
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
        const QString address = *SingboxService::clashApiAddress();
        const QString secret = SingboxService::clashApiSecret();
        // The address stays the same and only the secret changes, so a refusal can only be due to
        // the secret.
        SingboxService::setControlApiForTest(address, {});
        QVERIFY(!runTask(SingboxClashApi::fetchClashConfig()).has_value());
        SingboxService::setControlApiForTest(address, QStringLiteral("0123456789abcdef"));
        QVERIFY(!runTask(SingboxClashApi::fetchGroupInfo()).has_value());
        // The monitor may count as active until the core turns it away, hence the wait for it to
        // give up.
        TrafficMonitor::start();
        QVERIFY(QTest::qWaitFor([] { return !TrafficMonitor::active(); }, 5000));

        // The counter-check: the same core at the same address obeys once the right secret is
        // back. Without it, a dead core would pass the refusals above.
        SingboxService::setControlApiForTest(address, secret);
        runTask(SingboxClashApi::switchNode(QStringLiteral("JP 02")));
        const auto group = runTask(SingboxClashApi::fetchGroupInfo());
        QVERIFY(group.has_value());
        QCOMPARE(group->value("now", ""), std::string("JP 02"));
    }

    void portChoiceSkipsBusyPorts_data() {
        QTest::addColumn<QList<int>>("busy");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::newRow("first free") << QList<int>{} << 12440 << 12440;
        QTest::newRow("next after a busy one") << QList<int>{12450} << 12450 << 12451;
        // With 12450 to 12469 all taken the search gives up and returns its start, although that
        // port is busy.
        QTest::newRow("all twenty busy: the start anyway") << range(12450, 20) << 12450 << 12450;
        // 12450 to 12468 are taken, so 12469 is the twentieth and last port tried. Together with
        // the row above this fixes the length of the search.
        QTest::newRow("only nineteen busy") << range(12450, 19) << 12450 << 12469;
    }
    void portChoiceSkipsBusyPorts() {
        QFETCH(QList<int>, busy);
        QFETCH(int, start);
        QFETCH(int, expected);
        const auto servers = occupy(busy);
        // The expected port may be held by another program, which would say nothing about the
        // search. Where the test itself occupies it, as with all twenty busy, that is intended and
        // the test goes on.
        if (!busy.contains(expected) && !portFree(expected))
            QSKIP("another program holds the port this case expects");
        QCOMPARE(SingboxService::_findFreePort(start), expected);
    }

    void connectPicksPortsPastBusyOnes() {
        // The first choices for the control API and the mixed inbound; with both taken, each moves
        // up by one.
        const auto servers = occupy({12440, 12450});
        if (!portFree(12441) || !portFree(12451))
            QSKIP("another program holds 12441 or 12451");
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
        QCOMPARE(controlApiPort(), 12441);
        QCOMPARE(SingboxService::mixedPort(), std::optional<int>(12451));
        // The core has to listen on the port that was picked, not merely be told of it.
        QVERIFY(runTask(SingboxClashApi::fetchClashConfig()).has_value());
    }

    // A new TUN core waits for the adapter of the last one to go; nothing else waits.
    void tunStartWaitsAfterATunStop_data() {
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<bool>("tun");
        QTest::addColumn<bool>("waits");
        // The wait is scaled to 300 ms here: a third of it, and well past it.
        QTest::newRow("TUN soon after") << 100 << true << true;
        QTest::newRow("TUN long after") << 500 << true << false;
        QTest::newRow("plain soon after") << 100 << false << false;
    }
    void tunStartWaitsAfterATunStop() {
        QFETCH(int, pauseMs);
        QFETCH(bool, tun);
        QFETCH(bool, waits);
        // The TUN run that the wait is measured from; the row's own start comes after the pause.
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes(), true));
        QVERIFY(m_core->host.calls().first().arguments.value("tunMode").toBool());
        runTask(SingboxService::stop());
        QTest::qWait(pauseMs);
        // Drops the first start's lines, so a match below can only come from the second.
        LogBuffer::instance().clear();
        QElapsedTimer clock;
        clock.start();
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes(), tun, true));
        // Covers the wait and the start check. With about 200 ms waited and a check of 150 ms, at
        // least 350 * 9 / 10 = 315 ms must have passed.
        const qint64 elapsed = clock.elapsed();

        const auto match = QRegularExpression(QStringLiteral("waiting (\\d+)ms for WinTun cleanup"))
                               .match(LogBuffer::instance().exportText());
        QCOMPARE(match.hasMatch(), waits);
        if (waits) {
            const int waited = match.captured(1).toInt();
            // Only the rest is waited for, not the full time: 300 ms less a pause of 100 leaves at
            // most 200. The 80 ms below that allow for a pause that ran long, so 121 to 200 pass.
            const int full = int(timings().tunStopWait.count());
            QVERIFY2(waited > full - pauseMs - 80 && waited <= full - pauseMs,
                     qPrintable(QString::number(waited)));
            // Coarse timers may fire a few per cent early.
            QVERIFY(elapsed >= (waited + timings().coreStartCheck.count()) * 9 / 10);
        }
        QVERIFY(SingboxService::isRunning());
        QCOMPARE(SingboxService::tunEnabled(), tun);
    }

    void earlyExitIsDiagnosedByTheCoreCheck_data() {
        QTest::addColumn<Env>("env");
        QTest::addColumn<bool>("staleCache");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("starts");
        // The first start dies on the cache, the check finds the configuration valid, the cache is
        // removed and the second start lives: two starts and no failure.
        QTest::newRow("valid config, stale cache: cleared and retried")
            << Env{} << true << QString() << 2;
        // A configuration the check rejects would fail again, so there is no second start and the
        // check's own words are reported.
        QTest::newRow("check complains: its last line is the reason")
            << Env{{"FAKE_CORE_EXIT_AFTER_MS", "0"},
                   {"FAKE_CORE_CHECK_FAIL", "decode config: outbounds[2]: bad"}}
            << false << startDetail(QStringLiteral("FATAL[0000] decode config: outbounds[2]: bad"))
            << 1;
        // The configuration is valid but the core ends at once each time. After one retry the
        // service gives up with the general text.
        QTest::newRow("valid config, dies again after the retry")
            << Env{{"FAKE_CORE_EXIT_AFTER_MS", "0"}} << false
            << startDetail(trId("singbox.process_exited_early")) << 2;
    }
    void earlyExitIsDiagnosedByTheCoreCheck() {
        QFETCH(Env, env);
        QFETCH(bool, staleCache);
        QFETCH(QString, failure);
        QFETCH(int, starts);
        // A core that dies at once must be seen dead at the start check: give it the real
        // 1.5 s, many times what the fake core needs to start and end even on a busy machine.
        mutableTimingsForTest().coreStartCheck = 1500ms;
        // The retry and the check read the plain copy: it must outlive both.
        mutableTimingsForTest().plainConfigLifetime = 10s;
        const QString cache = m_core->base.filePath(QStringLiteral("cache.db"));
        const QString record = m_core->base.filePath(QStringLiteral("record.jsonl"));
        if (staleCache) {
            // The fake core exits as long as this file exists, so the second start can succeed
            // only if the service has removed it.
            qputenv("FAKE_CORE_EXIT_IF_EXISTS", cache.toUtf8());
            CoreFixture::touch(cache);
            // The database's companion file has to go along with it.
            CoreFixture::touch(cache + QStringLiteral("-wal"));
        }
        for (const auto& [name, value] : env)
            qputenv(name.constData(), value);
        // The fake core notes its runs here, one JSON object to a line, with the arguments it
        // received.
        qputenv("FAKE_CORE_RECORD", record.toUtf8());

        QCOMPARE(startFailure(SingboxService::connectWithNodes(CoreFixture::nodes())), failure);
        QCOMPARE(m_core->host.callCount(QStringLiteral("start")), starts);
        QCOMPARE(SingboxService::isRunning(), failure.isEmpty());
        if (staleCache) {
            QVERIFY(!QFile::exists(cache + QStringLiteral("-wal")));
            QVERIFY(logged(QStringLiteral("[SingboxService] recovered after cache.db cleanup")));
        }
        // The check got the plain file as one argument, without a shell in between.
        QFile recorded(record);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        // The path has to be a single element; split or quoted by a shell, it would not compare
        // equal.
        const auto check =
            nlohmann::json::array({"check", "-c", m_core->plainConfigPath().toStdString()});
        bool checked = false;
        // Ordinary starts may be noted as well, so one matching line is enough. The piece after
        // the last line break is empty and is skipped, as parsing it would throw.
        for (const QByteArray& line : recorded.readAll().split('\n'))
            if (!line.isEmpty() && nlohmann::json::parse(line.toStdString())["arguments"] == check)
                checked = true;
        QVERIFY(checked);
    }

    // Platform errors of the host's start become one translated text.
    // A core stopped on purpose while its start is still checking it (the page showed its
    // nodes already, the user signed out) is not an early exit: no check, no second start.
    void stopDuringTheStartCheckStartsNothingAgain() {
        // Leaves ample time for the stop to arrive while the start is still checking its core.
        mutableTimingsForTest().coreStartCheck = 1500ms;
        // Stops the core from inside its own start, as soon as it is launched. Nothing awaits the
        // stop; it runs on while the start is still pending.
        const QMetaObject::Connection launched =
            QObject::connect(SingboxService::notifier(), &SingboxServiceSignals::coreLaunched,
                             SingboxService::notifier(), [] { SingboxService::stop(); });
        const QString failure =
            startFailure(SingboxService::connectWithNodes(CoreFixture::nodes()));
        // The notifier is its own context, so the connection would last as long as it does and
        // stop the cores of later tests.
        QObject::disconnect(launched);
        // The caller still learns that its start did not succeed.
        QVERIFY(!failure.isEmpty());
        // Gives a mistaken second start time to show up before the calls are counted.
        QTest::qWait(500);
        QCOMPARE(m_core->host.callCount(QStringLiteral("start")), 1);
        QVERIFY(!SingboxService::isRunning());
        QVERIFY(m_core->coreProcesses().isEmpty());
        QVERIFY(!LogBuffer::instance().exportText().contains(QStringLiteral("sing-box check")));
    }

    void hostErrorsBecomeMessages_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("failure");
        // The code alone decides the text; the host's `User declined` is dropped.
        QTest::newRow("declined prompt") << "AUTH_CANCELLED"
                                         << "User declined"
                                         << "" << trId("singbox.auth_cancelled");
        // Both parts are trimmed and the details put in brackets, which gives `Permission denied
        // (/x/core)`.
        QTest::newRow("message and details")
            << "LAUNCH_FAILED"
            << " Permission denied "
            << " /x/core " << startDetail("Permission denied (/x/core)");
        // An empty message is replaced by the details, which are still added in brackets: `D (D)`.
        QTest::newRow("details only") << "LAUNCH_FAILED"
                                      << ""
                                      << "D" << startDetail("D (D)");
        // Blanks alone count as nothing once trimmed, so the text for an unknown error takes their
        // place.
        QTest::newRow("nothing said") << "LAUNCH_FAILED"
                                      << "  "
                                      << "" << startDetail(trId("singbox.unknown_error"));
        // The platform's English never reaches the user; the text says what to do.
        QTest::newRow("no elevation helper")
            << "ELEVATION_FAILED"
            << "Cannot ask for administrator rights: pkexec is unavailable"
            << "execvp: No such file or directory" << trId("singbox.elevation_unavailable");
    }
    void hostErrorsBecomeMessages() {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, details);
        QFETCH(QString, failure);
        // The queued error answers the next start, in place of a real launch.
        m_core->host.queueStartError(CoreHostError(code, message, details));
        QCOMPARE(startFailure(SingboxService::connectWithNodes(CoreFixture::nodes())), failure);
        // None of these errors is worth a second try, and none may set off a reinstall; that
        // belongs to `BINARY_MISSING`.
        QCOMPARE(m_core->host.callCount(QStringLiteral("start")), 1);
        QCOMPARE(m_core->host.callCount(QStringLiteral("installBinary")), 0);
    }

    void zhCnStartFailuresNameTheCore() {
        // The other tests take their expected texts from `trId` and would accept any wording; this
        // one looks at the words.
        QVERIFY(startDetail(QStringLiteral("x")).contains(QStringLiteral("sing-box 启动失败")));
        QVERIFY(trId("singbox.start_failed").contains(QStringLiteral("sing-box 启动失败")));
        QVERIFY(trId("singbox.auth_cancelled").contains(QStringLiteral("取消了授权")));
    }

    void hostRefusingToStartFails() {
        // The host says no without giving a reason, so the text without a detail is expected.
        m_core->host.queueStartResult(false);
        QCOMPARE(startFailure(SingboxService::connectWithNodes(CoreFixture::nodes())),
                 trId("singbox.start_failed"));
    }

    void missingExecutableIsReinstalledAndStartedAgain() {
        // Only one error is queued: the first start fails, the executable is installed and the
        // second start goes through. The caller sees a plain success.
        m_core->host.queueStartError(CoreHostError(QStringLiteral("BINARY_MISSING"),
                                                   QStringLiteral("core executable does not exist"),
                                                   {}));
        QCOMPARE(startFailure(SingboxService::connectWithNodes(CoreFixture::nodes())), QString());
        QCOMPARE(m_core->host.callCount(QStringLiteral("installBinary")), 1);
        QCOMPARE(m_core->host.callCount(QStringLiteral("start")), 2);
        QVERIFY(SingboxService::isRunning());
    }

    void failedReinstallSaysBoth() {
        m_core->host.queueStartError(CoreHostError(QStringLiteral("BINARY_MISSING"),
                                                   QStringLiteral("No such file: core"), {}));
        // Points the installer at a folder that was never created, so the reinstall has nothing to
        // take the executable from.
        SingboxBinary::setAssetStoreRootForTest(m_core->base.filePath(QStringLiteral("none")));
        const QString failure =
            startFailure(SingboxService::connectWithNodes(CoreFixture::nodes()));
        // The first failure comes before `retry: ` and the reinstall's own after it. The second is
        // only required not to be empty.
        const QString prefix = startDetail(QStringLiteral("No such file: core; retry: "));
        QVERIFY2(failure.startsWith(prefix) && failure.size() > prefix.size(), qPrintable(failure));
        QVERIFY(!SingboxService::isRunning());
    }

    // A configuration that cannot be written is a start failure with a translated text,
    // in every language, naming the file.
    void unwritableConfigurationFailsInTheUsersLanguage_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"zh-CN", "en", "ja"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }
    void unwritableConfigurationFailsInTheUsersLanguage() {
        QFETCH(QString, locale);
        Localization::instance()->setLocale(locale);
        // A folder where the plain file goes can be neither removed nor replaced.
        QVERIFY(QDir().mkpath(m_core->plainConfigPath() + QStringLiteral("/blocked")));
        const QString failure =
            startFailure(SingboxService::connectWithNodes(CoreFixture::nodes()));
        const QString text = trId("singbox.config_write_failed");
        // An id that comes back unchanged means that this language has no text for it.
        QVERIFY2(text != QStringLiteral("singbox.config_write_failed"), qPrintable(text));
        // Compares only what stands before `%1`, since the rest depends on the argument. A text
        // without the marker would be compared whole.
        QVERIFY2(failure.contains(text.left(text.indexOf(QStringLiteral("%1")))),
                 qPrintable(failure));
        QVERIFY2(failure.contains(m_core->plainConfigPath()), qPrintable(failure));
        // The write comes before the launch, so the host must not have been asked at all.
        QCOMPARE(m_core->host.callCount(QStringLiteral("start")), 0);
        // The language belongs to one shared instance, so it is set back for the tests that
        // follow.
        Localization::instance()->setLocale(QStringLiteral("zh-CN"));
    }

    // A quick second start keeps its plain file for the full lifetime.
    void onlyTheNewestStartDeletesThePlainFile() {
        const auto lifetime = timings().plainConfigLifetime.count();
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        // Writes to the same path as the first start, whose pending deletion must now leave the
        // file alone.
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes(), false, true));
        // Each start has a fresh secret, which tells the second copy from the first.
        const QString second = SingboxService::clashApiSecret();
        // Past the first start's deletion time, before the second's.
        QTest::qWait(int(qMax<qint64>(0, lifetime / 2 + 100 - sinceFirst.elapsed())));
        QFile plain(m_core->plainConfigPath());
        QVERIFY(plain.open(QIODevice::ReadOnly));
        QVERIFY(plain.readAll().contains(second.toUtf8()));
        // The newest start still has to clear away its own copy.
        QVERIFY(QTest::qWaitFor([&] { return !QFile::exists(m_core->plainConfigPath()); }, 5000));
    }

    // The plain copy holds every node's credentials and the control-API secret: it goes
    // as soon as its core is gone, however that happens, and never waits for a later start.
    void plainConfigGoesWithItsCore_data() {
        QTest::addColumn<QString>("ending");
        for (const char* ending : {"stop within the lifetime", "core crashes after starting",
                                   "failed start", "sign-out", "restart", "left by a crash"})
            QTest::newRow(ending) << QString::fromLatin1(ending);
    }
    // Each row's name selects its branch, so both spellings must agree. A name that fits no branch
    // leaves the core running and its file in place, and the wait at the end fails.
    void plainConfigGoesWithItsCore() {
        QFETCH(QString, ending);
        // Far beyond the test: only the ending may remove the file.
        mutableTimingsForTest().plainConfigLifetime = 60s;
        const QString plain = m_core->plainConfigPath();
        if (ending == QLatin1String("left by a crash")) {
            // A client killed within the lifetime; the next one stops any core at start-up.
            CoreFixture::touch(plain);
            // There is no core to stop here; `stop` has to remove the file all the same.
            runTask(SingboxService::stop());
            QVERIFY(!QFile::exists(plain));
            return;
        }
        if (ending == QLatin1String("failed start")) {
            // Dies at once and fails the check too, so the start ends without a retry.
            qputenv("FAKE_CORE_EXIT_AFTER_MS", "0");
            qputenv("FAKE_CORE_CHECK_FAIL", "decode config: bad");
            QVERIFY(
                !startFailure(SingboxService::connectWithNodes(CoreFixture::nodes())).isEmpty());
            // No waiting: the file must already be gone when the failure is reported.
            QVERIFY(!QFile::exists(plain));
            return;
        }
        if (ending == QLatin1String("core crashes after starting"))
            qputenv("FAKE_CORE_EXIT_AFTER_MS", "600"); // past the start check (150 ms here)
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
        // Shows that the file is there to begin with; otherwise its absence later would prove
        // nothing.
        QVERIFY(QFile::exists(plain));

        if (ending == QLatin1String("stop within the lifetime")) {
            runTask(SingboxService::stop());
        } else if (ending == QLatin1String("core crashes after starting")) {
            // The test calls nothing here; the service has to notice the crash by itself.
            QTRY_VERIFY_WITH_TIMEOUT(!SingboxService::isRunning(), 5000);
        } else if (ending == QLatin1String("sign-out")) {
            runTask(SingboxService::stop());
            // Signing out also takes the encrypted copy, which the other endings keep.
            SingboxService::forgetAccount();
            QVERIFY(!QFile::exists(m_core->encryptedConfigPath()));
        } else if (ending == QLatin1String("restart")) {
            // The new core's copy replaces the old one and is itself pending deletion.
            QVERIFY(runTask(SingboxService::restartCore()));
            QFile copy(plain);
            QVERIFY(copy.open(QIODevice::ReadOnly));
            // The current secret is the new core's, so finding it shows that the file was
            // rewritten.
            QVERIFY(copy.readAll().contains(SingboxService::clashApiSecret().toUtf8()));
            runTask(SingboxService::stop());
        }
        // 2 s is far below the lifetime of 60 s set above, so the timer cannot be what removed the
        // file.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(plain), 2000);
        // True if exactly one side holds: the encrypted copy exists, or the ending is a sign-out.
        QVERIFY(QFile::exists(m_core->encryptedConfigPath()) !=
                (ending == QLatin1String("sign-out")));
    }

    // A cache that an elevated core left owned by root cannot be opened by a core running as
    // the user: the first start without administrator rights must succeed all the same.
    void foreignCacheDoesNotCostAFailedStart() {
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        const QString cache = m_core->base.filePath(QStringLiteral("cache.db"));
        CoreFixture::touch(cache);
        // Gives the file to an id other than root's, so that it is foreign to the user this test
        // runs as.
        QVERIFY(::chown(QFile::encodeName(cache).constData(), 65534, 65534) == 0);
        // Stands for the user's core failing on a cache it cannot open.
        qputenv("FAKE_CORE_EXIT_IF_EXISTS", cache.toUtf8());
        // Running as root here: the files of "the user" are root's.
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
        QVERIFY(SingboxService::isRunning());
        // One start, where the stale cache in `earlyExitIsDiagnosedByTheCoreCheck` takes two: the
        // foreign file has to go before the launch, not after a failure.
        QCOMPARE(m_core->host.callCount(QStringLiteral("start")), 1);
        QVERIFY(!QFile::exists(cache));
    }

    void restartCoreBeforeAnyConnectDoesNothing() {
        // With no earlier connect there are no nodes to start again, so it returns false without a
        // single call to the host.
        QVERIFY(!runTask(SingboxService::restartCore()));
        QVERIFY(m_core->host.calls().isEmpty());
    }

    void restartCoreKeepsPortsAndFollowsTheNewCore() {
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
        const auto mixed = SingboxService::mixedPort();
        const auto address = SingboxService::clashApiAddress();
        const QString secret = SingboxService::clashApiSecret();
        QVERIFY(runTask(SingboxService::restartCore()));
        // Programs already pointed at the old port keep working across the restart; only the
        // secret changes.
        QCOMPARE(SingboxService::mixedPort(), mixed);
        QCOMPARE(SingboxService::clashApiAddress(), address);
        QVERIFY(SingboxService::clashApiSecret() != secret);
        QVERIFY(SingboxService::isRunning());
        // The old core must have ended, not run on beside the new one.
        QCOMPARE(m_core->coreProcesses().size(), 1);
        // The new core's control API and traffic answer to the new secret.
        QVERIFY(runTask(SingboxClashApi::fetchClashConfig()).has_value());
        QVERIFY(TrafficMonitor::active());
    }

    void systemProxyPointsAtTheMixedInbound() {
        // Before a connect there is no mixed port to point the system at.
        QVERIFY_THROWS_EXCEPTION(SystemProxyError, runTask(SingboxService::setSystemProxy()));
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
        // Kept to show that clearing puts back the settings found, rather than just emptying them.
        const auto before = m_core->proxy->current;
        runTask(SingboxService::setSystemProxy());
        QCOMPARE(m_core->proxy->current.value("host"), QStringLiteral("127.0.0.1"));
        QCOMPARE(m_core->proxy->current.value("port"),
                 QString::number(*SingboxService::mixedPort()));
        runTask(SingboxService::clearSystemProxy());
        QCOMPARE(m_core->proxy->current, before);

        // A failed write has to reach the caller as an error, even with the core running.
        m_core->proxy->failWrites = true;
        QVERIFY_THROWS_EXCEPTION(SystemProxyError, runTask(SingboxService::setSystemProxy()));
    }

    void stopKillsLeftoverCores() {
        // A core left by an earlier run of the client, unknown to the host.
        const QString config = m_core->base.filePath(QStringLiteral("leftover.json"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A configuration the core accepts, so that it keeps running until it is killed.
        file.write(QByteArray::fromStdString(SingboxConfigBuilder::buildConfigForNodes(
            CoreFixture::nodes(), false, 0, false, 0, m_core->base.path(), true, "leftover")));
        // Closing writes out the buffered bytes before the core opens the file.
        file.close();
        QProcess leftover;
        leftover.start(m_core->corePath(), {QStringLiteral("run"), QStringLiteral("-c"), config});
        QVERIFY(leftover.waitForStarted());
        // Still alive after 300 ms; a core that had ended by itself would leave nothing to kill.
        QVERIFY(!leftover.waitForFinished(300));
        const qint64 pid = leftover.processId();
        QCOMPARE(m_core->coreProcesses(), QList<qint64>{pid});

        // The host never started this process, so `stop` has to look beyond it to find the core.
        runTask(SingboxService::stop());
        QVERIFY(leftover.waitForFinished(5000));
        QVERIFY(
            logged(QStringLiteral("[SingboxService] killed orphaned PID ") + QString::number(pid)));
    }

private:
    // Held by pointer so that `cleanup` can destroy it at a chosen moment and look at what is
    // left.
    std::unique_ptr<CoreFixture> m_core;
};

QTEST_GUILESS_MAIN(TstSingboxService)
#include "tst_singbox_service.moc"
