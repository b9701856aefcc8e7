// The six share-link parsers, the flexible Base64 decoder and the prefix dispatch.
#include "links/protocols/protocols.h"
#include "links/singbox_subscription.h"
#include "links_test_helpers.h"

#include <QTest>

using namespace ovelin;
using ovelin::test::expected;
using ovelin::test::shown;
using ovelin::test::vmessLink;

// Checks what the link parsers and the Base64 decoder return for hand-written inputs. Qt Test
// pairs each slot with the _data slot of the same name, which fills a table, and runs the slot
// once per row. Records are compared as compact JSON text through shown() and expected(), so key
// order, JSON types and explicit nulls all count. Some slots go through the prefix dispatch and
// others call one parser directly, which matters where the two differ, as with capitalised
// schemes. The slots share no state and can run in any order.
class TstLinkParsers : public QObject {
    Q_OBJECT

private slots:
    void decodeBase64Flex_data();
    void decodeBase64Flex();
    void decodeBase64FlexLong();
    void dispatch_data();
    void dispatch();
    void vmess_data();
    void vmess();
    void vmessEncodings();
    void vmessPortOutOfRange_data();
    void vmessPortOutOfRange();
    void uriLinks_data();
    void uriLinks();
    void invalidUris_data();
    void invalidUris();
    void trojanAllowInsecure_data();
    void trojanAllowInsecure();
    void shadowsocks_data();
    void shadowsocks();
};

void TstLinkParsers::decodeBase64Flex_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output"); // "<none>" when nothing comes back

    QTest::newRow("padded") << QByteArray("SGVsbG8=") << QByteArray("Hello");
    QTest::newRow("padding missing") << QByteArray("SGVsbG8") << QByteArray("Hello");
    // This row and the next hold the same nine bytes. The text was chosen so that digits 62 and 63
    // both occur, written "-" and "_" here and "+" and "/" below.
    QTest::newRow("url-safe alphabet") << QByteArray("5rWL6K-VPj4_") << QByteArray("测试>>?");
    QTest::newRow("standard alphabet") << QByteArray("5rWL6K+VPj4/") << QByteArray("测试>>?");
    // The bytes E3 80 80 are the ideographic space U+3000 and EF BB BF is the byte order mark.
    // They are dropped at the ends, while the rows with a break or blank inside the text are
    // refused.
    QTest::newRow("surrounding white space, ideographic and BOM")
        << QByteArray("\r\n\xE3\x80\x80SGVsbG8=\xEF\xBB\xBF  ") << QByteArray("Hello");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("line break inside") << QByteArray("SGVs\nbG8=") << QByteArray("<none>");
    QTest::newRow("blank inside") << QByteArray("SGVs bG8=") << QByteArray("<none>");
    // Nine characters leave one over after two groups of four. A lone digit carries six bits, too
    // few for a byte, so no padding could complete it.
    QTest::newRow("one char too many") << QByteArray("SGVsbG8=A") << QByteArray("<none>");
    QTest::newRow("single char") << QByteArray("A") << QByteArray("<none>");
    // Two complete padded texts in a row. Each half would decode alone, but padding may stand at
    // the very end only.
    QTest::newRow("padding in the middle") << QByteArray("QQ==QQ==") << QByteArray("<none>");
    // The length is a multiple of four here, so a check of the length alone would let this
    // through.
    QTest::newRow("data after padding") << QByteArray("QQ=A") << QByteArray("<none>");
    // Valid Base64 for the single byte FF, which cannot occur in UTF-8. The decoder refuses it
    // because its result is meant to be text.
    QTest::newRow("not UTF-8") << QByteArray("/w==") << QByteArray("<none>");
    QTest::newRow("plain link") << QByteArray("vless://a@b:1") << QByteArray("<none>");
}

void TstLinkParsers::decodeBase64Flex() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    const auto decoded = ProtoUtils::decodeBase64Flex(input.toStdString());
    QCOMPARE(decoded ? QByteArray::fromStdString(*decoded) : QByteArray("<none>"), output);
}

