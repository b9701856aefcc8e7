/*
 * Decides what to record before the proxy changes and whether a recorded setting may be put back.
 * Journals travel as JSON text through serialize and parse, and replayStep turns the current
 * setting and a journal into one of three actions. The functions hold no state and touch neither
 * files nor the system; reading, writing and storing are left to the caller.
 */
#include "platform/proxy_journal.h"

#include <nlohmann/json.hpp>

namespace ovelin::proxyjournal {

namespace {

using json = nlohmann::ordered_json;

json toJson(const Snapshot& snapshot) {
    json object = json::object();
    for (const auto& [name, value] : snapshot)
        object[name] = value;
    return object;
}

std::optional<Snapshot> snapshotFromJson(const json& object) {
    if (!object.is_object())
        return std::nullopt;
    Snapshot snapshot;
    for (const auto& [name, value] : object.items()) {
        // One value that is not a string rejects the whole snapshot, so a restore never works from
        // half a record.
        if (!value.is_string())
            return std::nullopt;
        snapshot.emplace(name, value.get<std::string>());
    }
    return snapshot;
}

} // namespace

bool stillOurs(const Snapshot& current, const Snapshot& written) {
    for (const auto& [name, value] : written) {
        const auto found = current.find(name);
        // A missing name equals an empty text: written {mode: "none", host: ""} still matches
        // current {mode: "none"}. Names that occur only in current are ignored.
        const std::string_view now = found == current.end() ? std::string_view() : found->second;
        if (now != value)
            return false;
    }
    return true;
}

Journal journalForEnable(const Snapshot& current, const Snapshot& target,
                         const std::optional<Journal>& recorded) {
    Journal journal{current, target};
    // With "none" before the first enable at port 1000, a second enable at port 2000 finds the
    // 1000 setting still in place and keeps "none" as previous. Otherwise a restore would bring
    // back port 1000.
    if (recorded && stillOurs(current, recorded->written))
        journal.previous = recorded->previous;
    return journal;
}

std::string serialize(std::string_view backend, const Journal& journal) {
    const json document{{"backend", std::string(backend)},
                        {"previous", toJson(journal.previous)},
                        {"written", toJson(journal.written)}};
    // Replaced, not thrown: a setting read back from the system may hold any bytes.
    return document.dump(2, ' ', false, json::error_handler_t::replace);
}

std::optional<Journal> parse(std::string_view text) {
    // With exceptions turned off, damaged text gives a discarded value, which is not an object and
    // fails the next check.
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    auto previous = snapshotFromJson(document.value("previous", json()));
    auto written = snapshotFromJson(document.value("written", json()));
    // An empty previous is accepted, but an empty written is not: stillOurs would find nothing to
    // compare and claim any setting.
    if (!previous || !written || written->empty())
        return std::nullopt;
    return Journal{std::move(*previous), std::move(*written)};
}

Replay replayStep(const std::optional<Snapshot>& current, const Journal& journal) {
    if (!current)
        return Replay::Postpone;
    if (!stillOurs(*current, journal.written))
        return Replay::LeaveAlone;
    return Replay::Restore;
}

} // namespace ovelin::proxyjournal
