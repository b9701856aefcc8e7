// Endpoint discovery against fake panels on 127.0.0.1: list parsing, TXT records through
// the resolver chain, encrypted sources, de-duplication, the probe race and activation.
#include "panel_test_support.h"

#include "panel/api_client.h"
#include "panel/api_discovery.h"
#include "panel/crypto_helper.h"
#include "panel/discovery_steps.h"
#include "panel/url_list.h"
#include "panel/user_agent.h"
#include "shell/app_config.h"
#include "shell/endpoints.h"
#include "shell/timings.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QTest>

using namespace ovelin;
using namespace ovelin::test;
using Json = nlohmann::ordered_json;

namespace {

// Fills the four source fields and leaves the secret and the encrypt switch at their defaults;
// tests that need those set them on the result. The texts go in as given, so trimming and slash
// removal are left to the code under test.
DiscoverySources sources(QStringList dns, QStringList lists, QString fallback = {},
                         QStringList resolvers = {}) {
    DiscoverySources s;
    s.dnsNames = std::move(dns);
    s.listUrls = std::move(lists);
    s.fallback = std::move(fallback);
    s.resolvers = std::move(resolvers);
    return s;
}

// Cuts each log line at its first "http", giving the probed URLs in the order they were logged.
// Tests use this to check candidate order without looking at the servers.
QStringList probedUrls() {
    QStringList out;
    for (const QString& line : logLines(QStringLiteral("[API] probing: ")))
        out << line.mid(line.indexOf(QLatin1String("http")));
    return out;
}

// Spells out the default prefix, so it matches only while api_prefix is not overridden.
QString probeUrl(const QString& base) {
    return base + QStringLiteral("/api/v1/guest/comm/config");
}

} // namespace

// Runs discovery both in single steps and as a whole. Much of what it checks is not in the return
// value, so tests read the log for counts and order and the fake panels' request records for who
// was asked.
class TstDiscovery : public QObject {
    Q_OBJECT

    TestEnvironment m_env{0.05};

private slots:
    // Clears the configuration, endpoint lists, remote config and shared client that an earlier
    // test may have set. Time-outs are scaled down again here, and the log is emptied because many
    // checks expect an exact number of lines.
    void init() {
        config::resetForTest();
        endpoints::resetForTest();
        resetRemoteConfigForTest();
        resetApiClientForTest();
        scaleTimings(0.05);
        clearLog();
    }

