// Panel nodes written as share links, in the V2Board-family form and the XBoard form.
#include "links/protocols/protocols.h"
#include "links/singbox_subscription.h"
#include "links_test_helpers.h"
#include "shell/app_config.h"
#include "shell/endpoints.h"
#include "support/test_support.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace ovelin;
using Json = nlohmann::ordered_json;

namespace {

// Several tables below hold literal text that depends on this value, such as the vmess objects and
// the derived passwords. Changing it means working those out again.
constexpr char kUuid[] = "b831381d-6324-4d53-ad4f-8cda48b30811";

// Malformed JSON throws here, so a typing error in a row shows up as an exception and not as a
// node with missing fields.
Json panelNode(const char* json) {
    return Json::parse(json);
}

// QCOMPARE can print a QString, so a mismatch shows both texts.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The JSON text inside a vmess link, decoded by Qt.
QString vmessJson(const std::string& link) {
    // A wrong scheme comes back as readable text instead of an empty string, so the failed
    // comparison shows the link itself.
    if (link.rfind("vmess://", 0) != 0)
        return QStringLiteral("not a vmess link: ") + qs(link);
    return QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromStdString(link.substr(8)),
                                                    QByteArray::AbortOnBase64DecodingErrors));
}

std::string build(const QString& protocol, const Json& n, PanelForm form) {
    const auto link = SingboxSubscription::_nativeToUri(
        kUuid,
        [&] {
            // The type is written into a copy, so one node can be passed in turn for several
            // protocols. It also overrides a type the node already has.
            Json copy = n;
            copy["type"] = protocol.toStdString();
            return copy;
        }(),
        form);
    return link.value_or("<none>");
}

} // namespace

// Most tests take a node as JSON, turn it into a link with build() and compare the result with
// literal text, or read the link back with _parseNodeUri and compare the record. The _data slots
// fill the rows for the slot of the same name. Config and endpoint overrides are shared by the
// whole process, so they have to be undone before the next row.
class TstPanelConversion : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every data row, and cleanup also after a failed one. An
    // overridden backend_type therefore cannot reach the next row or the next test.
    void init() { config::resetForTest(); }
    void cleanup() { config::resetForTest(); }

    void backendSelectsForm_data();
    void backendSelectsForm();
    void links_data();
    void links();
    void vmessObjects_data();
    void vmessObjects();
    void echPresets_data();
    void echPresets();
    void ipv6Hosts();
    void derivePassword_data();
    void derivePassword();
    void hysteriaPortRanges_data();
    void hysteriaPortRanges();
    void namesRoundTrip();
    void nodePasswordInXboardForm();
    void helpers();
    void nativeToUriSkips_data();
    void nativeToUriSkips();

private:
    // Being a member, it exists before the first slot runs and lasts until the test object is
    // destroyed.
    test::TestEnvironment m_env;
};

// Only the exact spelling "XBoard" selects the XBoard form. The rows expect the V2Board form for
// the other names, for lower case and for an absent key.
void TstPanelConversion::backendSelectsForm_data() {
    QTest::addColumn<QString>("backend"); // "<absent>" removes the key
    QTest::addColumn<bool>("xboard");
    QTest::newRow("V2Board") << "V2Board" << false;
    QTest::newRow("XiaoV2Board") << "XiaoV2Board" << false;
    QTest::newRow("absent") << "<absent>" << false;
    QTest::newRow("lower-case xboard") << "xboard" << false;
    QTest::newRow("XBoard") << "XBoard" << true;
}

void TstPanelConversion::backendSelectsForm() {
    QFETCH(QString, backend);
    QFETCH(bool, xboard);
    config::overrideForTest(QStringLiteral("backend_type"), backend == QLatin1String("<absent>")
                                                                ? std::nullopt
                                                                : std::optional(backend));
    // The TLS setting appears both at the top level, where the V2Board form looks, and under
    // protocol_settings, where the XBoard form looks. One node can thus serve both.
    const Json n = panelNode(R"({"type":"vless","name":"n","host":"h.example.test","port":443,
        "tls":1,"protocol_settings":{"tls":1}})");
    // Without a form argument the configured backend decides, which is the path under test here.
    // The other tests name the form.
    const std::string link = *SingboxSubscription::_nativeToUri(kUuid, n);
    // The V2Board form starts its query with the transport, XBoard's with the grpc mode.
    QCOMPARE(link.find("?mode=multi&") != std::string::npos, xboard);
    QCOMPARE(link.find("?type=tcp&") != std::string::npos, !xboard);
    // For the remaining protocols no literal link is needed: the configured choice must give the
    // same text as build() with the form named.
    for (const char* type : {"vmess", "trojan", "shadowsocks", "hysteria2", "anytls"}) {
        Json other = n;
        other["type"] = type;
        QCOMPARE(
            *SingboxSubscription::_nativeToUri(kUuid, other),
            build(QString::fromLatin1(type), n, xboard ? PanelForm::XBoard : PanelForm::V2Board));
    }
}

