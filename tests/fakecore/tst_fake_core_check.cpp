// `fake-core check`: the configurations the client writes pass, and each kind of fault is
// refused with exit code 1 and one FATAL line naming it.
#include "fake_core_process.h"
#include "sample_config.h"

#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace fakecore::test;
using Json = nlohmann::ordered_json;

// Runs the check command on configuration files and looks at its exit code and error output. Good
// files come straight from the sample builder, and faulty ones are made by patching that same
// sample, so one known change separates them from a file that passes. Refusals all go through
// verifyRefusal, which expects exit code 1 and a single line. The last tests cover the environment
// switches and the way a relative path is resolved. All files are written to temporary
// directories, one of them shared by the whole run.
class TstFakeCoreCheck : public QObject {
    Q_OBJECT

private:
    // Returns a new value each time, so a test can change its copy without affecting other rows.
    // The fixed ports give the patches known values to replace.
    SampleOptions options() const {
        SampleOptions o;
        o.apiPort = 12440;
        o.mixedPort = 12450;
        o.baseDir = m_dir.path();
        return o;
    }

    // A failed QCOMPARE or QVERIFY2 returns from this helper only, not from the test that called
    // it. Callers therefore use it as their last statement.
    static void verifyRefusal(const CheckResult& result, const QString& fragment) {
        QCOMPARE(result.exitCode, 1);
        // Skipping empty parts keeps the line break at the end from counting as a second line.
        const QStringList lines = result.standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QLatin1String("FATAL[0000] ")),
                 qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(fragment), qPrintable(lines.first()));
    }

    QTemporaryDir m_dir;

