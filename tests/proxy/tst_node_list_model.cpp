/*
 * Drives NodeListModel through its setters and checks what a view would get: the value of each
 * role, and which rows the change signals name. A QAbstractItemModelTester on the model under test
 * fails the test when a signal breaks the rules for item models. Results and the selection belong
 * to names, not to rows, which is why they can outlive a change of list. Where a spy is created
 * matters, as it counts only the signals sent after that point.
 */
#include "proxy/node_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace ovelin;

namespace {

using Latency = std::optional<qint64>;

QVariant role(const NodeListModel& model, int row, NodeListModel::Role r) {
    return model.data(model.index(row), r);
}

// The rows a dataChanged spy saw, as "first-last".
QStringList changedRows(const QSignalSpy& spy) {
    // One entry per signal, in the order sent, so a test can tell two single rows from one range.
    QStringList rows;
    for (const QList<QVariant>& signal : spy)
        rows << QStringLiteral("%1-%2")
                    .arg(signal.at(0).toModelIndex().row())
                    .arg(signal.at(1).toModelIndex().row());
    return rows;
}

} // namespace

class TstNodeListModel : public QObject {
    Q_OBJECT

private slots:
    void rolesOfARow_data() {
        QTest::addColumn<QVariant>("latency"); // as set from QML
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<int>("level");
        // The invalid QVariant means that no result is set at all; the row then shows null and
        // level 0.
        QTest::newRow("not measured") << QVariant() << QVariant::fromValue(nullptr) << 0;
        // Looks the same as an unmeasured row, but the name does get an entry in latencies(),
        // which the test checks separately.
        QTest::newRow("no answer")
            << QVariant::fromValue(nullptr) << QVariant::fromValue(nullptr) << 0;
        // Goes in as an int and comes out as a qint64. 199 gives the level 5 and 1500 the level 1,
        // while 0 is left for rows without a number.
        QTest::newRow("fast") << QVariant(199) << QVariant(qint64(199)) << 5;
        QTest::newRow("slow") << QVariant(1500) << QVariant(qint64(1500)) << 1;
        // Text is taken as a result without a number: the entry exists, but it is empty.
        QTest::newRow("not a number")
            << QVariant(QStringLiteral("fast")) << QVariant::fromValue(nullptr) << 0;
    }
    void rolesOfARow() {
        QFETCH(QVariant, latency);
        QFETCH(QVariant, shown);
        QFETCH(int, level);
        NodeListModel model;
        QAbstractItemModelTester tester(&model);
        model.setNames({QStringLiteral("香港 01"), QStringLiteral("JP 02")});
        model.setSelected(QStringLiteral("JP 02"));
        if (latency.isValid())
            model.setLatencyOf(QStringLiteral("香港 01"), latency);
        QCOMPARE(role(model, 0, NodeListModel::NameRole), QVariant(QStringLiteral("香港 01")));
        QCOMPARE(role(model, 0, NodeListModel::LatencyRole), shown);
        QCOMPARE(role(model, 0, NodeListModel::SignalLevelRole), QVariant(level));
        QCOMPARE(role(model, 0, NodeListModel::SelectedRole), QVariant(false));
        QCOMPARE(role(model, 1, NodeListModel::SelectedRole), QVariant(true));
        // Tells "no answer" from "not measured", which the roles above show alike.
        QCOMPARE(model.latencies().contains(QStringLiteral("香港 01")), latency.isValid());
        QCOMPARE(model.roleNames().value(NodeListModel::SignalLevelRole), "signalLevel");
    }

    // A result touches its own row and nothing else; the same result again or a name that
    // is no row touch nothing.
    void oneResultChangesOneRow() {
        NodeListModel model;
        QAbstractItemModelTester tester(&model);
        QStringList names;
        for (int i = 0; i < 1000; ++i)
            names << QStringLiteral("node %1").arg(i);
        model.setNames(names);
        // Created after setNames, so the reset that filled the list is not counted.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.setLatency(QStringLiteral("node 500"), 80);
        model.setLatency(QStringLiteral("node 500"), 80);
        // The name had no entry before, so even an empty result is a change and is signalled.
        model.setLatency(QStringLiteral("node 7"), std::nullopt);
        model.setLatency(QStringLiteral("gone"), 10);
        QCOMPARE(changedRows(changed), (QStringList{"500-500", "7-7"}));
        // The third argument of dataChanged lists the roles that changed; the selection must not
        // be among them.
        const auto roles = changed.at(0).at(2).value<QList<int>>();
        QVERIFY(roles.contains(NodeListModel::LatencyRole));
        QVERIFY(!roles.contains(NodeListModel::SelectedRole));
        QCOMPARE(reset.size(), 0);
        // The whole map is compared, so a stored result for "gone" would show up here.
        QCOMPARE(model.latencies(),
                 (NodeListModel::LatencyMap{{QStringLiteral("node 500"), Latency(80)},
                                            {QStringLiteral("node 7"), Latency()}}));
    }

