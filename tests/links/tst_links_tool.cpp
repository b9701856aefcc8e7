// ovelin-tool parse-subscription and convert-nodes, run as a user runs them.
#include "demo_nodes.h"
#include "support/test_support.h"

#include <nlohmann/json.hpp>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using Json = nlohmann::ordered_json;

namespace {

// Goes to the demo panel and to the tool's --uuid option alike. The two must agree, since
// convertNodes compares records made from either side.
constexpr char kUuid[] = "b831381d-6324-4d53-ad4f-8cda48b30811";

// Standard output and standard error are kept apart, so a test can require that a failed run
// prints nothing on the first.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built binary to its end and collects what it printed. The input is written in full
// before the wait begins.
Run tool(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(ovelin::test::binDir() + QStringLiteral("/ovelin-tool"), args);
    p.write(input);
    // The tool sees end of input only once this channel is closed; without it, a command that
    // reads standard input to the end would wait for more.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

} // namespace

// Each test starts the real binary through tool() and judges it by exit code and output: 0 for
// success, 1 for input that cannot be used, 2 for wrong arguments.
class TstLinksTool : public QObject {
    Q_OBJECT

private slots:
    void parseSubscriptionPrintsOnlyRecords();
    void convertNodes_data();
    void convertNodes();
    void usageErrors();
};

void TstLinksTool::parseSubscriptionPrintsOnlyRecords() {
    const QByteArray body = fakepanel::demoSubscriptionBody(kUuid, 0);
    const Run run = tool({QStringLiteral("parse-subscription"), QStringLiteral("-")}, body);
    QCOMPARE(run.exitCode, 0);
    // The whole of standard output is one JSON array: no log line slips in.
    const Json records = Json::parse(run.out.toStdString());
    QVERIFY(records.is_array());
    QCOMPARE(records.size(), fakepanel::demoShareLinks(kUuid, 0).size());
    const Json& first = records.front();
    std::vector<std::string> keys;
    // ordered_json keeps the keys as they stand in the text, so the comparison below fixes their
    // order as well as their names.
    for (const auto& [key, value] : first.items())
        keys.push_back(key);
    QCOMPARE(keys, (std::vector<std::string>{"protocol", "name", "address", "port", "uuid",
                                             "rawConfig"}));

    // With no "-" the command still reads standard input. The bytes FF and FE cannot occur in
    // UTF-8.
    const Run bad = tool({QStringLiteral("parse-subscription")}, "\xFF\xFE not text");
    QCOMPARE(bad.exitCode, 1);
    QVERIFY(bad.out.isEmpty());
}

void TstLinksTool::convertNodes_data() {
    QTest::addColumn<QString>("backend");
    // The enum travels as an int and is cast back in convertNodes.
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("V2Board 1.7, bare list")
        << "V2Board" << int(fakepanel::NodeShape::V2Board17) << false;
    QTest::newRow("XiaoV2Board answer")
        << "XiaoV2Board" << int(fakepanel::NodeShape::V2BoardFork) << true;
    QTest::newRow("XBoard answer") << "XBoard" << int(fakepanel::NodeShape::XBoardFull) << true;
}

void TstLinksTool::convertNodes() {
    QFETCH(QString, backend);
    QFETCH(int, shape);
    QFETCH(bool, wrapped);
    const auto nodeShape = static_cast<fakepanel::NodeShape>(shape);
    const Json nodes = fakepanel::demoNodes(nodeShape, 0, kUuid);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fetch.json"));
    {
        // The inner block closes the file, and so flushes it, before the tool opens it by name.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString((wrapped ? Json{{"data", nodes}} : nodes).dump()));
    }
    const QStringList common = {QStringLiteral("convert-nodes"), QStringLiteral("--backend"),
                                backend, QStringLiteral("--uuid"), QString::fromLatin1(kUuid)};
    const Run links = tool(common + QStringList{file});
    QCOMPARE(links.exitCode, 0);
    // One link per line is expected for each node. Skipping empty parts drops the piece after a
    // final newline.
    const QStringList lines =
        QString::fromUtf8(links.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), int(nodes.size()));

    // The records are those of the panel's own subscription body.
    const Run records = tool(common + QStringList{QStringLiteral("--records"), file});
    QCOMPARE(records.exitCode, 0);
    // The same node shape is used for both commands, so their printed text must agree in full,
    // layout included.
    const Run parsed = tool({QStringLiteral("parse-subscription")},
                            fakepanel::demoSubscriptionBody(kUuid, 0, nodeShape));
    QCOMPARE(QString::fromUtf8(records.out), QString::fromUtf8(parsed.out));
}

// An unknown backend and a missing --uuid are argument errors. The last command is well formed,
// but its "data" is text instead of a node list, so it ends with 1.
void TstLinksTool::usageErrors() {
    QCOMPARE(tool({QStringLiteral("convert-nodes"), QStringLiteral("--backend"),
                   QStringLiteral("SSPanel"), QStringLiteral("--uuid"), QStringLiteral("u")})
                 .exitCode,
             2);
    QCOMPARE(tool({QStringLiteral("convert-nodes"), QStringLiteral("--backend"),
                   QStringLiteral("XBoard")})
                 .exitCode,
             2);
    const Run notNodes =
        tool({QStringLiteral("convert-nodes"), QStringLiteral("--backend"),
              QStringLiteral("XBoard"), QStringLiteral("--uuid"), QStringLiteral("u")},
             R"({"data":"x"})");
    QCOMPARE(notNodes.exitCode, 1);
    QVERIFY(notNodes.out.isEmpty());
}

QTEST_GUILESS_MAIN(TstLinksTool)
#include "tst_links_tool.moc"