// The text grows by one piece per round and is encoded anew, so the end of the text moves through
// the positions of a block. A good text must come back unchanged before damaged copies of it are
// tried.
void TstLinkParsers::decodeBase64FlexLong() {
    // Long texts are decoded many characters at a time: every length around the block
    // sizes, in both alphabets, with all 64 digits showing up, and a bad character at many
    // places.
    QByteArray text;
    for (int length = 0; length < 120; ++length) {
        // Every fifth piece is a two-byte character, so multi-byte sequences land at shifting
        // offsets. The others are printable ASCII: length 3 gives 132 % 95 = 37, and 0x20 + 37 is
        // 'E'. The result is valid UTF-8 throughout, as the decoder demands.
        if (length % 5 == 0)
            text.append("é");
        else
            text.append(char(0x20 + length * 44 % 95));
        for (const QByteArray::Base64Options options :
             {QByteArray::Base64Options(QByteArray::Base64Encoding),
              QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals}) {
            const QByteArray encoded = text.toBase64(options);
            const auto decoded = ProtoUtils::decodeBase64Flex(encoded.toStdString());
            QVERIFY2(decoded, encoded.constData());
            QCOMPARE(QByteArray::fromStdString(*decoded), text);
            // The last four characters are left alone, because "=" put there could be correct
            // padding. A step of 3 against groups of 4 visits the places 0, 3, 2, 1 within a group
            // in turn, so each place in a group gets hit once the text is long enough.
            for (qsizetype at = 0; at + 4 < encoded.size(); at += 3) {
                // Mostly direct neighbours of the valid ranges: "@" and "[" enclose A to Z, "`"
                // and "{" enclose a to z, and ":" follows 9. They catch a range comparison that is
                // off by one. '\x80' has the top bit set, which a signed comparison could
                // misplace.
                for (const char bad :
                     {'*', '=', '\x80', '.', '@', '[', '`', '{', ':', ',', '\x7f'}) {
                    // A fresh copy each time, so exactly one character is wrong and a refusal can
                    // be put down to it.
                    QByteArray broken = encoded;
                    broken[at] = bad;
                    QVERIFY2(!ProtoUtils::decodeBase64Flex(broken.toStdString()),
                             broken.constData());
                }
            }
        }
    }
}

void TstLinkParsers::dispatch_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("protocol"); // "" when the line yields nothing

    // The links are the shortest that still parse, since only the choice of parser is checked here
    // and the full records are covered in uriLinks.
    QTest::newRow("vless") << QByteArray("vless://id@h:1") << "vless";
    QTest::newRow("trojan") << QByteArray("trojan://pw@h:1") << "trojan";
    QTest::newRow("ss") << QByteArray("ss://aes-256-gcm:pw@h:1") << "shadowsocks";
    QTest::newRow("hysteria2") << QByteArray("hysteria2://pw@h:1") << "hysteria2";
    // Two schemes lead to one protocol name, so code that reads records has to know "hysteria2"
    // alone.
    QTest::newRow("hy2") << QByteArray("hy2://pw@h:1") << "hysteria2";
    QTest::newRow("anytls") << QByteArray("anytls://pw@h:1") << "anytls";
    QTest::newRow("vmess") << QByteArray::fromStdString(
                                  vmessLink(R"({"add":"h","port":1,"id":"u"})"))
                           << "vmess";
    QTest::newRow("capitalised scheme") << QByteArray("VLESS://id@h:1") << "";
    QTest::newRow("mixed-case scheme") << QByteArray("Trojan://pw@h:1") << "";
    QTest::newRow("unknown scheme") << QByteArray("socks://pw@h:1") << "";
    QTest::newRow("hysteria v1") << QByteArray("hysteria://h:1?auth=x") << "";
    QTest::newRow("text") << QByteArray("剩余流量：12 GB") << "";
}

void TstLinkParsers::dispatch() {
    QFETCH(QByteArray, line);
    QFETCH(QString, protocol);
    const auto record = SingboxSubscription::_parseNodeUri(line.toStdString());
    // A null QString equals an empty one in Qt, so a missing record matches the "" in the table.
    QCOMPARE(record ? QString::fromStdString((*record)["protocol"].get<std::string>()) : QString(),
             protocol);
}