// The expected links are complete, so the order of the parameters counts as much as their values.
// The type column also covers other spellings: "ss" gives the same scheme as "shadowsocks", and
// "hysteria", "hysteria2" and "hy2" all give hysteria2.
void TstPanelConversion::links_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("xboard");
    QTest::addColumn<QByteArray>("nodeJson");
    QTest::addColumn<QString>("link");

    const QString u = QString::fromLatin1(kUuid);
    // The path has a query of its own. "/vlws?ed=2048" must become "%2Fvlws%3Fed%3D2048", or its
    // "?" and "=" would mix with those of the link. The node names no fingerprint, so fp falls
    // back to chrome.
    QTest::newRow("v2board vless ws tls")
        << "vless" << false
        << QByteArray(R"({"name":"日本 06","host":"jp1.example.test","port":8443,"tls":1,
            "network":"ws","network_settings":{"path":"/vlws?ed=2048",
            "headers":{"Host":"jp1.example.test"}},
            "tls_settings":{"server_name":"jp1.example.test","allow_insecure":0}})")
        << "vless://" + u +
               "@jp1.example.test:8443?type=ws&encryption=none"
               "&host=jp1.example.test&path=%2Fvlws%3Fed%3D2048&headerType=none"
               "&quicSecurity=none&security=tls&fp=chrome&insecure=0&sni=jp1.example.test"
               "#%E6%97%A5%E6%9C%AC%2006";
    // A tls value of 2 means reality: security changes, and the public key and short id are added
    // as pbk and sid. The node's own fingerprint, safari, replaces the default.
    QTest::newRow("v2board vless reality")
        << "vless" << false
        << QByteArray(R"({"name":"R","host":"hk2.example.test","port":443,"tls":2,
            "flow":"xtls-rprx-vision","network":"tcp","tls_settings":{"server_name":
            "www.example.com","public_key":"PBK","short_id":"ab","fingerprint":"safari"}})")
        << "vless://" + u +
               "@hk2.example.test:443?type=tcp&encryption=none&headerType=none"
               "&quicSecurity=none&security=reality&flow=xtls-rprx-vision&fp=safari&insecure=0"
               "&sni=www.example.com&pbk=PBK&sid=ab#R";
    // With tls 0 neither security nor sni is written, but fp and insecure stay. The empty grpc
    // settings add no parameter at all, not one with an empty value.
    QTest::newRow("v2board vless no tls, empty values left out")
        << "vless" << false << QByteArray(R"({"name":"P","host":"h.example.test","port":80,"tls":0,
            "network":"grpc","network_settings":{}})")
        << "vless://" + u +
               "@h.example.test:80?type=grpc&encryption=none&headerType=none"
               "&quicSecurity=none&fp=chrome&insecure=0#P";
    // The tls value is the text "1" and counts like the number. From the path list ["/a","/b"] and
    // from the Host list only the first entry is used.
    QTest::newRow("v2board vless tcp http header")
        << "vless" << false
        << QByteArray(R"({"name":"H","host":"h.example.test","port":80,"tls":"1",
            "network":"tcp","network_settings":{"header":{"type":"http","request":
            {"path":["/a","/b"],"headers":{"Host":["x.example.test"]}}}}})")
        << "vless://" + u +
               "@h.example.test:80?type=tcp&encryption=none&host=x.example.test"
               "&path=%2Fa&headerType=http&quicSecurity=none&security=tls&fp=chrome"
               "&insecure=0#H";
    // The encryption value is joined with dots from the name, mode, rtt, client padding and
    // password, in that order. The xhttp settings name no mode, so "auto" is written, and "extra"
    // becomes compact JSON before it is percent-encoded.
    QTest::newRow("v2board vless mlkem encryption, xhttp")
        << "vless" << false << QByteArray(R"({"name":"M","host":"h.example.test","port":443,"tls":1,
            "network":"xhttp","network_settings":{"path":"/xh","extra":{"a":1}},
            "encryption":"mlkem768x25519plus","encryption_settings":{"mode":"native",
            "rtt":"0rtt","client_padding":"100-111-1111","password":"pw"}})")
        << "vless://" + u +
               "@h.example.test:443?type=xhttp"
               "&encryption=mlkem768x25519plus.native.0rtt.100-111-1111.pw&path=%2Fxh"
               "&headerType=none&quicSecurity=none&security=tls&fp=chrome&insecure=0"
               "&mode=auto&extra=%7B%22a%22%3A1%7D#M";
    // In this form the settings come from protocol_settings. The server name is written twice, as
    // sni and as servername, and mode=multi appears even though the network is tcp.
    QTest::newRow("xboard vless reality")
        << "vless" << true
        << QByteArray(R"({"name":"HK Reality","host":"hk2.example.test","port":443,
            "protocol_settings":{"tls":2,"flow":"xtls-rprx-vision","network":"tcp",
            "reality_settings":{"server_name":"www.example.com","public_key":"PBK",
            "short_id":"ab"},"utls":{"enabled":true,"fingerprint":"chrome"}}})")
        << "vless://" + u +
               "@hk2.example.test:443?mode=multi&security=reality&encryption=none"
               "&type=tcp&flow=xtls-rprx-vision&pbk=PBK&sid=ab&sni=www.example.com"
               "&servername=www.example.com&spx=%2F&fp=chrome#HK%20Reality";
    // "packet-up" stands where the other XBoard vless links have "multi": a changed value must not
    // move its key to the end. The empty "extra" is left out, and host is the node's own host
    // because the network settings give none.
    QTest::newRow("xboard vless xhttp mode keeps the first place")
        << "vless" << true
        << QByteArray(R"({"name":"X","host":"kr1.example.test","port":443,"protocol_settings":
            {"tls":1,"tls_settings":{"server_name":"kr1.example.test","allow_insecure":true},
            "network":"xhttp","network_settings":{"path":"/xh","mode":"packet-up",
            "extra":{}},"encryption":{"enabled":true,"encryption":"mlkem"}}})")
        << "vless://" + u +
               "@kr1.example.test:443?mode=packet-up&security=tls&encryption=mlkem"
               "&type=xhttp&sni=kr1.example.test&allowInsecure=1&path=%2Fxh"
               "&host=kr1.example.test#X";
    // The network name h2 is written as type=http. Here the host list is joined whole, so
    // ["a","b"] becomes "a,b" and then "a%2Cb", unlike the tcp header case, which takes the first
    // entry.
    QTest::newRow("xboard vless h2")
        << "vless" << true
        << QByteArray(R"({"name":"H2","host":"de1.example.test","port":443,"protocol_settings":
            {"tls":0,"network":"h2","network_settings":{"path":"/h2","host":["a","b"]}}})")
        << "vless://" + u +
               "@de1.example.test:443?mode=multi&encryption=none&type=http"
               "&path=%2Fh2&host=a%2Cb#H2";
    // The server name and the insecure flag stand at the top level of this node. The next row
    // takes them from tls_settings, so the V2Board form has to accept both places.
    QTest::newRow("v2board trojan")
        << "trojan" << false << QByteArray(R"({"name":"T","host":"hk3.example.test","port":443,
            "server_name":"hk3.example.test","allow_insecure":1})")
        << "trojan://" + u +
               "@hk3.example.test:443?allowInsecure=1&peer=hk3.example.test"
               "&sni=hk3.example.test&type=tcp#T";
    QTest::newRow("v2board trojan ws, sni from tls settings")
        << "trojan" << false
        << QByteArray(R"({"name":"W","host":"uk1.example.test","port":443,"network":"ws",
            "network_settings":{"path":"/trws","headers":{"Host":"cdn.example.test"}},
            "tls_settings":{"server_name":"uk1.example.test","allow_insecure":0}})")
        << "trojan://" + u +
               "@uk1.example.test:443?allowInsecure=0&peer=uk1.example.test"
               "&sni=uk1.example.test&type=ws&path=%2Ftrws&host=cdn.example.test#W";
    // Text that is not a number must not be taken for reality, so the link keeps the plain TLS
    // parameters. With no allow_insecure in the node, the flag is written as the word "false".
    QTest::newRow("xboard trojan tls text that is no number")
        << "trojan" << true
        << QByteArray(R"({"name":"T","host":"h.example.test","port":443,"protocol_settings":
            {"tls":"abc","tls_settings":{"server_name":"s.example.test"},
            "network":"grpc","network_settings":{"serviceName":"svc"}}})")
        << "trojan://" + u +
               "@h.example.test:443?allowInsecure=false&peer=s.example.test"
               "&sni=s.example.test&type=grpc&serviceName=svc#T";
    // Here utls is plain text instead of an object, and the blanks around "firefox" are trimmed.
    // The reality link carries neither allowInsecure nor peer, and no type since the node names no
    // network.
    QTest::newRow("xboard trojan reality")
        << "trojan" << true
        << QByteArray(R"({"name":"T","host":"h.example.test","port":443,"protocol_settings":
            {"tls":2,"reality_settings":{"server_name":"r.example.test","public_key":"K"},
            "utls":" firefox "}})")
        << "trojan://" + u +
               "@h.example.test:443?security=reality&pbk=K"
               "&sni=r.example.test&fp=firefox#T";
    QTest::newRow("v2board shadowsocks")
        << "shadowsocks" << false
        << QByteArray(R"({"name":"SS 1","host":"203.0.113.30","port":8388,"cipher":"aes-256-gcm"})")
        << "ss://YWVzLTI1Ni1nY206YjgzMTM4MWQtNjMyNC00ZDUzLWFkNGYtOGNkYTQ4YjMwODEx"
           "@203.0.113.30:8388#SS%201";
    // The plugin options go into the link as they are, with bare semicolons, equals signs and
    // slash. The XBoard row further down percent-encodes them, so the two forms cannot share this
    // step.
    QTest::newRow("v2board shadowsocks simple-obfs")
        << "ss" << false
        << QByteArray(R"({"name":"O","host":"h.example.test","port":1,"cipher":"aes-256-gcm",
            "obfs":"http","obfs-host":"www.example.com","obfs-path":"/"})")
        << "ss://YWVzLTI1Ni1nY206YjgzMTM4MWQtNjMyNC00ZDUzLWFkNGYtOGNkYTQ4YjMwODEx"
           "@h.example.test:1?plugin=obfs-local;obfs=http;obfs-host=www.example.com;path=/#O";
    // A node without obfs but with network "http" still gets the plugin, with obfs=tls and "/" as
    // the path. The host comes from "networkSettings", so the camel-case key must be accepted next
    // to network_settings.
    QTest::newRow("v2board shadowsocks http network")
        << "ss" << false
        << QByteArray(R"({"name":"O","host":"h.example.test","port":1,"cipher":"aes-256-gcm",
            "network":"http","networkSettings":{"Host":"cdn.example.test"}})")
        << "ss://YWVzLTI1Ni1nY206YjgzMTM4MWQtNjMyNC00ZDUzLWFkNGYtOGNkYTQ4YjMwODEx"
           "@h.example.test:1?plugin=obfs-local;obfs=tls;obfs-host=cdn.example.test;path=/#O";
    // Plugin name and options are joined with ";" and encoded as one value, giving
    // "obfs-local%3Bobfs%3Dhttp" and so on. A slash precedes the "?" in this form.
    QTest::newRow("xboard shadowsocks plugin")
        << "shadowsocks" << true
        << QByteArray(R"({"name":"S","host":"h.example.test","port":1,"password":"SRV:USR",
            "protocol_settings":{"cipher":"2022-blake3-aes-128-gcm","plugin":"obfs-local",
            "plugin_opts":"obfs=http;obfs-host=www.example.com"}})")
        << "ss://MjAyMi1ibGFrZTMtYWVzLTEyOC1nY206U1JWOlVTUg@h.example.test:1"
           "/?plugin=obfs-local%3Bobfs%3Dhttp%3Bobfs-host%3Dwww.example.com#S";
    // Empty options drop the plugin altogether. The node names no cipher, yet the text before "@"
    // equals that of the aes-256-gcm rows above, which makes that cipher the default.
    QTest::newRow("xboard shadowsocks plugin without options")
        << "shadowsocks" << true
        << QByteArray(R"({"name":"S","host":"h.example.test","port":1,"protocol_settings":
            {"plugin":"obfs-local","plugin_opts":""}})")
        << "ss://YWVzLTI1Ni1nY206YjgzMTM4MWQtNjMyNC00ZDUzLWFkNGYtOGNkYTQ4YjMwODEx"
           "@h.example.test:1#S";
    // The blank in the obfs password becomes "%20" and not "+". The V2Board link has "/" before
    // the "?", which the XBoard link of the next row lacks.
    QTest::newRow("v2board hysteria2")
        << "hysteria" << false
        << QByteArray(R"({"name":"H","host":"hy1.example.test","port":443,"obfs":"salamander",
            "obfs_password":"ob pw","tls_settings":{"server_name":"hy1.example.test",
            "allow_insecure":0}})")
        << "hysteria2://" + u +
               "@hy1.example.test:443/?insecure=0&sni=hy1.example.test"
               "&obfs=salamander&obfs-password=ob%20pw#H";
    // The node gives no obfs type: "open" alone switches salamander on. The range in "ports" goes
    // to mport, while the address keeps port 443.
    QTest::newRow("xboard hysteria2")
        << "hysteria2" << true
        << QByteArray(R"({"name":"H","host":"h.example.test","port":443,"ports":"20000-30000",
            "protocol_settings":{"tls":{"server_name":"s.example.test","allow_insecure":1},
            "obfs":{"open":1,"password":"pw"}}})")
        << "hysteria2://" + u +
               "@h.example.test:443?sni=s.example.test&insecure=1"
               "&obfs=salamander&obfs-password=pw&mport=20000-30000#H";
    // With "open" false the password is ignored and no obfs parameter is written. A missing TLS
    // section still gives insecure=0.
    QTest::newRow("xboard hysteria2 obfs closed")
        << "hy2" << true
        << QByteArray(R"({"name":"H","host":"h.example.test","port":443,"protocol_settings":
            {"obfs":{"open":false,"password":"pw"}}})")
        << "hysteria2://" + u + "@h.example.test:443?insecure=0#H";
    QTest::newRow("v2board anytls")
        << "anytls" << false << QByteArray(R"({"name":"A","host":"sg2.example.test","port":8443,
            "server_name":"sg2.example.test","insecure":0})")
        << "anytls://" + u +
               "@sg2.example.test:8443/?type=tcp&insecure=0&fp=chrome"
               "&sni=sg2.example.test#A";
    // Reality parameters are added after sni, and the transport path comes last. A tls value of 2
    // has the same meaning here as for vless.
    QTest::newRow("v2board anytls reality over ws")
        << "anytls" << false
        << QByteArray(R"({"name":"A","host":"h.example.test","port":443,"tls":2,
            "network":"ws","network_settings":{"path":"/w"},"tls_settings":
            {"server_name":"r.example.test","public_key":"K","short_id":"1","allow_insecure":1}})")
        << "anytls://" + u +
               "@h.example.test:443/?type=ws&insecure=1&fp=chrome"
               "&sni=r.example.test&security=reality&pbk=K&sid=1&path=%2Fw#A";
    // The flag is the word "true" here, while XBoard hysteria2 writes 1 for the same
    // allow_insecure value. The spelling depends on the protocol and should not be unified without
    // changing these expectations.
    QTest::newRow("xboard anytls")
        << "anytls" << true
        << QByteArray(R"({"name":"A","host":"h.example.test","port":443,"protocol_settings":
            {"tls":{"server_name":"s.example.test","allow_insecure":1}}})")
        << "anytls://" + u + "@h.example.test:443?sni=s.example.test&insecure=true#A";
}

