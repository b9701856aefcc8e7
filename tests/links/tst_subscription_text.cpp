// Subscription bodies into records, the name filter, panel node lists into records, and
// the two roads agreeing on the demo account's nodes.
#include "demo_nodes.h"
#include "links/singbox_subscription.h"
#include "links_test_helpers.h"
#include "shell/app_config.h"
#include "shell/log_buffer.h"
#include "support/test_support.h"

#include <QTest>

using namespace ovelin;
using Json = nlohmann::ordered_json;

namespace {

// Both roads must be given the same id, or the records compared below would differ in their
// credentials.
constexpr char kUuid[] = "b831381d-6324-4d53-ad4f-8cda48b30811";

// Messages logged at `level` since the buffer was last cleared, without their symbol.
QStringList logged(LogLevel level) {
    QStringList out;
    for (const auto& entry : LogBuffer::instance().entries()) {
        if (entry.level == level)
            out << entry.message.mid(entry.message.indexOf(QLatin1Char(' ')) + 1);
    }
    return out;
}

QStringList names(const NodeList& records) {
    QStringList out;
    for (const auto& r : records)
        out << node::name(r);
    return out;
}

NodeList parse(const QByteArray& body) {
    return SingboxSubscription::parseNodesFromSubscriptionText(body.toStdString());
}

// The name is percent-encoded on purpose: the record must carry "V 1", not "V%201".
const QByteArray kVless = "vless://id@v.example.test:443?security=tls#V%201";
const QByteArray kTrojan = "trojan://pw@t.example.test:443#T";
// A link whose scheme the parser does not support. The bodies place it between the other two, so
// skipping it must not stop the reading of later lines.
const QByteArray kSocks = "socks://dXNlcjpwYXNz@s.example.test:1080#S";

} // namespace

class TstSubscriptionText : public QObject {
    Q_OBJECT

private slots:
    // The overrides and the log are global, so each row starts from the defaults and an empty
    // buffer; cleanup resets the settings again after the last one.
    void init() {
        config::resetForTest();
        LogBuffer::instance().clear();
    }
    void cleanup() { config::resetForTest(); }

    void bodies_data();
    void bodies();
    void unrecognisedBodies_data();
    void unrecognisedBodies();
    void nameFilter_data();
    void nameFilter();
    void panelNodesSkipped();
    void panelAndSubscriptionAgree_data();
    void panelAndSubscriptionAgree();
    void variantChangesTheList();

private:
    test::TestEnvironment m_env;
};

void TstSubscriptionText::bodies_data() {
    QTest::addColumn<QByteArray>("body");
    const QByteArray lines = kVless + "\n" + kSocks + "\n" + kTrojan;
    QTest::newRow("Base64, one unsupported scheme") << lines.toBase64();
    // This alphabet uses - and _ in place of + and /, and the closing = signs are left out, so the
    // decoder must accept both differences.
    QTest::newRow("Base64 URL-safe, unpadded, CR LF")
        << (kVless + "\r\n" + kSocks + "\r\n" + kTrojan + "\r\n")
               .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QTest::newRow("plain, LF") << lines;
    QTest::newRow("plain, CR LF and blank lines")
        << "\r\n\r\n" + kVless + "\r\n\r\n  \r\n" + kSocks + "\r\n" + kTrojan + "\r\n\r\n";
    // The byte order mark stands before the first link. If it were kept, that line would not begin
    // with its scheme and "V 1" would be lost.
    QTest::newRow("plain, indented lines, BOM")
        << "\xEF\xBB\xBF  " + kVless + "  \n\t" + kSocks + "\n " + kTrojan + "\n";
    QTest::newRow("Base64 wrapped in white space") << "\n  " + lines.toBase64() + "  \n";
}

void TstSubscriptionText::bodies() {
    QFETCH(QByteArray, body);
    const NodeList records = parse(body);
    // Every row has to give the same two records in body order, whatever its encoding, line ends
    // or indentation.
    QCOMPARE(names(records), (QStringList{QStringLiteral("V 1"), QStringLiteral("T")}));
    // The text says Base64 for the plain rows too, so it does not tell which form was read. It
    // counts records, not lines: three links give 2, and the skipped one raises no warning.
    QCOMPARE(
        logged(LogLevel::Debug),
        QStringList{QStringLiteral("[订阅解析] Base64 → URI 列表, 2 个节点 (vless×1, trojan×1)")});
    QVERIFY(logged(LogLevel::Warning).isEmpty());
}