void TstLinkParsers::vmess_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("record");

    // The fields ps, add, port and id move to the top level under new names, while the rest stays
    // in rawConfig. The text "0" of aid becomes the number 0, and v is dropped.
    QTest::newRow("full object")
        << QByteArray(R"({"v":"2","ps":"香港 01","add":"hk1.example.test","port":8443,"id":"U",
            "aid":"0","scy":"aes-128-gcm","net":"ws","type":"none","host":"cdn.example.test",
            "path":"/ws","tls":"tls","sni":"hk1.example.test","alpn":"h2,http/1.1",
            "fp":"chrome"})")
        << expected(R"({"protocol":"vmess","name":"香港 01","address":"hk1.example.test",
            "port":8443,"uuid":"U","rawConfig":{"aid":0,"scy":"aes-128-gcm","net":"ws",
            "type":"none","host":"cdn.example.test","path":"/ws","tls":"tls",
            "sni":"hk1.example.test","alpn":"h2,http/1.1","fp":"chrome"}})");
    // Missing fields appear as null instead of being left out, except those with a default: port
    // 443, aid 0, scy "auto" and net "tcp".
    QTest::newRow("defaults")
        << QByteArray(R"({"add":"203.0.113.5","id":"U"})")
        << expected(R"({"protocol":"vmess","name":"","address":"203.0.113.5","port":443,
            "uuid":"U","rawConfig":{"aid":0,"scy":"auto","net":"tcp","type":null,"host":null,
            "path":null,"tls":null,"sni":null,"alpn":null,"fp":null}})");
    // Name and uuid are turned into text, so 12 becomes "12" and 7 becomes "7". Values in
    // rawConfig pass through as they are, like the number in tls and the array in alpn. A null net
    // counts as missing and gets "tcp".
    QTest::newRow("values keep their JSON types")
        << QByteArray(R"({"ps":12,"add":"h","port":1,"id":7,"tls":1,"alpn":["h2"],"net":null})")
        << expected(R"({"protocol":"vmess","name":"12","address":"h","port":1,"uuid":"7",
            "rawConfig":{"aid":0,"scy":"auto","net":"tcp","type":null,"host":null,"path":null,
            "tls":1,"sni":null,"alpn":["h2"],"fp":null}})");
    QTest::newRow("address from host when add is missing")
        << QByteArray(R"({"host":"h.example.test","id":"U"})")
        << expected(R"({"protocol":"vmess","name":"","address":"h.example.test","port":443,
            "uuid":"U","rawConfig":{"aid":0,"scy":"auto","net":"tcp","type":null,
            "host":"h.example.test","path":null,"tls":null,"sni":null,"alpn":null,"fp":null}})");
    // The fallback to host depends on add being absent, not on its being empty. This row and the
    // one before pin down both sides of that rule.
    QTest::newRow("empty add is kept")
        << QByteArray(R"({"add":"","host":"h.example.test","id":"U"})")
        << expected(R"({"protocol":"vmess","name":"","address":"","port":443,"uuid":"U",
            "rawConfig":{"aid":0,"scy":"auto","net":"tcp","type":null,"host":"h.example.test",
            "path":null,"tls":null,"sni":null,"alpn":null,"fp":null}})");
    QTest::newRow("escaped keys and values, the last duplicate wins")
        << QByteArray(R"({"p\u0073":"a\"b\\c\n\u00e9\ud83d\ude80","add":"x","add":"h",)"
                      R"("id":"U","path":"\/p\t","host":"\u0068"})")
        << expected(R"({"protocol":"vmess","name":"a\"b\\c\né🚀","address":"h","port":443,
            "uuid":"U","rawConfig":{"aid":0,"scy":"auto","net":"tcp","type":null,"host":"h",
            "path":"/p\t","tls":null,"sni":null,"alpn":null,"fp":null}})");
    QTest::newRow("bad escape") << QByteArray(R"({"ps":"\x","add":"h"})") << expected("none");
    QTest::newRow("lone surrogate")
        << QByteArray(R"({"ps":"\udc00","add":"h"})") << expected("none");
    // This is valid JSON, so the refusal comes from its not being an object.
    QTest::newRow("JSON array") << QByteArray(R"([1,2])") << expected("none");
    QTest::newRow("not JSON") << QByteArray("hello") << expected("none");
    QTest::newRow("empty body") << QByteArray("") << expected("none");
}

void TstLinkParsers::vmess() {
    QFETCH(QByteArray, json);
    QFETCH(QString, record);
    QCOMPARE(shown(Vmess::parseUri(vmessLink(json))), record);
}