// The literal comparison fixes what is written. The parse afterwards asks only that a record comes
// out; the fields of such records are compared in the IPv6, port range, name and password tests.
void TstPanelConversion::links() {
    QFETCH(QString, type);
    QFETCH(bool, xboard);
    QFETCH(QByteArray, nodeJson);
    QFETCH(QString, link);
    const std::string built = build(type, panelNode(nodeJson.constData()),
                                    xboard ? PanelForm::XBoard : PanelForm::V2Board);
    QCOMPARE(qs(built), link);
    // Whatever the converters write, the parsers read back.
    QVERIFY2(SingboxSubscription::_parseNodeUri(built), built.c_str());
}

// The rows spread each object over several lines, but vmessObjects also demands compact text.
// test::expected therefore has to return the object without that layout and with the keys in the
// given order.
void TstPanelConversion::vmessObjects_data() {
    QTest::addColumn<bool>("xboard");
    QTest::addColumn<QByteArray>("nodeJson");
    QTest::addColumn<QString>("object");

    // The number 443 becomes the text "443", while the text "1" for allowInsecure becomes the
    // number 1. The settings use camel-case keys, and "security" from the network settings ends up
    // as scy.
    QTest::newRow("v2board ws tls")
        << false << QByteArray(R"({"name":"V","host":"hk1.example.test","port":443,"tls":1,
            "network":"ws","networkSettings":{"path":"/vmws","headers":{"Host":"cdn.example.test"},
            "security":"aes-128-gcm"},"tlsSettings":{"serverName":"hk1.example.test",
            "allowInsecure":"1"}})")
        << test::expected(R"({"v":"2","ps":"V","add":"hk1.example.test","port":"443",
            "id":"b831381d-6324-4d53-ad4f-8cda48b30811","aid":"0","scy":"aes-128-gcm",
            "net":"ws","type":"none","host":"cdn.example.test","path":"/vmws","tls":"tls",
            "fp":"chrome","allowInsecure":1,"sni":"hk1.example.test"})");
    // A numeric name stays a number in ps, although the port is always text in these objects.
    // Without TLS the allowInsecure and sni keys are absent, while host and path remain as empty
    // text.
    QTest::newRow("v2board tcp without tls, name kept as a value")
        << false << QByteArray(R"({"name":7,"host":"203.0.113.10","port":"10086","tls":false})")
        << test::expected(R"({"v":"2","ps":7,"add":"203.0.113.10","port":"10086",
            "id":"b831381d-6324-4d53-ad4f-8cda48b30811","aid":"0","scy":"auto","net":"tcp",
            "type":"none","host":"","path":"","tls":"","fp":"chrome"})");
    // For kcp the seed is carried in path, and the header type in type. TLS is on without any TLS
    // settings, which gives allowInsecure 0 and an empty sni instead of leaving them out.
    QTest::newRow("v2board kcp")
        << false << QByteArray(R"({"name":"G","host":"h","port":1,"tls":"1","network":"kcp",
            "network_settings":{"seed":"s33d","header":{"type":"wechat-video"}}})")
        << test::expected(R"({"v":"2","ps":"G","add":"h","port":"1",
            "id":"b831381d-6324-4d53-ad4f-8cda48b30811","aid":"0","scy":"auto","net":"kcp",
            "type":"wechat-video","host":"","path":"s33d","tls":"tls","fp":"chrome",
            "allowInsecure":0,"sni":""})");
    // The XBoard object has no scy key. Its sni follows the server name even with tls 0, and fp
    // appears only because utls gives a fingerprint.
    QTest::newRow("xboard tcp http header")
        << true << QByteArray(R"({"name":"X","host":"h.example.test","port":80,"protocol_settings":
            {"tls":0,"network":"tcp","network_settings":{"header":{"type":"http","request":
            {"path":["/a","/b"],"headers":{"Host":["h1.example.test"]}}}},
            "tls_settings":{"server_name":"s.example.test"},"utls":{"fingerprint":"ios"}}})")
        << test::expected(R"({"v":"2","ps":"X","add":"h.example.test","port":"80",
            "id":"b831381d-6324-4d53-ad4f-8cda48b30811","aid":"0","net":"tcp","type":"http",
            "host":"h1.example.test","path":"/a","tls":"","sni":"s.example.test","fp":"ios"})");
    // The node's own password takes the place of the uuid as id. Both h2 hosts are kept, joined
    // with a comma, and no sni is written because there are no TLS settings.
    QTest::newRow("xboard h2 and node password")
        << true << QByteArray(R"({"name":"X","host":"h.example.test","port":443,"password":"pw",
            "protocol_settings":{"tls":1,"network":"h2","network_settings":{"path":"/h",
            "host":["a.example.test","b.example.test"]}}})")
        << test::expected(R"({"v":"2","ps":"X","add":"h.example.test","port":"443","id":"pw",
            "aid":"0","net":"h2","type":"h2","host":"a.example.test,b.example.test","path":"/h",
            "tls":"tls"})");
    // The converter must escape exactly as the JSON library does: the quote, backslash and low
    // control characters are escaped, while "/", the accented letter and the emoji stay as they
    // are.
    QTest::newRow("v2board name with quotes, escapes and control characters")
        << false << QByteArray(R"({"name":"a\"b\\c\n\u0001\u007f/é 🚀","host":"h","port":1})")
        << test::expected(R"({"v":"2","ps":"a\"b\\c\n\u0001\u007f/é 🚀","add":"h",
            "port":"1","id":"b831381d-6324-4d53-ad4f-8cda48b30811","aid":"0","scy":"auto",
            "net":"tcp","type":"none","host":"","path":"","tls":"","fp":"chrome"})");
    // The settings hold no host, so the node's own address is used. A missing tls value counts as
    // no TLS.
    QTest::newRow("xboard httpupgrade takes the node host")
        << true << QByteArray(R"({"name":"X","host":"h.example.test","port":80,"protocol_settings":
            {"network":"httpupgrade","network_settings":{"path":"/u"}}})")
        << test::expected(R"({"v":"2","ps":"X","add":"h.example.test","port":"80",
            "id":"b831381d-6324-4d53-ad4f-8cda48b30811","aid":"0","net":"httpupgrade",
            "type":"httpupgrade","host":"h.example.test","path":"/u","tls":""})");
}

