#pragma once

#include "core_config.h"

#include <QDateTime>
#include <QObject>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fakecore {

struct DelayHistory {
    QDateTime time;
    int delayMs = 0;
};

// The outbounds of a running core as the control API sees them: which member each group
// has now, and the last delay measured for each outbound.
//
// A selector's member is chosen through the API (or restored); an urltest group's is its
// fastest member by the stored delays, kept while the current one stays within the
// group's tolerance of the best, and the first member while nothing is measured.
class OutboundSet : public QObject {
    Q_OBJECT
public:
    OutboundSet(std::vector<OutboundEntry> outbounds, std::string defaultTag,
                QObject* parent = nullptr);

    const std::vector<OutboundEntry>& outbounds() const { return m_outbounds; }
    const OutboundEntry* find(const std::string& tag) const;
    // The member a group uses now; "" for an outbound that is not a group.
    std::string now(const std::string& tag) const;
    // Where a test of `tag` lands: the group's current member, one level down, as the core
    // files delay results.
    std::string realTag(const std::string& tag) const;
    // The outbound that finally carries a connection through `tag` (groups followed down).
    std::string leafTag(const std::string& tag) const;

    enum class SelectResult { Selected, NotSelector, NotMember };
    SelectResult select(const std::string& group, const std::string& member);
    // Selector choices (group -> member), for keeping across restarts.
    std::map<std::string, std::string> selections() const;
    void restoreSelections(const std::map<std::string, std::string>& selections);

    void storeDelay(const std::string& realTag, int delayMs);
    void clearDelay(const std::string& realTag);
    std::optional<DelayHistory> history(const std::string& tag) const;

    // The API's description of one outbound, and of all of them (GET /proxies).
    nlohmann::ordered_json info(const std::string& tag) const;
    nlohmann::ordered_json allInfo() const;

signals:
    void selectionChanged();

private:
    // The urltest groups choose again from the stored delays when a choice is next read,
    // not at every stored result: a test round of thousands of outbounds would otherwise
    // rescan every group once per result.
    void settle() const;
    void reselectUrlTests() const;
    std::string fastestMember(const OutboundEntry& group) const;

    std::vector<OutboundEntry> m_outbounds;
    std::string m_defaultTag;
    std::map<std::string, size_t> m_index;
    mutable std::map<std::string, std::string> m_now;
    std::map<std::string, DelayHistory> m_history;
    mutable bool m_unsettled = false;
};

} // namespace fakecore
