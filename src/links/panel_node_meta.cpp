/*
 * Collects a traffic multiplier and an online flag per node name from a panel's JSON list, finds
 * them again by member name and formats the multiplier. One pass of read fills the map through
 * rateOf and onlineOf, where an unusable value becomes none and the entry stays. Afterwards lookup
 * works on that finished map. Both showsRate and rateText treat a rate within 1e-9 of 1 as plain,
 * so badge and text agree.
 */
#include "links/panel_node_meta.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

// Multipliers beyond this are garbage rather than a tariff.
constexpr double kMaxRate = 1000.0;

std::optional<double> rateOf(const Json& node) {
    const auto it = node.find("rate");
    if (it == node.end())
        return std::nullopt;
    double value = 0;
    if (it->is_number()) {
        value = it->get<double>();
    } else if (it->is_string()) {
        bool ok = false;
        value = QString::fromStdString(it->get_ref<const std::string&>()).trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Text such as "nan" or "inf" converts without an error, so finiteness is tested here too; 0
    // and 1000 themselves pass.
    if (!std::isfinite(value) || value < 0 || value > kMaxRate)
        return std::nullopt;
    return value;
}

std::optional<bool> onlineOf(const Json& node) {
    const auto it = node.find("is_online");
    if (it == node.end())
        return std::nullopt;
    if (it->is_boolean())
        return it->get<bool>();
    // Unsigned numbers count as integers here, but a fraction such as 1.0 does not and gives none.
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        return v == 0 || v == 1 ? std::optional<bool>(v == 1) : std::nullopt;
    }
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        if (s == "0" || s == "1")
            return s == "1";
    }
    return std::nullopt;
}

} // namespace

bool PanelNodeMeta::showsRate() const {
    return rate && std::abs(*rate - 1.0) > 1e-9;
}

namespace panel_meta {

PanelNodeMetaMap read(const Json& nodes) {
    PanelNodeMetaMap map;
    if (!nodes.is_array())
        return map;
    QSet<QString> ambiguous;
    for (const Json& node : nodes) {
        if (!node.is_object())
            continue;
        const auto nameIt = node.find("name");
        if (nameIt == node.end() || !nameIt->is_string())
            continue;
        const QString name =
            QString::fromStdString(nameIt->get_ref<const std::string&>()).trimmed();
        if (name.isEmpty() || ambiguous.contains(name))
            continue;
        const PanelNodeMeta meta{rateOf(node), onlineOf(node)};
        const auto known = map.constFind(name);
        if (known == map.cend()) {
            map.insert(name, meta);
        } else if (*known != meta) {
            // The name must also be remembered as ambiguous: with rates 1, 2, 1 the second row
            // removes the entry, and the third would otherwise insert it again.
            map.remove(name);
            ambiguous.insert(name);
        }
    }
    return map;
}

std::optional<PanelNodeMeta> lookup(const PanelNodeMetaMap& map, const QString& name) {
    if (map.isEmpty())
        return std::nullopt;
    const auto own = map.constFind(name);
    if (own != map.cend())
        return *own;
    // A name may hold line breaks: the base is everything before the last " (N)".
    static const QRegularExpression renamed(QStringLiteral("^(.*) \\((\\d+)\\)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // The greedy group strips one suffix only: "HK (2) (3)" looks for "HK (2)", not "HK". An exact
    // entry was tried first, so a node really listed as "HK (2)" keeps its own data.
    const auto match = renamed.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const auto base = map.constFind(match.captured(1));
    return base != map.cend() ? std::optional<PanelNodeMeta>(*base) : std::nullopt;
}

QString rateText(const std::optional<double>& rate) {
    if (!rate || std::abs(*rate - 1.0) <= 1e-9)
        return QString();
    // At most two decimals, trailing zeros dropped: 0.5, 1.25, 2.
    QString digits = QString::number(*rate, 'f', 2);
    // Stops once the point is gone, which protects whole numbers: "10.00" shrinks to "10." and
    // then "10", never "1".
    while (digits.contains(u'.') && (digits.endsWith(u'0') || digits.endsWith(u'.')))
        digits.chop(1);
    return QStringLiteral("×") + digits;
}

} // namespace panel_meta

} // namespace ovelin
