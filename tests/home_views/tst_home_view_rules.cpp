/*
 * Checks the rules that turn a latency into a signal level and tone, and the home page's state
 * into the text and active flag of the node row. Each rule is a table of inputs and expected
 * results run through a plain function, so no page, core or server is needed. Latencies are tested
 * twice, as typed values and as the loose variants QML passes to HomeViews.
 */
#include "home/home_views.h"
#include "home/node_label.h"
#include "proxy/signal_level.h"

#include <QTest>

using namespace ovelin;

// The data tables store this struct in a QVariant-like cell, for which Qt has to know the type.
// The macro must stand outside any namespace.
Q_DECLARE_METATYPE(NodeLabelInput)

class TstHomeViewRules : public QObject {
    Q_OBJECT
private slots:
    void signalLevelAtTheEdges_data();
    void signalLevelAtTheEdges();
    void latencyFromQml_data();
    void latencyFromQml();
    void nodeRowLabel_data();
    void nodeRowLabel();
};

// The rows sit on both sides of each bound, and the bound itself belongs to the weaker level: 199
// gives 5, 200 gives 4. A negative latency counts as no answer.
void TstHomeViewRules::signalLevelAtTheEdges_data() {
    QTest::addColumn<std::optional<qint64>>("latency");
    QTest::addColumn<int>("level");
    QTest::addColumn<SignalTone>("tone");
    using L = std::optional<qint64>;
    QTest::newRow("no answer") << L() << 0 << SignalTone::None;
    QTest::newRow("0 ms") << L(0) << 5 << SignalTone::Good;
    QTest::newRow("199 ms") << L(199) << 5 << SignalTone::Good;
    QTest::newRow("200 ms") << L(200) << 4 << SignalTone::Good;
    QTest::newRow("499 ms") << L(499) << 4 << SignalTone::Good;
    QTest::newRow("500 ms") << L(500) << 3 << SignalTone::Fair;
    QTest::newRow("999 ms") << L(999) << 3 << SignalTone::Fair;
    QTest::newRow("1000 ms") << L(1000) << 2 << SignalTone::Fair;
    QTest::newRow("1499 ms") << L(1499) << 2 << SignalTone::Fair;
    QTest::newRow("1500 ms") << L(1500) << 1 << SignalTone::Poor;
    QTest::newRow("a minute") << L(60000) << 1 << SignalTone::Poor;
    QTest::newRow("negative") << L(-1) << 0 << SignalTone::None;
}

void TstHomeViewRules::signalLevelAtTheEdges() {
    QFETCH(std::optional<qint64>, latency);
    QFETCH(int, level);
    QFETCH(SignalTone, tone);
    QCOMPARE(signalLevel(latency), level);
    // The tone follows from the level alone: 5 and 4 are good, 3 and 2 fair, 1 poor, 0 none.
    QCOMPARE(signalTone(level), tone);
}

// What QML hands over for a latency: null from the controller, undefined for a name the
// map does not hold, a JS number, or something that is no number at all.
void TstHomeViewRules::latencyFromQml_data() {
    QTest::addColumn<QVariant>("latency");
    QTest::addColumn<int>("level");
    QTest::newRow("null") << QVariant::fromValue(nullptr) << 0;
    QTest::newRow("undefined") << QVariant() << 0;
    QTest::newRow("int 200") << QVariant(200) << 4;
    // JS numbers may arrive as doubles and must fall in the same band as the integer.
    QTest::newRow("double 1499") << QVariant(1499.0) << 2;
    QTest::newRow("text") << QVariant(QStringLiteral("fast")) << 0;
}

void TstHomeViewRules::latencyFromQml() {
    QFETCH(QVariant, latency);
    QFETCH(int, level);
    QCOMPARE(HomeViews::instance()->signalLevel(latency), level);
}

// The rows fix the order of precedence: a missing plan first, then the stopped core, then missing
// names, and last the node itself.
void TstHomeViewRules::nodeRowLabel_data() {
    QTest::addColumn<NodeLabelInput>("in");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("active");
    // The arguments are positional, and five of them are bools: swapping two compiles without a
    // word and tests another state.
    auto input = [](bool data, bool plan, bool running, bool loading, bool empty, QString node) {
        return NodeLabelInput{data, plan, running, loading, empty, std::move(node)};
    };
    const QString hk = QStringLiteral("香港 01");
    QTest::newRow("no plan beats a stopped core")
        << input(true, false, false, true, true, {}) << "home.no_subscription"
        << "" << false;
    // The row is active although there is no plan, because that flag looks only at the running
    // core and the presence of names.
    QTest::newRow("no plan while running")
        << input(true, false, true, false, false, hk) << "home.no_subscription"
        << "" << true;
    QTest::newRow("first fetch, core stopped")
        << input(false, false, false, true, true, {}) << "home.starting"
        << "" << false;
    QTest::newRow("after the fetch, core stopped")
        << input(true, true, false, false, true, {}) << "home.preparing"
        << "" << false;
    // Names alone do not make the row active; the core must run too.
    QTest::newRow("stopped core with names left over")
        << input(true, true, false, false, false, hk) << "home.preparing"
        << "" << false;
    // A known node is not shown while the list is empty.
    QTest::newRow("running, no names yet")
        << input(true, true, true, false, true, hk) << "home.fetching_nodes"
        << "" << false;
    QTest::newRow("running, no current node")
        << input(true, true, true, false, false, {}) << "home.auto_select"
        << "" << true;
    QTest::newRow("running, current node")
        << input(true, true, true, false, false, hk) << "" << hk << true;
    QTest::newRow("the automatic group by its own name")
        << input(true, true, true, false, false, QStringLiteral("自动选择（推荐）")) << ""
        << QStringLiteral("自动选择（推荐）") << true;
}

void TstHomeViewRules::nodeRowLabel() {
    QFETCH(NodeLabelInput, in);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(bool, active);
    // In each row either the key or the name is filled, never both. The parentheses keep the comma
    // inside the braces from splitting the macro's arguments.
    QCOMPARE(nodeLabel(in), (NodeLabel{key, name}));
    QCOMPARE(nodeRowActive(in.coreRunning, in.nodeNamesEmpty), active);
}

QTEST_GUILESS_MAIN(TstHomeViewRules)
#include "tst_home_view_rules.moc"
