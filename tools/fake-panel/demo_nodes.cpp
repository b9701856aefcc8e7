// The demo account's nodes. One table of nodes feeds every shape a panel may send them in
// and the subscription body of each shape, so that a test can take both roads (panel
// node list and subscription link) and expect the same node records.
//
// Hosts are documentation names and addresses: nothing ever connects to them.
#include "demo_nodes.h"

#include <QCryptographicHash>
#include <QUrl>

#include <string>
#include <vector>

namespace fakepanel {

namespace {

using Json = nlohmann::ordered_json;

// A new protocol needs a case in typeName, v2boardNode, xboardNode and linkOf; without one it
// would get an empty type, no settings and an empty link.
enum class Proto { Vmess, Vless, Trojan, Shadowsocks, Hysteria, AnyTls };

// Which panels offer the node: V2Board 1.7 knows vmess, trojan and shadowsocks only; vless
// over h2 has no place in the V2Board family's vless links.
enum ShapeMask : unsigned { InV17 = 1, InFork = 2, InXBoard = 4, Everywhere = 7 };

// One row of the table. A null pointer means that the setting does not apply, and the writers then
// omit it or send null. The char pointers refer to string literals, so copies of a row can share
// them, while the name is a std::string because copies get new names. Designated initialisers must
// follow the order of these fields.
struct DemoNode {
    int id;
    Proto proto;
    std::string name;
    const char* host;
    int port;
    const char* network = "tcp";
    int tls = 0;               // 0 none, 1 TLS, 2 REALITY
    const char* sni = nullptr; // TLS server name, or REALITY's camouflage name
    const char* path = nullptr;
    const char* hostHeader = nullptr;
    const char* serviceName = nullptr;
    const char* flow = nullptr;
    const char* publicKey = nullptr;
    const char* shortId = nullptr;
    const char* cipher = nullptr;
    const char* obfsHost = nullptr;     // shadowsocks simple-obfs over http
    const char* obfsPassword = nullptr; // hysteria2 salamander
    const char* portRange = nullptr;    // hysteria2 port hopping
    unsigned shapes = Everywhere;
    const char* tag = nullptr;
    double rate = 1.0;  // traffic multiplier
    bool online = true; // the node has reported to the panel lately
};

const std::vector<DemoNode>& baseNodes() {
    // Built once, on the first call, and shared from then on; nodesOf works on a copy.
    static const std::vector<DemoNode> nodes = {
        {.id = 1,
         .proto = Proto::Vmess,
         .name = "香港 01 | VMess WS",
         .host = "hk1.example.test",
         .port = 443,
         .network = "ws",
         .tls = 1,
         .sni = "hk1.example.test",
         .path = "/vmws",
         .hostHeader = "hk1.example.test",
         .tag = "香港"},
        {.id = 2,
         .proto = Proto::Vmess,
         .name = "日本 02 VMess",
         .host = "203.0.113.10",
         .port = 10086,
         .tag = "日本",
         .rate = 0.5},
        {.id = 3,
         .proto = Proto::Vmess,
         .name = "新加坡 03 VMess gRPC",
         .host = "sg1.example.test",
         .port = 443,
         .network = "grpc",
         .tls = 1,
         .sni = "sg1.example.test",
         .serviceName = "vmgrpc",
         .tag = "新加坡"},
        {.id = 4,
         .proto = Proto::Vmess,
         .name = "美国 04 VMess HTTPUpgrade",
         .host = "us1.example.test",
         .port = 80,
         .network = "httpupgrade",
         .path = "/upgrade",
         .hostHeader = "us1.example.test",
         .shapes = InFork | InXBoard,
         .tag = "美国",
         .rate = 2},
        {.id = 5,
         .proto = Proto::Vless,
         .name = "香港 05 VLESS Reality",
         .host = "hk2.example.test",
         .port = 443,
         .tls = 2,
         .sni = "www.example.com",
         .flow = "xtls-rprx-vision",
         .publicKey = "q1VhS7zXyKpGLd2eR9mWc4TnB0uJf6oAiE3xYsZtHvM",
         .shortId = "6ba85179e30d4fc2",
         .shapes = InFork | InXBoard,
         .tag = "香港"},
        {.id = 6,
         .proto = Proto::Vless,
         .name = "日本 06 VLESS WS",
         .host = "jp1.example.test",
         .port = 8443,
         .network = "ws",
         .tls = 1,
         .sni = "jp1.example.test",
         .path = "/vlws?ed=2048",
         .hostHeader = "jp1.example.test",
         .shapes = InFork | InXBoard,
         .tag = "日本"},
        {.id = 7,
         .proto = Proto::Vless,
         .name = "台湾 07 VLESS gRPC Reality",
         .host = "203.0.113.21",
         .port = 443,
         .network = "grpc",
         .tls = 2,
         .sni = "www.example.org",
         .serviceName = "vlgrpc",
         .publicKey = "Xz3bK8pL0mQ2nR5sT7uV9wY1aC4dE6fG8hJ0kM2oP4q",
         .shortId = "a1b2",
         .shapes = InFork | InXBoard,
         .tag = "台湾"},
        {.id = 8,
         .proto = Proto::Vless,
         .name = "韩国 08 VLESS XHTTP",
         .host = "kr1.example.test",
         .port = 443,
         .network = "xhttp",
         .tls = 1,
         .sni = "kr1.example.test",
         .path = "/xh",
         .hostHeader = "kr1.example.test",
         .shapes = InFork | InXBoard,
         .tag = "韩国"},
        {.id = 9,
         .proto = Proto::Vless,
         .name = "德国 09 VLESS H2",
         .host = "de1.example.test",
         .port = 443,
         .network = "h2",
         .tls = 1,
         .sni = "de1.example.test",
         .path = "/h2",
         .hostHeader = "de1.example.test",
         .shapes = InXBoard,
         .tag = "德国",
         .online = false},
        {.id = 10,
         .proto = Proto::Trojan,
         .name = "香港 10 Trojan",
         .host = "hk3.example.test",
         .port = 443,
         .tls = 1,
         .sni = "hk3.example.test",
         .tag = "香港"},
        {.id = 11,
         .proto = Proto::Trojan,
         .name = "英国 11 Trojan WS",
         .host = "uk1.example.test",
         .port = 443,
         .network = "ws",
         .tls = 1,
         .sni = "uk1.example.test",
         .path = "/trws",
         .hostHeader = "uk1.example.test",
         .shapes = InFork | InXBoard,
         .tag = "英国",
         .rate = 1.5},
        {.id = 12,
         .proto = Proto::Shadowsocks,
         .name = "香港 12 SS",
         .host = "203.0.113.30",
         .port = 8388,
         .cipher = "aes-256-gcm",
         .tag = "香港"},
        {.id = 13,
         .proto = Proto::Shadowsocks,
         .name = "日本 13 SS 2022",
         .host = "jp2.example.test",
         .port = 8389,
         .cipher = "2022-blake3-aes-128-gcm",
         .shapes = InFork | InXBoard,
         .tag = "日本"},
        {.id = 14,
         .proto = Proto::Shadowsocks,
         .name = "美国 14 SS obfs",
         .host = "2001:db8::30",
         .port = 8390,
         .cipher = "chacha20-ietf-poly1305",
         .obfsHost = "www.example.com",
         .tag = "美国",
         .rate = 3,
         .online = false},
        {.id = 15,
         .proto = Proto::Hysteria,
         .name = "香港 15 Hysteria2",
         .host = "hy1.example.test",
         .port = 443,
         .tls = 1,
         .sni = "hy1.example.test",
         .obfsPassword = "obfs-secret",
         .shapes = InFork | InXBoard,
         .tag = "香港"},
        {.id = 16,
         .proto = Proto::Hysteria,
         .name = "日本 16 Hysteria2 端口跳跃",
         .host = "hy2.example.test",
         .port = 20000,
         .tls = 1,
         .sni = "hy2.example.test",
         .portRange = "20000-30000",
         .shapes = InFork | InXBoard,
         .tag = "日本"},
        {.id = 17,
         .proto = Proto::AnyTls,
         .name = "新加坡 17 AnyTLS",
         .host = "sg2.example.test",
         .port = 8443,
         .tls = 1,
         .sni = "sg2.example.test",
         .shapes = InFork | InXBoard,
         .tag = "新加坡"},
    };
    return nodes;
}

// A large account: `nodes` repeated until there are `count`, each copy with its own id and
// a numbered name.
std::vector<DemoNode> repeated(const std::vector<DemoNode>& nodes, int count) {
    std::vector<DemoNode> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The index wraps around, so `nodes` must not be empty.
        DemoNode copy = nodes[static_cast<std::size_t>(i) % nodes.size()];
        // The new id also moves the creation time, and with it the cache key and any 2022
        // password, so copies of one node differ in more than their name.
        copy.id = i + 1;
        // The number counts rounds, not nodes: with 6 nodes, indexes 0 to 5 get " #1" and index 6
        // starts " #2".
        copy.name += " #" + std::to_string(i / static_cast<int>(nodes.size()) + 1);
        out.push_back(std::move(copy));
    }
    return out;
}

// Variant 1: one node renamed, one added.
std::vector<DemoNode> nodesOf(int variant) {
    std::vector<DemoNode> nodes = baseNodes();
    if (variant == 1) {
        // Index 1 is the node with id 2. Everything but the name stays the same, so this reads as
        // a rename and not as one node removed and another added. The node added below is not
        // offered to V2Board 1.7, where this variant therefore shows only the rename.
        nodes[1].name = "日本 02 VMess 新";
        nodes.push_back({.id = 18,
                         .proto = Proto::Vless,
                         .name = "法国 18 VLESS Reality",
                         .host = "fr1.example.test",
                         .port = 443,
                         .tls = 2,
                         .sni = "www.example.net",
                         .flow = "xtls-rprx-vision",
                         .publicKey = "Lm4nO6pQ8rS0tU2vW4xY6zA8bC0dE2fG4hI6jK8lM0n",
                         .shortId = "0f",
                         .shapes = InFork | InXBoard,
                         .tag = "法国"});
    }
    return nodes;
}

// Panels put information lines at the top of the list as copies of the first node.
const char* const kInfoNames[] = {"剩余流量：98.37 GB", "距离下次重置剩余：12 天",
                                  "套餐到期：2026-12-31"};

// Gives the single bit that listed() tests against a node's `shapes`. Both XBoard shapes share a
// bit, so the summary and the full list name the same nodes.
unsigned maskOf(NodeShape shape) {
    switch (shape) {
    case NodeShape::V2Board17:
        return InV17;
    case NodeShape::V2BoardFork:
        return InFork;
    case NodeShape::XBoardFull:
    case NodeShape::XBoardSummary:
        return InXBoard;
    }
    return 0;
}

// The nodes a shape lists, information lines first. Variant N of kManyNodesVariant or more
// lists N nodes.
std::vector<DemoNode> listed(NodeShape shape, int variant) {
    std::vector<DemoNode> out;
    for (const auto& n : nodesOf(variant)) {
        // Filtering comes before repeating, so a large variant gets exactly the requested number
        // of nodes that the shape can show; the information lines come on top of that number.
        if (n.shapes & maskOf(shape))
            out.push_back(n);
    }
    if (variant >= kManyNodesVariant)
        out = repeated(out, variant);
    std::vector<DemoNode> info;
    for (const char* name : kInfoNames) {
        // Only the name changes, so an information line keeps the id, host and settings of the
        // first node, and ids in the finished list are not unique. This needs a non-empty list,
        // which holds because the node with id 1 is in every shape.
        DemoNode copy = out.front();
        copy.name = name;
        info.push_back(copy);
    }
    // The lines are gathered in their own list first, so that out.front() is still the real first
    // node on each pass of the loop.
    out.insert(out.begin(), info.begin(), info.end());
    return out;
}

// These names serve as the "type" field and as the start of the cache key. Hysteria 2 nodes are
// called "hysteria" here and are told apart by the version field, whereas their share links use
// the scheme hysteria2.
const char* typeName(Proto p) {
    switch (p) {
    case Proto::Vmess:
        return "vmess";
    case Proto::Vless:
        return "vless";
    case Proto::Trojan:
        return "trojan";
    case Proto::Shadowsocks:
        return "shadowsocks";
    case Proto::Hysteria:
        return "hysteria";
    case Proto::AnyTls:
        return "anytls";
    }
    return "";
}

// Fixed and one hour apart per id, so repeated runs give the same records: id 13 gives 1700000000
// + 46800 = 1700046800. passwordFor hashes this value, so changing it also changes the 2022
// passwords.
std::int64_t createdAt(const DemoNode& n) {
    return 1700000000 + n.id * 3600;
}

// What V2Board-family panels hand out for the 2022 ciphers: Base64 of a cut MD5 of the
// node's creation time, ":", Base64 of the cut user uuid.
std::string passwordFor(const DemoNode& n, const QByteArray& uuid) {
    const QByteArray cipher = n.cipher ? QByteArray(n.cipher) : QByteArray();
    // Nodes with other ciphers, or with none, use the whole uuid as their password.
    if (!cipher.contains("2022-blake3"))
        return uuid.toStdString();
    // The 128-bit cipher takes a 16-byte key and the others 32 bytes. The hex digits and the
    // uuid's characters are themselves used as the key bytes, and an MD5 in hex has exactly 32 of
    // them.
    const int length = cipher == "2022-blake3-aes-128-gcm" ? 16 : 32;
    const QByteArray md5 =
        QCryptographicHash::hash(QByteArray::number(createdAt(n)), QCryptographicHash::Md5).toHex();
    // Each half is encoded separately, which keeps the colon as a separator. With 16 characters on
    // each side, the result is 24 + 1 + 24 = 49 characters long.
    return (md5.left(length).toBase64() + ":" + uuid.left(length).toBase64()).toStdString();
}

// V2Board keeps the multiplier in a text column as the admin typed it.
std::string rateText(double rate) {
    if (rate == 1.0)
        return "1.00";
    // std::to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5", and 2
    // becomes "2." and then "2". The loop stops at the decimal point at the latest, so zeros of
    // the whole part survive: 10 stays "10".
    std::string text = std::to_string(rate);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// Node 1 with its own creation time gives "vmess-1-1700003600-1". The last digit is the online
// state, so the key changes when a node goes offline.
std::string cacheKey(const DemoNode& n, std::int64_t updatedAt) {
    return std::string(typeName(n.proto)) + "-" + std::to_string(n.id) + "-" +
           std::to_string(updatedAt) + "-" + (n.online ? "1" : "0");
}

// A node that has not reported for five minutes is offline in every panel.
std::int64_t lastCheckAt(const DemoNode& n) {
    // Both times are constants and not offsets from the clock, so the records are the same on each
    // run; an offline node lies one day behind an online one.
    return n.online ? 1767225600 : 1767225600 - 86400;
}

// Writes the head of a node record, to which v2boardNode and xboardNode append their own keys. For
// the XBoard summary this is already the whole record.
Json common(const DemoNode& n, NodeShape shape) {
    Json j;
    j["id"] = n.id;
    if (shape == NodeShape::XBoardFull || shape == NodeShape::XBoardSummary) {
        j["type"] = typeName(n.proto);
        j["name"] = n.name;
        // XBoard casts the column to a float.
        j["rate"] = n.rate;
        // Json::array keeps a single value inside an array; bare braces around one value can be
        // taken as the value itself.
        j["tags"] = Json::array({n.tag});
        // The summary carries no host, port or protocol settings, so for this shape only the share
        // links tell how to reach a node.
        if (shape == NodeShape::XBoardSummary) {
            j["is_online"] = n.online ? 1 : 0;
            // The summary uses one fixed time for all nodes, so its cache keys differ from those
            // in the full record.
            j["cache_key"] = cacheKey(n, 1700000000);
            j["last_check_at"] = lastCheckAt(n);
            return j;
        }
        j["host"] = n.host;
        j["port"] = n.port;
        j["server_port"] = n.port;
        return j;
    }
    j["group_id"] = Json::array({"1"});
    j["route_id"] = nullptr;
    j["parent_id"] = nullptr;
    j["tags"] = Json::array({n.tag});
    j["name"] = n.name;
    j["rate"] = rateText(n.rate);
    j["host"] = n.host;
    // With port hopping, "port" turns from a number into the text "20000-30000", while
    // "server_port" below stays the single number 20000. The full XBoard record keeps "port"
    // numeric and puts the range in "ports".
    if (n.portRange) {
        j["port"] = n.portRange;
        j["mport"] = n.portRange;
    } else {
        j["port"] = n.port;
    }
    j["server_port"] = n.port;
    return j;
}

// Transport settings in the panels' own vocabulary (shared by every shape).
Json networkSettings(const DemoNode& n) {
    const std::string net = n.network;
    Json s = Json::object();
    // WebSocket nests the host name under "headers"; the other HTTP-based transports below put it
    // directly in "host". Strings go into the JSON without a null check, so a node must have the
    // path and host header, or the service name, that its network uses.
    if (net == "ws") {
        s["path"] = n.path;
        s["headers"] = {{"Host", n.hostHeader}};
    } else if (net == "grpc") {
        s["serviceName"] = n.serviceName;
    } else if (net == "httpupgrade" || net == "xhttp" || net == "h2") {
        s["path"] = n.path;
        s["host"] = n.hostHeader;
        if (net == "xhttp")
            s["mode"] = "auto";
    } else {
        // Plain TCP has no settings and gives JSON null, not an empty object.
        return nullptr;
    }
    return s;
}

// Called after the protocol's own keys, because ordered_json writes keys in the order they were
// added. The update time equals the creation time, which keeps the cache key constant.
void addTail(Json& j, const DemoNode& n) {
    j["show"] = 1;
    j["sort"] = n.id;
    j["created_at"] = createdAt(n);
    j["updated_at"] = createdAt(n);
    j["type"] = typeName(n.proto);
    j["last_check_at"] = lastCheckAt(n);
    j["is_online"] = n.online ? 1 : 0;
    j["cache_key"] = cacheKey(n, createdAt(n));
}

// V2Board 1.7 and its forks.
Json v2boardNode(const DemoNode& n, NodeShape shape) {
    const bool v17 = shape == NodeShape::V2Board17;
    Json j = common(n, shape);
    switch (n.proto) {
    case Proto::Vmess:
        j["tls"] = n.tls;
        j["network"] = n.network;
        // The two generations differ in spelling and in types: 1.7 writes camelCase keys and a
        // boolean for allowInsecure, while the forks write snake_case and 0.
        if (v17) {
            j["networkSettings"] = networkSettings(n);
            j["tlsSettings"] =
                n.tls ? Json{{"serverName", n.sni}, {"allowInsecure", false}} : Json();
            j["ruleSettings"] = nullptr;
            j["dnsSettings"] = nullptr;
        } else {
            j["network_settings"] = networkSettings(n);
            j["tls_settings"] =
                n.tls ? Json{{"server_name", n.sni}, {"allow_insecure", 0}} : Json();
        }
        break;
    case Proto::Vless: {
        j["tls"] = n.tls;
        // The settings object is written for each VLESS node, so all of them need an sni. The key
        // and short id join it only for REALITY, whose sni is the camouflage name and not the
        // node's own host.
        Json tls = {{"server_name", n.sni}, {"allow_insecure", 0}, {"fingerprint", "chrome"}};
        if (n.tls == 2) {
            tls["server_port"] = 443;
            tls["public_key"] = n.publicKey;
            tls["short_id"] = n.shortId;
        }
        j["tls_settings"] = tls;
        // The null test is needed because a JSON string cannot be built from a null pointer; both
        // branches are Json so that they share a type.
        j["flow"] = n.flow ? Json(n.flow) : Json();
        j["network"] = n.network;
        j["network_settings"] = networkSettings(n);
        j["encryption"] = "none";
        j["encryption_settings"] = nullptr;
        break;
    }
    case Proto::Trojan:
        j["allow_insecure"] = 0;
        j["server_name"] = n.sni;
        // The 1.7 record has no transport fields for Trojan, which is why the table keeps Trojan
        // over WebSocket out of that shape.
        if (!v17) {
            j["network"] = n.network;
            j["network_settings"] = networkSettings(n);
        }
        break;
    case Proto::Shadowsocks:
        j["cipher"] = n.cipher;
        if (n.obfsHost) {
            j["obfs"] = "http";
            j["obfs_settings"] = {{"host", n.obfsHost}, {"path", "/"}};
            j["obfs-host"] = n.obfsHost;
            j["obfs-path"] = "/";
        } else {
            j["obfs"] = nullptr;
            j["obfs_settings"] = nullptr;
        }
        break;
    case Proto::Hysteria:
        j["version"] = 2;
        j["up_mbps"] = 200;
        j["down_mbps"] = 500;
        j["server_name"] = n.sni;
        j["insecure"] = 0;
        j["tls_settings"] = {{"server_name", n.sni}, {"allow_insecure", 0}};
        // Without a password "obfs" is null and "obfs_password" is left out altogether.
        if (n.obfsPassword) {
            j["obfs"] = "salamander";
            j["obfs_password"] = n.obfsPassword;
        } else {
            j["obfs"] = nullptr;
        }
        break;
    case Proto::AnyTls:
        j["server_name"] = n.sni;
        j["insecure"] = 0;
        j["tls_settings"] = {{"server_name", n.sni}, {"allow_insecure", 0}};
        j["padding_scheme"] = Json::array({"stop=8", "0=30-30", "1=100-400"});
        break;
    }
    addTail(j, n);
    return j;
}

// XBoard gathers whatever depends on the protocol under "protocol_settings"; apart from "ports"
// and "password", the top level has the same keys for each protocol.
Json xboardNode(const DemoNode& n, const QByteArray& uuid) {
    Json j = common(n, NodeShape::XBoardFull);
    const Json utls = {{"enabled", true}, {"fingerprint", "chrome"}};
    // Starts as JSON null and turns into an object with the first key assigned.
    Json s;
    switch (n.proto) {
    case Proto::Vmess:
    case Proto::Vless:
    case Proto::Trojan:
        s["tls"] = n.tls;
        // The level decides which block appears: 1 gives "tls_settings", 2 gives
        // "reality_settings", and 0 gives neither.
        if (n.tls == 1)
            s["tls_settings"] = {{"server_name", n.sni}, {"allow_insecure", false}};
        if (n.tls == 2) {
            s["reality_settings"] = {{"server_name", n.sni},
                                     {"server_port", 443},
                                     {"public_key", n.publicKey},
                                     {"short_id", n.shortId},
                                     {"allow_insecure", false}};
        }
        s["network"] = n.network;
        s["network_settings"] = networkSettings(n);
        if (n.proto == Proto::Vless) {
            s["flow"] = n.flow ? Json(n.flow) : Json();
            s["encryption"] = {{"enabled", false}, {"encryption", nullptr}};
        }
        s["utls"] = utls;
        s["multiplex"] = {{"enabled", false}, {"protocol", "yamux"}};
        break;
    case Proto::Shadowsocks:
        s["cipher"] = n.cipher;
        if (n.obfsHost) {
            s["plugin"] = "obfs-local";
            s["plugin_opts"] = std::string("obfs=http;obfs-host=") + n.obfsHost + ";path=/";
        }
        break;
    case Proto::Hysteria:
        s["version"] = 2;
        s["bandwidth"] = {{"up", 200}, {"down", 500}};
        s["tls"] = {{"server_name", n.sni}, {"allow_insecure", false}};
        s["obfs"] = {{"open", n.obfsPassword != nullptr},
                     {"type", "salamander"},
                     {"password", n.obfsPassword ? Json(n.obfsPassword) : Json()}};
        // The range goes to the top level of the record, beside the numeric "port", and not into
        // the protocol settings.
        if (n.portRange)
            j["ports"] = n.portRange;
        break;
    case Proto::AnyTls:
        s["tls"] = {{"server_name", n.sni}, {"allow_insecure", false}};
        s["padding_scheme"] = Json::array({"stop=8", "0=30-30", "1=100-400"});
        break;
    }
    j["protocol_settings"] = s;
    // An empty uuid leaves the key out. Otherwise the password is the uuid itself, or the derived
    // pair for a 2022 cipher, the same value the Shadowsocks link carries.
    if (!uuid.isEmpty())
        j["password"] = passwordFor(n, uuid);
    // Written here and not through addTail, because XBoard sends "show" as a boolean and common()
    // has already set the type.
    j["show"] = true;
    j["sort"] = n.id;
    j["created_at"] = createdAt(n);
    j["updated_at"] = createdAt(n);
    j["last_check_at"] = lastCheckAt(n);
    j["is_online"] = n.online ? 1 : 0;
    j["cache_key"] = cacheKey(n, createdAt(n));
    return j;
}

// --- Share links, written the way the panels' subscription generators write them -------------

QByteArray enc(const char* text) {
    // Encodes everything except letters, digits, "-", ".", "_" and "~", so "/vmws" becomes
    // "%2Fvmws" and Chinese names become the escapes of their UTF-8 bytes.
    return QUrl::toPercentEncoding(QString::fromUtf8(text));
}

QByteArray hostPort(const DemoNode& n) {
    const QByteArray host(n.host);
    // More than one colon means an IPv6 address, which needs brackets to keep its colons apart
    // from the port: "2001:db8::30" with 8390 gives "[2001:db8::30]:8390".
    return (host.count(':') > 1 ? "[" + host + "]" : host) + ":" + QByteArray::number(n.port);
}

// key=value pairs, percent-encoded, null values left out.
QByteArray query(std::initializer_list<std::pair<const char*, const char*>> items) {
    QByteArray out;
    for (const auto& [key, value] : items) {
        // Only null drops a pair, so callers can list the parameters of every transport and let
        // unused ones vanish; an empty string would still be written as "key=".
        if (!value)
            continue;
        if (!out.isEmpty())
            out += '&';
        out += QByteArray(key) + "=" + enc(value);
    }
    return out;
}

QByteArray vmessLink(const DemoNode& n, const QByteArray& uuid, bool xboard) {
    const std::string net = n.network;
    // XBoard names the transport in "type"; the V2Board family keeps the header type.
    const bool namesTransport = xboard && net != "tcp";
    Json j;
    j["v"] = "2";
    j["ps"] = n.name;
    j["add"] = n.host;
    // The port is sent as text in the link, unlike the number in the node records.
    j["port"] = std::to_string(n.port);
    j["id"] = uuid.toStdString();
    j["aid"] = "0";
    if (!xboard)
        j["scy"] = "auto";
    j["net"] = net;
    j["type"] = namesTransport ? net : "none";
    j["host"] = n.hostHeader ? n.hostHeader : "";
    // gRPC has no path of its own, so its service name takes this place: node 3 sends "vmgrpc".
    j["path"] = n.path ? n.path : (n.serviceName ? n.serviceName : "");
    j["tls"] = n.tls ? "tls" : "";
    if (n.tls)
        j["sni"] = n.sni;
    j["fp"] = "chrome";
    // The whole JSON text is encoded, so the name inside it needs no percent-encoding, unlike in
    // the other links.
    return "vmess://" + QByteArray::fromStdString(j.dump()).toBase64();
}

QByteArray vlessLink(const DemoNode& n, const QByteArray& uuid) {
    const std::string net = n.network;
    // Anything other than REALITY is announced as "tls", which relies on the table having no VLESS
    // node without encryption. HTTP/2 is called "http" in the link but "h2" in the node record.
    const bool reality = n.tls == 2;
    return "vless://" + uuid + "@" + hostPort(n) + "?" +
           query({{"type", net == "h2" ? "http" : n.network},
                  {"encryption", "none"},
                  {"security", reality ? "reality" : "tls"},
                  {"sni", n.sni},
                  {"fp", "chrome"},
                  {"pbk", n.publicKey},
                  {"sid", n.shortId},
                  {"flow", n.flow},
                  {"path", n.path},
                  {"host", n.hostHeader},
                  {"serviceName", n.serviceName}}) +
           "#" + enc(n.name.c_str());
}

QByteArray trojanLink(const DemoNode& n, const QByteArray& uuid) {
    // For plain TCP the transport type is left out of the link, not written as "tcp".
    const bool tcp = std::string(n.network) == "tcp";
    return "trojan://" + uuid + "@" + hostPort(n) + "?" +
           query({{"allowInsecure", "0"},
                  {"peer", n.sni},
                  {"sni", n.sni},
                  {"type", tcp ? nullptr : n.network},
                  {"path", n.path},
                  {"host", n.hostHeader}}) +
           "#" + enc(n.name.c_str());
}

QByteArray shadowsocksLink(const DemoNode& n, const QByteArray& uuid) {
    // The URL-safe alphabet without padding avoids "+", "/" and "=", which have a meaning of their
    // own in a link. For a 2022 cipher the encoded text has three parts: cipher, node key and user
    // key.
    const QByteArray user =
        (QByteArray(n.cipher) + ":" + QByteArray::fromStdString(passwordFor(n, uuid)))
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QByteArray link = "ss://" + user + "@" + hostPort(n);
    if (n.obfsHost) {
        const std::string plugin =
            std::string("obfs-local;obfs=http;obfs-host=") + n.obfsHost + ";path=/";
        // The option string is encoded as a whole, so its own ";" and "=" cannot be mistaken for
        // the link's syntax.
        link += "/?plugin=" + enc(plugin.c_str());
    }
    return link + "#" + enc(n.name.c_str());
}

QByteArray hysteriaLink(const DemoNode& n, const QByteArray& uuid) {
    return "hysteria2://" + uuid + "@" + hostPort(n) + "/?" +
           query({{"insecure", "0"},
                  {"sni", n.sni},
                  {"obfs", n.obfsPassword ? "salamander" : nullptr},
                  {"obfs-password", n.obfsPassword},
                  {"mport", n.portRange}}) +
           "#" + enc(n.name.c_str());
}

// Only the V2Board family names a fingerprint here; null drops the parameter for XBoard.
QByteArray anytlsLink(const DemoNode& n, const QByteArray& uuid, bool xboard) {
    return "anytls://" + uuid + "@" + hostPort(n) + "/?" +
           query({{"insecure", "0"}, {"sni", n.sni}, {"fp", xboard ? nullptr : "chrome"}}) + "#" +
           enc(n.name.c_str());
}

// The flavour changes only the VMess and AnyTLS links; the others are written alike for all
// panels.
QByteArray linkOf(const DemoNode& n, const QByteArray& uuid, bool xboard) {
    switch (n.proto) {
    case Proto::Vmess:
        return vmessLink(n, uuid, xboard);
    case Proto::Vless:
        return vlessLink(n, uuid);
    case Proto::Trojan:
        return trojanLink(n, uuid);
    case Proto::Shadowsocks:
        return shadowsocksLink(n, uuid);
    case Proto::Hysteria:
        return hysteriaLink(n, uuid);
    case Proto::AnyTls:
        return anytlsLink(n, uuid, xboard);
    }
    return {};
}

} // namespace

// The uuid matters only for the full XBoard shape, which puts a password into each record; the
// other shapes contain no credential.
nlohmann::ordered_json demoNodes(NodeShape shape, int variant, const QByteArray& uuid) {
    Json list = Json::array();
    for (const auto& n : listed(shape, variant)) {
        switch (shape) {
        case NodeShape::V2Board17:
        case NodeShape::V2BoardFork:
            list.push_back(v2boardNode(n, shape));
            break;
        case NodeShape::XBoardFull:
            list.push_back(xboardNode(n, uuid));
            break;
        case NodeShape::XBoardSummary:
            list.push_back(common(n, shape));
            break;
        }
    }
    return list;
}

// Uses the same listed() call as demoNodes, so for equal shape and variant the link at an index
// describes the record at that index, information lines included. Both XBoard shapes yield
// identical links.
QStringList demoShareLinks(const QByteArray& uuid, int variant, NodeShape shape) {
    const bool xboard = shape == NodeShape::XBoardFull || shape == NodeShape::XBoardSummary;
    QStringList links;
    for (const auto& n : listed(shape, variant))
        links << QString::fromUtf8(linkOf(n, uuid, xboard));
    return links;
}

// join() only puts breaks between links, so the last one gets its own. VMess links end up encoded
// twice, once by themselves and once as part of the body.
QByteArray demoSubscriptionBody(const QByteArray& uuid, int variant, NodeShape shape) {
    // Panels end every link with CR LF and Base64 the whole text.
    return (demoShareLinks(uuid, variant, shape).join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\n"))
        .toUtf8()
        .toBase64();
}

} // namespace fakepanel