void TstLinkParsers::vmessEncodings() {
    // Port and aid readings, compared on the two fields alone.
    const struct {
        const char* json;
        // Held as JSON so that the comparison by dump() sees the type as well: the number 8443 and
        // the text "8443" print differently.
        nlohmann::ordered_json port;
        int aid;
    } cases[] = {
        {R"({"port":"8443"})", 8443, 0},
        {R"({"server_port":"8443"})", 8443, 0},
        {R"({"port":null,"server_port":null,"add_port":2053})", 2053, 0},
        {R"({"port":" 8443 "})", 8443, 0},
        {R"({"port":"abc","server_port":8443})", 443, 0}, // the first present one decides
        {R"({"port":8443.0})", 443, 0},
        {R"({"port":true})", 443, 0},
        {R"({"aid":"0"})", 443, 0},
        {R"({"aid":"2"})", 443, 2},
        {R"({"aid":3})", 443, 3},
        {R"({"aid":"x"})", 443, 0},
        {R"({"aid":1.5})", 443, 0},
    };
    // None of these bodies has an address or an id, yet all must give a record. A null is passed
    // over, so the third case reaches add_port, while an unreadable "abc" ends the search and
    // yields 443. 8443.0 and true are neither integers nor text and fall back in the same way, as
    // do "x" and 1.5 for aid.
    for (const auto& c : cases) {
        const auto record = Vmess::parseUri(vmessLink(c.json));
        // Returns from the test on a missing record, before the lines below dereference it.
        QVERIFY2(record, c.json);
        QCOMPARE(QString::fromStdString((*record)["port"].dump()),
                 QString::fromStdString(c.port.dump()));
        QCOMPARE((*record)["rawConfig"]["aid"].get<int>(), c.aid);
    }

    // A body in the URL-safe alphabet without its trailing "=" decodes like the standard one.
    const QByteArray json = R"({"v":"2","ps":"香港 100?>","add":"hk1.example.test","port":"8443",)"
                            R"("id":"b831381d-6324-4d53-ad4f-8cda48b30811","aid":"0","net":"ws",)"
                            R"("path":"/ws","tls":"tls"})";
    const std::string standard = vmessLink(json);
    const std::string urlSafe = vmessLink(json, true);
    QVERIFY(standard.substr(8).find_first_of("+/=") != std::string::npos);
    QVERIFY(urlSafe.substr(8).find_first_of("+/=") == std::string::npos);
    QCOMPARE(shown(Vmess::parseUri(urlSafe)), shown(Vmess::parseUri(standard)));
    // Two failed parses would both be shown as "none" and compare equal, so the decoded name is
    // checked as well.
    QCOMPARE(QString::fromStdString((*Vmess::parseUri(urlSafe))["name"].get<std::string>()),
             QStringLiteral("香港 100?>"));

    // A line break inside the body is not Base64: no record.
    std::string broken = standard;
    // Position 40 is 32 characters into the body, between two complete groups of four. Even there,
    // where the groups stay intact, the break is refused.
    broken.insert(40, "\n");
    QCOMPARE(shown(Vmess::parseUri(broken)), QStringLiteral("none"));
}

void TstLinkParsers::vmessPortOutOfRange_data() {
    QTest::addColumn<QByteArray>("json");
    // The core refuses a whole configuration over one port it cannot use, so such a link
    // gives no record; a port that cannot be read at all still falls back to 443.
    QTest::newRow("-1") << QByteArray(R"({"add":"h","id":"U","port":-1})");
    QTest::newRow("0") << QByteArray(R"({"add":"h","id":"U","port":0})");
    // Negative zero has the value 0 and must be refused like it, although it is written with a
    // sign.
    QTest::newRow("negative zero") << QByteArray(R"({"add":"h","id":"U","port":-0})");
    QTest::newRow("65536") << QByteArray(R"({"add":"h","id":"U","port":65536})");
    // Cut to 16 bits, 70000 would become 4464, a usable but wrong port. The range has to be
    // checked before any narrowing.
    QTest::newRow("70000") << QByteArray(R"({"add":"h","id":"U","port":70000})");
    // This is 2^64 - 1. Read into a signed 64-bit number it would turn into -1, and it has to be
    // refused either way.
    QTest::newRow("largest unsigned")
        << QByteArray(R"({"add":"h","id":"U","port":18446744073709551615})");
    // The text can be read as a number, so the range rule applies. This differs from "abc" in
    // vmessEncodings, which cannot be read and gives 443.
    QTest::newRow("text 70000") << QByteArray(R"({"add":"h","id":"U","port":"70000"})");
    QTest::newRow("text -1 in server_port")
        << QByteArray(R"({"add":"h","id":"U","server_port":"-1"})");
    QTest::newRow("add_port 0") << QByteArray(R"({"add":"h","id":"U","add_port":0})");
}

// The edge check at the end does not depend on the row and simply repeats with each one. It keeps
// a stricter range check from passing unnoticed.
void TstLinkParsers::vmessPortOutOfRange() {
    QFETCH(QByteArray, json);
    QCOMPARE(shown(Vmess::parseUri(vmessLink(json))), QStringLiteral("none"));
    // The edges of the range are ports.
    for (const int port : {1, 65535}) {
        const auto record = Vmess::parseUri(vmessLink(QByteArray(R"({"add":"h","id":"U","port":)") +
                                                      QByteArray::number(port) + "}"));
        QVERIFY(record);
        QCOMPARE((*record)["port"].get<int>(), port);
    }
}