private slots:
    void clientConfigurationsPass_data() {
        QTest::addColumn<bool>("tun");
        QTest::addColumn<bool>("allowLan");
        QTest::addColumn<QStringList>("nodes");
        QTest::newRow("rule mode") << false << false << QStringList{"香港 01", "US / West 2"};
        QTest::newRow("tun") << true << false << QStringList{"香港 01", "US / West 2"};
        QTest::newRow("allow lan") << false << true << QStringList{"香港 01"};
        QTest::newRow("same name twice is one tag") << false << false << QStringList{"香港 01"};
    }

    void clientConfigurationsPass() {
        QFETCH(bool, tun);
        QFETCH(bool, allowLan);
        QFETCH(QStringList, nodes);
        SampleOptions o = options();
        o.tun = tun;
        o.allowLan = allowLan;
        o.nodes = nodes;
        const CheckResult result = runCheck(writeSampleConfig(o));
        // The error text is compared before the exit code, so a failing row prints the reason the
        // core gave and not just a number.
        QCOMPARE(result.standardError, QString());
        QCOMPARE(result.exitCode, 0);
    }

    // Each row applies a JSON patch to a good configuration.
    void faultsAreRefused_data() {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("fragment");
        // The fragments hold Chinese names, so they are decoded as UTF-8. Row names stay plain
        // ASCII.
        auto row = [](const char* name, const char* patch, const char* fragment) {
            QTest::newRow(name) << QByteArray(patch) << QString::fromUtf8(fragment);
        };
        row("missing section", R"([{"op":"remove","path":"/route"}])", "route: missing section");
        row("missing control api", R"([{"op":"remove","path":"/experimental/clash_api"}])",
            "experimental.clash_api: missing section");
        row("section of the wrong type", R"([{"op":"replace","path":"/outbounds","value":{}}])",
            "outbounds: must be an array");
        // In a JSON pointer a final dash means the place after the last element, so the member is
        // appended and the existing ones keep their indexes.
        row("selector member not defined",
            R"([{"op":"add","path":"/outbounds/0/outbounds/-","value":"ghost"}])",
            "outbound not found: ghost");
        // The group has the three sample nodes at 0 to 2, so the appended member is reported as
        // index 3. The fragment thus checks the position as well as the name.
        row("urltest member not defined",
            R"([{"op":"add","path":"/outbounds/1/outbounds/-","value":"节点 X"}])",
            "outbounds[1].outbounds[3]: outbound not found: 节点 X");
        row("route.final not defined", R"([{"op":"replace","path":"/route/final","value":"nope"}])",
            "route.final: outbound not found: nope");
        row("route rule outbound not defined",
            R"([{"op":"replace","path":"/route/rules/0/outbound","value":"proxy"}])",
            "route.rules[0].outbound: outbound not found: proxy");
        // An add on an object sets the key whether or not it was there, while a replace needs the
        // path to exist and otherwise throws inside the test.
        row("dns detour not defined",
            R"([{"op":"add","path":"/dns/servers/0/detour","value":"gone"}])",
            "dns.servers[0].detour: outbound not found: gone");
        row("dns rule server not defined",
            R"([{"op":"replace","path":"/dns/rules/0/server","value":"dns-remote"}])",
            "DNS server not found: dns-remote");
        row("outbound resolver not defined",
            R"([{"op":"replace","path":"/outbounds/3/domain_resolver","value":"dns-x"}])",
            "outbounds[3].domain_resolver: DNS server not found: dns-x");
        row("rule set not defined",
            R"([{"op":"replace","path":"/route/rules/2/rule_set","value":"geosite-us"}])",
            "rule-set not found: geosite-us");
        row("rule set file missing",
            R"([{"op":"replace","path":"/route/rule_set/1/path","value":"missing.srs"}])",
            "rule-set[1]: open missing.srs: no such file or directory");
        row("port above 65535",
            R"([{"op":"replace","path":"/inbounds/0/listen_port","value":70000}])",
            "inbounds[0].listen_port: 70000 is not a port");
        // The same number as the real port but quoted, so only the type can be at fault.
        row("port as text",
            R"([{"op":"replace","path":"/inbounds/0/listen_port","value":"12450"}])",
            "inbounds[0].listen_port");
        row("negative server port",
            R"([{"op":"replace","path":"/outbounds/3/server_port","value":-1}])",
            "outbounds[3].server_port: -1 is not a port");
        row("listen is a host name",
            R"([{"op":"replace","path":"/inbounds/0/listen","value":"localhost"}])",
            "inbounds[0].listen: \"localhost\" is not an IP address");
        row("controller without port",
            R"([{"op":"replace","path":"/experimental/clash_api/external_controller","value":"127.0.0.1"}])",
            "external_controller: \"127.0.0.1\" is not an address:port");
        // Outbound 4 is the second node, and it takes the tag of the first one at index 3.
        row("duplicate tag", R"([{"op":"replace","path":"/outbounds/4/tag","value":"香港 01"}])",
            "duplicate outbound/endpoint tag: 香港 01");
        row("unknown outbound type",
            R"([{"op":"replace","path":"/outbounds/3/type","value":"vlees"}])",
            "outbounds[3]: unknown outbound type: vlees");
        row("group without members",
            R"([{"op":"replace","path":"/outbounds/2/outbounds","value":[]}])", "missing tags");
        // The selector already lists the automatic group. Adding the selector to that group closes
        // a ring of two, though every name in it is defined.
        row("group inside itself",
            R"([{"op":"add","path":"/outbounds/1/outbounds/-","value":"节点选择"}])",
            "circular outbound dependency");
        // The fragment ends with the refused text itself, so the message must quote the value as
        // written.
        row("bad interval", R"([{"op":"replace","path":"/outbounds/1/interval","value":"10 min"}])",
            "outbounds[1].interval: invalid duration 10 min");
    }

    void faultsAreRefused() {
        QFETCH(QByteArray, patch);
        QFETCH(QString, fragment);
        // patch returns a changed copy and leaves the sample as it is.
        const Json document = sampleConfig(options()).patch(Json::parse(patch.toStdString()));
        // Writes the good configuration just for its side effect. Without the rule-set files,
        // every row could be refused for a missing file instead of for its own fault. The faulty
        // document goes to a different name below.
        writeSampleConfig(options()); // the rule-set files
        const QString path = writeConfig(m_dir.filePath(QStringLiteral("bad.json")), document);
        verifyRefusal(runCheck(path), fragment);
    }

    void unreadableFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("not JSON") << QByteArray("{\"log\": ") << QStringLiteral("decode config at");
        QTest::newRow("not an object")
            << QByteArray("[]") << QStringLiteral("must be a JSON object");
        // Empty content is the mark for writing no file at all, see the condition in the test.
        QTest::newRow("no file") << QByteArray() << QStringLiteral("read config at");
    }

    void unreadableFilesAreRefused() {
        QFETCH(QByteArray, content);
        QFETCH(QString, fragment);
        // Each row gets a file named after its tag, so rows don't meet each other's content. The
        // removal makes sure that the row without content finds nothing.
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QFile::remove(path);
        if (!content.isEmpty()) {
            // The file object ends with this block, which flushes and closes it before the core
            // reads the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        verifyRefusal(runCheck(path), fragment);
    }

    void failSwitchRefusesAGoodFile() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FAKE_CORE_CHECK_FAIL"),
                           QStringLiteral("configure tun: access denied"));
        // The same sample passes in clientConfigurationsPass, so the switch alone causes this
        // refusal. Its value comes back as the text of the FATAL line.
        verifyRefusal(runCheck(writeSampleConfig(options()), environment),
                      QStringLiteral("FATAL[0000] configure tun: access denied"));
    }

    // The client's host passes -D; the core enters it before reading a relative -c. The
    // record switch shows how the program was launched.
    void recordsLaunchAndReadsRelativeToDirectory() {
        QTemporaryDir work;
        SampleOptions o = options();
        o.baseDir = work.path();
        writeSampleConfig(o, QStringLiteral("plain.json.tmp"));
        const QString record = m_dir.filePath(QStringLiteral("launches.jsonl"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FAKE_CORE_RECORD"), record);
        // Only the bare file name is passed, and the file lies in the work directory. The run can
        // succeed only if -D takes effect before the file is opened, although -c comes first on
        // the command line.
        const CheckResult result = runCheck(QStringLiteral("plain.json.tmp"), environment,
                                            {QStringLiteral("-D"), work.path()});
        QCOMPARE(result.standardError, QString());
        QCOMPARE(result.exitCode, 0);

        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Json line = Json::parse(file.readLine().toStdString());
        const Json expected = {"check", "-c", "plain.json.tmp", "-D", work.path().toStdString()};
        // Comparing the dumped text checks the number and order of the arguments at once, and a
        // failure prints both lists in full.
        QCOMPARE(QString::fromStdString(line["arguments"].dump()),
                 QString::fromStdString(expected.dump()));
        // This is the directory the core was launched in, inherited from the test process, and not
        // the one given with -D. It must be recorded before the core changes over.
        QCOMPARE(QString::fromStdString(line["working_directory"].get<std::string>()),
                 QDir::currentPath());
        QVERIFY(line["pid"].get<qint64>() > 0);
    }
};

QTEST_GUILESS_MAIN(TstFakeCoreCheck)
#include "tst_fake_core_check.moc"
