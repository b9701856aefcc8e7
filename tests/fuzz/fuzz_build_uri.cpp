// Panel nodes into share links and back into records, in both panel forms, and their rate
// and online data (the nodes come from panel_nodes_input.h).
#include "fuzz/panel_nodes_input.h"
#include "links/panel_node_meta.h"
#include "links/singbox_subscription.h"
#include "shell/app_logger.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovelin;
    static const bool quiet = [] {
        appLogger.setConsoleEnabled(false);
        return true;
    }();
    (void)quiet;

    const auto input = fuzz::panelNodesOf(data, size);
    if (!input)
        return 0;
    const nlohmann::ordered_json& nodes = *input;
    for (const auto form : {PanelForm::V2Board, PanelForm::XBoard}) {
        for (const auto& node : nodes) {
            if (!node.is_object())
                continue;
            if (auto link = SingboxSubscription::_nativeToUri("b831381d-6324", node, form)) {
                if (!links::isValidUtf8(*link))
                    std::abort();
            }
        }
        for (const auto& record : SingboxSubscription::convertPanelNodes(nodes, "u-1", form))
            (void)record.dump();
    }
    // Every entry read has a name, a sane rate and a badge that starts with the sign.
    const PanelNodeMetaMap meta = panel_meta::read(nodes);
    if (meta.size() > static_cast<qsizetype>(nodes.size()))
        std::abort();
    for (auto it = meta.cbegin(); it != meta.cend(); ++it) {
        if (it.key().isEmpty() || it.key() != it.key().trimmed())
            std::abort();
        if (it->rate && !(*it->rate >= 0 && *it->rate <= 1000))
            std::abort();
        const QString badge = panel_meta::rateText(it->rate);
        if (!badge.isEmpty() && !badge.startsWith(QChar(0x00D7)))
            std::abort();
        if (!panel_meta::lookup(meta, it.key() + QStringLiteral(" (2)")))
            std::abort();
    }
    return 0;
}
