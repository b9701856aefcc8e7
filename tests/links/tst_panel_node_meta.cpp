// What the panel's node list says about each node, joined to the core's members by name.
#include "links/panel_node_meta.h"

#include <QtTest>

using namespace ovelin;
using Json = nlohmann::ordered_json;

// Checks how a panel's JSON node list becomes a map from node name to rate and online state, how a
// member name finds its entry there, and which badge text a rate gives. Qt Test feeds the rows of
// each _data method to the method of the same base name, which takes the columns with QFETCH.
// Expected values are optionals, so an absent field differs from a zero rate or an offline node,
// and declaring the metatypes lets them travel in test columns. Rows share no state, because each
// one parses its own JSON text.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<bool>)

class TstPanelNodeMeta : public QObject {
    Q_OBJECT

private slots:
    // One entry as each panel writes it: V2Board's text column, XBoard's float, garbage.
    void readsOneEntry_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<std::optional<double>>("rate");
        QTest::addColumn<std::optional<bool>>("online");
        QTest::addColumn<QString>("badge");
        using R = std::optional<double>;
        using O = std::optional<bool>;
        // A rate of exactly one gives an empty badge, however the panel writes it: "1.00", 1.0 and
        // 1 all end up here.
        QTest::newRow("v2board text 1.00")
            << QByteArray(R"({"name":"a","rate":"1.00","is_online":1})") << R(1.0) << O(true)
            << QString();
        QTest::newRow("v2board text 0.5")
            << QByteArray(R"({"name":"a","rate":"0.5","is_online":0})") << R(0.5) << O(false)
            << QStringLiteral("×0.5");
        QTest::newRow("v2board text with spaces")
            << QByteArray(R"({"name":"a","rate":" 2 ","is_online":1})") << R(2.0) << O(true)
            << QStringLiteral("×2");
        QTest::newRow("xboard float") << QByteArray(R"({"name":"a","rate":1.5,"is_online":1})")
                                      << R(1.5) << O(true) << QStringLiteral("×1.5");
        QTest::newRow("xboard float one") << QByteArray(R"({"name":"a","rate":1.0,"is_online":1})")
                                          << R(1.0) << O(true) << QString();
        QTest::newRow("xiaov2board integer one")
            << QByteArray(R"({"name":"a","rate":1,"is_online":1})") << R(1.0) << O(true)
            << QString();
        // The double nearest to 1.255 lies slightly below it, so two decimals give 1.25 and not
        // 1.26.
        QTest::newRow("long decimals") << QByteArray(R"({"name":"a","rate":"1.255"})") << R(1.255)
                                       << O() << QStringLiteral("×1.25");
        // Zero is a real rate: it stays present and is shown, unlike a missing rate, which gives
        // no badge.
        QTest::newRow("zero rate")
            << QByteArray(R"({"name":"a","rate":"0"})") << R(0.0) << O() << QStringLiteral("×0");
        QTest::newRow("no fields") << QByteArray(R"({"name":"a"})") << R() << O() << QString();
        // An unusable field drops only itself: the rate is absent, yet the entry stays and its
        // text "1" still reads as online.
        QTest::newRow("rate not a number")
            << QByteArray(R"({"name":"a","rate":"fast","is_online":"1"})") << R() << O(true)
            << QString();
        QTest::newRow("negative rate")
            << QByteArray(R"({"name":"a","rate":-2})") << R() << O() << QString();
        QTest::newRow("absurd rate")
            << QByteArray(R"({"name":"a","rate":1e300})") << R() << O() << QString();
        QTest::newRow("rate object") << QByteArray(R"({"name":"a","rate":{},"is_online":true})")
                                     << R() << O(true) << QString();
        // A number other than 0 or 1 leaves the state unknown; it does not count as true.
        QTest::newRow("online out of range")
            << QByteArray(R"({"name":"a","is_online":7})") << R() << O() << QString();
        QTest::newRow("online as text zero")
            << QByteArray(R"({"name":"a","is_online":"0"})") << R() << O(false) << QString();
    }
    void readsOneEntry() {
        QFETCH(QByteArray, entry);
        QFETCH(std::optional<double>, rate);
        QFETCH(std::optional<bool>, online);
        QFETCH(QString, badge);
        const PanelNodeMetaMap map =
            panel_meta::read(Json::array({Json::parse(entry.toStdString())}));
        // Holds for every row, so an entry whose fields are all unusable must still be listed
        // under its name.
        QCOMPARE(map.size(), 1);
        const PanelNodeMeta meta = map.value(QStringLiteral("a"));
        // Presence is compared first because a failed QCOMPARE leaves the method, so the
        // dereference below never meets an empty optional.
        QCOMPARE(meta.rate.has_value(), rate.has_value());
        if (rate)
            QCOMPARE(*meta.rate, *rate);
        QCOMPARE(meta.online, online);
        QCOMPARE(panel_meta::rateText(meta.rate), badge);
    }

    // The join: trimmed names, names the panel lists twice, names the core renamed.
    void joinsByName_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("member");
        // Needed beside the badge, which is empty both for a missing entry and for a rate of one.
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("badge");
        const QByteArray twiceAgreeing =
            R"([{"name":"香港 01","rate":"2","is_online":1},{"name":"香港 01","rate":"2","is_online":1}])";
        // The first and third entries agree and the second does not, so a later match must not
        // bring back a name that is already ambiguous.
        const QByteArray twiceDisagreeing =
            R"([{"name":"香港 01","rate":"2","is_online":1},{"name":"香港 01","rate":"0.5","is_online":1},{"name":"香港 01","rate":"2","is_online":1}])";
        QTest::newRow("exact") << QByteArray(R"([{"name":"JP 02","rate":"3"}])")
                               << QStringLiteral("JP 02") << true << QStringLiteral("×3");
        QTest::newRow("panel name padded")
            << QByteArray(R"([{"name":"  JP 02 ","rate":"3"}])") << QStringLiteral("JP 02") << true
            << QStringLiteral("×3");
        QTest::newRow("missing") << QByteArray(R"([{"name":"JP 02","rate":"3"}])")
                                 << QStringLiteral("JP 03") << false << QString();
        QTest::newRow("case differs") << QByteArray(R"([{"name":"JP 02","rate":"3"}])")
                                      << QStringLiteral("jp 02") << false << QString();
        QTest::newRow("twice agreeing")
            << twiceAgreeing << QStringLiteral("香港 01") << true << QStringLiteral("×2");
        // The panel lists no such name; the entry is found under the name without its " (2)"
        // ending.
        QTest::newRow("twice agreeing, renamed copy")
            << twiceAgreeing << QStringLiteral("香港 01 (2)") << true << QStringLiteral("×2");
        QTest::newRow("twice disagreeing")
            << twiceDisagreeing << QStringLiteral("香港 01") << false << QString();
        QTest::newRow("twice disagreeing, renamed copy")
            << twiceDisagreeing << QStringLiteral("香港 01 (3)") << false << QString();
        // In the raw string \n is a JSON escape, in the member name a C++ one; both become the
        // same real line break.
        QTest::newRow("renamed copy of a name with a line break")
            << QByteArray(R"([{"name":"HK\n01","rate":"2"}])") << QStringLiteral("HK\n01 (2)")
            << true << QStringLiteral("×2");
        // The exact name wins over the shortened one: 4 is expected, not the 2 of "X". The j
        // delimiter is needed because the text contains )" after the 2, which would end a plain
        // raw string.
        QTest::newRow("own name looks renamed")
            << QByteArray(R"j([{"name":"X (2)","rate":"4"},{"name":"X","rate":"2"}])j")
            << QStringLiteral("X (2)") << true << QStringLiteral("×4");
        // None of these entries may throw or be stored under an empty name, which is what the
        // lookup asks for.
        QTest::newRow("no name, not an object, empty name")
            << QByteArray(R"([{"rate":"2"},5,{"name":"","rate":"2"},{"name":7,"rate":"2"}])")
            << QString() << false << QString();
    }
    void joinsByName() {
        QFETCH(QByteArray, list);
        QFETCH(QString, member);
        QFETCH(bool, found);
        QFETCH(QString, badge);
        const PanelNodeMetaMap map = panel_meta::read(Json::parse(list.toStdString()));
        const auto meta = panel_meta::lookup(map, member);
        QCOMPARE(meta.has_value(), found);
        QCOMPARE(meta ? panel_meta::rateText(meta->rate) : QString(), badge);
    }

    // A list that is not a list (the wrong-types answer keyed by index) gives nothing.
    void notAList() {
        QVERIFY(panel_meta::read(Json::parse(R"({"0":{"name":"a","rate":"2"}})")).isEmpty());
        QVERIFY(panel_meta::read(Json()).isEmpty());
        QVERIFY(!panel_meta::lookup({}, QStringLiteral("a")));
    }
};

QTEST_GUILESS_MAIN(TstPanelNodeMeta)
#include "tst_panel_node_meta.moc"
