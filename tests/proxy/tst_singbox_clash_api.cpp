/*
 * Tests the client for the core's control API against a local HTTP server that records requests
 * and plays back chosen answers. Before each test a new server is made and the service's control
 * address and secret are pointed at it, so the client's calls land there. A test sets the answer
 * first, runs the client's coroutine to its end, then compares the result, the recorded requests
 * or both. The control address, the check URL and the application proxy are process-wide, so they
 * are put back after each test, before the server goes. The tests cover path encoding, the limit
 * on parallel requests, withdrawal, parsing and failures.
 */
#include "proxy/singbox_clash_api.h"
#include "proxy/singbox_service.h"
#include "raw_http_server.h"
#include "shell/endpoints.h"
#include "shell/timings.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;
using namespace std::chrono_literals;

namespace {

// The UTF-8 percent-encoded form of the group name 节点选择, three bytes for each character.
const QByteArray kSelectorPath = "/proxies/%E8%8A%82%E7%82%B9%E9%80%89%E6%8B%A9";

// Lets one data table mix different API calls: a row names its read and runRead() turns it into
// the matching call.
enum class Read { Measure, Cached, Group, Config };

// Runs one of the reads and gives its result as text ("none", a number, or "object").
QString runRead(Read read, const QString& name = QStringLiteral("HK 01")) {
    // Results of different types become text, so that one expected column serves them all.
    switch (read) {
    case Read::Measure: {
        const auto delay = runTask(SingboxClashApi::measureNodeLatencyViaClashApi(name, 5000ms));
        // Asks whether a value is present, not whether it is above 0: a measured 0 comes out as
        // "0", not as "none".
        return delay ? QString::number(*delay) : QStringLiteral("none");
    }
    case Read::Cached: {
        const auto delay = runTask(SingboxClashApi::fetchNodeCachedLatency(name));
        return delay ? QString::number(*delay) : QStringLiteral("none");
    }
    case Read::Group:
        // Only presence counts here; what the object holds is not looked at.
        return runTask(SingboxClashApi::fetchGroupInfo()) ? QStringLiteral("object")
                                                          : QStringLiteral("none");
    case Read::Config:
        return runTask(SingboxClashApi::fetchClashConfig()) ? QStringLiteral("object")
                                                            : QStringLiteral("none");
    }
    // Every enumerator has returned above; this covers a value outside the enum.
    return {};
}

} // namespace

// QtTest keeps table cells as meta-typed values, so the enum has to be known to Qt. The macro
// specialises a Qt template and therefore stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Read)

