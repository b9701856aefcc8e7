// One outbound per node record: the protocol table, TLS / uTLS / REALITY, transports, and
// the fallbacks for fields a record does not carry (null in a record means "not given").
#include "json_diff.h"

#include "proxy/singbox_config_builder.h"

#include <QtTest>

using namespace ovelin;
using nlohmann::ordered_json;
using ovelin::test::firstDifference;
using ovelin::test::parseJson;

// QTest::addColumn and QFETCH pass values through Qt's meta-type system, so ordered_json has to be
// declared to it before a test table can hold it as a column type. The macro must stay outside any
// namespace.
Q_DECLARE_METATYPE(ordered_json)

class TstSingboxOutbounds : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs slots by name: outbound_data() runs first and fills the table, then outbound()
    // runs once for each row. Renaming one without the other leaves the test with no rows to
    // fetch. The transport pair works the same way.
    void outbound_data();
    void outbound();
    void transport_data();
    void transport();
};

// Every row pairs an input record with the complete outbound expected for it, so a key the builder
// adds or leaves out counts as much as a wrong value. The rows are grouped by protocol, and the
// last group covers the inputs the protocols share: address, port and id.
void TstSingboxOutbounds::outbound_data() {
    // The column names and types must match the QFETCH calls in outbound(), which look a column up
    // by its name at run time. Each row must then stream its values in this column order.
    QTest::addColumn<ordered_json>("node");
    QTest::addColumn<ordered_json>("expected");

    // --- vless ---
    QTest::newRow("vless REALITY with fp and flow") << parseJson(R"({
        "protocol": "vless", "name": "n", "address": "a.example", "port": 443, "uuid": "U",
        "rawConfig": {"type": "tcp", "security": "reality", "sni": "www.apple.com", "host": null,
                      "path": null, "fp": "firefox", "pbk": "PBK", "sid": "0a",
                      "flow": "xtls-rprx-vision", "alpn": null, "serviceName": null}})")
                                                    << parseJson(R"({
        "type": "vless", "tag": "T", "server": "a.example", "server_port": 443, "uuid": "U",
        "domain_resolver": "dns-local", "packet_encoding": "xudp", "flow": "xtls-rprx-vision",
        "tls": {"enabled": true, "server_name": "www.apple.com", "insecure": false,
                "utls": {"enabled": true, "fingerprint": "firefox"},
                "reality": {"enabled": true, "public_key": "PBK", "short_id": "0a"}}})");
    // A missing sni falls back to the node's address, and a missing sid becomes an empty short_id.
    // Without fp the utls object is still written, switched off and with "chrome" as its
    // fingerprint. An empty flow drops the key altogether, whereas the row above copies a filled
    // one.
    QTest::newRow("vless REALITY without fp, sni or sid; empty flow") << parseJson(R"({
        "protocol": "vless", "name": "n", "address": "a.example", "port": 8443, "uuid": "U",
        "rawConfig": {"type": "tcp", "security": "reality", "sni": null, "host": null,
                      "path": null, "fp": null, "pbk": "PBK", "sid": null, "flow": "",
                      "alpn": null, "serviceName": null}})") << parseJson(R"({
        "type": "vless", "tag": "T", "server": "a.example", "server_port": 8443, "uuid": "U",
        "domain_resolver": "dns-local", "packet_encoding": "xudp",
        "tls": {"enabled": true, "server_name": "a.example", "insecure": false,
                "utls": {"enabled": false, "fingerprint": "chrome"},
                "reality": {"enabled": true, "public_key": "PBK", "short_id": ""}}})");
    // The sni and the host go to different places: "s.example" becomes server_name, while
    // "cdn.example" becomes only the Host header of the transport. The null path turns into "/".
    // Security "tls" yields the same tls object as REALITY does, minus the reality block.
    QTest::newRow("vless TLS over ws without path") << parseJson(R"({
        "protocol": "vless", "name": "n", "address": "a.example", "port": 443, "uuid": "U",
        "rawConfig": {"type": "ws", "security": "tls", "sni": "s.example", "host": "cdn.example",
                      "path": null, "fp": null, "pbk": null, "sid": null, "flow": null}})")
                                                    << parseJson(R"({
        "type": "vless", "tag": "T", "server": "a.example", "server_port": 443, "uuid": "U",
        "domain_resolver": "dns-local", "packet_encoding": "xudp",
        "tls": {"enabled": true, "server_name": "s.example", "insecure": false,
                "utls": {"enabled": false, "fingerprint": "chrome"}},
        "transport": {"type": "ws", "path": "/", "headers": {"Host": "cdn.example"}}})");
    // What is switched off is left out rather than written as null or disabled: a null security
    // gives no tls key, and type "tcp" gives no transport key.
    QTest::newRow("vless plain tcp: no tls, no transport") << parseJson(R"({
        "protocol": "vless", "name": "n", "address": "a.example", "port": 443, "uuid": "U",
        "rawConfig": {"type": "tcp", "security": null, "sni": null, "fp": null}})")
                                                           << parseJson(R"({
        "type": "vless", "tag": "T", "server": "a.example", "server_port": 443, "uuid": "U",
        "domain_resolver": "dns-local", "packet_encoding": "xudp"})");
    // The protocol name is matched whatever its case. With no "security" in the record, a boolean
    // true under "tls" is enough to switch TLS on, and "skip-cert-verify" sets insecure. The
    // transport is found under "network" here, so "type" isn't the only key for it.
    QTest::newRow("vless tls flag true, insecure by skip-cert-verify") << parseJson(R"({
        "protocol": "VLESS", "address": "a.example", "port": 443, "uuid": "U",
        "rawConfig": {"tls": true, "skip-cert-verify": true, "network": "grpc",
                      "serviceName": "svc"}})") << parseJson(R"({
        "type": "vless", "tag": "T", "server": "a.example", "server_port": 443, "uuid": "U",
        "domain_resolver": "dns-local", "packet_encoding": "xudp",
        "tls": {"enabled": true, "server_name": "a.example", "insecure": true,
                "utls": {"enabled": false, "fingerprint": "chrome"}},
        "transport": {"type": "grpc", "service_name": "svc"}})");
    // Only a JSON boolean counts as a flag, so the text "true" under "tls" leaves the outbound
    // without a tls object, and with that there is no insecure field either. Contrast the row
    // above, where the unquoted true enables both.
    QTest::newRow("vless texts \"true\" / \"1\" do not switch anything on") << parseJson(R"({
        "protocol": "vless", "address": "a.example", "port": 443, "uuid": "U",
        "rawConfig": {"tls": "true", "allowInsecure": "1"}})") << parseJson(R"({
        "type": "vless", "tag": "T", "server": "a.example", "server_port": 443, "uuid": "U",
        "domain_resolver": "dns-local", "packet_encoding": "xudp"})");
    // "security_type" is the last place searched for the security mode. Finding "reality" there
    // switches on TLS as well, since the reality block sits inside the tls object.
    QTest::newRow("vless security_type reality when security and tls are missing")
        << parseJson(R"({"protocol": "vless", "address": "a.example", "port": 443, "uuid": "U",
                         "rawConfig": {"security_type": "reality", "pbk": "K", "sid": "1"}})")
        << parseJson(R"({
        "type": "vless", "tag": "T", "server": "a.example", "server_port": 443, "uuid": "U",
        "domain_resolver": "dns-local", "packet_encoding": "xudp",
        "tls": {"enabled": true, "server_name": "a.example", "insecure": false,
                "utls": {"enabled": false, "fingerprint": "chrome"},
                "reality": {"enabled": true, "public_key": "K", "short_id": "1"}}})");

    // --- vmess ---
    QTest::newRow("vmess tls \"\": no tls object") << parseJson(R"({
        "protocol": "vmess", "name": "n", "address": "m.example", "port": 10086, "uuid": "U",
        "rawConfig": {"aid": 0, "scy": "auto", "net": "tcp", "type": "none", "host": "",
                      "path": "", "tls": "", "sni": "", "alpn": "", "fp": ""}})")
                                                   << parseJson(R"({
        "type": "vmess", "tag": "T", "server": "m.example", "server_port": 10086, "uuid": "U",
        "alter_id": 0, "security": "auto", "domain_resolver": "dns-local"})");
    // The alterId beside the protocol (2) beats the aid inside rawConfig (0). The host serves
    // twice: as server_name because sni is null, and as the Host header. "net" picks the
    // transport, so the "none" under "type" has no effect. The tls object for vmess carries
    // neither insecure nor utls.
    QTest::newRow("vmess ws + tls: server name from host, alterId of the node first")
        << parseJson(R"({
        "protocol": "vmess", "name": "n", "address": "m.example", "port": 443, "uuid": "U",
        "alterId": 2,
        "rawConfig": {"aid": 0, "scy": "aes-128-gcm", "net": "ws", "type": "none",
                      "host": "h.example", "path": "/ray", "tls": "tls", "sni": null}})")
        << parseJson(R"({
        "type": "vmess", "tag": "T", "server": "m.example", "server_port": 443, "uuid": "U",
        "alter_id": 2, "security": "aes-128-gcm", "domain_resolver": "dns-local",
        "tls": {"enabled": true, "server_name": "h.example"},
        "transport": {"type": "ws", "path": "/ray", "headers": {"Host": "h.example"}}})");
    // TLS can also be asked for through "security" instead of "tls". The uuid comes from rawConfig
    // "id" because the node has none. Net "h2" is written as transport type "http", whose host is
    // a list, so the single name is wrapped into one element, and the missing path becomes "/".
    QTest::newRow("vmess security tls, defaults for aid and scy") << parseJson(R"({
        "protocol": "vmess", "address": "m.example", "port": 443,
        "rawConfig": {"security": "tls", "id": "RID", "net": "h2", "host": "h.example"}})")
                                                                  << parseJson(R"({
        "type": "vmess", "tag": "T", "server": "m.example", "server_port": 443, "uuid": "RID",
        "alter_id": 0, "security": "auto", "domain_resolver": "dns-local",
        "tls": {"enabled": true, "server_name": "h.example"},
        "transport": {"type": "http", "host": ["h.example"], "path": "/"}})");

    // --- trojan ---
    QTest::newRow("trojan insecure over grpc") << parseJson(R"({
        "protocol": "trojan", "name": "n", "address": "t.example", "port": 443,
        "rawConfig": {"password": "pw", "sni": null, "type": "grpc", "host": null, "path": null,
                      "serviceName": null, "allowInsecure": true}})")
                                               << parseJson(R"({
        "type": "trojan", "tag": "T", "server": "t.example", "server_port": 443, "password": "pw",
        "domain_resolver": "dns-local",
        "tls": {"enabled": true, "server_name": "t.example", "insecure": true},
        "transport": {"type": "grpc", "service_name": ""}})");
    // Without a password in rawConfig the node's uuid takes its place. TLS is on although the
    // record names no security at all: for trojan it doesn't depend on a setting. Type "tcp" adds
    // no transport.
    QTest::newRow("trojan password from uuid, sni kept") << parseJson(R"({
        "protocol": "trojan", "address": "t.example", "port": 443, "uuid": "U",
        "rawConfig": {"sni": "s.example", "type": "tcp", "allowInsecure": false}})")
                                                         << parseJson(R"({
        "type": "trojan", "tag": "T", "server": "t.example", "server_port": 443, "password": "U",
        "domain_resolver": "dns-local",
        "tls": {"enabled": true, "server_name": "s.example", "insecure": false}})");

    // --- anytls ---
    QTest::newRow("anytls REALITY, empty fp, link type not made a transport") << parseJson(R"({
        "protocol": "anytls", "name": "n", "address": "x.example", "port": 443,
        "rawConfig": {"password": "pw", "sni": null, "fp": "", "security": "reality",
                      "pbk": "K", "sid": "ff", "type": "ws", "host": null, "path": "/p",
                      "serviceName": null, "insecure": true}})") << parseJson(R"({
        "type": "anytls", "tag": "T", "server": "x.example", "server_port": 443, "password": "pw",
        "domain_resolver": "dns-local",
        "tls": {"enabled": true, "server_name": "x.example", "insecure": true,
                "alpn": ["h2", "http/1.1"], "utls": {"enabled": false, "fingerprint": ""},
                "reality": {"enabled": true, "public_key": "K", "short_id": "ff"}}})");
    // "security" is consulted before "tls", so the "reality" under "tls" produces no reality
    // block. A missing password is written as an empty text, not left out. The alpn pair appears
    // though the record gives none, and a filled fp enables utls, where the empty one in the row
    // above left it disabled.
    QTest::newRow("anytls plain TLS, no password") << parseJson(R"({
        "protocol": "anytls", "address": "x.example", "port": 443,
        "rawConfig": {"sni": "s.example", "fp": "chrome", "security": "tls", "tls": "reality"}})")
                                                   << parseJson(R"({
        "type": "anytls", "tag": "T", "server": "x.example", "server_port": 443, "password": "",
        "domain_resolver": "dns-local",
        "tls": {"enabled": true, "server_name": "s.example", "insecure": false,
                "alpn": ["h2", "http/1.1"], "utls": {"enabled": true, "fingerprint": "chrome"}}})");

    // --- hysteria2 ---
    QTest::newRow("hysteria2 with obfs") << parseJson(R"({
        "protocol": "hysteria2", "name": "n", "address": "h.example", "port": 8443,
        "rawConfig": {"password": "pw", "sni": "s.example", "insecure": true,
                      "obfs": "salamander", "obfs_password": "op"}})")
                                         << parseJson(R"({
        "type": "hysteria2", "tag": "T", "server": "h.example", "server_port": 8443,
        "password": "pw", "domain_resolver": "dns-local",
        "obfs": {"type": "salamander", "password": "op"},
        "tls": {"enabled": true, "server_name": "s.example", "insecure": true}})");
    QTest::newRow("hy2 with empty obfs, auth, skip-cert-verify") << parseJson(R"({
        "protocol": "hy2", "address": "h.example", "port": 443,
        "rawConfig": {"password": null, "auth": "A", "sni": null, "skip-cert-verify": true,
                      "obfs": "", "obfs_password": "ignored"}})") << parseJson(R"({
        "type": "hysteria2", "tag": "T", "server": "h.example", "server_port": 443,
        "password": "A", "domain_resolver": "dns-local",
        "tls": {"enabled": true, "server_name": "h.example", "insecure": true}})");
    // With neither "password" nor "auth" present, the uuid is the last source for the password.
    // "net": "ws" adds no transport to hysteria2, and insecure is written as false when no flag is
    // given.
    QTest::newRow("hysteria2 obfs password under the hyphenated key, password from uuid")
        << parseJson(R"({
        "protocol": "hysteria2", "address": "h.example", "port": 443, "uuid": "U",
        "rawConfig": {"obfs": "salamander", "obfs-password": "op2", "net": "ws"}})")
        << parseJson(R"({
        "type": "hysteria2", "tag": "T", "server": "h.example", "server_port": 443,
        "password": "U", "domain_resolver": "dns-local",
        "obfs": {"type": "salamander", "password": "op2"},
        "tls": {"enabled": true, "server_name": "h.example", "insecure": false}})");

    // --- shadowsocks ---
    QTest::newRow("shadowsocks without method") << parseJson(R"({
        "protocol": "shadowsocks", "name": "n", "address": "s.example", "port": 8388,
        "rawConfig": {"method": null, "password": null, "plugin": null, "plugin_opts": null,
                      "net": "ws"}})") << parseJson(R"({
        "type": "shadowsocks", "tag": "T", "server": "s.example", "server_port": 8388,
        "method": "aes-256-gcm", "password": "", "domain_resolver": "dns-local"})");
    // "ss" is an alias of shadowsocks, and "cipher" stands in for a missing "method". The two
    // plugin keys are written only when the record gives them: the row above, with nulls, has
    // neither. The options text is passed on unparsed.
    QTest::newRow("ss with cipher and plugin") << parseJson(R"({
        "protocol": "ss", "address": "s.example", "port": 8388,
        "rawConfig": {"cipher": "chacha20-ietf-poly1305", "password": "pw",
                      "plugin": "obfs-local", "plugin_opts": "obfs=http;obfs-host=b.example"}})")
                                               << parseJson(R"({
        "type": "shadowsocks", "tag": "T", "server": "s.example", "server_port": 8388,
        "method": "chacha20-ietf-poly1305", "password": "pw", "domain_resolver": "dns-local",
        "plugin": "obfs-local", "plugin_opts": "obfs=http;obfs-host=b.example"})");

    // --- wireguard ---
    QTest::newRow("wireguard, hyphenated keys") << parseJson(R"({
        "protocol": "wireguard", "name": "n", "address": "w.example", "port": 51820,
        "rawConfig": {"local-address": ["10.1.0.2/32", "fd00::2/128"], "private-key": "PRIV",
                      "public-key": "PUB", "pre-shared-key": "PSK", "reserved": [1, 2, 3],
                      "mtu": 1420, "sni": "ignored"}})")
                                                << parseJson(R"({
        "type": "wireguard", "tag": "T", "server": "w.example", "server_port": 51820,
        "local_address": ["10.1.0.2/32", "fd00::2/128"], "private_key": "PRIV",
        "peer_public_key": "PUB", "pre_shared_key": "PSK", "reserved": [1, 2, 3],
        "mtu": 1420})");
    // "wg" is an alias, and the keys are accepted in camelCase too. Defaults fill in the rest: one
    // local address in a list, an mtu of 1280, and an empty text for the null preshared key.
    // "reserved" has no default and is left out.
    QTest::newRow("wg, camelCase keys and defaults") << parseJson(R"({
        "protocol": "wg", "address": "w.example", "port": 51820,
        "rawConfig": {"privateKey": "PRIV", "publicKey": "PUB", "presharedKey": null}})")
                                                     << parseJson(R"({
        "type": "wireguard", "tag": "T", "server": "w.example", "server_port": 51820,
        "local_address": ["10.0.0.2/32"], "private_key": "PRIV", "peer_public_key": "PUB",
        "pre_shared_key": "", "mtu": 1280})");
    // "peer-public-key" is a third accepted spelling of the peer's key. With no "local-address" in
    // the record, rawConfig "address" supplies local_address, and a plain text stays a text there
    // instead of becoming a list.
    QTest::newRow("wireguard peer-public-key, local address from raw address") << parseJson(R"({
        "protocol": "wireguard", "port": 51820,
        "rawConfig": {"address": "10.2.0.2/32", "peer-public-key": "PUB"}})") << parseJson(R"({
        "type": "wireguard", "tag": "T", "server": "10.2.0.2/32", "server_port": 51820,
        "local_address": "10.2.0.2/32", "private_key": "", "peer_public_key": "PUB",
        "pre_shared_key": "", "mtu": 1280})");

    // --- other protocols, and the common inputs ---
    QTest::newRow("unknown protocol: bare vless") << parseJson(R"({
        "protocol": "socks", "address": "o.example", "port": 1080, "uuid": "U",
        "rawConfig": {"security": "tls", "net": "ws"}})")
                                                  << parseJson(R"({
        "type": "vless", "tag": "T", "server": "o.example", "server_port": 1080, "uuid": "U",
        "domain_resolver": "dns-local"})");
    // The node's own port wins over the one in rawConfig, and digits in a text are converted:
    // "2053" gives the number 2053, not 1. Address and id are missing from the node, so rawConfig
    // supplies them, with "id" taken before "uuid".
    QTest::newRow("port as text, address and id from rawConfig") << parseJson(R"({
        "protocol": "socks", "port": "2053",
        "rawConfig": {"address": "r.example", "port": 1, "id": "RID", "uuid": "RUUID"}})")
                                                                 << parseJson(R"({
        "type": "vless", "tag": "T", "server": "r.example", "server_port": 2053, "uuid": "RID",
        "domain_resolver": "dns-local"})");
    // A null port on the node counts as not given, so the search goes on to rawConfig and reads
    // "8080" there. A numeric address is turned into text, since server is a string.
    QTest::newRow("port from rawConfig, uuid from rawConfig uuid") << parseJson(R"({
        "protocol": "socks", "address": 1234, "port": null,
        "rawConfig": {"port": "8080", "uuid": "RUUID"}})") << parseJson(R"({
        "type": "vless", "tag": "T", "server": "1234", "server_port": 8080, "uuid": "RUUID",
        "domain_resolver": "dns-local"})");
    // The text must be a number as a whole: "80a" isn't read as 80 but falls back to 443. A record
    // without a protocol is treated as vless and gets packet_encoding, unlike the unknown protocol
    // in the rows above. A missing rawConfig is accepted as well.
    QTest::newRow("unreadable port, nothing else")
        << parseJson(R"({"port": "80a"})") << parseJson(R"({
        "type": "vless", "tag": "T", "server": "", "server_port": 443, "uuid": "",
        "domain_resolver": "dns-local", "packet_encoding": "xudp"})");
    // server_port stays an integer whatever kind of number the record holds. As "socks" is an
    // unknown protocol, packet_encoding is absent again.
    QTest::newRow("floating-point port")
        << parseJson(R"({"protocol": "socks", "port": 443.5})") << parseJson(R"({
        "type": "vless", "tag": "T", "server": "", "server_port": 443, "uuid": "",
        "domain_resolver": "dns-local"})");
}