    // A new member list keeps the results of the names that stay and forgets the others.
    void newListKeepsTheResultsOfNamesThatStay() {
        NodeListModel model;
        QAbstractItemModelTester tester(&model);
        // Created before the first list, so the step from 0 to 2 rows is the one signal counted
        // below.
        QSignalSpy count(&model, &NodeListModel::countChanged);
        model.setNames({QStringLiteral("a"), QStringLiteral("b")});
        model.setLatencies({{QStringLiteral("a"), 10},
                            {QStringLiteral("b"), 20},
                            {QStringLiteral("elsewhere"), 30}});
        // Three results went in, but "elsewhere" is no row and is dropped.
        QCOMPARE(model.latencies().size(), 2);
        model.setSelected(QStringLiteral("b"));

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setNames({QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(count.size(), 1); // 2 rows, then 2 rows again
        // "a" left and took its 10 along; "c" is new and has no entry, not even an empty one.
        QCOMPARE(model.latencies(),
                 (NodeListModel::LatencyMap{{QStringLiteral("b"), Latency(20)}}));
        // "b" was row 1 and is now row 0: the selection followed the name.
        QCOMPARE(role(model, 0, NodeListModel::SelectedRole), QVariant(true));
        // The same list again is no change.
        model.setNames({QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(reset.size(), 1);
        model.setNames({});
        QCOMPARE(model.count(), 0);
        // The second signal is the step from 2 rows to 0.
        QCOMPARE(count.size(), 2);
    }

    // The choice moves the check mark of two rows; it may name a member not listed yet.
    void selectionTouchesTheOldAndTheNewRow() {
        NodeListModel model;
        QAbstractItemModelTester tester(&model);
        // Set while the list is empty; the mark appears once a row with that name arrives.
        model.setSelected(QStringLiteral("c"));
        model.setNames({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(role(model, 2, NodeListModel::SelectedRole), QVariant(true));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy selected(&model, &NodeListModel::selectedChanged);
        model.setSelected(QStringLiteral("a"));
        model.setSelected(QStringLiteral("a"));
        // The old row, 2, is signalled before the new row, 0. The second, equal call adds nothing,
        // which also keeps selectedChanged at one.
        QCOMPARE(changedRows(changed), (QStringList{"2-2", "0-0"}));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(model.selected(), QStringLiteral("a"));
    }

    // A hostile group may list a name twice: both rows show its result.
    void repeatedNameShowsOnEveryRow() {
        NodeListModel model;
        QAbstractItemModelTester tester(&model);
        model.setNames({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("x")});
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setLatency(QStringLiteral("x"), 300);
        // Two signals of one row each, not a range "0-2", because row 1 in between did not change.
        QCOMPARE(changedRows(changed), (QStringList{"0-0", "2-2"}));
        QCOMPARE(role(model, 2, NodeListModel::LatencyRole), QVariant(qint64(300)));
    }

    // The sheet's copy stays as it was taken while the page's list moves on.
    void copyIsIndependent() {
        NodeListModel page;
        page.setNames({QStringLiteral("a"), QStringLiteral("b")});
        page.setLatency(QStringLiteral("a"), 50);
        page.setSelected(QStringLiteral("b"));
        NodeListModel sheet;
        QAbstractItemModelTester tester(&sheet);
        // Takes over the names, the results and the selection in one call.
        sheet.copyFrom(&page);
        QCOMPARE(sheet.names(), page.names());
        QCOMPARE(sheet.latencies(), page.latencies());
        QCOMPARE(sheet.selected(), QStringLiteral("b"));

        page.setNames({QStringLiteral("z")});
        page.setLatency(QStringLiteral("z"), 1);
        // The copy has to be independent both ways: this result must not reach the page, just as
        // the page's new list must not reach the sheet.
        sheet.setLatency(QStringLiteral("b"), 70);
        QCOMPARE(sheet.names(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(sheet.latency(QStringLiteral("a")), Latency(50));
        QVERIFY(!page.latencies().contains(QStringLiteral("b")));
        // Copying from nothing or from itself leaves the model as it is, so both rows are still
        // there.
        sheet.copyFrom(nullptr);
        sheet.copyFrom(&sheet);
        QCOMPARE(sheet.count(), 2);
    }
};

QTEST_MAIN(TstNodeListModel)
#include "tst_node_list_model.moc"
