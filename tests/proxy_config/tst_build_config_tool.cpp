// `ovelin-tool build-config`: options reach the builder, defaults are the client's, and bad
// input is refused with an exit code instead of a half-written document.
#include "demo_node_records.h"

#include "support/test_support.h"

#include <nlohmann/json.hpp>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using nlohmann::ordered_json;

// Runs the built `ovelin-tool` as a child process and judges it only by exit code, standard output
// and standard error. `initTestCase` first writes the demo nodes to a file in a temporary
// directory that the other tests share. The data-driven tests then pass each row's arguments
// through `run`, which puts `build-config` in front. Accepted runs have their JSON parsed and
// compared field by field, while refused runs must leave standard output empty and say something
// on standard error.
class TstBuildConfigTool : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void options_data();
    void options();
    void refusals_data();
    void refusals();
    void logOnStandardError();

private:
    struct Run {
        // Stays -1 when the tool never finished. No test expects that value, so a run that fails
        // to start or times out cannot pass for a refusal.
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    Run run(const QStringList& args);
    QString writeFile(const QString& name, const QByteArray& content);

    QTemporaryDir m_dir;
    QString m_nodes;
};

void TstBuildConfigTool::initTestCase() {
    QVERIFY(m_dir.isValid());
    // The records are wrapped in one JSON value, so the file holds a single array, the shape
    // `--nodes` expects.
    m_nodes =
        writeFile(QStringLiteral("nodes.json"),
                  QByteArray::fromStdString(ordered_json(ovelin::test::demoNodeRecords()).dump()));
}

QString TstBuildConfigTool::writeFile(const QString& name, const QByteArray& content) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // The file closes when `file` goes out of scope, so its content is flushed before a child
    // process opens the path.
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

TstBuildConfigTool::Run TstBuildConfigTool::run(const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The default base directory is the application-support one; keep it inside the test.
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    // Covers paths derived from the home directory instead of the XDG variable.
    env.insert(QStringLiteral("HOME"), m_dir.path());
    process.setProcessEnvironment(env);
    process.start(ovelin::test::binDir() + QStringLiteral("/ovelin-tool"),
                  QStringList{QStringLiteral("build-config")} + args);
    // False both on a time-out and when the program could not be started.
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

void TstBuildConfigTool::options_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("controller");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<int>("mixedPort");
    QTest::addColumn<QString>("listen");
    QTest::addColumn<int>("inbounds");
    QTest::addColumn<bool>("regionGroups");
    QTest::addColumn<QString>("cachePath"); // empty: not checked

    // The default cache path depends on the run's temporary directory, so this row leaves it
    // unchecked.
    QTest::newRow("defaults") << QStringList{} << "127.0.0.1:12440"
                              << "ovelin-development-secret" << 12450 << "127.0.0.1" << 1 << true
                              << "";
    // Each value differs from its default, and the two ports differ from each other, so an ignored
    // or swapped option shows up.
    QTest::newRow("every option")
        << QStringList{"--tun",        "--allow-lan", "--api-port",         "20001",
                       "--mixed-port", "20002",       "--no-region-groups", "--secret",
                       "s3cret",       "--base-dir",  "/srv/ovelin"}
        << "127.0.0.1:20001"
        << "s3cret" << 20002 << "0.0.0.0" << 2 << false << "/srv/ovelin/cache.db";
}

void TstBuildConfigTool::options() {
    QFETCH(QStringList, args);
    QFETCH(QString, controller);
    QFETCH(QString, secret);
    QFETCH(int, mixedPort);
    QFETCH(QString, listen);
    QFETCH(int, inbounds);
    QFETCH(bool, regionGroups);
    QFETCH(QString, cachePath);

    const Run result = run(QStringList{QStringLiteral("--nodes"), m_nodes} + args);
    QVERIFY2(result.exitCode == 0, result.err.constData());
    // With exceptions turned off, a parse error gives a discarded value, which the next line turns
    // into a test failure.
    const auto doc = ordered_json::parse(result.out.toStdString(), nullptr, false);
    QVERIFY(!doc.is_discarded());

    const auto& api = doc["experimental"]["clash_api"];
    QCOMPARE(QString::fromStdString(api["external_controller"].get<std::string>()), controller);
    QCOMPARE(QString::fromStdString(api["secret"].get<std::string>()), secret);
    // The mixed inbound is read from the back because `--tun` adds another one: the list has one
    // entry by default and two with TUN, and the mixed one is last in both.
    QCOMPARE(doc["inbounds"].back()["listen_port"].get<int>(), mixedPort);
    QCOMPARE(QString::fromStdString(doc["inbounds"].back()["listen"].get<std::string>()), listen);
    QCOMPARE(int(doc["inbounds"].size()), inbounds);
    // With region groups on, the third outbound is a region group; with them off, another tag must
    // stand there.
    QCOMPARE(doc["outbounds"][2]["tag"] == "香港优选", regionGroups);
    // The second outbound must list as many members as there are demo nodes, so a dropped or extra
    // entry fails here.
    QCOMPARE(doc["outbounds"][1]["outbounds"].size(), ovelin::test::demoNodeRecords().size());
    if (!cachePath.isEmpty())
        QCOMPARE(
            QString::fromStdString(doc["experimental"]["cache_file"]["path"].get<std::string>()),
            cachePath);
}

