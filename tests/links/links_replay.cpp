// Prints everything the link parsers, the panel node converters and the configuration
// builder make of a set of inputs, so that two builds can be compared output for output
// (for example before and after a change that must not alter any result):
//
//   links_replay <dispatch|subscription|build_uri|base64_flex> FILE...
//   links_replay fake_panel_inputs DIR
//
// Each mode reads a file as the fuzz target of the same name reads its input;
// fake_panel_inputs writes the fake panel's node lists (every shape) and subscription
// bodies into DIR/build_uri and DIR/subscription, as inputs for the modes above.
#include "fuzz/panel_nodes_input.h"
#include "links/protocols/protocols.h"
#include "links/singbox_subscription.h"
#include "proxy/singbox_config_builder.h"
#include "shell/app_logger.h"

#include "demo_nodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

using namespace ovelin;
using Json = nlohmann::ordered_json;

// Turns raw input files into text that can be compared line by line. main reads the mode and hands
// each file's whole content to replay, which passes it to the matching parser or converter.
// Results go to standard output through print, with "-" standing for no result, so a node that
// stops parsing shows up as a changed line instead of a missing one. Errors go to standard error,
// apart from the compared text. The fake_panel_inputs mode runs the other way and writes files for
// later runs.
void print(const std::string& text) {
    std::cout << text << '\n';
}

// Indent -1 keeps the record on one line. The replace handler is needed because dump() throws on
// invalid UTF-8 by default, and one odd input would then end the whole run.
void printRecord(const std::optional<NodeRecord>& record) {
    print(record ? record->dump(-1, ' ', false, Json::error_handler_t::replace) : "-");
}

void printRecords(const NodeList& records) {
    for (const auto& record : records)
        printRecord(record);
    // All arguments but the records are constants, so a difference in this line comes from the
    // records or the builder. It is printed for an empty list too.
    print(SingboxConfigBuilder::buildConfigForNodes(records, false, 9090, false, 7890,
                                                    QStringLiteral("/base"), true, "secret"));
}

void dispatch(const std::string& input) {
    static const char* const kPrefixes[] = {"vmess://", "vless://",     "trojan://", "ss://",
                                            "hy2://",   "hysteria2://", "anytls://", ""};
    if (input.empty())
        return;
    std::string line = kPrefixes[static_cast<unsigned char>(input[0]) % 8];
    line.append(input, 1);
    printRecord(SingboxSubscription::_parseNodeUri(line));
    // Every parser gets the same line whatever its scheme, so refusals of foreign links are
    // compared too.
    for (auto parse : {&Vmess::parseUri, &Vless::parseUri, &Trojan::parseUri,
                       &Shadowsocks::parseUri, &Hysteria2::parseUri, &AnyTls::parseUri})
        printRecord(parse(line));
}

void panelNodes(const Json& nodes) {
    for (const auto form : {PanelForm::V2Board, PanelForm::XBoard}) {
        for (const auto& node : nodes) {
            // Non-objects are skipped for the single links, while convertPanelNodes below still
            // gets the unfiltered list.
            if (!node.is_object())
                continue;
            const auto link = SingboxSubscription::_nativeToUri("b831381d-6324", node, form);
            print(link ? *link : "-");
        }
        printRecords(SingboxSubscription::convertPanelNodes(nodes, "u-1", form));
    }
}

void replay(const std::string& mode, const std::string& input) {
    if (mode == "dispatch") {
        dispatch(input);
    } else if (mode == "subscription") {
        printRecords(SingboxSubscription::parseNodesFromSubscriptionText(input));
    } else if (mode == "build_uri") {
        const auto nodes =
            fuzz::panelNodesOf(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        if (nodes)
            panelNodes(*nodes);
    } else if (mode == "base64_flex") {
        const auto decoded = ProtoUtils::decodeBase64Flex(input);
        // Wrapping the text in a JSON string escapes line breaks and prints an empty result as "",
        // distinct from "-".
        print(decoded ? Json(*decoded).dump(-1, ' ', false, Json::error_handler_t::replace) : "-");
    }
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as failure, and Truncate removes the tail of a longer older file.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool writeFakePanelInputs(const QString& dir) {
    using fakepanel::NodeShape;
    const QDir root(dir);
    if (!root.mkpath(QStringLiteral("build_uri")) || !root.mkpath(QStringLiteral("subscription")))
        return false;
    const QByteArray uuid = "b831381d-6324-4d53-ad4f-8cda48b30811";
    for (const auto shape : {NodeShape::V2Board17, NodeShape::V2BoardFork, NodeShape::XBoardFull,
                             NodeShape::XBoardSummary}) {
        // Four shapes times three variants, with the same file name in both directories.
        for (const int variant : {0, 1, fakepanel::kManyNodesVariant}) {
            const QString name = QStringLiteral("fake-panel-%1-%2").arg(int(shape)).arg(variant);
            const Json nodes = fakepanel::demoNodes(shape, variant, uuid);
            if (!writeFile(root.filePath(QStringLiteral("build_uri/") + name),
                           QByteArray::fromStdString(nodes.dump())) ||
                !writeFile(root.filePath(QStringLiteral("subscription/") + name),
                           fakepanel::demoSubscriptionBody(uuid, variant, shape)))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Keeps log lines out of the compared output.
    appLogger.setConsoleEnabled(false);
    if (argc < 2) {
        std::cerr << "usage: links_replay <dispatch|subscription|build_uri|base64_flex> FILE...\n"
                     "       links_replay fake_panel_inputs DIR\n";
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "fake_panel_inputs")
        return argc == 3 && writeFakePanelInputs(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    for (int i = 2; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::cerr << "cannot read " << argv[i] << '\n';
            return 1;
        }
        // The path is part of the output, so both builds need the same arguments.
        std::cout << "== " << argv[i] << '\n';
        replay(mode, file.readAll().toStdString());
    }
    return 0;
}
