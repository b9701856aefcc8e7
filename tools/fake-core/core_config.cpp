/*
 * Turns a JSON configuration file into the CoreConfig that the runtime is built from.
 * loadCoreConfig() parses the file, has the document checked and only then models it. The order
 * matters: the modelling code indexes required keys on a const document without testing for them,
 * which nlohmann leaves undefined when a key is missing. Optional text goes through textOr(), and
 * other optional values mostly keep the defaults of the config structs.
 */
#include "core_config.h"

#include "config_checker.h"
#include "config_error.h"
#include "go_duration.h"
#include "net_address.h"

#include <QFile>

#include <algorithm>
#include <set>

namespace fakecore {

using Json = nlohmann::ordered_json;

namespace {

// An unreadable file and malformed JSON both surface as ConfigError, so a caller has one exception
// type to handle for them.
Json readDocument(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ConfigError(QStringLiteral("read config at %1: %2").arg(path, file.errorString()));
    try {
        return Json::parse(file.readAll().toStdString());
    } catch (const Json::parse_error& e) {
        throw ConfigError(
            QStringLiteral("decode config at %1: %2").arg(path, QString::fromUtf8(e.what())));
    }
}

// The fallback covers a missing key and a value of another type, but not an empty string, which is
// returned as it stands. Callers for whom "" means "unset" test for it themselves.
std::string textOr(const Json& object, const char* key, const std::string& fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

OutboundEntry outboundOf(const Json& outbound, size_t index) {
    OutboundEntry entry;
    // An outbound without a tag is named by its position, so the third one becomes "2".
    entry.tag = textOr(outbound, "tag", std::to_string(index));
    entry.type = textOr(outbound, "type", "");
    if (!entry.isGroup())
        return entry;
    for (const Json& member : outbound["outbounds"])
        entry.members.push_back(member.get<std::string>());
    entry.defaultMember = textOr(outbound, "default", "");
    entry.testUrl = QString::fromStdString(textOr(outbound, "url", ""));
    // Only a parsed duration above zero replaces the default of 180000 ms.
    const auto interval = parseDurationMs(textOr(outbound, "interval", ""));
    if (interval && *interval > 0)
        entry.intervalMs = *interval;
    if (outbound.contains("tolerance"))
        entry.toleranceMs = outbound["tolerance"].get<int>();
    return entry;
}

InboundEntry inboundOf(const Json& inbound, size_t index) {
    InboundEntry entry;
    entry.type = textOr(inbound, "type", "");
    entry.tag = textOr(inbound, "tag", std::to_string(index));
    entry.listen = QHostAddress(QString::fromStdString(textOr(inbound, "listen", "0.0.0.0")));
    // Without a port the entry keeps 0, which lets the system choose one. The conversion to
    // quint16 does not check the range, so that must have been done before.
    if (inbound.contains("listen_port") && !inbound["listen_port"].is_null())
        entry.port = inbound["listen_port"].get<quint16>();
    return entry;
}

// Every "clash_mode" named by a rule, sub-rules of logical rules included.
void collectModes(const Json& rules, std::vector<std::string>* modes) {
    if (!rules.is_array())
        return;
    for (const Json& rule : rules) {
        // Keeps the first occurrence of each spelling. The comparison is case-sensitive, so "rule"
        // and "Rule" count as two modes.
        const std::string mode = textOr(rule, "clash_mode", "");
        if (!mode.empty() && std::find(modes->begin(), modes->end(), mode) == modes->end())
            modes->push_back(mode);
        if (rule.contains("rules"))
            collectModes(rule["rules"], modes);
    }
}

// The core's order: unknown names sorted first, then "Rule", "Global", "Direct" as
// spelled; the default mode is put in front when it is not among them.
std::vector<std::string> modeListOf(const Json& document, const std::string& defaultMode) {
    // With rules naming "Global", "work", "Direct" and "home" and the default "Rule", the sorted
    // unknown names give home, work; Global and Direct follow in the predefined order; Rule was
    // not named and goes in front: Rule, home, work, Global, Direct.
    std::vector<std::string> named;
    collectModes(document["route"].value("rules", Json::array()), &named);
    collectModes(document["dns"].value("rules", Json::array()), &named);
    static const std::vector<std::string> predefined = {"Rule", "Global", "Direct"};
    std::vector<std::string> list;
    for (const std::string& mode : named) {
        if (std::find(predefined.begin(), predefined.end(), mode) == predefined.end())
            list.push_back(mode);
    }
    std::sort(list.begin(), list.end());
    for (const std::string& mode : predefined) {
        if (std::find(named.begin(), named.end(), mode) != named.end())
            list.push_back(mode);
    }
    if (std::find(list.begin(), list.end(), defaultMode) == list.end())
        list.insert(list.begin(), defaultMode);
    return list;
}

void readExperimental(const Json& experimental, CoreConfig* config) {
    const Json& api = experimental["clash_api"];
    splitHostPort(api["external_controller"].get<std::string>(), &config->controllerHost,
                  &config->controllerPort);
    config->secret = textOr(api, "secret", "");
    const std::string mode = textOr(api, "default_mode", "");
    if (!mode.empty())
        config->defaultMode = mode;
    if (experimental.contains("cache_file")) {
        const Json& cache = experimental["cache_file"];
        config->cacheEnabled = cache.value("enabled", false);
        config->cachePath = QString::fromStdString(textOr(cache, "path", "cache.db"));
        // textOr() supplies the default name only for a missing path, so an explicit "" needs this
        // second step.
        if (config->cachePath.isEmpty())
            config->cachePath = QStringLiteral("cache.db");
    }
}

CoreConfig modelOf(const Json& document) {
    CoreConfig config;
    // An unknown level name leaves the Info default in place, because parseLogLevel() writes only
    // on success.
    if (document.contains("log"))
        parseLogLevel(textOr(document["log"], "level", "info"), &config.logLevel);
    const Json& inbounds = document["inbounds"];
    for (size_t i = 0; i < inbounds.size(); ++i)
        config.inbounds.push_back(inboundOf(inbounds[i], i));
    const Json& outbounds = document["outbounds"];
    for (size_t i = 0; i < outbounds.size(); ++i)
        config.outbounds.push_back(outboundOf(outbounds[i], i));
    // Must follow the outbound loop: without a "final" it takes the first entry's tag, which may
    // itself be the generated "0".
    config.defaultOutbound = textOr(document["route"], "final", "");
    if (config.defaultOutbound.empty() && !config.outbounds.empty())
        config.defaultOutbound = config.outbounds.front().tag;
    readExperimental(document["experimental"], &config);
    // readExperimental() has to run first, since it may replace the default mode that this list
    // must contain.
    config.modeList = modeListOf(document, config.defaultMode);
    return config;
}

} // namespace

CoreConfig loadCoreConfig(const QString& path) {
    const Json document = readDocument(path);
    checkConfigDocument(document, path);
    return modelOf(document);
}

} // namespace fakecore