void TstLinkParsers::uriLinks_data() {
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QString>("record");

    // The name is percent-decoded but its "+" stays. alpn is split at the comma into an array
    // here, while vmess keeps the text as written.
    QTest::newRow("vless reality")
        << QByteArray("vless://b831381d-6324-4d53-ad4f-8cda48b30811@hk2.example.test:443"
                      "?type=tcp&security=reality&sni=www.example.com&fp=chrome"
                      "&pbk=Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw&sid=6ba85179e30d4fc2"
                      "&flow=xtls-rprx-vision&alpn=h2,http/1.1#%E9%A6%99%E6%B8%AF%20Reality+1")
        << expected(R"({"protocol":"vless","name":"香港 Reality+1","address":"hk2.example.test",
            "port":443,"uuid":"b831381d-6324-4d53-ad4f-8cda48b30811","rawConfig":{"type":"tcp",
            "security":"reality","sni":"www.example.com","host":null,"path":null,"fp":"chrome",
            "pbk":"Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw","sid":"6ba85179e30d4fc2",
            "flow":"xtls-rprx-vision","alpn":["h2","http/1.1"],"serviceName":null}})");
    QTest::newRow("vless without port, query or name")
        << QByteArray("vless://id@203.0.113.7")
        << expected(R"({"protocol":"vless","name":"","address":"203.0.113.7","port":443,
            "uuid":"id","rawConfig":{"type":"tcp","security":null,"sni":null,"host":null,
            "path":null,"fp":null,"pbk":null,"sid":null,"flow":null,"alpn":null,
            "serviceName":null}})");
    // In the query "+" means a blank, so "cdn+x" becomes "cdn x", and the last of two sni values
    // wins. In the fragment "+" is an ordinary character, and "%2B" decodes to it too.
    QTest::newRow("vless query form-decoded, fragment keeps +")
        << QByteArray("vless://id@h.example.test:8080?type=ws&path=%2Fws%3Fed%3D2048"
                      "&host=cdn+x&sni=a&sni=b#a+b%2B")
        << expected(R"({"protocol":"vless","name":"a+b+","address":"h.example.test",
            "port":8080,"uuid":"id","rawConfig":{"type":"ws","security":null,"sni":"b",
            "host":"cdn x","path":"/ws?ed=2048","fp":null,"pbk":null,"sid":null,"flow":null,
            "alpn":null,"serviceName":null}})");
    // The brackets belong to the link syntax and are removed from the stored address.
    QTest::newRow("vless IPv6 host")
        << QByteArray("vless://id@[2001:db8::1]:443?security=tls#v6")
        << expected(R"({"protocol":"vless","name":"v6","address":"2001:db8::1","port":443,
            "uuid":"id","rawConfig":{"type":"tcp","security":"tls","sni":null,"host":null,
            "path":null,"fp":null,"pbk":null,"sid":null,"flow":null,"alpn":null,
            "serviceName":null}})");
    QTest::newRow("vless empty user-info") << QByteArray("vless://@h:443") << expected("none");
    QTest::newRow("vless no user-info") << QByteArray("vless://h:443") << expected("none");
    QTest::newRow("vless empty host") << QByteArray("vless://id@:443") << expected("none");
    QTest::newRow("vless port not a number") << QByteArray("vless://id@h:44x3") << expected("none");
    QTest::newRow("vless port too large") << QByteArray("vless://id@h:65536") << expected("none");
    QTest::newRow("vless port 0") << QByteArray("vless://id@h:0") << expected("none");
    // The value counts, not the spelling: five zeros are still port 0.
    QTest::newRow("trojan port 00000") << QByteArray("trojan://pw@h:00000") << expected("none");
    // Without brackets the colon before the port cannot be told from those of the address, so the
    // link is refused instead of guessed at.
    QTest::newRow("vless bare IPv6")
        << QByteArray("vless://id@2001:db8::1:443") << expected("none");
    QTest::newRow("vless bad IPv6")
        << QByteArray("vless://id@[2001:db8:::1]:443") << expected("none");
    QTest::newRow("vless blank in host") << QByteArray("vless://id@h x:443") << expected("none");
    // A fault in the name alone costs the whole link; the parser does not fall back to an empty or
    // raw name.
    QTest::newRow("bad escape in name") << QByteArray("vless://id@h:1#a%zz") << expected("none");
    // The escape is well formed, but the byte FF it stands for is not UTF-8, so it cannot become
    // part of a name.
    QTest::newRow("escape not UTF-8") << QByteArray("vless://id@h:1#%FF") << expected("none");
    QTest::newRow("bad escape in query")
        << QByteArray("vless://id@h:1?sni=%G1") << expected("none");
    // The password keeps "%40" undecoded, while query values are decoded. Changing this would
    // alter the password that reaches the configuration. The peer parameter leaves no trace in the
    // record.
    QTest::newRow("trojan user-info as written")
        << QByteArray("trojan://p%40ss@hk3.example.test:443?allowInsecure=1&peer=x"
                      "&sni=hk3.example.test&type=grpc&serviceName=grpc-svc#T")
        << expected(R"({"protocol":"trojan","name":"T","address":"hk3.example.test","port":443,
            "rawConfig":{"password":"p%40ss","sni":"hk3.example.test","type":"grpc","host":null,
            "path":null,"serviceName":"grpc-svc","allowInsecure":true}})");
    // The hyphen in the parameter name becomes an underscore in the record. "%2B" gives a real
    // "+", whereas a bare "+" would have been read as a blank.
    QTest::newRow("hy2 with obfs")
        << QByteArray("hy2://pw@hy.example.test:8443/?sni=hy.example.test&insecure=1"
                      "&obfs=salamander&obfs-password=ob%2Bpw#H")
        << expected(R"({"protocol":"hysteria2","name":"H","address":"hy.example.test",
            "port":8443,"rawConfig":{"password":"pw","sni":"hy.example.test","insecure":true,
            "obfs":"salamander","obfs_password":"ob+pw"}})");
    // Without obfs in the link the key is missing altogether, while obfs_password is present as
    // null. Readers of the record have to cope with both forms. The next row shows that a password
    // alone does not bring the obfs key back.
    QTest::newRow("hysteria2 without obfs")
        << QByteArray("hysteria2://pw@hy.example.test?sni=x&insecure=0")
        << expected(R"({"protocol":"hysteria2","name":"","address":"hy.example.test",
            "port":443,"rawConfig":{"password":"pw","sni":"x","insecure":false,
            "obfs_password":null}})");
    QTest::newRow("hysteria2 obfs password alone")
        << QByteArray("hysteria2://pw@h:1?obfs-password=z")
        << expected(R"({"protocol":"hysteria2","name":"","address":"h","port":1,
            "rawConfig":{"password":"pw","sni":null,"insecure":false,"obfs_password":"z"}})");
    QTest::newRow("anytls")
        << QByteArray("anytls://pw@at.example.test:443/?type=tcp&insecure=true&fp=chrome"
                      "&sni=at.example.test#A")
        << expected(R"({"protocol":"anytls","name":"A","address":"at.example.test","port":443,
            "rawConfig":{"password":"pw","sni":"at.example.test","fp":"chrome","security":null,
            "pbk":null,"sid":null,"type":"tcp","host":null,"path":null,"serviceName":null,
            "insecure":true}})");
}

