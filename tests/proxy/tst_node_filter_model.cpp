// The node sheet's search and order over the members of the selector group.
#include "proxy/node_filter_model.h"
#include "proxy/node_list_model.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QtTest>

using namespace ovelin;

namespace {

const QStringList kNames = {
    QStringLiteral("香港 01 | VMess WS"), QStringLiteral("日本 02 VMess"),
    QStringLiteral("HK 03 Trojan"),       QStringLiteral("德国 04 VLESS"),
    QStringLiteral("ＨＫ 05 全角"),       QStringLiteral("香港 06 Hysteria2")};

struct Sheet {
    NodeListModel nodes;
    NodeFilterModel filter;
    QAbstractItemModelTester tester{&filter};

    Sheet() {
        nodes.setNames(kNames);
        filter.setNodes(&nodes);
    }
};

} // namespace

class TstNodeFilterModel : public QObject {
    Q_OBJECT

private slots:
    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty") << QString() << kNames;
        QTest::newRow("blank") << QStringLiteral("   ") << kNames;
        QTest::newRow("cjk") << QStringLiteral("香港") << QStringList{kNames[0], kNames[5]};
        QTest::newRow("latin, any case, full width folded")
            << QStringLiteral("hk") << QStringList{kNames[2], kNames[4]};
        QTest::newRow("full-width query")
            << QStringLiteral("ｖｍｅｓｓ") << QStringList{kNames[0], kNames[1]};
        QTest::newRow("every word must match")
            << QStringLiteral("香港 hyst") << QStringList{kNames[5]};
        QTest::newRow("words in any order") << QStringLiteral("ws vmess") << QStringList{kNames[0]};
        QTest::newRow("nothing") << QStringLiteral("法国") << QStringList{};
        QTest::newRow("punctuation") << QStringLiteral("|") << QStringList{kNames[0]};
    }
    void search() {
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        Sheet sheet;
        QSignalSpy counted(&sheet.filter, &NodeFilterModel::countChanged);
        sheet.filter.setQuery(query);
        QCOMPARE(sheet.filter.shownNames(), shown);
        QCOMPARE(sheet.filter.count(), shown.size());
        if (shown.size() != kNames.size())
            QVERIFY(!counted.isEmpty());
        sheet.filter.setQuery(QString());
        QCOMPARE(sheet.filter.shownNames(), kNames);
    }

    // Offline after online in both orders; fastest first puts unmeasured and unanswered
    // nodes after the measured ones, ties in panel order.
    void order() {
        Sheet sheet;
        PanelNodeMetaMap meta;
        meta.insert(kNames[1], {2.0, false});
        meta.insert(kNames[3], {std::nullopt, true});
        sheet.nodes.setPanelMeta(meta);
        QCOMPARE(sheet.filter.shownNames(),
                 (QStringList{kNames[0], kNames[2], kNames[3], kNames[4], kNames[5], kNames[1]}));

        NodeListModel::LatencyMap latencies;
        latencies.insert(kNames[1], 10); // fastest, but offline
        latencies.insert(kNames[2], 300);
        latencies.insert(kNames[4], std::nullopt); // no answer
        latencies.insert(kNames[5], 80);
        sheet.nodes.setLatencies(latencies);
        sheet.filter.setFastestFirst(true);
        QCOMPARE(sheet.filter.shownNames(),
                 (QStringList{kNames[5], kNames[2], kNames[0], kNames[3], kNames[4], kNames[1]}));

        // A new result moves its row at once.
        sheet.nodes.setLatency(kNames[0], 5);
        QCOMPARE(sheet.filter.shownNames().first(), kNames[0]);
        // The search keeps the order.
        sheet.filter.setQuery(QStringLiteral("vmess"));
        QCOMPARE(sheet.filter.shownNames(), (QStringList{kNames[0], kNames[1]}));
        sheet.filter.setFastestFirst(false);
        sheet.filter.setQuery(QString());
        QCOMPARE(sheet.filter.shownNames(),
                 (QStringList{kNames[0], kNames[2], kNames[3], kNames[4], kNames[5], kNames[1]}));
        // The panel says the node is back.
        sheet.nodes.setPanelMeta({});
        QCOMPARE(sheet.filter.shownNames(), kNames);
    }

    // A new member list is searched by its own names, not by those of the rows it replaced.
    void newMembersAreSearched() {
        Sheet sheet;
        sheet.filter.setQuery(QStringLiteral("hk"));
        QCOMPARE(sheet.filter.count(), 2);
        sheet.nodes.setNames({QStringLiteral("SG 1"), QStringLiteral("hk 2"),
                              QStringLiteral("hk 3"), QStringLiteral("hk 4")});
        QCOMPARE(
            sheet.filter.shownNames(),
            (QStringList{QStringLiteral("hk 2"), QStringLiteral("hk 3"), QStringLiteral("hk 4")}));
        sheet.nodes.setNames({});
        QCOMPARE(sheet.filter.count(), 0);
    }

    // 10,000 members: a keystroke stays far inside a frame (the benchmark bench_node_filter
    // gives the figure; the bound here leaves room for a loaded machine).
    void tenThousandNodes() {
        NodeListModel nodes;
        QStringList names;
        for (int i = 0; i < 10000; ++i)
            names << QStringLiteral("%1 %2 VLESS").arg(i % 2 ? u"香港" : u"Tokyo").arg(i);
        nodes.setNames(names);
        NodeFilterModel filter;
        filter.setNodes(&nodes);
        QElapsedTimer clock;
        clock.start();
        filter.setQuery(QStringLiteral("香港 99"));
        const qint64 first = clock.elapsed();
        QCOMPARE(filter.count(), 185); // the odd numbers below 10,000 that hold "99"
        QVERIFY2(first < 200, qPrintable(QString::number(first)));
    }
};

QTEST_GUILESS_MAIN(TstNodeFilterModel)
#include "tst_node_filter_model.moc"