void TstSubscriptionText::unrecognisedBodies_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("warning"); // "" when nothing is logged

    // The Chinese text makes the cut at 100 depend on characters rather than bytes. The markup up
    // to and including <p> takes 90 characters, so the preview ends ten characters into the
    // paragraph, after 用.
    const QByteArray html = "<!DOCTYPE html><html><head><title>502 错误网关</title></head><body>"
                            "<h1>502 Bad Gateway</h1><p>上游服务器暂时不可用，请稍后再试。</p>"
                            "</body></html>";
    QTest::newRow("HTML error page")
        << html
        << QStringLiteral("[订阅解析] 未识别到任何节点 (内容前100字: ") +
               QString::fromUtf8(html).left(100) + QStringLiteral(")");
    // The blanks around the text are gone in the preview, so the body is trimmed before it is
    // quoted.
    QTest::newRow("short text") << QByteArray(" only text ")
                                << QStringLiteral(
                                       "[订阅解析] 未识别到任何节点 (内容前100字: only text)");
    // Here the preview quotes the decoded link and not the Base64 text, because decoding worked
    // and just the scheme is unknown.
    QTest::newRow("Base64 of links nobody knows")
        << QByteArray(kSocks).toBase64()
        << QStringLiteral("[订阅解析] 未识别到任何节点 (内容前100字: ") +
               QString::fromUtf8(kSocks) + QStringLiteral(")");
    // A decoded result that is blank is discarded, and the preview shows the body as it was
    // received.
    QTest::newRow("Base64 of blanks is read as text")
        << QByteArray("ICAg") << QStringLiteral("[订阅解析] 未识别到任何节点 (内容前100字: ICAg)");
    // Bodies with nothing in them give an empty list in silence, unlike text that was read but not
    // understood.
    QTest::newRow("empty") << QByteArray("") << QString();
    QTest::newRow("blank") << QByteArray(" \r\n\t ") << QString();
}

void TstSubscriptionText::unrecognisedBodies() {
    QFETCH(QByteArray, body);
    QFETCH(QString, warning);
    QVERIFY(parse(body).empty());
    QCOMPARE(logged(LogLevel::Warning), warning.isEmpty() ? QStringList() : QStringList{warning});
    // The line with the node count is written for a successful parse, so it must be missing here.
    QVERIFY(logged(LogLevel::Debug).isEmpty());
}

void TstSubscriptionText::nameFilter_data() {
    QTest::addColumn<QString>("filter"); // "<brand>" keeps the brand's own pattern
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("log"); // "" when nothing is logged

    const QStringList all = {"剩余流量：98.37 GB",      "香港 01",
                             "距离下次重置剩余：12 天", "日本 02",
                             "套餐到期：2026-12-31",    "新加坡 03"};
    // A name is removed when the pattern is found anywhere in it. Each of the three alternatives
    // hits one information line, so 6 become 3.
    QTest::newRow("brand pattern") << "<brand>" << QStringList{"香港 01", "日本 02", "新加坡 03"}
                                   << "[订阅解析] 节点过滤: 6 → 3 (过滤 3 个)";
    // The whole name must be one run without blanks, a space, and 01 or 02. That removes 香港 01 and
    // 日本 02, while 新加坡 03 stays because 3 is not in the class.
    QTest::newRow("ECMAScript class and anchor")
        << "^\\S+ 0[12]$"
        << QStringList{"剩余流量：98.37 GB", "距离下次重置剩余：12 天", "套餐到期：2026-12-31",
                       "新加坡 03"}
        << "[订阅解析] 节点过滤: 6 → 4 (过滤 2 个)";
    // Only the first alternative matches a name, so the expected list is `all` without index 1:
    // five names are kept.
    QTest::newRow("case-sensitive") << "香港|JAPAN" << QStringList(all).mid(0, 1) + all.mid(2)
                                    << "[订阅解析] 节点过滤: 6 → 5 (过滤 1 个)";
    QTest::newRow("no match") << "美国" << all << "";
    // The open parenthesis makes the pattern invalid. The list then passes unchanged and no filter
    // line is logged, so a bad setting does not cost the user any nodes.
    QTest::newRow("pattern that does not compile") << "剩余(流量" << all << "";
    // As an expression, an empty pattern would match every name and empty the list, so it has to
    // mean "no filter".
    QTest::newRow("empty pattern") << "" << all << "";
}

