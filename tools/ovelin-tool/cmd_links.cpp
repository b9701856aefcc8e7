#include "tool_command.h"

#include "links/link_text.h"
#include "links/singbox_subscription.h"
#include "shell/app_logger.h"
#include "shell/bounded_json.h"

#include <cstdio>

namespace {

using Json = nlohmann::ordered_json;

// Standard output carries the result alone; the parsers' log lines stay out of it.
void quietLogs() {
    ovelin::appLogger.setConsoleEnabled(false);
}

// The records as one JSON array. Written as bytes: a large subscription makes tens of
// megabytes of text, which a round through QString would convert twice.
void printRecords(ovelin::NodeList records) {
    Json array = Json::array();
    // Swapping hands the whole list over without copying a single record.
    array.get_ref<Json::array_t&>().swap(records);
    const std::string text = array.dump(2, ' ', false, Json::error_handler_t::replace);
    // out() has its own buffer in front of the same stdout; anything waiting there must leave
    // before the bytes written directly.
    ovelin::tool::out().flush();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// parse-subscription: a subscription body (Base64 or plain) to its records.
int runParseSubscription(QStringList args) {
    using namespace ovelin;
    if (args.size() > 1) {
        tool::err() << "usage: ovelin-tool parse-subscription [FILE|-]\n";
        return 2;
    }
    // Without an argument value(0) is an empty string, which readInput takes as standard input.
    const auto input = tool::readInput(args.value(0));
    if (!input) {
        tool::err() << "cannot read " << args.value(0, QStringLiteral("standard input")) << "\n";
        return 1;
    }
    // A view into `input`, which has to stay alive until parsing is done.
    const std::string_view body(input->constData(), static_cast<std::size_t>(input->size()));
    if (!links::isValidUtf8(body)) {
        tool::err() << "the subscription body is not UTF-8 text\n";
        return 1;
    }
    quietLogs();
    printRecords(SingboxSubscription::parseNodesFromSubscriptionText(body));
    return 0;
}

// Names must match exactly, case included; anything else gives none and ends in the usage text.
std::optional<ovelin::PanelForm> formOf(const QString& backend) {
    if (backend == QLatin1String("XBoard"))
        return ovelin::PanelForm::XBoard;
    if (backend == QLatin1String("V2Board") || backend == QLatin1String("XiaoV2Board"))
        return ovelin::PanelForm::V2Board;
    return std::nullopt;
}

// convert-nodes: a "user/server/fetch" answer (or its bare "data" list) to share links, or
// with --records to the records those links parse into.
int runConvertNodes(QStringList args) {
    using namespace ovelin;
    const bool records = tool::takeFlag(args, QStringLiteral("records"));
    const auto backend = tool::takeOption(args, QStringLiteral("backend"));
    const auto uuid = tool::takeOption(args, QStringLiteral("uuid"));
    const auto form = backend ? formOf(*backend) : std::nullopt;
    if (!form || !uuid || args.size() > 1) {
        tool::err() << "usage: ovelin-tool convert-nodes --backend <V2Board|XiaoV2Board|XBoard>"
                       " --uuid <UUID> [--records] [FILE|-]\n";
        return 2;
    }
    const auto input = tool::readInput(args.value(0));
    if (!input) {
        tool::err() << "cannot read " << args.value(0, QStringLiteral("standard input")) << "\n";
        return 1;
    }
    const auto answer = decodeJson(std::string_view(input->constData(), input->size()));
    // Points into `answer` rather than copying the list, and stays null for undecodable text as
    // well as for a wrong shape.
    const Json* nodes = nullptr;
    if (answer && answer->is_array())
        nodes = &*answer;
    else if (answer && answer->is_object() && answer->contains("data") &&
             (*answer)["data"].is_array())
        nodes = &(*answer)["data"];
    if (!nodes) {
        tool::err() << "expected a JSON object with a \"data\" list, or a list\n";
        return 1;
    }
    quietLogs();
    const std::string user = uuid->toStdString();
    if (records) {
        printRecords(SingboxSubscription::convertPanelNodes(*nodes, user, *form));
        return 0;
    }
    // Entries that are not objects or give no link are passed over silently, so there can be fewer
    // lines than nodes.
    for (const auto& node : *nodes) {
        if (!node.is_object())
            continue;
        if (const auto link = SingboxSubscription::_nativeToUri(user, node, *form))
            tool::out() << QString::fromStdString(*link) << "\n";
    }
    return 0;
}

// && runs the second registration only when the first returns true, which registerCommand does
// even for a name already taken.
const bool registered =
    ovelin::tool::registerCommand(
        {"parse-subscription",
         "parse-subscription [FILE|-]          subscription body -> records (JSON)",
         runParseSubscription}) &&
    ovelin::tool::registerCommand(
        {"convert-nodes",
         "convert-nodes --backend <V2Board|XiaoV2Board|XBoard> --uuid <UUID> [--records] "
         "[FILE|-]  panel nodes -> share links, or records",
         runConvertNodes});

} // namespace
