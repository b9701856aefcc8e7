/*
 * Holds the configured outbounds and, for each group, the member now in use. Lookups go by tag
 * through an index into the vector, so the vector's order must stay as built. Storing or clearing
 * a delay marks the urltest choices as stale, and the next now() settles them before it answers;
 * realTag, leafTag and info read through now() and so see the new choice. Selectors move through
 * select and restoreSelections instead.
 */
#include "outbound_set.h"

#include <algorithm>

namespace fakecore {

using Json = nlohmann::ordered_json;

namespace {

// Deeper nesting than this is treated as a loop; the check refuses real loops.
constexpr int kMaxGroupDepth = 32;

std::string displayType(const std::string& type) {
    static const std::map<std::string, std::string> names = {
        {"direct", "Direct"},     {"block", "Reject"},
        {"dns", "DNS"},           {"selector", "Selector"},
        {"urltest", "URLTest"},   {"socks", "SOCKS"},
        {"http", "HTTP"},         {"shadowsocks", "Shadowsocks"},
        {"vmess", "VMess"},       {"trojan", "Trojan"},
        {"naive", "Naive"},       {"wireguard", "WireGuard"},
        {"hysteria", "Hysteria"}, {"hysteria2", "Hysteria2"},
        {"vless", "VLESS"},       {"tuic", "TUIC"},
        {"anytls", "AnyTLS"},     {"shadowtls", "ShadowTLS"},
        {"ssh", "SSH"},           {"tor", "Tor"}};
    const auto it = names.find(type);
    return it == names.end() ? "Unknown" : it->second;
}

bool carriesUdp(const std::string& type) {
    return type != "anytls" && type != "naive" && type != "shadowtls" && type != "ssh" &&
           type != "tor" && type != "http";
}

} // namespace

OutboundSet::OutboundSet(std::vector<OutboundEntry> outbounds, std::string defaultTag,
                         QObject* parent)
    : QObject(parent)
    , m_outbounds(std::move(outbounds))
    , m_defaultTag(std::move(defaultTag)) {
    for (size_t i = 0; i < m_outbounds.size(); ++i) {
        const OutboundEntry& entry = m_outbounds[i];
        m_index[entry.tag] = i;
        if (entry.isGroup() && !entry.members.empty()) {
            // A group starts on its configured default when that is one of its members, otherwise
            // on the first. A group without members gets no entry, and now() then returns an empty
            // string.
            const bool hasDefault =
                std::count(entry.members.begin(), entry.members.end(), entry.defaultMember) > 0;
            m_now[entry.tag] = hasDefault ? entry.defaultMember : entry.members.front();
        }
    }
}

const OutboundEntry* OutboundSet::find(const std::string& tag) const {
    const auto it = m_index.find(tag);
    return it == m_index.end() ? nullptr : &m_outbounds[it->second];
}

std::string OutboundSet::now(const std::string& tag) const {
    settle();
    const auto it = m_now.find(tag);
    return it == m_now.end() ? std::string() : it->second;
}

// Goes one step down: a group gives its current member even if that is itself a group, and
// anything else, unknown tags included, gives itself. Histories are looked up under this tag.
std::string OutboundSet::realTag(const std::string& tag) const {
    const OutboundEntry* entry = find(tag);
    return entry && entry->isGroup() ? now(tag) : tag;
}

// For group A on group B on outbound C, the loop steps from A to B to C and returns C, the first
// tag that is not a group. If groups form a loop, it stops after 32 steps with the tag it has
// reached.
std::string OutboundSet::leafTag(const std::string& tag) const {
    std::string current = tag;
    for (int depth = 0; depth < kMaxGroupDepth; ++depth) {
        const OutboundEntry* entry = find(current);
        if (!entry || !entry->isGroup())
            return current;
        current = now(current);
    }
    return current;
}

OutboundSet::SelectResult OutboundSet::select(const std::string& group, const std::string& member) {
    const OutboundEntry* entry = find(group);
    if (!entry || entry->type != "selector")
        return SelectResult::NotSelector;
    if (std::find(entry->members.begin(), entry->members.end(), member) == entry->members.end())
        return SelectResult::NotMember;
    // Picking the member already in use still returns Selected but sends no signal.
    if (m_now[group] != member) {
        m_now[group] = member;
        emit selectionChanged();
    }
    return SelectResult::Selected;
}

std::map<std::string, std::string> OutboundSet::selections() const {
    std::map<std::string, std::string> chosen;
    for (const OutboundEntry& entry : m_outbounds) {
        if (entry.type == "selector")
            chosen[entry.tag] = now(entry.tag);
    }
    return chosen;
}

// Entries that name an unknown group, another type or a member the group does not hold are skipped
// one by one; no signal is sent for those applied.
void OutboundSet::restoreSelections(const std::map<std::string, std::string>& selections) {
    for (const auto& [group, member] : selections) {
        const OutboundEntry* entry = find(group);
        if (entry && entry->type == "selector" &&
            std::count(entry->members.begin(), entry->members.end(), member) > 0)
            m_now[group] = member;
    }
}

void OutboundSet::storeDelay(const std::string& realTag, int delayMs) {
    // An explicit offset, so that the time reads like the core's RFC 3339 stamps.
    const QDateTime local = QDateTime::currentDateTime();
    m_history[realTag] = {local.toOffsetFromUtc(local.offsetFromUtc()), delayMs};
    m_unsettled = true;
}

void OutboundSet::clearDelay(const std::string& realTag) {
    // Without an entry the outbound counts as unmeasured, and fastestMember passes over it.
    m_history.erase(realTag);
    m_unsettled = true;
}

std::optional<DelayHistory> OutboundSet::history(const std::string& tag) const {
    const auto it = m_history.find(tag);
    if (it == m_history.end())
        return std::nullopt;
    return it->second;
}

void OutboundSet::settle() const {
    if (!m_unsettled)
        return;
    m_unsettled = false; // the choice below reads members through now()
    reselectUrlTests();
}

void OutboundSet::reselectUrlTests() const {
    // Groups may contain groups, so repeat until nothing moves (bounded by the depth).
    for (int round = 0; round < kMaxGroupDepth; ++round) {
        bool moved = false;
        // An outer group listed before its inner one is rated by the inner group's old member in
        // the first round and corrected in the next.
        for (const OutboundEntry& entry : m_outbounds) {
            if (entry.type != "urltest" || entry.members.empty())
                continue;
            const std::string best = fastestMember(entry);
            if (best != m_now[entry.tag]) {
                m_now[entry.tag] = best;
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

// Starts from the current member, if measured, and leaves it for one that is faster by more than
// the tolerance, which stops hopping between near equals. With 100 ms in use and a tolerance of
// 50, a member at 60 is refused (100 > 110 fails) and one at 40 wins (100 > 90). With nothing
// measured, the first member is taken.
std::string OutboundSet::fastestMember(const OutboundEntry& group) const {
    std::string chosen;
    int chosenDelay = 0;
    if (const auto current = history(realTag(now(group.tag)))) {
        chosen = now(group.tag);
        chosenDelay = current->delayMs;
    }
    for (const std::string& member : group.members) {
        const auto measured = history(realTag(member));
        if (!measured)
            continue;
        // 0 stands for no choice yet, so the first measured member gets in whatever its delay.
        // Later ones must beat it by more than the tolerance too: at 50, a list measured 120 and
        // 80 keeps 120.
        if (chosenDelay == 0 || chosenDelay > measured->delayMs + group.toleranceMs) {
            chosen = member;
            chosenDelay = measured->delayMs;
        }
    }
    return chosen.empty() ? group.members.front() : chosen;
}

// `tag` must be in the set, as the entry is used without a test; allInfo keeps to this by passing
// its own tags. A group shows the history of its current member.
Json OutboundSet::info(const std::string& tag) const {
    const OutboundEntry* entry = find(tag);
    Json info = {{"type", displayType(entry->type)},
                 {"name", tag},
                 {"udp", carriesUdp(entry->type)},
                 {"history", Json::array()}};
    if (const auto last = history(realTag(tag))) {
        info["history"].push_back({{"time", last->time.toString(Qt::ISODateWithMs).toStdString()},
                                   {"delay", last->delayMs}});
    }
    if (entry->isGroup()) {
        info["now"] = now(tag);
        info["all"] = entry->members;
    }
    return info;
}

// Led by the "GLOBAL" entry the core adds for dashboards: every outbound that can carry
// traffic, the default one first.
Json OutboundSet::allInfo() const {
    std::vector<std::string> all;
    for (const OutboundEntry& entry : m_outbounds) {
        if (entry.type != "direct" && entry.type != "block" && entry.type != "dns")
            all.push_back(entry.tag);
    }
    // Stable, so the others keep their configured order behind the default one.
    std::stable_partition(all.begin(), all.end(),
                          [&](const std::string& tag) { return tag == m_defaultTag; });
    Json proxies = {{"GLOBAL",
                     {{"type", "Fallback"},
                      {"name", "GLOBAL"},
                      {"udp", true},
                      {"history", Json::array()},
                      {"all", all},
                      {"now", m_defaultTag}}}};
    // ordered_json keeps insertion order, so these follow "GLOBAL" in configured order.
    for (const OutboundEntry& entry : m_outbounds)
        proxies[entry.tag] = info(entry.tag);
    return {{"proxies", proxies}};
}

} // namespace fakecore