void TstSubscriptionText::nameFilter() {
    QFETCH(QString, filter);
    QFETCH(QStringList, kept);
    QFETCH(QString, log);
    // A marker is needed because an empty string is itself one of the overrides under test.
    if (filter != QLatin1String("<brand>"))
        config::overrideForTest(QStringLiteral("node_filter"), filter);
    // Confirms that the setting is in force first, so a wrong list below points to the filter and
    // not to the configuration.
    QCOMPARE(config::value(u"node_filter", QString()),
             filter == QLatin1String("<brand>") ? QStringLiteral("剩余流量|距离下次重置|套餐到期")
                                                : filter);
    NodeList records;
    // These names must stay the same, and in the same order, as `all` in the data function, since
    // the expected lists are cut from that one.
    for (const QString& name : {"剩余流量：98.37 GB", "香港 01", "距离下次重置剩余：12 天",
                                "日本 02", "套餐到期：2026-12-31", "新加坡 03"}) {
        // Encoding keeps blanks and Chinese characters valid inside the link. The links differ in
        // nothing but the name, which is all the filter looks at.
        records.push_back(*SingboxSubscription::_parseNodeUri(
            "trojan://pw@h.example.test:443#" + QUrl::toPercentEncoding(name).toStdString()));
    }
    QCOMPARE(names(SingboxSubscription::_applyNameFilter(records)), kept);
    QCOMPARE(logged(LogLevel::Debug), log.isEmpty() ? QStringList() : QStringList{log});
}

void TstSubscriptionText::panelNodesSkipped() {
    // Seven entries: two convert, four are skipped with a warning, and the plain string is dropped
    // without one.
    const Json nodes = Json::parse(R"([
        {"type":"trojan","name":"good 1","host":"a.example.test","port":443},
        {"type":"vless","name":"no host","port":443},
        "not an object",
        {"type":"tuic","name":"unknown type","host":"b.example.test","port":443},
        {"type":"vless","name":"bad port","host":"c.example.test","port":"44x3"},
        {"name":"no type","host":"d.example.test","port":1},
        {"type":"ss","name":"good 2","host":"e.example.test","port":8388}
    ])");
    const NodeList records =
        SingboxSubscription::convertPanelNodes(nodes, kUuid, PanelForm::V2Board);
    QCOMPARE(names(records), (QStringList{"good 1", "good 2"}));
    const QStringList warnings = logged(LogLevel::Warning);
    // Checked before the entries are read by index; the warnings follow the order of the list.
    QCOMPARE(warnings.size(), 4);
    QCOMPARE(warnings[0],
             QStringLiteral("[节点获取] 跳过无法识别的原生节点: type=vless, name=no host"));
    QCOMPARE(warnings[1],
             QStringLiteral("[节点获取] 跳过无法识别的原生节点: type=tuic, name=unknown type"));
    // This node has all the required fields, so a link is built with the port copied as it stands,
    // and the failure comes when that link is parsed. The message therefore shows the whole link.
    QCOMPARE(warnings[2],
             QStringLiteral("[节点获取] 原生节点 URI 解析失败: type=vless, uri=vless://") +
                 QString::fromLatin1(kUuid) +
                 QStringLiteral("@c.example.test:44x3?type=tcp&encryption=none"
                                "&headerType=none&quicSecurity=none&fp=chrome"
                                "&insecure=0#bad%20port"));
    // A missing type is printed as null.
    QCOMPARE(warnings[3],
             QStringLiteral("[节点获取] 跳过无法识别的原生节点: type=null, name=no type"));
}

void TstSubscriptionText::panelAndSubscriptionAgree_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("variant");
    using fakepanel::NodeShape;
    // Three shapes with two variants each give six rows.
    for (int variant : {0, 1}) {
        QTest::addRow("V2Board 1.7, variant %d", variant) << int(NodeShape::V2Board17) << variant;
        QTest::addRow("V2Board fork, variant %d", variant)
            << int(NodeShape::V2BoardFork) << variant;
        QTest::addRow("XBoard, variant %d", variant) << int(NodeShape::XBoardFull) << variant;
    }
}

