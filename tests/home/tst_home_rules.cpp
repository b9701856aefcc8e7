// The two pure decisions of the home controller: when a node list counts as changed (and
// the core restarts), and which text a failed enhanced-mode restart shows.
#include "home/node_signature.h"
#include "home/tun_error_text.h"
#include "platform/core_host_error.h"
#include "proxy/singbox_binary.h"
#include "proxy/singbox_service.h"
#include "shell/localization.h"
#include "support/test_support.h"

#include <QtTest>

using namespace ovelin;
using Json = nlohmann::ordered_json;

Q_DECLARE_METATYPE(ovelin::NodeList)

namespace {

NodeList parse(const char* json) {
    NodeList list;
    for (const Json& item : Json::parse(json))
        list.push_back(item);
    return list;
}

} // namespace

class TstHomeRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Localization::instance()->init(); }

    void signature_data() {
        QTest::addColumn<NodeList>("nodes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty list") << NodeList() << QString();
        QTest::newRow("share-link records, name ignored")
            << parse(
                   R"([{"protocol":"vless","name":"香港 01","address":"hk.example.test","port":443},
                         {"protocol":"trojan","name":"JP","address":"2001:db8::1","port":8443}])")
            << QStringLiteral("hk.example.test:443:vless|2001:db8::1:8443:trojan");
        QTest::newRow("core-style keys as fallback")
            << parse(R"([{"type":"shadowsocks","server":"1.2.3.4","server_port":8388}])")
            << QStringLiteral("1.2.3.4:8388:shadowsocks");
        QTest::newRow("missing values are empty, not dropped")
            << parse(R"([{"name":"x"},{"address":"a","port":"80"}])") << QStringLiteral("::|a:80:");
        QTest::newRow("address wins over server")
            << parse(
                   R"([{"protocol":"vmess","address":"a","server":"b","port":1,"server_port":2}])")
            << QStringLiteral("a:1:vmess");
    }
    void signature() {
        QFETCH(NodeList, nodes);
        QFETCH(QString, expected);
        QCOMPARE(nodeListSignature(nodes), expected);
    }

    // What restarts the core: any change of address, port or protocol; a rename does not.
    void signatureFollowsConnectionFields() {
        const NodeList base = parse(R"([{"protocol":"vless","name":"A","address":"a","port":1}])");
        const QString before = nodeListSignature(base);
        const char* changed[] = {
            R"([{"protocol":"vless","name":"A","address":"b","port":1}])",
            R"([{"protocol":"vless","name":"A","address":"a","port":2}])",
            R"([{"protocol":"trojan","name":"A","address":"a","port":1}])",
            R"([{"protocol":"vless","name":"A","address":"a","port":1},{"protocol":"vless","name":"B","address":"a","port":1}])"};
        for (const char* json : changed)
            QVERIFY2(nodeListSignature(parse(json)) != before, json);
        QCOMPARE(nodeListSignature(
                     parse(R"([{"protocol":"vless","name":"renamed","address":"a","port":1}])")),
                 before);
    }

    void tunErrorText_data() {
        QTest::addColumn<QString>("locale");
        for (const QString& locale : Localization::supportedLocales())
            QTest::newRow(qPrintable(locale)) << locale;
    }
    // The choice must not depend on the wording of one language: the zh-HK text of a
    // declined prompt, for one, is written with traditional characters.
    void tunErrorText() {
        QFETCH(QString, locale);
        Localization::instance()->setLocale(locale);
        auto text = [](auto error) { return tunToggleErrorText(std::make_exception_ptr(error)); };
        const QString adminRequired = trId("home.admin_required");
        const QString toggleFailed = trId("home.toggle_failed");

        QCOMPARE(text(CoreStartError(trId("singbox.auth_cancelled"))), adminRequired);
        QCOMPARE(text(CoreHostError(corehost::kAuthCancelled, QStringLiteral("declined"))),
                 adminRequired);

        const QString detail = trId("singbox.start_failed_detail").arg(QStringLiteral("port busy"));
        QCOMPARE(text(CoreStartError(detail)), detail);
        QCOMPARE(text(CoreStartError(trId("singbox.start_failed"))), trId("singbox.start_failed"));
        QCOMPARE(text(CoreStartError(trId("singbox.binary_missing"))),
                 trId("singbox.binary_missing"));
        const QString wrapped =
            trId("singbox.start_failed_detail").arg(QStringLiteral("Exception: bad config"));
        QCOMPARE(text(CoreStartError(wrapped)),
                 trId("singbox.start_failed_detail").arg(QStringLiteral("bad config")));

        QCOMPARE(text(SingboxBinaryError(trId("singbox.install_permission_failed"))), toggleFailed);
        QCOMPARE(text(std::runtime_error("socket closed")), toggleFailed);
        QCOMPARE(tunToggleErrorText(std::make_exception_ptr(42)), toggleFailed);
    }

    // The zh-CN texts themselves carry the phrases other code looks for.
    void chineseTextsCarryTheirPhrases() {
        Localization::instance()->setLocale(QStringLiteral("zh-CN"));
        QVERIFY(trId("singbox.auth_cancelled").contains(QStringLiteral("取消了授权")));
        for (const char* key :
             {"singbox.start_failed", "singbox.start_failed_detail", "singbox.binary_missing"})
            QVERIFY2(trId(key).contains(QStringLiteral("sing-box 启动失败")), key);
        QCOMPARE(tunToggleErrorText(std::make_exception_ptr(
                     std::runtime_error("Exception: sing-box 启动失败：x"))),
                 QStringLiteral("sing-box 启动失败：x"));
    }
};

QTEST_GUILESS_MAIN(TstHomeRules)
#include "tst_home_rules.moc"
