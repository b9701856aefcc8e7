/*
 * Supplies sample proxy nodes as JSON objects: a fixed set of 17 records covering seven protocols,
 * and a generator that repeats them to any length under changed names. The generator builds on the
 * fixed set, so a record added there shows up in both. Fields that the records share, such as
 * protocol, name, address and port, sit at the top, and the protocol's own settings under
 * rawConfig. Both functions return fresh vectors, so a caller may change the records freely.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Node records as the share-link parsers make them (keys in their order, null for a link
// parameter that was not given), one or more per protocol, with names a real subscription
// carries: regions, blanks, a repeated name and a nameless node.
namespace ovelin::test {

// Several records differ on purpose in how they say "nothing". In the vmess records sni is "" or
// null, and the second hysteria2 record has no obfs key at all, while its obfs_password is null.
// Code that reads them has to cope with an empty, a null and a missing value. Types and names vary
// as well: alpn is a list in one vless record but a string in vmess, and trojan has allowInsecure
// where hysteria2 and anytls have insecure.
inline std::vector<nlohmann::ordered_json> demoNodeRecords() {
    // The ninth record has the name of the first with a blank in front, so the two are equal only
    // after trimming. The second carries an IPv6 address without brackets, the sixteenth has an
    // empty name, and the last is a notice about remaining traffic in the form of a node. The text
    // must stay strict JSON without comments, and no value may contain a closing parenthesis
    // followed by a double quote, which would end the literal.
    static const char* const kRecords = R"([
  {"protocol": "vless", "name": "🇭🇰 香港 01 | Reality", "address": "hk1.example.net",
   "port": 443, "uuid": "b831381d-6324-4d53-ad4f-8cda48b30811",
   "rawConfig": {"type": "tcp", "security": "reality", "sni": "www.microsoft.com",
                 "host": null, "path": null, "fp": "chrome",
                 "pbk": "Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw", "sid": "6ba85179e30d4fc2",
                 "flow": "xtls-rprx-vision", "alpn": null, "serviceName": null}},
  {"protocol": "vless", "name": " 日本 東京 02 ", "address": "2001:db8::10", "port": 8443,
   "uuid": "b831381d-6324-4d53-ad4f-8cda48b30811",
   "rawConfig": {"type": "ws", "security": "tls", "sni": "jp2.example.net",
                 "host": "jp2.example.net", "path": "/vless", "fp": null, "pbk": null,
                 "sid": null, "flow": null, "alpn": ["h2", "http/1.1"], "serviceName": null}},
  {"protocol": "vless", "name": "US 03 gRPC", "address": "us3.example.net", "port": 443,
   "uuid": "b831381d-6324-4d53-ad4f-8cda48b30811",
   "rawConfig": {"type": "grpc", "security": "tls", "sni": null, "host": null, "path": null,
                 "fp": "safari", "pbk": null, "sid": null, "flow": null, "alpn": null,
                 "serviceName": "grpc-svc"}},
  {"protocol": "vmess", "name": "香港 04 WS", "address": "hk4.example.net", "port": 443,
   "uuid": "b831381d-6324-4d53-ad4f-8cda48b30811",
   "rawConfig": {"aid": 0, "scy": "auto", "net": "ws", "type": "none",
                 "host": "cdn.example.net", "path": "/vmess", "tls": "tls", "sni": "",
                 "alpn": "", "fp": "chrome"}},
  {"protocol": "vmess", "name": "台湾 05", "address": "tw5.example.net", "port": 10086,
   "uuid": "b831381d-6324-4d53-ad4f-8cda48b30811",
   "rawConfig": {"aid": 0, "scy": "aes-128-gcm", "net": "tcp", "type": "none", "host": "",
                 "path": "", "tls": "", "sni": "", "alpn": "", "fp": ""}},
  {"protocol": "vmess", "name": "美国 06 h2", "address": "us6.example.net", "port": 443,
   "uuid": "b831381d-6324-4d53-ad4f-8cda48b30811",
   "rawConfig": {"aid": 0, "scy": "auto", "net": "h2", "type": "none",
                 "host": "us6.example.net", "path": "/h2", "tls": "tls", "sni": null,
                 "alpn": null, "fp": null}},
  {"protocol": "trojan", "name": "新加坡 07", "address": "sg7.example.net", "port": 443,
   "rawConfig": {"password": "trojan-pass", "sni": "sg7.example.net", "type": "tcp",
                 "host": null, "path": null, "serviceName": null, "allowInsecure": false}},
  {"protocol": "trojan", "name": "SG 08 ws", "address": "sg8.example.net", "port": 443,
   "rawConfig": {"password": "trojan-pass", "sni": null, "type": "ws", "host": "sg8.example.net",
                 "path": "/trojan", "serviceName": null, "allowInsecure": true}},
  {"protocol": "shadowsocks", "name": " 🇭🇰 香港 01 | Reality", "address": "203.0.113.21",
   "port": 8388,
   "rawConfig": {"method": "2022-blake3-aes-128-gcm",
                 "password": "MTIzNDU2Nzg5MDEyMzQ1Ng==:YWJjZGVmZ2hpamtsbW5vcA==",
                 "plugin": null, "plugin_opts": null}},
  {"protocol": "shadowsocks", "name": "Korea 10", "address": "kr10.example.net", "port": 8388,
   "rawConfig": {"method": "chacha20-ietf-poly1305", "password": "ss-pass",
                 "plugin": "obfs-local", "plugin_opts": "obfs=http;obfs-host=www.bing.com"}},
  {"protocol": "hysteria2", "name": "日本 11 Hy2", "address": "jp11.example.net", "port": 443,
   "rawConfig": {"password": "hy2-pass", "sni": "jp11.example.net", "insecure": false,
                 "obfs": "salamander", "obfs_password": "obfs-pass"}},
  {"protocol": "hysteria2", "name": "美国 12 Hy2", "address": "us12.example.net", "port": 8443,
   "rawConfig": {"password": "hy2-pass", "sni": null, "insecure": true,
                 "obfs_password": null}},
  {"protocol": "anytls", "name": "香港 13 AnyTLS", "address": "hk13.example.net", "port": 443,
   "rawConfig": {"password": "anytls-pass", "sni": "hk13.example.net", "fp": "chrome",
                 "security": null, "pbk": null, "sid": null, "type": "tcp", "host": null,
                 "path": null, "serviceName": null, "insecure": false}},
  {"protocol": "anytls", "name": "日本 14 AnyTLS Reality", "address": "jp14.example.net",
   "port": 443,
   "rawConfig": {"password": "anytls-pass", "sni": "www.apple.com", "fp": null,
                 "security": "reality", "pbk": "Z84J2IelR9ch3k8VtlVhhs5ycBUlXA7wHBWcBrjqnAw",
                 "sid": "6ba8", "type": "tcp", "host": null, "path": null,
                 "serviceName": null, "insecure": false}},
  {"protocol": "wireguard", "name": "WG 15", "address": "wg15.example.net", "port": 51820,
   "rawConfig": {"local-address": ["10.0.0.2/32"],
                 "private-key": "eCwEkOM27+1ZijQsFrM447ziCe5Rg41cWn4eTX62WjT=",
                 "public-key": "Cr8hWlKvtDt7nrvf+f0brNQQzabAqrjfBvas9pmowjo=",
                 "pre-shared-key": null, "reserved": [0, 0, 0], "mtu": 1280}},
  {"protocol": "vless", "name": "", "address": "198.51.100.16", "port": 443,
   "uuid": "b831381d-6324-4d53-ad4f-8cda48b30811",
   "rawConfig": {"type": "tcp", "security": "tls", "sni": null, "host": null, "path": null,
                 "fp": null, "pbk": null, "sid": null, "flow": null, "alpn": null,
                 "serviceName": null}},
  {"protocol": "vmess", "name": "剩余流量：100 GB", "address": "info.example.net", "port": 1,
   "uuid": "b831381d-6324-4d53-ad4f-8cda48b30811",
   "rawConfig": {"aid": 0, "scy": "auto", "net": "tcp", "type": null, "host": null,
                 "path": null, "tls": null, "sni": null, "alpn": null, "fp": null}}
])";
    // parse() throws if the text is not valid JSON, so a slip in the records shows at the first
    // call. ordered_json keeps the keys in the order written above; plain json would sort them.
    return nlohmann::ordered_json::parse(kRecords).get<std::vector<nlohmann::ordered_json>>();
}

// `count` records cycling through the demo ones, each with a distinct name, the way a large
// subscription looks.
inline std::vector<nlohmann::ordered_json> manyNodeRecords(std::size_t count) {
    // Parsed once before the loop, so a large count costs copies and not repeated parsing.
    const auto demo = demoNodeRecords();
    std::vector<nlohmann::ordered_json> nodes;
    nodes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, so the new name does not reach the demo record and pile up in later rounds. With
        // 17 records, i = 17 starts again at the first one.
        nlohmann::ordered_json node = demo[i % demo.size()];
        // The index makes the name unique even for the repeated and the empty one: the nameless
        // record at i = 15 becomes " #15". Only the name changes, so records 0 and 17 still share
        // address, port and settings. get<std::string>() throws for a null name, so a demo record
        // without a name needs "" there.
        node["name"] = node["name"].get<std::string>() + " #" + std::to_string(i);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

} // namespace ovelin::test