    void parseUrlList_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("urls");
        // Only strings are taken from an array: the numbers, null and the object are dropped, and
        // so is the empty string. The rest are trimmed and lose their trailing slash.
        QTest::newRow("JSON array with numbers")
            << R"(["http://a.test", 1, 2.5, " https://b.test/ ", null, "", {"c": 1}])"
            << QStringList{"http://a.test", "https://b.test"};
        QTest::newRow("comma, blank and CR LF")
            << "http://a.test, https://b.test\r\nhttp://c.test/"
            << QStringList{"http://a.test", "https://b.test", "http://c.test"};
        QTest::newRow("runs of separators") << ",\r\n,http://a.test,,\n\n"
                                            << QStringList{"http://a.test"};
        QTest::newRow("every trailing slash")
            << "  http://a.test/// " << QStringList{"http://a.test"};
        QTest::newRow("blank") << " \r\n " << QStringList{};
        // What is left once the slashes are gone is trimmed again, and nothing is no URL.
        QTest::newRow("slashes only") << "/, //\n /// " << QStringList{};
        QTest::newRow("slashes only in JSON") << R"(["/", " // "])" << QStringList{};
        QTest::newRow("blank before the slash")
            << "http://a.test /, http://b.test/ /" << QStringList{"http://a.test", "http://b.test"};
        // With no comma or line break in it, the text comes back whole as a single entry.
        QTest::newRow("JSON that is not an array is split")
            << R"({"url": "http://a.test"})" << QStringList{R"({"url": "http://a.test"})"};
    }

    void parseUrlList() {
        QFETCH(QString, text);
        QFETCH(QStringList, urls);
        QCOMPARE(_parseUrlList(text), urls);
    }

    void unquoteTxtData_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("text");
        QTest::newRow("quoted") << "\"http://a.test\""
                                << "http://a.test";
        QTest::newRow("unquoted") << "http://a.test"
                                  << "http://a.test";
        QTest::newRow("quoted twice, padded") << "  \"\"http://a.test\"\" "
                                              << "http://a.test";
        // A TXT record holds its text in strings of limited length, so a long one arrives in
        // pieces that are joined with nothing between them.
        QTest::newRow("split into strings") << "\"abc\" \"def\""
                                            << "abcdef";
        // A quote without a partner is not a pair to strip, so it stays.
        QTest::newRow("a lone quote") << "\""
                                      << "\"";
    }

    void unquoteTxtData() {
        QFETCH(QString, data);
        QFETCH(QString, text);
        QCOMPARE(ovelin::unquoteTxtData(data), text);
    }

    // The same record with and without quotes, and split into two strings, gives the
    // same candidates.
    void txtRecordForms_data() {
        QTest::addColumn<QString>("data");
        QTest::newRow("quoted") << "\"http://a.test, http://b.test/\"";
        QTest::newRow("unquoted") << "http://a.test, http://b.test/";
        // The cut falls inside "http", so the strings have to be joined before the text is split
        // into URLs.
        QTest::newRow("two strings") << "\"http://a.test, ht\" \"tp://b.test/\"";
    }

    void txtRecordForms() {
        QFETCH(QString, data);
        FakePanel resolver;
        resolver.control({{"txt_records", {{"api.example.test", {data.toStdString()}}}}});
        const QStringList urls = await(
            _fetchTxtCandidates(makeDiscoveryClient(false), QStringLiteral("api.example.test"),
                                {resolver.baseUrl() + QStringLiteral("/dns-query")}, QString()));
        QCOMPARE(urls, (QStringList{"http://a.test", "http://b.test"}));
        QCOMPARE(logLines(QStringLiteral("[API] DNS TXT candidates: 2")).size(), 1);
    }

    // Resolvers are tried in order until one gives URLs: a refused one and one without
    // the record are passed over, the ones after the first answer are never asked.
    void resolverChain() {
        FakePanel empty;
        FakePanel knowing;
        knowing.control({{"txt_records", {{"api.example.test", {"\"http://a.test\""}}}}});
        const QString refused = refusedUrl() + QStringLiteral("/dns-query");
        // The same panel appears twice under different paths, second and last. Its request record
        // then shows both that it was asked in its turn and that the entry after the successful
        // one was not.
        const QStringList resolvers{refused, empty.baseUrl() + QStringLiteral("/resolve"),
                                    knowing.baseUrl() + QStringLiteral("/dns-cn"),
                                    empty.baseUrl() + QStringLiteral("/dns-query")};
        const QStringList urls = await(_fetchTxtCandidates(
            makeDiscoveryClient(false), QStringLiteral("api.example.test"), resolvers, QString()));
        QCOMPARE(urls, QStringList{"http://a.test"});
        QCOMPARE(
            logLines(QStringLiteral("[API] DoH query failed (") + refused + QStringLiteral("): "))
                .size(),
            1);
        const Json asked = empty.requests();
        // One request, to /resolve, means that the last entry was never reached.
        QCOMPARE(int(asked.size()), 1);
        QVERIFY(asked[0]["path"] == "/resolve");
        QVERIFY(asked[0]["query"] == "name=api.example.test&type=TXT");
        QVERIFY(asked[0]["headers"]["accept"] == "application/dns-json");
    }

    void encryptedSources() {
        const QString secret = QStringLiteral("list secret");
        FakePanel panel({QStringLiteral("--secret"), secret});
        const QString elsewhere = refusedUrl();
        // The list file is a JSON array with one URL, encrypted as a whole with the same secret
        // that the sources get below.
        panel.control(
            {{"list_files",
              {{"more.txt", CryptoHelper::encrypt(QStringLiteral("[\"%1\"]").arg(elsewhere), secret)
                                .toStdString()}}}});
        // No txt_records are set, so the record for this name comes from the fake panel itself.
        // The probe order below shows that it leads to the panel's own address, ahead of the list
        // file's.
        DiscoverySources s = sources({QStringLiteral("enc.panel.ovelin.test")},
                                     {panel.baseUrl() + QStringLiteral("/lists/more.txt")}, {},
                                     {panel.baseUrl() + QStringLiteral("/dns-query")});
        s.secret = secret;
        const auto result = await(discoverEndpoint(s));
        QVERIFY(result);
        QCOMPARE(result->baseUrl, panel.baseUrl());
        QCOMPARE(probedUrls(), (QStringList{probeUrl(panel.baseUrl()), probeUrl(elsewhere)}));
    }

    // A URL found by several sources is probed once, where it first appeared: TXT
    // records first, then list files, then the fallback.
    void duplicatesAcrossSources() {
        // Five mentions make three candidates: the record gives a and p, the list p and b, the
        // fallback a again. The copies differ in slashes and blanks, such as "a/" and "a/ ", so
        // entries must be tidied before they are compared.
        FakePanel panel;
        const QString a = refusedUrl();
        const QString b = QStringLiteral("http://127.0.0.1:1");
        const QString p = panel.baseUrl();
        panel.control(
            {{"txt_records",
              {{"names.test", {QStringLiteral("\"%1/, %2\"").arg(a, p).toStdString()}}}},
             {"list_files", {{"list.txt", QStringLiteral("%1\r\n%2/").arg(p, b).toStdString()}}}});
        const auto result = await(discoverEndpoint(
            sources({QStringLiteral("names.test")}, {p + QStringLiteral("/lists/list.txt")},
                    a + QStringLiteral("/ "), {p + QStringLiteral("/dns-query")})));
        QVERIFY(result);
        QCOMPARE(result->baseUrl, p);
        QCOMPARE(logLines(QStringLiteral("[API] candidates count: 3")).size(), 1);
        QCOMPARE(probedUrls(), (QStringList{probeUrl(a), probeUrl(p), probeUrl(b)}));
    }

    void slowFirstFastThirdWins() {
        // Well above the slow panel's 3 s, so that panel is still pending and not timed out when
        // the fast one answers.
        mutableTimingsForTest().discoveryReceiveTimeout = std::chrono::milliseconds(10000);
        FakePanel slow({QStringLiteral("--delay-ms"), QStringLiteral("3000")});
        FakePanel fast;
        QElapsedTimer clock;
        clock.start();
        const auto result = await(
            _probeFirstAvailable(makeDiscoveryClient(false),
                                 {slow.baseUrl(), refusedUrl(), fast.baseUrl()}, false, QString()));
        QVERIFY(result);
        QCOMPARE(result->baseUrl, fast.baseUrl());
        // The limit lies below the 3 s delay: a race that waited for its first candidate could not
        // meet it. The refused one in the middle must not end the race either.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    void allFailingWaitsForTheLast() {
        mutableTimingsForTest().discoveryReceiveTimeout = std::chrono::milliseconds(10000);
        // The panel does answer, but late and with status 502, which counts as a failed probe.
        FakePanel late({QStringLiteral("--delay-ms"), QStringLiteral("600"),
                        QStringLiteral("--error-status"), QStringLiteral("502")});
        QElapsedTimer clock;
        clock.start();
        const auto result = await(discoverEndpoint(sources({}, {}, late.baseUrl())));
        QVERIFY(!result);
        // Slightly under the 600 ms delay, to allow for timer inaccuracy. Giving up earlier would
        // mean that the last candidate was not waited for.
        QVERIFY(clock.elapsed() >= 550);
        QCOMPARE(logLines(QStringLiteral("[API] probe failed (") + late.baseUrl()).size(), 1);
        QCOMPARE(logLines(QStringLiteral("[API] all candidates unavailable")).size(), 1);
    }

    void hangingCandidatesEndAtTheirTimeOut() {
        SilentServer silent;
        StuckPort stuck;
        QElapsedTimer clock;
        clock.start();
        // The two hang at different stages: one accepts and never answers, the other never
        // completes the connection. Both the receive and the connect time-out must therefore work.
        const auto result = await(_probeFirstAvailable(
            makeDiscoveryClient(false), {silent.baseUrl(), stuck.baseUrl()}, false, {}));
        QVERIFY(!result);
        QVERIFY(clock.elapsed() < 3000); // 250 ms each, scaled
    }

    void nothingToProbe() {
        // A fallback of blanks is trimmed to nothing, so there are no candidates: no probe, no log
        // line and no client set up.
        QVERIFY(!await(initApi(sources({}, {}, QStringLiteral("  ")))));
        QVERIFY(logLines(QStringLiteral("[API]")).isEmpty());
        QVERIFY(!apiClient().isReady());
    }

    void tooManyCandidatesAreCut() {
        FakePanel panel;
        // Every port differs, so de-duplication cannot shorten the list and only the limit can.
        // The number of entries must stay above kMaxCandidates for the test to mean anything.
        QStringList many;
        for (int port = 1; port <= 150; ++port)
            many << QStringLiteral("http://127.0.0.1:%1").arg(port);
        panel.control({{"list_files", {{"many.txt", many.join(QLatin1Char(',')).toStdString()}}}});
        QVERIFY(!await(
            discoverEndpoint(sources({}, {panel.baseUrl() + QStringLiteral("/lists/many.txt")}))));
        QCOMPARE(logLines(QStringLiteral("[API] candidates count: %1").arg(kMaxCandidates)).size(),
                 1);
    }

    // The key is one expected in the winner's config; an empty key means that no winner is
    // expected.
    void announcements_data() {
        QTest::addColumn<QStringList>("panelArgs");
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<QString>("key");
        QTest::newRow("data object") << QStringList{} << false << "is_invite_force";
        // When "data" is not an object, the whole answer is kept as the config, so "data" itself
        // is the key to find.
        QTest::newRow("data is a string: the whole answer")
            << QStringList{QStringLiteral("--wrong-types")} << false << "data";
        QTest::newRow("XBoard envelope")
            << QStringList{QStringLiteral("--flavour"), QStringLiteral("XBoard")} << false
            << "is_invite_force";
        QTest::newRow("encrypted gateway")
            << QStringList{QStringLiteral("--secret"), QStringLiteral("s3"),
                           QStringLiteral("--encrypt")}
            << true << "is_invite_force";
        // Differs from the row above only in the encrypt switch. A client in clear cannot read the
        // encrypted answer, so the candidate fails.
        QTest::newRow("encrypted gateway, client in clear")
            << QStringList{QStringLiteral("--secret"), QStringLiteral("s3"),
                           QStringLiteral("--encrypt")}
            << false << "";
    }

    void announcements() {
        QFETCH(QStringList, panelArgs);
        QFETCH(bool, encrypt);
        QFETCH(QString, key);
        FakePanel panel(panelArgs);
        DiscoverySources s = sources({}, {}, panel.baseUrl());
        // Set for every row, so the switch alone decides whether the answer is opened.
        s.secret = QStringLiteral("s3");
        s.encrypt = encrypt;
        const auto result = await(discoverEndpoint(s));
        QCOMPARE(result.has_value(), !key.isEmpty());
        if (result)
            QVERIFY(result->config.contains(key.toStdString()));
    }

    // The build's sources: the fallback from `config`, the resolver table from the
    // endpoints; the winner becomes the shared client and fills `remoteConfig`.
    void initApiActivatesTheWinner() {
        FakePanel panel({QStringLiteral("--invite-force"), QStringLiteral("1")});
        FakePanel resolver;
        // The record leads to a refused address, so the resolver is really used but only the
        // fallback can win.
        resolver.control(
            {{"txt_records",
              {{"panel.test", {QStringLiteral("\"%1\"").arg(refusedUrl()).toStdString()}}}}});
        // The blanks and empty entries must drop out, leaving the single name "panel.test".
        config::overrideForTest(QStringLiteral("dns_api_list"), QStringLiteral(" panel.test ,, "));
        config::overrideForTest(QStringLiteral("oss_api_list"), QString());
        config::overrideForTest(QStringLiteral("fallback_api"),
                                panel.baseUrl() + QStringLiteral("/"));
        // Replaces the resolver table, so the test asks the local fake and no public resolver.
        endpoints::setListForTest(QStringLiteral("doh_resolvers"),
                                  {resolver.baseUrl() + QStringLiteral("/dns-query")});

        // The returned address has lost the slash given above and carries no prefix, while the
        // client's base URL includes it.
        QCOMPARE(await(initApi()), panel.baseUrl());
        QCOMPARE(apiClient().baseUrl(), panel.baseUrl() + QStringLiteral("/api/v1/"));
        // A missing key reads as null, which does not equal 1, so the value has to come from the
        // --invite-force switch.
        QVERIFY(remoteConfig().value("is_invite_force", Json()) == 1);
        QCOMPARE(logLines(QStringLiteral("[API] activated: ") + panel.baseUrl()).size(), 1);
        // The lookup goes out before any shared client exists, so this shows that discovery's own
        // requests carry the User-Agent too.
        const Json asked = resolver.lastRequestTo(QStringLiteral("/dns-query"));
        QCOMPARE(QString::fromStdString(asked["headers"]["user-agent"].get<std::string>()),
                 buildUserAgent());
    }
};

QTEST_GUILESS_MAIN(TstDiscovery)
#include "tst_discovery.moc"
