/*
 * Builds a complete JSON configuration for the fake core from a set of options and writes it to
 * disk. sampleConfig joins the sections made by the helpers, which refer to each other by tag:
 * routes name outbounds, nodes name a DNS server, and rules name rule sets. A tag renamed in one
 * helper must therefore be renamed in the others. writeSampleConfig also creates the rule-set
 * files that the configuration points to, under the same base directory.
 */
#include "sample_config.h"

#include <QDir>
#include <QFile>

namespace fakecore::test {

using Json = nlohmann::ordered_json;

namespace {

// The result is absolute only if baseDir is; otherwise it depends on the working directory of
// whoever opens it.
std::string path(const SampleOptions& options, const char* name) {
    return QDir(options.baseDir).filePath(QString::fromLatin1(name)).toStdString();
}

Json outbounds(const SampleOptions& options) {
    Json nodeTags = Json::array();
    for (const QString& node : options.nodes)
        nodeTags.push_back(node.toStdString());
    // Both group tags must match the groups added below. Nodes A and B give the auto group, the
    // second group, A, B, in that order.
    Json selectorMembers = Json::array({kAutoGroup.toStdString(), "香港优选"});
    for (const Json& tag : nodeTags)
        selectorMembers.push_back(tag);
    const std::string url = options.testUrl.toStdString();
    Json list = Json::array();
    list.push_back({{"type", "selector"},
                    {"tag", kSelector.toStdString()},
                    {"outbounds", selectorMembers},
                    {"interrupt_exist_connections", true}});
    list.push_back({{"type", "urltest"},
                    {"tag", kAutoGroup.toStdString()},
                    {"outbounds", nodeTags},
                    {"url", url},
                    {"interval", "10m"},
                    {"tolerance", 150},
                    {"idle_timeout", "30m"},
                    {"interrupt_exist_connections", true}});
    // Unlike the group above, this one holds just the first node and leaves existing connections
    // alone. It needs at least one entry in options.nodes, because front() on an empty array is
    // undefined.
    list.push_back({{"type", "urltest"},
                    {"tag", "香港优选"},
                    {"outbounds", Json::array({nodeTags.front()})},
                    {"url", url},
                    {"interval", "10m"},
                    {"tolerance", 150},
                    {"idle_timeout", "30m"},
                    {"interrupt_exist_connections", false}});
    for (size_t i = 0; i < nodeTags.size(); ++i) {
        // Protocols alternate by position: nodes A, B and C become vless, trojan and vless. A test
        // that needs both kinds has to pass two nodes or more.
        if (i % 2 == 0) {
            list.push_back({{"type", "vless"},
                            {"tag", nodeTags[i]},
                            {"server", "node.example.com"},
                            {"server_port", 443},
                            {"uuid", "b831381d-6324-4d53-ad4f-8cda48b30811"},
                            {"domain_resolver", "dns-local"},
                            {"packet_encoding", "xudp"},
                            {"transport", {{"type", "ws"}, {"path", "/"}}}});
        } else {
            list.push_back(
                {{"type", "trojan"},
                 {"tag", nodeTags[i]},
                 {"server", "node.example.com"},
                 {"server_port", 8443},
                 {"password", "pw"},
                 {"domain_resolver", "dns-local"},
                 {"tls",
                  {{"enabled", true}, {"server_name", "node.example.com"}, {"insecure", false}}}});
        }
    }
    // The route rules send private addresses and both rule sets to this tag, so it is present
    // whatever the options are.
    list.push_back({{"type", "direct"}, {"tag", "direct"}});
    list.push_back({{"type", "block"}, {"tag", "block"}});
    return list;
}

Json dns(const SampleOptions& options) {
    // This server is present with or without tun, since the nodes, the final entry and the route's
    // default resolver name it. Json::array marks the outer braces as a list; nlohmann reads a
    // brace list made up of string-led pairs as an object.
    Json servers =
        Json::array({{{"type", "https"}, {"tag", "dns-local"}, {"server", "1.12.12.12"}}});
    Json rules = Json::array({{{"rule_set", "geosite-cn"}, {"server", "dns-local"}}});
    if (options.tun) {
        servers.push_back(
            {{"type", "fakeip"}, {"tag", "dns-fakeip"}, {"inet4_range", "198.18.0.0/15"}});
        // Appended after the geosite-cn rule, so under first-match reading names in that set still
        // go to dns-local and only the other A queries get a fake address.
        rules.push_back({{"query_type", Json::array({"A"})}, {"server", "dns-fakeip"}});
    }
    return {
        {"servers", servers}, {"rules", rules}, {"final", "dns-local"}, {"strategy", "ipv4_only"}};
}

Json inbounds(const SampleOptions& options) {
    Json list = Json::array();
    if (options.tun) {
        list.push_back({{"type", "tun"},
                        {"tag", "tun-in"},
                        {"address", Json::array({"172.19.0.1/30"})},
                        {"auto_route", true},
                        {"mtu", 1500},
                        {"strict_route", false},
                        {"stack", "mixed"},
                        {"sniff", false},
                        {"sniff_override_destination", false}});
    }
    // The mixed inbound comes last: its index is 0 without tun and 1 with it. allowLan listens on
    // all IPv4 interfaces instead of loopback only.
    list.push_back({{"type", "mixed"},
                    {"tag", "mixed-in"},
                    {"listen", options.allowLan ? "0.0.0.0" : "127.0.0.1"},
                    {"listen_port", options.mixedPort}});
    return list;
}

Json route(const SampleOptions& options) {
    Json rules = Json::array();
    // With tun these three rules precede the four common ones, making seven, so the index of a
    // common rule shifts by three.
    if (options.tun) {
        rules.push_back({{"action", "sniff"}});
        rules.push_back({{"protocol", "dns"}, {"action", "hijack-dns"}});
        rules.push_back(
            {{"ip_cidr", Json::array({"198.18.0.0/15"})}, {"outbound", kSelector.toStdString()}});
    }
    rules.push_back({{"ip_is_private", true}, {"outbound", "direct"}});
    // Order matters where the first match wins: global mode comes before the rule sets and so
    // overrides their direct routes, while private addresses, listed earlier, stay direct.
    rules.push_back({{"clash_mode", "global"}, {"outbound", kSelector.toStdString()}});
    rules.push_back({{"rule_set", "geosite-cn"}, {"outbound", "direct"}});
    rules.push_back({{"rule_set", "geoip-cn"}, {"outbound", "direct"}});
    // Traffic that no rule matches goes to the selector. The two file names below must match those
    // that writeSampleConfig creates.
    return {{"final", kSelector.toStdString()},
            {"auto_detect_interface", true},
            {"default_domain_resolver", "dns-local"},
            {"rules", rules},
            {"rule_set", Json::array({{{"tag", "geoip-cn"},
                                       {"type", "local"},
                                       {"format", "binary"},
                                       {"path", path(options, "geoip-cn.srs")}},
                                      {{"tag", "geosite-cn"},
                                       {"type", "local"},
                                       {"format", "binary"},
                                       {"path", path(options, "geosite-cn.srs")}}})}};
}

} // namespace

Json sampleConfig(const SampleOptions& options) {
    Json api = {{"external_controller", "127.0.0.1:" + std::to_string(options.apiPort)}};
    // An empty secret leaves the key out altogether, the counterpart of apiRequest sending no
    // Authorization field for one.
    if (!options.secret.isEmpty())
        api["secret"] = options.secret.toStdString();
    // ordered_json keeps insertion order, so the written file lists the sections as they stand
    // here.
    return {{"log", {{"level", "info"}}},
            {"experimental",
             {{"cache_file", {{"enabled", true}, {"path", path(options, "cache.db")}}},
              {"clash_api", api}}},
            {"dns", dns(options)},
            {"inbounds", inbounds(options)},
            {"outbounds", outbounds(options)},
            {"route", route(options)}};
}

// Replaces an existing file, with an indent of two spaces. The path comes back even if the file
// could not be opened, so the call can be passed straight to a function that takes a configuration
// path.
QString writeConfig(const QString& path, const Json& document) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::fromStdString(document.dump(2)));
    return path;
}

QString writeSampleConfig(const SampleOptions& options, const QString& fileName) {
    // Opening for writing is enough to create each rule set as an empty file, and it empties one
    // that already exists. baseDir must exist beforehand, as QFile creates no directories.
    for (const char* ruleSet : {"geoip-cn.srs", "geosite-cn.srs"}) {
        QFile file(QDir(options.baseDir).filePath(QString::fromLatin1(ruleSet)));
        file.open(QIODevice::WriteOnly);
    }
    return writeConfig(QDir(options.baseDir).filePath(fileName), sampleConfig(options));
}

} // namespace fakecore::test
