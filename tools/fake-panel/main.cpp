// fake-panel: a V2Board / XiaoV2Board / XBoard panel on 127.0.0.1 for tests and the
// demo. See README.md for the flags, routes, demo accounts and switches.
#include "panel_server.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace fakepanel;
using Json = nlohmann::ordered_json;

namespace {

const char* kUsage =
    "usage: fake-panel [--port N] [--flavour V2Board|XiaoV2Board|XBoard] [--api-prefix P]\n"
    "                  [--secret S] [--encrypt] [--email-verify 0|1] [--invite-force 0|1]\n"
    "                  [--email-whitelist a.com,b.com] [--email-code-cooldown S]\n"
    "                  [--login-answer auth_data|token] [--node-variant N]\n"
    "                  [--node-shape full|summary] [--delay-ms MS] [--delay-path P]\n"
    "                  [--error-status N] [--error-message TEXT] [--error-path P]\n"
    "                  [--wrong-types] [--txt NAME=DATA]... [--list NAME=BODY]...\n"
    "                  [--ip-primary ok|429|no_lon] [--ip-fallback ok|429|no_lon]\n";

// The parsed command line: the port goes to listen, and patch holds just the switches that were
// given, in the form PanelSwitches::apply takes.
struct Options {
    // 0 lets the system pick a free port; main prints the one that was bound.
    int port = 0;
    Json patch = Json::object();
};

// Splits at the first '=', so the value may contain more of them: "a=b=c" gives "a" and "b=c". A
// missing '=' or an empty name returns false; an empty value is accepted.
bool splitPair(const QString& text, QString& name, QString& value) {
    const int eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    name = text.left(eq);
    value = text.mid(eq + 1);
    return true;
}

// Flags map one to one onto the run-time switches of /__control.
std::optional<Options> parse(QStringList args) {
    // Flag name to switch key. A flag that just passes its one value on needs an entry here and no
    // branch below.
    static const QHash<QString, const char*> valued = {
        {"flavour", "flavour"},
        {"api-prefix", "api_prefix"},
        {"secret", "secret"},
        {"email-verify", "email_verify"},
        {"invite-force", "invite_force"},
        {"email-code-cooldown", "email_code_cooldown"},
        {"login-answer", "login_answer"},
        {"node-variant", "node_variant"},
        {"node-shape", "xboard_node_shape"},
        {"delay-ms", "delay_ms"},
        {"delay-path", "delay_path"},
        {"error-status", "error_status"},
        {"error-message", "error_message"},
        {"error-path", "error_path"},
        {"ip-primary", "ip_primary"},
        {"ip-fallback", "ip_fallback"}};
    Options o;
    Json txt = Json::object();
    Json lists = Json::object();
    while (!args.isEmpty()) {
        const QString flag = args.takeFirst();
        if (!flag.startsWith(QLatin1String("--")))
            return std::nullopt;
        const QString name = flag.mid(2);
        // These two take no value, so they must be handled before the next argument is consumed,
        // or they would swallow the flag that follows.
        if (name == QLatin1String("encrypt") || name == QLatin1String("wrong-types")) {
            o.patch[name == QLatin1String("encrypt") ? "encrypt" : "wrong_types"] = true;
            continue;
        }
        if (args.isEmpty())
            return std::nullopt;
        const QString value = args.takeFirst();
        QString key, data;
        if (name == QLatin1String("port")) {
            bool ok = false;
            o.port = value.toInt(&ok);
            if (!ok || o.port < 0 || o.port > 65535)
                return std::nullopt;
        } else if (name == QLatin1String("email-whitelist")) {
            Json domains = Json::array();
            for (const auto& d : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                domains.push_back(d.trimmed().toStdString());
            // "a.com, b.com," gives two domains: blanks are trimmed and empty parts skipped. A
            // repeated flag replaces the earlier list.
            o.patch["email_whitelist"] = domains;
        } else if (name == QLatin1String("txt") && splitPair(value, key, data)) {
            // A new key starts as null and push_back turns it into an array, so repeating --txt
            // for one name collects several records. Repeating --list for one name keeps the last
            // body.
            txt[key.toStdString()].push_back(data.toStdString());
        } else if (name == QLatin1String("list") && splitPair(value, key, data)) {
            lists[key.toStdString()] = data.toStdString();
        } else if (valued.contains(name)) {
            // Values stay JSON strings, numbers included: "--delay-ms 200" stores "200" under
            // delay_ms.
            o.patch[valued.value(name)] = value.toStdString();
        } else {
            // Unknown flags end here, and so does a --txt or --list whose value splitPair refused.
            return std::nullopt;
        }
    }
    if (!txt.empty())
        o.patch["txt_records"] = txt;
    if (!lists.empty())
        o.patch["list_files"] = lists;
    return o;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto options = parse(app.arguments().mid(1));
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    PanelSwitches switches;
    const QStringList unknown = switches.apply(options->patch);
    // The flavour name is checked separately, so a misspelt one also stops the start with exit
    // code 2. Reading it as a string is fine because parse stores it as one.
    if (!unknown.isEmpty() ||
        (options->patch.contains("flavour") &&
         !flavourFromName(QString::fromStdString(options->patch["flavour"].get<std::string>())))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    PanelServer server(switches);
    // A result of 0 means the port could not be bound; that exits with 1, apart from the 2 for bad
    // arguments.
    const quint16 port = server.listen(quint16(options->port));
    if (port == 0) {
        std::fprintf(stderr, "fake-panel: cannot listen on 127.0.0.1:%d\n", options->port);
        return 1;
    }
    std::printf("listening on http://127.0.0.1:%u\n", unsigned(port));
    // The path for an empty route ends in a slash; chopped(1) removes it because the format string
    // adds its own.
    std::printf("flavour %s, API at http://127.0.0.1:%u%s/\n",
                qPrintable(flavourName(server.state().switches.flavour)), unsigned(port),
                qPrintable(server.state().apiPath(QString()).chopped(1)));
    // Output to a pipe is block-buffered, so without the flush a parent process waiting to read
    // the port would see nothing while exec runs.
    std::fflush(stdout);
    return app.exec();
}