// The first comparison checks content and key order, the second that the text is what dump() would
// give. A link that merely decodes to an equal object is not enough.
void TstPanelConversion::vmessObjects() {
    QFETCH(bool, xboard);
    QFETCH(QByteArray, nodeJson);
    QFETCH(QString, object);
    const std::string link = build(QStringLiteral("vmess"), panelNode(nodeJson.constData()),
                                   xboard ? PanelForm::XBoard : PanelForm::V2Board);
    QCOMPARE(vmessJson(link), object);
    // The compact text a JSON serialiser writes for the same object.
    QCOMPARE(vmessJson(link), qs(Json::parse(vmessJson(link).toStdString()).dump()));
    // Standard Base64 with its padding.
    QVERIFY(link.find_first_of("-_") == std::string::npos);
    QCOMPARE(link.size() % 4, std::size_t(0)); // "vmess://" is 8 characters
}

// Several values contain "+", which a form decoder reads as a blank. They reach the other side
// intact only if the converter writes "%2B".
void TstPanelConversion::echPresets_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("tlsSettings");
    QTest::addColumn<QString>("ech"); // "<none>" when no "ech" parameter is written
    // This text must be the same as the endpoint that echPresets sets, since the word "cloudflare"
    // is only a key for looking it up.
    QTest::newRow("vless cloudflare") << "vless" << QByteArray(R"({"ech":"cloudflare"})")
                                      << "ech.example.test+https://127.0.0.1:9/dns-query";
    QTest::newRow("trojan cloudflare") << "trojan" << QByteArray(R"({"ech":"cloudflare"})")
                                       << "ech.example.test+https://127.0.0.1:9/dns-query";
    QTest::newRow("custom list takes the first")
        << "vless" << QByteArray(R"({"ech":"custom","ech_config":["AEX+first","second"]})")
        << "AEX+first";
    QTest::newRow("custom text") << "trojan" << QByteArray(R"({"ech":"custom","ech_config":"AEX"})")
                                 << "AEX";
    // An empty list and a missing ech_config must leave the parameter out. An empty "ech=" would
    // fail, because echPresets tells absent from empty.
    QTest::newRow("custom empty list")
        << "vless" << QByteArray(R"({"ech":"custom","ech_config":[]})") << "<none>";
    QTest::newRow("custom without config")
        << "vless" << QByteArray(R"({"ech":"custom"})") << "<none>";
    QTest::newRow("other value") << "vless" << QByteArray(R"({"ech":"off"})") << "<none>";
    QTest::newRow("empty") << "trojan" << QByteArray(R"({"ech":""})") << "<none>";
}

