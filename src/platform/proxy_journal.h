#pragma once

// The rules of the system-proxy journal in plain C++, shared by every backend and by the
// Windows layer (which is built without Qt): what is recorded before the proxy is pointed
// at the core, how the record is stored, and what a restore does with it.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ovelin::proxyjournal {

// Setting name → stored text, both UTF-8; an empty text is a value that is not set.
using Snapshot = std::map<std::string, std::string>;

// What was there before the client first pointed the proxy at itself, and what it wrote.
struct Journal {
    Snapshot previous;
    Snapshot written;

    bool operator==(const Journal&) const = default;
};

// The setting is still exactly what the client wrote (the user has not changed it since).
bool stillOurs(const Snapshot& current, const Snapshot& written);

// The journal to record before `target` replaces `current`. Enabling again (a new port)
// keeps the user's setting from before the first time, as long as the earlier write is
// still in place.
Journal journalForEnable(const Snapshot& current, const Snapshot& target,
                         const std::optional<Journal>& recorded);

// The stored form: a JSON object naming the backend, with "previous" and "written".
std::string serialize(std::string_view backend, const Journal& journal);
// None for a text that is not a usable journal (damaged, or nothing written).
std::optional<Journal> parse(std::string_view text);

enum class Replay {
    Postpone,   // the current setting cannot be read: keep the journal for a later run
    LeaveAlone, // the user changed the setting since: drop the journal, touch nothing
    Restore,    // write `previous` back, then drop the journal
};

Replay replayStep(const std::optional<Snapshot>& current, const Journal& journal);

} // namespace ovelin::proxyjournal
