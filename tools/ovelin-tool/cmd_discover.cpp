#include "tool_command.h"

#include "panel/api_discovery.h"
#include "shell/app_logger.h"
#include "shell/log_buffer.h"

#include <QCoro/QCoroTask>

namespace {

using namespace ovelin;

const char* kUsage = "usage: ovelin-tool discover [--dns NAMES] [--lists URLS] [--fallback URL]\n"
                     "                            [--resolver URL]... [--secret S] [--encrypt]\n"
                     "                            [--verbose]\n";

// Given any source, exactly the given ones are used; otherwise the build's three.
std::optional<DiscoverySources> sourcesFrom(QStringList& args) {
    DiscoverySources s = DiscoverySources::fromConfig();
    const auto dns = tool::takeOption(args, QStringLiteral("dns"));
    const auto lists = tool::takeOption(args, QStringLiteral("lists"));
    const auto fallback = tool::takeOption(args, QStringLiteral("fallback"));
    // One of the three is enough to drop the built-in values of the others: with only --dns, the
    // lists and the fallback end up empty.
    if (dns || lists || fallback) {
        auto split = [](const std::optional<QString>& v) {
            QStringList out;
            // Blank pieces are skipped, so "a,, b" gives "a" and "b".
            for (const QString& piece : v.value_or(QString()).split(QLatin1Char(','))) {
                if (!piece.trimmed().isEmpty())
                    out << piece.trimmed();
            }
            return out;
        };
        s.dnsNames = split(dns);
        s.listUrls = split(lists);
        s.fallback = fallback.value_or(QString());
    }
    QStringList resolvers;
    // Each pass removes one --resolver with its value, so the loop ends and keeps their order.
    while (const auto resolver = tool::takeOption(args, QStringLiteral("resolver")))
        resolvers << *resolver;
    if (!resolvers.isEmpty())
        s.resolvers = resolvers;
    if (const auto secret = tool::takeOption(args, QStringLiteral("secret")))
        s.secret = *secret;
    if (tool::takeFlag(args, QStringLiteral("encrypt")))
        s.encrypt = true;
    if (!args.isEmpty())
        return std::nullopt;
    return s;
}

int runDiscover(QStringList args) {
    // Taken out first, since sourcesFrom refuses arguments it does not know.
    const bool verbose = tool::takeFlag(args, QStringLiteral("verbose"));
    const auto sources = sourcesFrom(args);
    if (!sources) {
        tool::err() << kUsage;
        return 2;
    }
    // Standard output carries the answer only; the log goes to standard error on request.
    appLogger.setConsoleEnabled(false);
    const auto result = QCoro::waitFor(discoverEndpoint(*sources));
    // Printed before the result is checked, so a failed search shows its log too.
    if (verbose)
        tool::err() << LogBuffer::instance().exportText();
    if (!result) {
        tool::err() << "no candidate answered\n";
        return 1;
    }
    // Invalid UTF-8 is replaced instead of throwing, and the compact dump keeps the configuration
    // on a single line.
    tool::out() << result->baseUrl << "\n"
                << QString::fromStdString(result->config.dump(
                       -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
                << "\n";
    return 0;
}

} // namespace

OVELIN_TOOL_COMMAND(discover,
                    "discover [--dns N] [--lists U] [--fallback U] [--resolver U]... [--secret S] "
                    "[--encrypt] [--verbose]\n"
                    "                                      find the panel: base URL, then its "
                    "announcement",
                    runDiscover);