// The links go through the dispatch, so a row fails both when the wrong parser is chosen and when
// the right one misreads the link.
void TstLinkParsers::uriLinks() {
    QFETCH(QByteArray, link);
    QFETCH(QString, record);
    QCOMPARE(shown(SingboxSubscription::_parseNodeUri(link.toStdString())), record);
}

void TstLinkParsers::invalidUris_data() {
    QTest::addColumn<QByteArray>("link");
    // Each link breaks the URI grammar in one component; none of them is a node.
    QTest::newRow("vless bad escape in user-info") << QByteArray("vless://id%zz@h:1#n");
    // One digit follows "%" and then the "@" comes, so the escape is incomplete. A decoder that
    // reads two characters blindly would run into the separator.
    QTest::newRow("trojan cut escape in user-info") << QByteArray("trojan://pw%4@h:1#n");
    QTest::newRow("trojan % at the end of user-info") << QByteArray("trojan://pw%@h:1#n");
    QTest::newRow("anytls blank in user-info") << QByteArray("anytls://p w@h:1#n");
    // An "@" within the user-info has to be written "%40", so the parser must not pick one of the
    // two as the separator.
    QTest::newRow("vless second @ in user-info") << QByteArray("vless://a@b@h:1#n");
    QTest::newRow("trojan quote in user-info") << QByteArray("trojan://p\"w@h:1#n");
    QTest::newRow("hysteria2 bad escape in path") << QByteArray("hysteria2://pw@h:1/%zz?sni=x#n");
    QTest::newRow("hy2 cut escape in path") << QByteArray("hy2://pw@h:1/a%2?sni=x#n");
    QTest::newRow("anytls bracket in path") << QByteArray("anytls://pw@h:1/[x]?sni=x#n");
    QTest::newRow("vless blank in path") << QByteArray("vless://id@h:1/a b?type=tcp#n");
    QTest::newRow("trojan backslash in query") << QByteArray("trojan://pw@h:1?sni=a\\b#n");
    // The literal is split because a hex escape takes in as many hex digits as follow: "\x01b"
    // would be the single character 0x1B.
    QTest::newRow("vless control character in query") << QByteArray("vless://id@h:1?sni=a\x01"
                                                                    "b#n");
    QTest::newRow("hy2 brace in query") << QByteArray("hy2://pw@h:1?sni={x}#n");
    // This parser refuses a second "#", while the shadowsocks parser takes the text after the last
    // one as the name.
    QTest::newRow("vless second # in fragment") << QByteArray("vless://id@h:1#a#b");
    QTest::newRow("trojan blank in fragment") << QByteArray("trojan://pw@h:1#a b");
    QTest::newRow("anytls caret in fragment") << QByteArray("anytls://pw@h:1#a^b");
    QTest::newRow("vless bad escape in host") << QByteArray("vless://id@h%zz:1#n");
    // The credentials are not percent-decoded, as "p%40ss" in the shadowsocks table shows, but
    // their escapes still have to be well formed.
    QTest::newRow("ss bad escape in credentials") << QByteArray("ss://aes-256-gcm:p%zz@h:1#n");
    // The path leaves nothing in the record, yet a fault in it still makes the link invalid.
    QTest::newRow("ss bad escape in server path") << QByteArray("ss://aes-256-gcm:pw@h:1/%zz#n");
    QTest::newRow("ss blank in server path") << QByteArray("ss://aes-256-gcm:pw@h:1/a b#n");
}