// Runs once per row and compares the built outbound with the expected one as a whole.
void TstSingboxOutbounds::outbound() {
    QFETCH(ordered_json, node);
    QFETCH(ordered_json, expected);
    // The tag comes from the second argument, not from the record: rows whose name is "n" still
    // expect "T".
    const ordered_json actual = SingboxConfigBuilder::_buildOutboundFromNode(node, "T");
    const QString difference = firstDifference(actual, expected);
    // An empty text means no difference. On failure the message adds the complete outbound after
    // the first difference, because one differing key seldom shows which fallback was taken.
    QVERIFY2(difference.isEmpty(),
             qPrintable(difference + "\n" + QString::fromStdString(actual.dump())));
}

// Tests the transport choice apart from any protocol: each row is only the rawConfig part of a
// record, and the expected value is the transport object or null.
void TstSingboxOutbounds::transport_data() {
    QTest::addColumn<ordered_json>("raw");
    QTest::addColumn<ordered_json>("expected"); // null: no transport

    // A default-constructed ordered_json is null. It marks the rows that must produce no
    // transport, and transport() branches on it.
    const ordered_json none;
    // Empty and missing are different here: an empty host still makes a Host header and an empty
    // path stays empty, while the next row shows null or absent values giving no headers and the
    // path "/".
    QTest::newRow("ws, empty host still a header, empty path kept")
        << parseJson(R"({"net": "ws", "host": "", "path": ""})")
        << parseJson(R"({"type": "ws", "path": "", "headers": {"Host": ""}})");
    QTest::newRow("ws, host not given") << parseJson(R"({"type": "ws", "host": null})")
                                        << parseJson(R"({"type": "ws", "path": "/"})");
    // Also shows the grpc fallback: without a serviceName the path is used as service_name.
    QTest::newRow("net wins over type") << parseJson(R"({"net": "grpc", "type": "ws",
                                                         "path": "svc"})")
                                        << parseJson(R"({"type": "grpc", "service_name": "svc"})");
    // The same priority for the other spelling: "type" is consulted only when neither "net" nor
    // "network" decides. That matters because in vmess records "type" can hold a header type
    // instead of the transport.
    QTest::newRow("network wins over type")
        << parseJson(R"({"network": "ws", "type": "grpc", "path": "/w"})")
        << parseJson(R"({"type": "ws", "path": "/w"})");
    // Only one of the two is written: path is a substitute for a missing serviceName, not an extra
    // field.
    QTest::newRow("grpc serviceName before path")
        << parseJson(R"({"type": "grpc", "serviceName": "a", "path": "b"})")
        << parseJson(R"({"type": "grpc", "service_name": "a"})");
    // A host that is already a list passes through unchanged, whereas a single text is wrapped
    // into a list, as the vmess h2 row in outbound_data() expects.
    QTest::newRow("http, host list kept") << parseJson(R"({"type": "http", "host": ["a", "b"],
                                                           "path": "/h"})")
                                          << parseJson(R"({"type": "http", "host": ["a", "b"],
                                                           "path": "/h"})");
    // Without a host the key is left out instead of being written as an empty list.
    QTest::newRow("h2 without host")
        << parseJson(R"({"net": "h2"})") << parseJson(R"({"type": "http", "path": "/"})");
    // This row and the two after it name transports the builder doesn't translate. They must give
    // no transport at all, not a guess at a similar one, even when a path is supplied.
    QTest::newRow("httpupgrade") << parseJson(R"({"type": "httpupgrade", "path": "/u"})") << none;
    QTest::newRow("xhttp") << parseJson(R"({"type": "xhttp"})") << none;
    QTest::newRow("kcp") << parseJson(R"({"net": "kcp"})") << none;
    // "net" decides alone: once it says "tcp", the "http" under "type" must not turn into an http
    // transport, and the host is ignored.
    QTest::newRow("tcp with an http header host")
        << parseJson(R"({"net": "tcp", "type": "http", "host": "h"})") << none;
    // Null under the transport keys is the same as leaving them out, and the result is no
    // transport.
    QTest::newRow("nothing given") << parseJson(R"({"net": null, "network": null})") << none;
}

// Handles both kinds of row: those that expect nothing, and those that expect an object to
// compare.
void TstSingboxOutbounds::transport() {
    QFETCH(ordered_json, raw);
    QFETCH(ordered_json, expected);
    const auto actual = SingboxConfigBuilder::_buildTransportFromRaw(raw);
    if (expected.is_null()) {
        // The conditional keeps the message from dereferencing an empty result, which is exactly
        // what a passing row has here. If a transport was built after all, the message shows it.
        QVERIFY2(!actual, actual ? actual->dump().c_str() : "");
        // Rows without a transport end here, since the code below dereferences the result.
        return;
    }
    // QVERIFY returns from the function when it fails, so the dereference below is reached only
    // with a value present.
    QVERIFY(actual);
    const QString difference = firstDifference(*actual, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The builder works on JSON alone, so a QCoreApplication is enough and the test needs no display.
// The moc include that follows is required because the Q_OBJECT class is defined in this .cpp and
// not in a header.
QTEST_GUILESS_MAIN(TstSingboxOutbounds)
#include "tst_singbox_outbounds.moc"