void TstPanelConversion::echPresets() {
    QFETCH(QString, type);
    QFETCH(QByteArray, tlsSettings);
    QFETCH(QString, ech);
    // Sets a known value for the preset, so the expected text does not depend on the configured
    // endpoint.
    endpoints::setForTest(QStringLiteral("ech_cloudflare"),
                          QStringLiteral("ech.example.test+https://127.0.0.1:9/dns-query"));
    Json n = panelNode(R"({"name":"E","host":"h.example.test","port":443,"tls":1})");
    n["tls_settings"] = Json::parse(tlsSettings.constData());
    const std::string link = build(type, n, PanelForm::V2Board);
    // Reset before any check is made: a failing QCOMPARE leaves the function at once, and the
    // override would then stay for later tests.
    endpoints::resetForTest();

    // The parsers keep no "ech"; read the query the way a form decoder would.
    const QUrl url(qs(link));
    // QUrlQuery leaves "+" alone, so it is turned into "%20" by hand. A link with a bare
    // "AEX+first" would then read "AEX first" and fail, while "AEX%2Bfirst" comes back as
    // "AEX+first".
    const QUrlQuery query(
        url.query(QUrl::FullyEncoded).replace(QLatin1Char('+'), QStringLiteral("%20")));
    const QString value = query.hasQueryItem(QStringLiteral("ech"))
                              ? query.queryItemValue(QStringLiteral("ech"), QUrl::FullyDecoded)
                              : QStringLiteral("<none>");
    QCOMPARE(value, ech);
}