class TstSingboxClashApi : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again before each data row, so request
    // counts start from nothing in each row.
    void init() {
        m_env = std::make_unique<TestEnvironment>(0.1);
        m_server = std::make_unique<RawHttpServer>();
        SingboxService::resetForTest();
        SingboxService::setControlApiForTest(m_server->address(), QStringLiteral("s3cret"));
        // This URL reappears, encoded, in the query of a delay test; fixing it here makes that
        // request target predictable.
        endpoints::setForTest(QStringLiteral("connectivity_check"),
                              QStringLiteral("http://127.0.0.1:9/generate_204"));
    }

    // Runs after a failed test too, so an application proxy set by a test is removed even when one
    // of its comparisons returned early.
    void cleanup() {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        endpoints::resetForTest();
        // The service drops the control address before the server behind it is destroyed.
        SingboxService::resetForTest();
        m_server.reset();
        m_env.reset();
    }

    // Names travel as one percent-encoded UTF-8 path segment, whatever they contain.
    void namesAreOnePathSegment_data() {
        // The target is compared as raw bytes, exactly as it came over the wire, since a decoded
        // path would hide a missing escape.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("spaces and Chinese") << QStringLiteral("香港 01 高速")
                                            << QByteArray("/proxies/%E9%A6%99%E6%B8%AF%2001%20"
                                                          "%E9%AB%98%E9%80%9F");
        // A bare slash would split the name into two path segments, "a" and "b".
        QTest::newRow("slash") << QStringLiteral("a/b") << QByteArray("/proxies/a%2Fb");
        // Unescaped, the question mark would begin a query and the hash a fragment, and the core
        // would be asked about "a" alone.
        QTest::newRow("query and fragment marks")
            << QStringLiteral("a?b#c") << QByteArray("/proxies/a%3Fb%23c");
        // The percent sign has to become %25, or it would read as the start of an escape.
        QTest::newRow("percent and plus")
            << QStringLiteral("100%+") << QByteArray("/proxies/100%25%2B");
    }
    void namesAreOnePathSegment() {
        QFETCH(QString, name);
        QFETCH(QByteArray, target);
        // The result is dropped, as only the recorded request line matters here.
        runRead(Read::Cached, name);
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests[0].target, target);
    }

    // The path names the selector group and the JSON body the node to select, so the node's name
    // needs no percent-encoding here.
    void switchNodePutsTheNameToTheSelectorWithTheSecret() {
        m_server->answer(204, {});
        runTask(SingboxClashApi::switchNode(QStringLiteral("香港 01")));
        QCOMPARE(m_server->requests.size(), 1);
        const auto& request = m_server->requests[0];
        QCOMPARE(request.method, QByteArray("PUT"));
        QCOMPARE(request.target, kSelectorPath);
        // The token is the secret that init() gave to the service.
        QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer s3cret"));
        QVERIFY(request.headers.value("content-type").startsWith("application/json"));
        // Both sides are parsed first, so spacing and escaping in the body may change without
        // breaking the test.
        QCOMPARE(nlohmann::json::parse(request.body.toStdString()),
                 nlohmann::json::parse(R"({"name":"香港 01"})"));
    }

    void setClashModePatchesTheConfiguration() {
        m_server->answer(204, {});
        runTask(SingboxClashApi::setClashMode(QStringLiteral("global")));
        // value(0) gives an empty request when none arrived, so a missing call shows up as a
        // failed comparison rather than an access past the end of the list.
        const auto& request = m_server->requests.value(0);
        QCOMPARE(request.method, QByteArray("PATCH"));
        QCOMPARE(request.target, QByteArray("/configs"));
        QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer s3cret"));
        QCOMPARE(nlohmann::json::parse(request.body.toStdString()),
                 nlohmann::json::parse(R"({"mode":"global"})"));
    }

    // The 5000 is the timeout runRead() passes in, and the URL is the one from init(). Inside the
    // query its colons and slashes are escaped as %3A and %2F, while the space in the node's name
    // becomes %20.
    void delayTestAsksWithTimeoutAndCheckUrl() {
        m_server->answer(200, R"({"delay":87})");
        QCOMPARE(runRead(Read::Measure, QStringLiteral("JP 1")), QStringLiteral("87"));
        QCOMPARE(m_server->requests.value(0).target,
                 QByteArray("/proxies/JP%201/delay?timeout=5000&url=http%3A%2F%2F127.0.0.1%3A9%2F"
                            "generate_204"));
    }

    // The home screen asks for the delay of every node at once. With a large list only a
    // bounded number of requests are out at a time; the others wait their turn without
    // running out of time, and every one gets its answer.
    void manyDelayReadsGoOutInTurns_data() {
        QTest::addColumn<Read>("read");
        QTest::newRow("delay tests") << Read::Measure;
        QTest::newRow("cached delays") << Read::Cached;
    }

    void manyDelayReadsGoOutInTurns() {
        QFETCH(Read, read);
        // With at most 64 requests out at a time, 320 nodes need 320 / 64 = 5 rounds of 250 ms,
        // about 1250 ms in all. A limit of 800 ms counted from queueing instead of sending would
        // lose the later rounds.
        constexpr int kNodes = 320;
        constexpr int kAnswerMs = 250;
        // Five rounds of answers take longer than this; one answer does not.
        mutableTimingsForTest().clashApiTimeout = 800ms;
        // The body carries both shapes, "delay" for a delay test and "history" for a cached read,
        // so one handler serves both rows.
        m_server->setHandler([](const RawHttpServer::Request&) {
            return RawHttpServer::Response{
                200, R"({"delay":42,"history":[{"time":"t","delay":42}]})", kAnswerMs};
        });
        // A QCoro task begins to run when it is created, so filling this vector puts all the reads
        // in motion before the first one is waited for.
        std::vector<QCoro::Task<std::optional<qint64>>> reads;
        for (int i = 0; i < kNodes; ++i) {
            const QString name = QStringLiteral("node %1").arg(i);
            reads.push_back(read == Read::Measure
                                ? SingboxClashApi::measureNodeLatencyViaClashApi(name, 5000ms)
                                : SingboxClashApi::fetchNodeCachedLatency(name));
        }
        int answered = 0;
        for (auto& r : reads) {
            const std::optional<qint64> delay = runTask(std::move(r));
            // An empty optional never equals 42, so a read that timed out adds nothing to the
            // count.
            answered += delay == 42 ? 1 : 0;
        }
        QCOMPARE(answered, kNodes);
        QCOMPARE(m_server->requests.size(), kNodes);
        // The upper bound catches a missing limit and the lower one a queue that sends its
        // requests nearly one by one. The message shows the peak that was seen.
        QVERIFY2(m_server->mostPending <= 64, qPrintable(QString::number(m_server->mostPending)));
        QVERIFY2(m_server->mostPending >= 16, qPrintable(QString::number(m_server->mostPending)));
    }

    // A superseded fill (a closed sheet, a newer poll) leaves the queue: once its 320 delay
    // tests are withdrawn, those waiting never go out, those under way stop, and a new test
    // goes out at once instead of behind them.
    void withdrawnAsksLeaveTheQueue() {
        constexpr int kNodes = 320;
        // Long enough for the first requests to stay pending while the test withdraws the group
        // and measures the new one.
        constexpr int kSlowAnswerMs = 3000;
        m_server->setHandler([](const RawHttpServer::Request& request) {
            // The handler tells the requests apart by the node name in the path: "fresh" is
            // answered at once, the "node N" ones slowly.
            const bool fresh = request.target.contains("fresh");
            return RawHttpServer::Response{200, R"({"delay":42})", fresh ? 0 : kSlowAnswerMs};
        });
        // The group is shared by all 320 reads, so a single withdraw() reaches those queued and
        // those under way.
        auto fill = std::make_shared<AskGroup>();
        std::vector<QCoro::Task<std::optional<qint64>>> reads;
        for (int i = 0; i < kNodes; ++i)
            reads.push_back(SingboxClashApi::measureNodeLatencyViaClashApi(
                QStringLiteral("node %1").arg(i), 5000ms, fill));
        // Waits until the limit is used up: 64 requests have reached the server and the other 256
        // are still queued. Withdrawing earlier would not test both kinds.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests.size(), 64, 5000);

        fill->withdraw();
        QElapsedTimer clock;
        clock.start();
        // Asked without a group, so the withdrawal does not touch it.
        const auto fresh = runTask(
            SingboxClashApi::measureNodeLatencyViaClashApi(QStringLiteral("fresh"), 5000ms));
        QCOMPARE(fresh, std::optional<qint64>(42));
        // Half of a slow answer, 1500 ms, is too short for any of the 64 to have been answered, so
        // the slot must have come from the withdrawal.
        QVERIFY2(clock.elapsed() < kSlowAnswerMs / 2, qPrintable(QString::number(clock.elapsed())));

        // Each withdrawn read must still finish, with no value, or whoever awaits it would hang.
        for (auto& read : reads)
            QCOMPARE(runTask(std::move(read)), std::nullopt);
        // The first 64 and "fresh": none of the 256 queued requests was sent after the withdrawal.
        QCOMPARE(m_server->requests.size(), 64 + 1);
        // A withdrawn group asks for nothing more.
        QCOMPARE(runTask(SingboxClashApi::measureNodeLatencyViaClashApi(QStringLiteral("late"),
                                                                        5000ms, fill)),
                 std::nullopt);
        // The unchanged count shows that "late" was turned away before it reached the network, and
        // that a withdrawn group stays withdrawn.
        QCOMPARE(m_server->requests.size(), 64 + 1);
    }

    // All recorded delays come from one "/proxies" answer; a proxy counts only with a last
    // history entry above 0, and an answer of another shape gives nothing.
    void recordedDelaysInOneRead_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Holds sorted "name=delay" pairs joined by spaces, an empty text for an empty result, and
        // "none" for no result at all.
        QTest::addColumn<QString>("expected");
        // HK 01 counts with its last entry, 80, not 90. JP 02 ends in 0, US 03 has no entries, SG
        // 04 gives its delay as text, TW 05 has an object for a history and KR 06 is a number, so
        // all five of these are skipped without spoiling the rest. The selector group counts like
        // a node, with 33.
        QTest::newRow("mixed histories")
            << 200
            << QByteArray(
                   R"({"proxies":{"HK 01":{"history":[{"delay":90},{"delay":80}]},)"
                   R"("JP 02":{"history":[{"delay":90},{"delay":0}]},)"
                   R"("US 03":{"history":[]},"SG 04":{"history":[{"delay":"7"}]},)"
                   R"("TW 05":{"history":{"delay":5}},"KR 06":5,)"
                   R"("节点选择":{"type":"Selector","now":"HK 01","history":[{"delay":33}]}}})")
            << "HK 01=80 节点选择=33";
        // A well-formed answer without proxies is an empty result, which differs from a failed
        // read.
        QTest::newRow("no proxies") << 200 << QByteArray(R"({"proxies":{}})") << "";
        QTest::newRow("proxies not an object") << 200 << QByteArray(R"({"proxies":[1]})") << "none";
        QTest::newRow("no object") << 200 << QByteArray("[]") << "none";
        // The body alone would give HK 01=9; the status decides first.
        QTest::newRow("error status")
            << 500 << QByteArray(R"({"proxies":{"HK 01":{"history":[{"delay":9}]}}})") << "none";
    }

    void recordedDelaysInOneRead() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        m_server->answer(status, body);
        const auto delays = runTask(SingboxClashApi::fetchCachedLatencies());
        QString got = QStringLiteral("none");
        if (delays) {
            QStringList entries;
            for (auto it = delays->cbegin(); it != delays->cend(); ++it)
                entries << it.key() + QLatin1Char('=') + QString::number(it.value());
            // Sorting makes the text independent of the order in which the container is walked.
            entries.sort();
            got = entries.join(QLatin1Char(' '));
        }
        QCOMPARE(got, expected);
        // One request is enough however many proxies the answer lists.
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests.first().target, QByteArray("/proxies"));
    }

    // Whatever the core answers, a read gives a value only for the well-formed answer.
    void readsGiveNoneForAnswersWithoutTheValue_data() {
        QTest::addColumn<Read>("read");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("measured") << Read::Measure << 200 << QByteArray(R"({"delay":120})")
                                  << "120";
        // Differs from the cached reads below, where a last entry of 0 means no value.
        QTest::newRow("measured 0 is still a measurement")
            << Read::Measure << 200 << QByteArray(R"({"delay":0})") << "0";
        QTest::newRow("failed test: no delay")
            << Read::Measure << 504 << QByteArray(R"({"message":"Timeout"})") << "none";
        // The fraction is refused, not cut down to 12.
        QTest::newRow("delay not an integer")
            << Read::Measure << 200 << QByteArray(R"({"delay":12.5})") << "none";
        QTest::newRow("delay as text")
            << Read::Measure << 200 << QByteArray(R"({"delay":"12"})") << "none";
        QTest::newRow("not JSON") << Read::Measure << 200 << QByteArray("<html>") << "none";
        QTest::newRow("not an object") << Read::Measure << 200 << QByteArray("[120]") << "none";
        // The delay itself is readable, yet the bytes 0xFF 0xFE are not valid UTF-8, so the whole
        // answer is refused.
        QTest::newRow("not UTF-8")
            << Read::Measure << 200 << QByteArray("{\"delay\":5,\"x\":\"\xff\xfe\"}") << "none";
        QTest::newRow("cached: last entry")
            << Read::Cached << 200 << QByteArray(R"({"history":[{"delay":0},{"delay":80}]})")
            << "80";
        // There is no falling back to the 90 before it: the latest test failed, and an older
        // success would mislead.
        QTest::newRow("cached: last entry 0 hides an earlier one")
            << Read::Cached << 200 << QByteArray(R"({"history":[{"delay":90},{"delay":0}]})")
            << "none";
        QTest::newRow("cached: empty history")
            << Read::Cached << 200 << QByteArray(R"({"history":[]})") << "none";
        QTest::newRow("cached: history not a list")
            << Read::Cached << 200 << QByteArray(R"({"history":{"delay":5}})") << "none";
        QTest::newRow("cached: entry not an object")
            << Read::Cached << 200 << QByteArray(R"({"history":[5]})") << "none";
        QTest::newRow("cached: unknown node")
            << Read::Cached << 404 << QByteArray(R"({"message":"Resource not found"})") << "none";
        QTest::newRow("group") << Read::Group << 200 << QByteArray(R"({"now":"a","all":[]})")
                               << "object";
        QTest::newRow("group not an object") << Read::Group << 200 << QByteArray("null") << "none";
        QTest::newRow("group unknown to the core")
            << Read::Group << 404 << QByteArray(R"({"message":"Resource not found"})") << "none";
        QTest::newRow("config") << Read::Config << 200 << QByteArray(R"({"mode":"Rule"})")
                                << "object";
        // A success status without a body is no configuration.
        QTest::newRow("config empty body") << Read::Config << 200 << QByteArray() << "none";
    }
    void readsGiveNoneForAnswersWithoutTheValue() {
        QFETCH(Read, read);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        m_server->answer(status, body);
        QCOMPARE(runRead(read), expected);
    }

    // No answer at all: reads give none, writes fail, and neither waits past the limit.
    void missingAnswers_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("too slow") << "slow";
        QTest::newRow("hang-up") << "hangup";
        QTest::newRow("nobody listening") << "refused";
        QTest::newRow("no address yet") << "noaddress";
        QTest::newRow("secret refused") << "unauthorized";
    }
    void missingAnswers() {
        QFETCH(QString, fault);
        // Taken from the timings in force for this test, so the delays below follow whatever limit
        // the client uses.
        const int limit = int(timings().clashApiTimeout.count());
        m_server->setHandler([&](const RawHttpServer::Request&) {
            // The body would satisfy both reads, so a "none" can only come from the fault and not
            // from a missing value.
            RawHttpServer::Response response{fault == "unauthorized" ? 401 : 200,
                                             R"({"delay":1,"mode":"Rule"})"};
            // Three times the limit, so the client must give up by itself.
            response.delayMs = fault == "slow" ? limit * 3 : 0;
            response.hangUp = fault == "hangup";
            return response;
        });
        if (fault == "refused")
            SingboxService::setControlApiForTest(
                QStringLiteral("127.0.0.1:%1").arg(freeLoopbackPort()), {});
        // Takes away the address that init() set, as before any core has started.
        if (fault == "noaddress")
            SingboxService::resetForTest();

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(runRead(Read::Measure), QStringLiteral("none"));
        QCOMPARE(runRead(Read::Config), QStringLiteral("none"));
        // A read may come back empty, but a write has no result to show its failure, so it throws.
        QVERIFY_THROWS_EXCEPTION(ClashApiError,
                                 runTask(SingboxClashApi::switchNode(QStringLiteral("a"))));
        QVERIFY_THROWS_EXCEPTION(ClashApiError,
                                 runTask(SingboxClashApi::setClashMode(QStringLiteral("rule"))));
        // Four calls may each use one limit, plus a second for a busy machine. Waiting for the
        // slow answers would take 4 × 3 = 12 limits.
        QVERIFY2(clock.elapsed() < 4 * limit + 1000, qPrintable(QString::number(clock.elapsed())));
    }

    // A change the core refused did not happen: the writes fail with the core's reason.
    void refusedWritesFail_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown member")
            << 400 << QByteArray(R"({"message":"Selector update error: not found"})")
            << "the core answered HTTP 400: Selector update error: not found";
        QTest::newRow("no group") << 404 << QByteArray(R"({"message":"Resource not found"})")
                                  << "the core answered HTTP 404: Resource not found";
        // The body is not JSON, so the text ends after the status, without a colon.
        QTest::newRow("no reason given")
            << 500 << QByteArray("oops") << "the core answered HTTP 500";
    }
    void refusedWritesFail() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        m_server->answer(status, body);
        // The unary plus turns each lambda into a plain function pointer; without it the two would
        // have different types and could not share one list.
        for (auto* write :
             {+[] { return SingboxClashApi::switchNode(QStringLiteral("gone")); },
              +[] { return SingboxClashApi::setClashMode(QStringLiteral("rule")); }}) {
            try {
                runTask(write());
                QFAIL("a refused change passed as done");
            } catch (const ClashApiError& e) {
                QCOMPARE(QString::fromUtf8(e.what()), reason);
            }
        }
        // One request for each write: a refusal is not retried.
        QCOMPARE(m_server->requests.size(), 2);
        // 204 without a body is how the core says done.
        m_server->answer(204, {});
        // Neither call may throw here; an exception would fail the test.
        runTask(SingboxClashApi::switchNode(QStringLiteral("a")));
        runTask(SingboxClashApi::setClashMode(QStringLiteral("rule")));
    }

    void hugeAnswerGivesNone() {
        // Well-formed JSON that would pass as an object if it were shorter; the 1024 bytes beyond
        // the limit are the only reason to refuse it.
        const QByteArray body =
            "{\"mode\":\"" + QByteArray(SingboxClashApi::kMaxAnswerBytes + 1024, 'x') + "\"}";
        m_server->answer(200, body);
        QCOMPARE(runRead(Read::Config), QStringLiteral("none"));
    }

    // The system proxy points at the core itself; control calls must not go through it.
    void callsIgnoreTheApplicationProxy() {
        // A second server plays the proxy: a call sent through it would be recorded there and
        // answered with 502.
        RawHttpServer proxy;
        proxy.answer(502, "{}");
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
        // One answer serves both calls, as a write also accepts a 200 with a body.
        m_server->answer(200, R"({"mode":"Rule"})");
        QCOMPARE(runRead(Read::Config), QStringLiteral("object"));
        runTask(SingboxClashApi::switchNode(QStringLiteral("a")));
        QCOMPARE(m_server->requests.size(), 2);
        // Together with the two requests counted above, this shows that both calls went straight
        // to the control address.
        QVERIFY(proxy.requests.isEmpty());
    }

private:
    // Declared before the server, so that the environment is destroyed after it if cleanup() has
    // not already reset both.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<RawHttpServer> m_server;
};

// Makes a main() with a QCoreApplication, so no display is needed. The .moc include has to follow
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TstSingboxClashApi)
#include "tst_singbox_clash_api.moc"