void TstLinkParsers::invalidUris() {
    QFETCH(QByteArray, link);
    QCOMPARE(shown(SingboxSubscription::_parseNodeUri(link.toStdString())), QStringLiteral("none"));
}

// Exactly "1" and "true" switch the flag on, and case matters. Any looser reading would turn
// certificate checks off for links that did not ask for it in this form. An absent parameter gives
// false and not null.
void TstLinkParsers::trojanAllowInsecure_data() {
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<bool>("allowInsecure");
    QTest::newRow("1") << QByteArray("?allowInsecure=1") << true;
    QTest::newRow("true") << QByteArray("?allowInsecure=true") << true;
    QTest::newRow("0") << QByteArray("?allowInsecure=0") << false;
    QTest::newRow("TRUE") << QByteArray("?allowInsecure=TRUE") << false;
    QTest::newRow("yes") << QByteArray("?allowInsecure=yes") << false;
    QTest::newRow("absent") << QByteArray("?sni=x") << false;
}

void TstLinkParsers::trojanAllowInsecure() {
    QFETCH(QByteArray, query);
    QFETCH(bool, allowInsecure);
    const auto record = Trojan::parseUri("trojan://pw@h.example.test:443" + query.toStdString());
    // The record has to exist before its fields are read, so a parse failure shows as such and not
    // as a wrong flag.
    QVERIFY(record);
    QCOMPARE((*record)["rawConfig"]["allowInsecure"].get<bool>(), allowInsecure);
}