// Runs one address through six protocols and both forms. In a link the brackets keep the colons of
// the address apart from the one before the port.
void TstPanelConversion::ipv6Hosts() {
    const Json v2 = panelNode(R"({"name":"6","host":"2001:db8::1","port":443,"tls":1,
        "cipher":"aes-256-gcm"})");
    Json xb = v2;
    // An empty settings object makes the XBoard form work from its defaults, so the address
    // handling is tested without optional fields.
    xb["protocol_settings"] = Json::object();
    for (const char* type : {"vless", "trojan", "shadowsocks", "hysteria", "anytls", "vmess"}) {
        for (const bool xboard : {false, true}) {
            const std::string link = build(QString::fromLatin1(type), xboard ? xb : v2,
                                           xboard ? PanelForm::XBoard : PanelForm::V2Board);
            // vmess holds the address in its own JSON field next to a separate port, so it must
            // stay without brackets there.
            if (std::string(type) == "vmess") {
                QVERIFY2(vmessJson(link).contains(QStringLiteral("\"add\":\"2001:db8::1\"")),
                         link.c_str());
            } else {
                QVERIFY2(link.find("@[2001:db8::1]:443") != std::string::npos, link.c_str());
            }
            // Reading back must remove the brackets again, so the record's address is the same for
            // all the protocols.
            const auto record = SingboxSubscription::_parseNodeUri(link);
            QVERIFY2(record, link.c_str());
            QCOMPARE(qs((*record)["address"].get<std::string>()), QStringLiteral("2001:db8::1"));
        }
    }
}

// For the 2022 ciphers the result is two Base64 texts joined by a colon. Comparing rows shows that
// the first depends on the creation time and the second on the uuid, and that the cipher sets the
// length: 24 characters for 16 bytes with aes-128, 44 for 32 bytes with aes-256 and chacha20.
void TstPanelConversion::derivePassword_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("createdAt"); // JSON, "" for absent
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QString>("password");
    const QString u = QString::fromLatin1(kUuid);
    QTest::newRow("aes-128 2022") << "2022-blake3-aes-128-gcm" << QByteArray("1700000000") << u
                                  << "MjQ5MjBkZWNmODNmNjk2MA==:YjgzMTM4MWQtNjMyNC00ZA==";
    QTest::newRow("aes-256 2022") << "2022-blake3-aes-256-gcm" << QByteArray("1700000000") << u
                                  << "MjQ5MjBkZWNmODNmNjk2MGI4MGY3MzdhMjhlZWFmYzE=:"
                                     "YjgzMTM4MWQtNjMyNC00ZDUzLWFkNGYtOGNkYTQ4YjM=";
    // A creation time given as text must yield the same first part as the number in the row
    // before.
    QTest::newRow("chacha 2022, creation time as text")
        << "2022-blake3-chacha20-poly1305" << QByteArray("\"1700000000\"") << u
        << "MjQ5MjBkZWNmODNmNjk2MGI4MGY3MzdhMjhlZWFmYzE=:"
           "YjgzMTM4MWQtNjMyNC00ZDUzLWFkNGYtOGNkYTQ4YjM=";
    // A missing creation time is not an error: the first part changes, and the second stays as in
    // the aes-128 row.
    QTest::newRow("no creation time") << "2022-blake3-aes-128-gcm" << QByteArray() << u
                                      << "ZDQxZDhjZDk4ZjAwYjIwNA==:YjgzMTM4MWQtNjMyNC00ZA==";
    // A uuid shorter than the key length is used as it is, without padding: the 3 bytes of "abc"
    // give just 4 Base64 characters.
    QTest::newRow("short uuid") << "2022-blake3-aes-128-gcm" << QByteArray("1700000000") << "abc"
                                << "MjQ5MjBkZWNmODNmNjk2MA==:YWJj";
    // Other ciphers use the uuid itself as the password. An empty uuid gives an empty result even
    // for a 2022 cipher, not a first part with a colon after it.
    QTest::newRow("other cipher") << "aes-256-gcm" << QByteArray("1700000000") << u << u;
    QTest::newRow("empty uuid") << "2022-blake3-aes-128-gcm" << QByteArray("1") << ""
                                << "";
}

