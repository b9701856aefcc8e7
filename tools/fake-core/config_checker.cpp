/*
 * Walks a parsed configuration section by section and throws a ConfigError at the first problem,
 * so a normal return means that every check passed. The tags of outbounds, DNS servers and rule
 * sets are gathered into sets held by the checker, and later checks look references up in those
 * sets. That makes the order in run part of the logic. Nothing in the document is changed or
 * filled in; this file holds the general sections and the outbound groups, and leans on the shared
 * field helpers for type checks.
 */
#include "config_checker.h"

#include "config_checker_p.h"
#include "core_log.h"
#include "go_duration.h"
#include "net_address.h"

#include <QHostAddress>

#include <functional>
#include <map>

namespace fakecore {

namespace {

const std::set<std::string> kInboundTypes = {
    "mixed",     "socks",       "http",  "tun",    "direct",   "redirect",
    "tproxy",    "shadowsocks", "vmess", "trojan", "naive",    "hysteria",
    "hysteria2", "vless",       "tuic",  "anytls", "shadowtls"};

const std::set<std::string> kOutboundTypes = {
    "direct",      "block", "dns",    "selector",  "urltest",   "socks",    "http",
    "shadowsocks", "vmess", "trojan", "naive",     "wireguard", "hysteria", "hysteria2",
    "vless",       "tuic",  "anytls", "shadowtls", "ssh",       "tor"};

// "log" is not listed, because checkLog accepts a document without it.
const char* const kSections[] = {"dns", "inbounds", "outbounds", "route", "experimental"};

} // namespace

// The checker lasts for this one call, so the reference it keeps to the document cannot outlive
// the argument.
void checkConfigDocument(const Json& document, const QString& path) {
    ConfigChecker(document, path).run();
}

ConfigChecker::ConfigChecker(const Json& document, const QString& path)
    : m_doc(document)
    , m_path(path) {}

// The order matters. checkSections comes first because the later steps index the sections without
// looking whether they exist. Outbound tags are collected before DNS servers and rule sets, whose
// detours name outbounds; DNS server tags are ready before checkOutbounds, whose resolvers name
// them; rule set tags are ready before the DNS and route rules. checkGroupCycles follows
// checkOutbounds, since it reads the member lists without checking their types again.
void ConfigChecker::run() {
    checkSections();
    checkLog();
    checkInbounds();
    collectOutboundTags();
    collectDnsServers();
    collectRuleSets();
    checkOutbounds();
    checkGroupCycles();
    checkDns();
    checkRoute();
    checkExperimental();
}

// The client always writes these sections; a document without one is a client fault even
// where the core would fill in a default.
void ConfigChecker::checkSections() {
    if (!m_doc.is_object())
        decodeError(QStringLiteral("document"), QStringLiteral("must be a JSON object"));
    // A section set to null counts as missing too, because member treats null as absent.
    for (const char* name : kSections) {
        if (!member(m_doc, name))
            decodeError(QString::fromLatin1(name), QStringLiteral("missing section"));
    }
    // The loop above has shown that these keys exist. Looking up a missing key with [] on a const
    // document is undefined in nlohmann::json, so this guarantee also carries the later checks.
    objectAt(m_doc["dns"], QStringLiteral("dns"));
    arrayAt(m_doc["inbounds"], QStringLiteral("inbounds"));
    arrayAt(m_doc["outbounds"], QStringLiteral("outbounds"));
    objectAt(m_doc["route"], QStringLiteral("route"));
    const Json& experimental = objectAt(m_doc["experimental"], QStringLiteral("experimental"));
    if (!member(experimental, "clash_api"))
        decodeError(QStringLiteral("experimental.clash_api"), QStringLiteral("missing section"));
}

void ConfigChecker::checkLog() {
    const Json* log = member(m_doc, "log");
    if (!log)
        return;
    objectAt(*log, QStringLiteral("log"));
    const std::string level = textField(*log, "level", QStringLiteral("log"));
    LogLevel parsed;
    // An absent level comes back as "" and passes, as does an empty one; other text has to be a
    // level that parseLogLevel knows.
    if (!level.empty() && !parseLogLevel(level, &parsed))
        decodeError(QStringLiteral("log.level"), QStringLiteral("unknown log level: ") + q(level));
}

void ConfigChecker::checkInbounds() {
    std::set<std::string> tags;
    const Json& inbounds = m_doc["inbounds"];
    for (size_t i = 0; i < inbounds.size(); ++i) {
        const QString where = at(QStringLiteral("inbounds"), i);
        checkInbound(objectAt(inbounds[i], where), where);
        const std::string tag = textField(inbounds[i], "tag", where);
        // Inbounds without a tag are left out of the comparison, so several of them may stand side
        // by side.
        if (!tag.empty() && !tags.insert(tag).second)
            decodeError(QStringLiteral("inbounds"),
                        QStringLiteral("duplicate inbound tag: ") + q(tag));
    }
}

void ConfigChecker::checkInbound(const Json& inbound, const QString& where) {
    const std::string type = textField(inbound, "type", where, true);
    if (!kInboundTypes.count(type))
        decodeError(where, QStringLiteral("unknown inbound type: ") + q(type));
    const std::string listen = textField(inbound, "listen", where);
    // The test for presence separates an absent address, which is accepted, from an empty one,
    // which is refused.
    if (member(inbound, "listen") && !isIpAddress(listen))
        decodeError(at(where, "listen"), quoted(listen) + QStringLiteral(" is not an IP address"));
    checkPortField(inbound, "listen_port", where);
    if (type == "tun")
        checkPrefixList(inbound, "address", where);
}

// An outbound without a tag is known by its position, as in the core.
void ConfigChecker::collectOutboundTags() {
    const Json& outbounds = m_doc["outbounds"];
    for (size_t i = 0; i < outbounds.size(); ++i) {
        const QString where = at(QStringLiteral("outbounds"), i);
        const std::string tag = textField(objectAt(outbounds[i], where), "tag", where);
        // The third outbound without a tag of its own is known as "2". Given names share the same
        // set, so an outbound tagged "1" in first place clashes with an untagged one in second
        // place.
        const std::string key = tag.empty() ? std::to_string(i) : tag;
        if (!m_outboundTags.insert(key).second)
            decodeError(QStringLiteral("outbounds"),
                        QStringLiteral("duplicate outbound/endpoint tag: ") + q(key));
    }
}

void ConfigChecker::checkOutbounds() {
    const Json& outbounds = m_doc["outbounds"];
    // collectOutboundTags has already shown that each element is an object.
    for (size_t i = 0; i < outbounds.size(); ++i)
        checkOutbound(outbounds[i], at(QStringLiteral("outbounds"), i));
}

void ConfigChecker::checkOutbound(const Json& outbound, const QString& where) {
    const std::string type = textField(outbound, "type", where, true);
    if (!kOutboundTypes.count(type))
        decodeError(where, QStringLiteral("unknown outbound type: ") + q(type));
    checkPortField(outbound, "server_port", where);
    if (const Json* detour = member(outbound, "detour"))
        requireOutbound(*detour, at(where, "detour"));
    if (const Json* resolver = member(outbound, "domain_resolver"))
        checkResolverReference(*resolver, at(where, "domain_resolver"));
    if (type == "selector" || type == "urltest")
        checkGroup(outbound, where);
}

void ConfigChecker::checkGroup(const Json& outbound, const QString& where) {
    const Json* members = member(outbound, "outbounds");
    // An absent list and an empty one get the same complaint, while a value that is not an array
    // is refused by arrayAt as a decode error.
    if (!members || arrayAt(*members, at(where, "outbounds")).empty())
        initError(where + QStringLiteral(": missing tags"));
    std::set<std::string> listed;
    for (size_t i = 0; i < members->size(); ++i) {
        requireOutbound((*members)[i], at(at(where, "outbounds"), i));
        // requireOutbound has just confirmed that the member is a string, so get cannot throw a
        // type error here.
        listed.insert((*members)[i].get<std::string>());
    }
    if (const Json* fallback = member(outbound, "default")) {
        const std::string tag = text(*fallback, at(where, "default"));
        // Being defined somewhere is not enough: with members "a" and "b", a default of "c" is
        // refused even if an outbound "c" exists.
        if (!listed.count(tag))
            initError(where + QStringLiteral(": default outbound not found: ") + q(tag));
    }
    checkDurationField(outbound, "interval", where);
    checkDurationField(outbound, "idle_timeout", where);
    // The port test serves here as a plain range check for an integer of 16 bits.
    if (const Json* tolerance = member(outbound, "tolerance");
        tolerance && !isPortNumber(*tolerance))
        decodeError(at(where, "tolerance"), QStringLiteral("must be an integer from 0 to 65535"));
    // Called for its type check alone; the address itself is not examined.
    textField(outbound, "url", where);
}

// A group reached again through its own members would send a connection round forever.
void ConfigChecker::checkGroupCycles() {
    // Holds groups only. A member that is missing from this map is a plain outbound and ends the
    // path there.
    std::map<std::string, std::vector<std::string>> groups;
    for (const Json& outbound : m_doc["outbounds"]) {
        const std::string type = outbound.value("type", "");
        if (type != "selector" && type != "urltest")
            continue;
        auto& members = groups[outbound.value("tag", "")];
        for (const Json& m : outbound["outbounds"])
            members.push_back(m.get<std::string>());
    }
    std::map<std::string, int> state; // 1 = on the current path, 2 = done
    // A depth-first walk. It is a std::function because the lambda has to call itself by name. It
    // is entered only with tags that are keys of groups, so the lookup by [] adds nothing to the
    // map being iterated below.
    std::function<void(const std::string&)> visit = [&](const std::string& tag) {
        state[tag] = 1;
        for (const std::string& next : groups[tag]) {
            // A member still on the path closes a circle. With A listing B and B listing A, the
            // walk marks A, then B, then meets A in state 1 and complains about B through A. A
            // group that lists itself is caught in the same way.
            if (state[next] == 1)
                initError(QStringLiteral("outbound ") + quoted(tag) +
                          QStringLiteral(": circular outbound dependency through ") + quoted(next));
            // A finished group is not walked again, so two groups may share a third without being
            // taken for a circle.
            if (state[next] == 0 && groups.count(next))
                visit(next);
        }
        state[tag] = 2;
    };
    // One walk may not reach every group, so each one left unvisited starts its own.
    for (const auto& [tag, members] : groups) {
        if (state[tag] == 0)
            visit(tag);
    }
}

void ConfigChecker::checkExperimental() {
    const Json& experimental = m_doc["experimental"];
    const QString apiWhere = QStringLiteral("experimental.clash_api");
    const Json& api = objectAt(experimental["clash_api"], apiWhere);
    const std::string controller = textField(api, "external_controller", apiWhere, true);
    // The parsed host and port are not used further; the call only shows whether the text can be
    // split.
    QHostAddress host;
    quint16 port = 0;
    if (!splitHostPort(controller, &host, &port))
        decodeError(at(apiWhere, "external_controller"),
                    quoted(controller) + QStringLiteral(" is not an address:port"));
    textField(api, "secret", apiWhere);
    textField(api, "default_mode", apiWhere);
    if (const Json* cache = member(experimental, "cache_file")) {
        const QString where = QStringLiteral("experimental.cache_file");
        objectAt(*cache, where);
        if (const Json* enabled = member(*cache, "enabled"); enabled && !enabled->is_boolean())
            decodeError(at(where, "enabled"), QStringLiteral("must be a boolean"));
        textField(*cache, "path", where);
    }
}

} // namespace fakecore