void TstSubscriptionText::panelAndSubscriptionAgree() {
    QFETCH(int, shape);
    QFETCH(int, variant);
    const auto nodeShape = static_cast<fakepanel::NodeShape>(shape);
    // The fork shares the V2Board form; just the XBoard shape is converted differently.
    const PanelForm form =
        nodeShape == fakepanel::NodeShape::XBoardFull ? PanelForm::XBoard : PanelForm::V2Board;
    const Json nodes = fakepanel::demoNodes(nodeShape, variant, kUuid);
    const NodeList fromPanel = SingboxSubscription::convertPanelNodes(nodes, kUuid, form);
    const NodeList fromBody = SingboxSubscription::parseNodesFromSubscriptionText(
        fakepanel::demoSubscriptionBody(kUuid, variant, nodeShape).toStdString());

    // Checked after both conversions, so it covers the two roads together.
    QVERIFY(logged(LogLevel::Warning).isEmpty());
    // Equal sizes mean that no node was skipped. The information lines are still included, because
    // neither conversion applies the name filter.
    QCOMPARE(fromPanel.size(), nodes.size());
    QCOMPARE(fromBody.size(), fromPanel.size());
    for (std::size_t i = 0; i < fromPanel.size(); ++i)
        QCOMPARE(test::shown(fromPanel[i]), test::shown(fromBody[i]));

    // Every protocol of the shape is there, and the information lines go with the filter.
    QSet<QString> protocols;
    for (const auto& r : fromPanel)
        protocols << QString::fromStdString(std::string(node::protocol(r)));
    // The V2Board 1.7 list carries three protocols, the other two shapes six. A set is used, so
    // several nodes of one protocol count once.
    QCOMPARE(protocols.size(), nodeShape == fakepanel::NodeShape::V2Board17 ? 3 : 6);
    const NodeList filtered = SingboxSubscription::_applyNameFilter(fromPanel);
    QCOMPARE(filtered.size(), fromPanel.size() - 3);
    // The full-width colon marks the information lines of the demo account, so a name that
    // contains it would mean that one slipped through the filter.
    for (const auto& r : filtered)
        QVERIFY(!node::name(r).contains(QStringLiteral("：")));
}

void TstSubscriptionText::variantChangesTheList() {
    using fakepanel::NodeShape;
    // Current XBoard lists summaries only: nothing to convert, every node is skipped.
    const Json summary = fakepanel::demoNodes(NodeShape::XBoardSummary, 0);
    QVERIFY(SingboxSubscription::convertPanelNodes(summary, kUuid, PanelForm::XBoard).empty());
    // One warning for each summary, so no node disappears silently.
    QCOMPARE(logged(LogLevel::Warning).size(), int(summary.size()));
    // The subscription body does not depend on how much the node list reveals, which is what makes
    // it usable as a fallback for summaries.
    QCOMPARE(fakepanel::demoSubscriptionBody(kUuid, 0, NodeShape::XBoardSummary),
             fakepanel::demoSubscriptionBody(kUuid, 0, NodeShape::XBoardFull));

    const QStringList before = names(SingboxSubscription::parseNodesFromSubscriptionText(
        fakepanel::demoSubscriptionBody(kUuid, 0).toStdString()));
    const QStringList after = names(SingboxSubscription::parseNodesFromSubscriptionText(
        fakepanel::demoSubscriptionBody(kUuid, 1).toStdString()));
    // The second variant renames one node and adds another: one name goes and two come, a net gain
    // of one.
    QCOMPARE(after.size(), before.size() + 1);
    // Each list starts full and loses one occurrence for each name in the other, so a repeated
    // name would not be hidden as it would be in a set.
    QStringList removed = before, added = after;
    for (const QString& n : before)
        added.removeOne(n);
    for (const QString& n : after)
        removed.removeOne(n);
    QCOMPARE(removed, QStringList{"日本 02 VMess"});
    // The order is that of the new list, because removeOne leaves the remaining names in place.
    QCOMPARE(added, (QStringList{"日本 02 VMess 新", "法国 18 VLESS Reality"}));
}

QTEST_GUILESS_MAIN(TstSubscriptionText)
#include "tst_subscription_text.moc"