void TstPanelConversion::derivePassword() {
    QFETCH(QString, method);
    QFETCH(QByteArray, createdAt);
    QFETCH(QString, uuid);
    QFETCH(QString, password);
    // Parsing an empty text would throw, so it is avoided for the absent case. The call then gets
    // a null pointer, which means no creation time, and not a pointer to a JSON null.
    const Json created = createdAt.isEmpty() ? Json() : Json::parse(createdAt.constData());
    QCOMPARE(qs(Shadowsocks::derivePassword(method.toStdString(), uuid.toStdString(),
                                            createdAt.isEmpty() ? nullptr : &created)),
             password);
}

// Each first cell is a piece of JSON that the test pastes into a node, so a row can give the port
// as a number or as text and can leave mport out.
void TstPanelConversion::hysteriaPortRanges_data() {
    QTest::addColumn<QByteArray>("portAndMport");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("mport"); // "" when absent
    // The record keeps the first number, 20000 for "20000-30000", and the full range survives only
    // in mport.
    QTest::newRow("range with mport")
        << QByteArray(R"("port":"20000-30000","mport":"20000-30000")") << 20000 << "20000-30000";
    // For "443,20000-30000" the port is 443. The mport value "x" is no range and is still passed
    // on, so the converter does not check it.
    QTest::newRow("list with mport")
        << QByteArray(R"("port":"443,20000-30000","mport":"x")") << 443 << "x";
    // A single port makes mport meaningless, so it is dropped. The row after this one shows the
    // reverse: a range alone does not produce an mport.
    QTest::newRow("single port ignores mport")
        << QByteArray(R"("port":443,"mport":"1-2")") << 443 << "";
    QTest::newRow("range without mport") << QByteArray(R"("port":"20000-30000")") << 20000 << "";
}

void TstPanelConversion::hysteriaPortRanges() {
    QFETCH(QByteArray, portAndMport);
    QFETCH(int, port);
    QFETCH(QString, mport);
    // The joined text is a temporary that lives until the end of this statement, long enough for
    // panelNode to parse it.
    const Json n = panelNode(
        ("{\"name\":\"H\",\"host\":\"h.example.test\"," + portAndMport + "}").constData());
    const std::string link = build(QStringLiteral("hysteria"), n, PanelForm::V2Board);
    const auto record = SingboxSubscription::_parseNodeUri(link);
    QVERIFY2(record, link.c_str());
    QCOMPARE((*record)["port"].get<int>(), port);
    const std::size_t at = link.find("&mport=");
    // Takes the text between "&mport=", 7 characters long, and the "#" of the name, which works
    // while mport is the last parameter. In "&mport=x#H" the "#" is at 8, so one character is
    // taken. An absent parameter gives a null QString, which compares equal to "".
    QCOMPARE(at == std::string::npos ? QString() : qs(link.substr(at + 7, link.find('#') - at - 7)),
             mport);
}

// The names hold characters with a meaning in links: "+", "#", a literal "%20", a lone "%" and a
// text that looks like another parameter. Each must come back unchanged, and the empty name must
// stay empty instead of getting a substitute.
void TstPanelConversion::namesRoundTrip() {
    const char* names[] = {"香港 01 | 高速",
                           "a+b #1 %20 50%",
                           "emoji 🚀 ~*'()!",
                           "",
                           "日本\t東京",
                           "&sni=evil.example.test",
                           "say \"hi\" C:\\path\\ \x01\x1f\x7f\n"};
    // Carries the fields that both forms need, so the same node can be built for every protocol;
    // only the name changes.
    const Json base =
        panelNode(R"({"host":"h.example.test","port":443,"tls":1,"cipher":"aes-256-gcm",
        "protocol_settings":{"tls":1}})");
    for (const char* name : names) {
        for (const char* type : {"vmess", "vless", "trojan", "shadowsocks", "hysteria", "anytls"}) {
            for (const bool xboard : {false, true}) {
                Json n = base;
                n["name"] = name;
                const std::string link = build(QString::fromLatin1(type), n,
                                               xboard ? PanelForm::XBoard : PanelForm::V2Board);
                const auto record = SingboxSubscription::_parseNodeUri(link);
                QVERIFY2(record, link.c_str());
                QCOMPARE(qs((*record)["name"].get<std::string>()), QString::fromUtf8(name));
                // Shows that the name did not spill into the address part of the link.
                QCOMPARE(qs((*record)["address"].get<std::string>()),
                         QStringLiteral("h.example.test"));
                // vmess keeps the name inside its Base64 text and has no fragment to look at.
                if (std::string(type) != "vmess") {
                    // Never a blank or a "+" for a blank after "#".
                    const std::string fragment = link.substr(link.find('#') + 1);
                    QVERIFY2(fragment.find_first_of(" +") == std::string::npos, link.c_str());
                }
            }
        }
    }
}

