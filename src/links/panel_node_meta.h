#pragma once

#include <nlohmann/json.hpp>

#include <QHash>
#include <QString>

#include <optional>

namespace ovelin {

// What the panel's node list says about a node besides how to reach it: its traffic
// multiplier and whether the panel has heard from it lately. The subscription body carries
// neither.
struct PanelNodeMeta {
    // The multiplier the panel bills traffic with; none when the panel gave no usable one.
    std::optional<double> rate;
    // none when the panel did not say.
    std::optional<bool> online;

    bool operator==(const PanelNodeMeta&) const = default;
    // A node shows a multiplier badge for a rate other than 1.
    bool showsRate() const;
};

// Keyed by the node's trimmed name, which is also the node's member name in the core.
using PanelNodeMetaMap = QHash<QString, PanelNodeMeta>;

namespace panel_meta {

// The entries of a panel node list ("data" of "user/server/fetch"). V2Board and its forks
// send "rate" as text (a varchar column, "1", "0.5"), XBoard as a number; "is_online" is 0
// or 1. Entries without a name are skipped. A name listed twice keeps its data when every
// listing agrees; when they disagree the name gets none, since which row is which cannot
// be told.
PanelNodeMetaMap read(const nlohmann::ordered_json& nodes);

// The data of a member named `name`: its own entry, else, for a member the core renamed
// because its name was taken ("name (2)"), the entry of the name it was given.
std::optional<PanelNodeMeta> lookup(const PanelNodeMetaMap& map, const QString& name);

// "×2", "×0.5", "×1.25": the badge text of a rate; empty for a rate of 1 or none.
QString rateText(const std::optional<double>& rate);

} // namespace panel_meta

} // namespace ovelin