void TstLinkParsers::shadowsocks_data() {
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QString>("record");

    // The method ends at the first colon and the rest is the password, so "pa:ss:word" stays
    // whole.
    QTest::newRow("plain credentials, password with colons")
        << QByteArray("ss://aes-256-gcm:pa:ss:word@ss1.example.test:8388#SS%201")
        << expected(R"({"protocol":"shadowsocks","name":"SS 1","address":"ss1.example.test",
            "port":8388,"rawConfig":{"method":"aes-256-gcm","password":"pa:ss:word",
            "plugin":null,"plugin_opts":null}})");
    // The credentials are 23 characters without padding and decode to the 17 bytes
    // "aes-256-gcm:pa:ss". The default port is 8388 here, not the 443 of the other protocols.
    QTest::newRow("Base64 credentials, no port")
        << QByteArray("ss://YWVzLTI1Ni1nY206cGE6c3M@ss1.example.test#n")
        << expected(R"({"protocol":"shadowsocks","name":"n","address":"ss1.example.test",
            "port":8388,"rawConfig":{"method":"aes-256-gcm","password":"pa:ss","plugin":null,
            "plugin_opts":null}})");
    // After decoding, the first ";" separates the plugin name from its options, and the later ones
    // stay part of the options.
    QTest::newRow("plugin with options")
        << QByteArray("ss://YWVzLTI1Ni1nY206cGE6c3M@ss1.example.test:8388/?plugin=obfs-local"
                      "%3Bobfs%3Dhttp%3Bobfs-host%3Dwww.example.com#n")
        << expected(R"({"protocol":"shadowsocks","name":"n","address":"ss1.example.test",
            "port":8388,"rawConfig":{"method":"aes-256-gcm","password":"pa:ss",
            "plugin":"obfs-local","plugin_opts":"obfs=http;obfs-host=www.example.com"}})");
    // Found by the fuzzer: five bytes cut off a text of another scheme split "\u008A".
    QTest::newRow("not an ss link")
        << QByteArray("hyH\x04\xc2\x8a\0S4://j@\0@!!:6/", 22) << expected("none");
    QTest::newRow("capitalised scheme")
        << QByteArray("SS://aes-256-gcm:pw@h:1#n")
        << expected(R"({"protocol":"shadowsocks","name":"n","address":"h","port":1,
            "rawConfig":{"method":"aes-256-gcm","password":"pw","plugin":null,
            "plugin_opts":null}})");
    QTest::newRow("plugin name only")
        << QByteArray("ss://aes-256-gcm:pw@h:1?plugin=v2ray-plugin#n")
        << expected(R"({"protocol":"shadowsocks","name":"n","address":"h","port":1,
            "rawConfig":{"method":"aes-256-gcm","password":"pw","plugin":"v2ray-plugin",
            "plugin_opts":null}})");
    // Here method, password, server and port are all inside the Base64 text, with just the name
    // outside. Port 8389 differs from the default, which shows that it was read from the text.
    QTest::newRow("older all-Base64 form")
        << QByteArray("ss://YWVzLTEyOC1nY206cHdAMjAzLjAuMTEzLjk6ODM4OQ==#Old")
        << expected(R"({"protocol":"shadowsocks","name":"Old","address":"203.0.113.9",
            "port":8389,"rawConfig":{"method":"aes-128-gcm","password":"pw","plugin":null,
            "plugin_opts":null}})");
    QTest::newRow("credentials not percent-decoded, IPv6 server")
        << QByteArray("ss://aes-256-gcm:p%40ss@[2001:db8::2]:8388#v6")
        << expected(R"({"protocol":"shadowsocks","name":"v6","address":"2001:db8::2",
            "port":8388,"rawConfig":{"method":"aes-256-gcm","password":"p%40ss","plugin":null,
            "plugin_opts":null}})");
    QTest::newRow("name after the last #")
        << QByteArray("ss://aes-256-gcm:pw@h:1#first#second")
        << expected(R"({"protocol":"shadowsocks","name":"second","address":"h","port":1,
            "rawConfig":{"method":"aes-256-gcm","password":"pw","plugin":null,
            "plugin_opts":null}})");
    // The credentials decode to "justtext". Valid Base64 is not enough, because without a colon
    // there is no method to separate from a password.
    QTest::newRow("credentials decode without colon")
        << QByteArray("ss://anVzdHRleHQ=@h:1#x") << expected("none");
    QTest::newRow("credentials not Base64") << QByteArray("ss://%%%@h:1") << expected("none");
    // The same text without a server part is read in the older form, where the decoded text must
    // contain an "@".
    QTest::newRow("all-Base64 without @") << QByteArray("ss://anVzdHRleHQ=#x") << expected("none");
    QTest::newRow("bad escape in name")
        << QByteArray("ss://aes-256-gcm:pw@h:1#a%2") << expected("none");
    QTest::newRow("port not a number")
        << QByteArray("ss://aes-256-gcm:pw@h:port") << expected("none");
    QTest::newRow("empty host") << QByteArray("ss://aes-256-gcm:pw@:8388") << expected("none");
    QTest::newRow("port 0") << QByteArray("ss://aes-256-gcm:pw@h:0#n") << expected("none");
}

// Calls the parser directly, since the row with the capitalised scheme would not get past the
// dispatch.
void TstLinkParsers::shadowsocks() {
    QFETCH(QByteArray, link);
    QFETCH(QString, record);
    QCOMPARE(shown(Shadowsocks::parseUri(link.toStdString())), record);
}

// The parsers need no window system, so this starts a QCoreApplication and the tests run without a
// display. The moc file has to be included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TstLinkParsers)
#include "tst_link_parsers.moc"