void TstPanelConversion::nodePasswordInXboardForm() {
    // A node with its own password uses it in every XBoard link; without one, the uuid.
    Json n = panelNode(R"({"name":"P","host":"h.example.test","port":443,"password":"node-pw",
        "protocol_settings":{"tls":1,"cipher":"aes-256-gcm"}})");
    // The case with a password has to come first, because erasing the key changes the node for
    // good.
    for (const bool own : {true, false}) {
        if (!own)
            n.erase("password");
        const std::string expectedPassword = own ? "node-pw" : kUuid;
        for (const char* type : {"vmess", "vless", "trojan", "shadowsocks", "hysteria", "anytls"}) {
            const auto record = SingboxSubscription::_parseNodeUri(
                build(QString::fromLatin1(type), n, PanelForm::XBoard));
            QVERIFY(record);
            const Json& r = *record;
            // Records that identify the user by uuid have it at the top level; the others keep the
            // secret in rawConfig under "password".
            const std::string got = r.contains("uuid")
                                        ? r["uuid"].get<std::string>()
                                        : r["rawConfig"]["password"].get<std::string>();
            QCOMPARE(qs(got), qs(expectedPassword));
        }
    }
}

void TstPanelConversion::helpers() {
    // Brackets are added to a bare IPv6 address and not doubled when already there. A single
    // colon, as in a name with a port, is not enough to count as IPv6.
    QCOMPARE(qs(ProtoUtils::formatHost("2001:db8::1")), QStringLiteral("[2001:db8::1]"));
    QCOMPARE(qs(ProtoUtils::formatHost("[2001:db8::1]")), QStringLiteral("[2001:db8::1]"));
    QCOMPARE(qs(ProtoUtils::formatHost("h.example.test:1")), QStringLiteral("h.example.test:1"));
    QCOMPARE(qs(ProtoUtils::formatHost("")), QString());

    // Empty and null values vanish from the query. Setting "a" a second time changes its value but
    // not its place, so it still comes before "b".
    QueryMap q;
    q.set("a", std::string("x y~*"));
    q.set("empty", std::string());
    q.set("null", static_cast<const Json*>(nullptr));
    q.set("b", std::string("中"));
    q.set("a", std::string("z")); // replaces in place
    QCOMPARE(qs(ProtoUtils::buildQuery(q)), QStringLiteral("a=z&b=%E4%B8%AD"));
    // Shows the encoding that the overwritten value above would have had: keys and values alike
    // write a blank as "+", "~" stays, and "*" becomes "%2A".
    QueryMap r;
    r.set("k k", std::string("x y~*"));
    QCOMPARE(qs(ProtoUtils::buildQuery(r)), QStringLiteral("k+k=x+y~%2A"));

    const Json n = panelNode(R"({"a":1,"b":{"x":1},"c":{"y":2}})");
    // The keys are tried in the given order, not in the node's: "a" holds a number and is passed
    // over, then "c" wins before "b" is reached. Comparing addresses proves that the result points
    // into the node and is no copy.
    QCOMPARE(ProtoUtils::nestedMap(n, {"a", "c", "b"}), &n["c"]);
    QCOMPARE(ProtoUtils::nestedMap(n, {"a", "z"}), nullptr);

    // The array only gathers five inputs. Text is trimmed, and an object is asked for its
    // "fingerprint"; blank text, an empty entry and a number count as no fingerprint.
    const Json fp =
        panelNode(R"([" chrome ","  ",{"fingerprint":"firefox"},{"fingerprint":""},5])");
    QCOMPARE(XboardHelpers::fingerprint(&fp[0]).value_or("<none>"), std::string("chrome"));
    QCOMPARE(XboardHelpers::fingerprint(&fp[1]).value_or("<none>"), std::string("<none>"));
    QCOMPARE(XboardHelpers::fingerprint(&fp[2]).value_or("<none>"), std::string("firefox"));
    QCOMPARE(XboardHelpers::fingerprint(&fp[3]).value_or("<none>"), std::string("<none>"));
    QCOMPARE(XboardHelpers::fingerprint(&fp[4]).value_or("<none>"), std::string("<none>"));
    // A list in place of the settings object is treated as empty settings, so callers can look up
    // keys in the result without testing its type.
    QVERIFY(XboardHelpers::settings(panelNode(R"({"protocol_settings":[1]})")) == Json::object());
}

// A node needs a known type, a host and a port. Empty text counts as missing for host and port,
// and so does null for the port.
void TstPanelConversion::nativeToUriSkips_data() {
    QTest::addColumn<QByteArray>("nodeJson");
    QTest::addColumn<bool>("converted");
    // The capital letter is deliberate in this row: the type has to match without regard to case.
    QTest::newRow("complete") << QByteArray(R"({"type":"Trojan","host":"h","port":1})") << true;
    QTest::newRow("no host") << QByteArray(R"({"type":"trojan","port":1})") << false;
    QTest::newRow("empty host") << QByteArray(R"({"type":"trojan","host":"","port":1})") << false;
    QTest::newRow("no port") << QByteArray(R"({"type":"trojan","host":"h"})") << false;
    QTest::newRow("empty port") << QByteArray(R"({"type":"trojan","host":"h","port":""})") << false;
    QTest::newRow("null port") << QByteArray(R"({"type":"trojan","host":"h","port":null})")
                               << false;
    QTest::newRow("tuic") << QByteArray(R"({"type":"tuic","host":"h","port":1})") << false;
    QTest::newRow("no type") << QByteArray(R"({"host":"h","port":1})") << false;
    // Such a node has a known type but neither host nor port, so no link can be made from it.
    QTest::newRow("XBoard summary")
        << QByteArray(R"({"id":1,"type":"vless","name":"n","rate":"1","tags":[]})") << false;
}

void TstPanelConversion::nativeToUriSkips() {
    QFETCH(QByteArray, nodeJson);
    QFETCH(bool, converted);
    // The conditions for skipping a node must not depend on the form, so each row runs with both.
    for (const auto form : {PanelForm::V2Board, PanelForm::XBoard}) {
        QCOMPARE(SingboxSubscription::_nativeToUri(kUuid, panelNode(nodeJson.constData()), form)
                     .has_value(),
                 converted);
    }
}

QTEST_GUILESS_MAIN(TstPanelConversion)
#include "tst_panel_conversion.moc"
