/*
 * Turns a JSON list of node records into the core's configuration and prints it. Options are taken
 * out of the argument list one at a time, so whatever is left at the end is a mistake. The nodes
 * are then read and passed to SingboxConfigBuilder with the chosen ports, base directory and
 * secret. Exit code 2 means a wrong command line, 1 unusable input.
 */
#include "tool_command.h"

#include "platform/app_paths.h"
#include "proxy/singbox_config_builder.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace {

// For development only: lets a hand-started core be driven with a known secret. The client
// never uses it; it draws a fresh random secret for every core start.
constexpr const char* kDevelopmentControlApiSecret = "ovelin-development-secret";

constexpr int kDefaultControlApiPort = 12440;
constexpr int kDefaultMixedPort = 12450;

const char* const kUsage =
    "usage: ovelin-tool build-config --nodes <file|-> [--tun] [--allow-lan] [--api-port N]\n"
    "         [--mixed-port N] [--base-dir DIR] [--no-region-groups] [--secret S]\n"
    "  --nodes    a JSON array of node records\n"
    "  --secret   control-API secret (default: a fixed development-only value)\n";

int usageError(const QString& problem) {
    ovelin::tool::err() << "build-config: " << problem << "\n" << kUsage;
    return 2;
}

// A port option: `fallback` when absent, none when given but not a port number.
std::optional<int> takePort(QStringList& args, const QString& name, int fallback) {
    // A name with no value after it also counts as absent here, but it stays in `args` and is
    // refused as an unexpected argument later.
    const auto text = ovelin::tool::takeOption(args, name);
    if (!text)
        return fallback;
    bool ok = false;
    const int port = text->toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

// Unreadable input, bad JSON and a wrong shape all give none. One element that is not an object
// rejects the whole list, while an empty array is accepted.
std::optional<std::vector<nlohmann::ordered_json>> readNodes(const QString& source) {
    const auto bytes = ovelin::tool::readInput(source);
    if (!bytes)
        return std::nullopt;
    // Without exceptions a syntax error yields a discarded value, which is not an array and so
    // fails the check below.
    auto parsed = nlohmann::ordered_json::parse(bytes->constBegin(), bytes->constEnd(), nullptr,
                                                /*allow_exceptions=*/false);
    if (!parsed.is_array())
        return std::nullopt;
    std::vector<nlohmann::ordered_json> nodes;
    nodes.reserve(parsed.size());
    for (auto& node : parsed) {
        if (!node.is_object())
            return std::nullopt;
        nodes.push_back(std::move(node));
    }
    return nodes;
}

int runBuildConfig(QStringList args) {
    using namespace ovelin;
    const auto nodesFile = tool::takeOption(args, QStringLiteral("nodes"));
    const bool tun = tool::takeFlag(args, QStringLiteral("tun"));
    const bool allowLan = tool::takeFlag(args, QStringLiteral("allow-lan"));
    const bool noRegionGroups = tool::takeFlag(args, QStringLiteral("no-region-groups"));
    const auto apiPort = takePort(args, QStringLiteral("api-port"), kDefaultControlApiPort);
    const auto mixedPort = takePort(args, QStringLiteral("mixed-port"), kDefaultMixedPort);
    const auto baseDir = tool::takeOption(args, QStringLiteral("base-dir"));
    const auto secret = tool::takeOption(args, QStringLiteral("secret"));
    if (!nodesFile)
        return usageError(QStringLiteral("--nodes is required"));
    if (!apiPort || !mixedPort)
        return usageError(QStringLiteral("a port must be a number from 1 to 65535"));
    if (!args.isEmpty())
        return usageError(QStringLiteral("unexpected argument: ") + args.first());

    // Read only once the command line is known to be right, so a usage error does not wait on
    // standard input.
    const auto nodes = readNodes(*nodesFile);
    if (!nodes) {
        tool::err() << "build-config: " << *nodesFile
                    << " is not readable or not a JSON array of node objects\n";
        return 1;
    }
    const std::string config = SingboxConfigBuilder::buildConfigForNodes(
        *nodes, allowLan, *apiPort, tun, *mixedPort, baseDir.value_or(appSupportDirectory()),
        !noRegionGroups, secret ? secret->toStdString() : kDevelopmentControlApiSecret);
    tool::out() << QString::fromStdString(config) << "\n";
    return 0;
}

// Registered by hand because OVELIN_TOOL_COMMAND builds a variable name from the command name, and
// an identifier cannot hold a hyphen.
const bool registered = ovelin::tool::registerCommand(
    {"build-config",
     "build-config --nodes <file> [--tun] [--allow-lan] …  print the core configuration",
     [](const QStringList& args) { return runBuildConfig(args); }});

} // namespace