void TstBuildConfigTool::refusals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("nodesFileContent"); // written to bad.json when not empty
    QTest::addColumn<int>("exitCode");

    // Exit code 2 marks a problem with the command line, and 1 a nodes file that cannot be read or
    // has the wrong shape.
    QTest::newRow("no --nodes") << QStringList{} << QByteArray() << 2;
    // 70000 is above 65535, the highest TCP port. The file itself is a well-formed list, so the
    // port is what gets refused.
    QTest::newRow("port out of range")
        << QStringList{"--nodes", "@bad", "--api-port", "70000"} << QByteArray("[]") << 2;
    QTest::newRow("port not a number")
        << QStringList{"--nodes", "@bad", "--mixed-port", "12x"} << QByteArray("[]") << 2;
    QTest::newRow("stray argument")
        << QStringList{"--nodes", "@bad", "extra"} << QByteArray("[]") << 2;
    QTest::newRow("missing file") << QStringList{"--nodes", "/nonexistent/nodes.json"}
                                  << QByteArray() << 1;
    QTest::newRow("not JSON") << QStringList{"--nodes", "@bad"} << QByteArray("[{") << 1;
    // This and the next row are valid JSON, so they get past parsing and test the shape check:
    // first the outer type, then the type of the elements.
    QTest::newRow("an object, not a list")
        << QStringList{"--nodes", "@bad"} << QByteArray(R"({"name": "a"})") << 1;
    QTest::newRow("a list of texts")
        << QStringList{"--nodes", "@bad"} << QByteArray(R"(["a"])") << 1;
}

void TstBuildConfigTool::refusals() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, nodesFileContent);
    QFETCH(int, exitCode);
    // `@bad` stands for a path known only at run time. Rows without content don't use it, so no
    // file is written for them.
    if (!nodesFileContent.isEmpty())
        args.replaceInStrings(QStringLiteral("@bad"),
                              writeFile(QStringLiteral("bad.json"), nodesFileContent));

    const Run result = run(args);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY(result.out.isEmpty());
    QVERIFY(!result.err.isEmpty());
}

// `ovelin-tool build-config > config.json` must write a document the core can read, even
// when the builder warns about a node it leaves out.
void TstBuildConfigTool::logOnStandardError() {
    ordered_json nodes = ovelin::test::demoNodeRecords();
    // The empty address is what makes this node unusable; its port is valid. The demo nodes before
    // it still have to produce a configuration.
    nodes.push_back({{"protocol", "vmess"}, {"name", "broken"}, {"address", ""}, {"port", 443}});
    const QString file =
        writeFile(QStringLiteral("with-broken.json"), QByteArray::fromStdString(nodes.dump()));
    const Run result = run({QStringLiteral("--nodes"), file});
    QCOMPARE(result.exitCode, 0);
    // The whole of standard output must parse as one document, so a single log line mixed into it
    // would fail here.
    QVERIFY2(!ordered_json::parse(result.out.toStdString(), nullptr, false).is_discarded(),
             result.out.left(300).constData());
    // Proves that the warning was really issued; without it, the clean output above would show
    // nothing about where logs go.
    QVERIFY2(result.err.contains("skipping node"), result.err.constData());
}

// Creates a `QCoreApplication` without a GUI, which is enough for `QProcess` and needs no display.
QTEST_GUILESS_MAIN(TstBuildConfigTool)
#include "tst_build_config_tool.moc"
