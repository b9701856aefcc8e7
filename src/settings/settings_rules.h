#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

// The settings pages' rules that need no window, no panel and no core: which entries a
// build shows, how figures read, how the routing-mode picker and the version line behave.
namespace ovelin::settings {

// The pages other areas provide, as far as they exist in this build. An entry whose page
// is missing is hidden, never a button that does nothing; wiring a page that lands later
// is a change of one line here.
struct AvailablePages {
    bool orders = false;
    bool invite = false;
    bool tickets = false;
    bool deposit = false;
    bool redeem = false;
    bool trafficLog = true;
    bool debugLog = true;
    bool liveChat = false;
    bool updateCheck = false;
};
const AvailablePages& availablePages();

// What the build's configuration and the panel family decide; entries are also hidden
// when their page does not exist.
struct EntryInputs {
    QString backendType;         // "V2Board", "XiaoV2Board" or "XBoard", compared exactly
    bool showTrafficLog = false; // "show_traffic_log" is "true"
    bool showTicket = false;     // "show_ticket" is "true"
    bool showDebugLog = false;   // "show_debug_log" is "true"
    bool debugUnlocked = false;  // the version line was tapped ten times
    bool chatConfigured = false; // a live-chat site is configured
};

struct Entries {
    bool deposit = false;
    bool redeem = false;
    bool autoRenewal = false;
    bool orders = false;
    bool trafficLog = false;
    bool tickets = false;
    bool invite = false;
    bool support = false;
    bool debugLog = false;
    bool updateCheck = false;
    bool operator==(const Entries&) const = default;
};

Entries visibleEntries(const EntryInputs& inputs, const AvailablePages& pages);
// The same from the build's configuration table.
EntryInputs entryInputsFromConfig(bool debugUnlocked);

// "—" without a balance, else "¥" and yuan with two decimals (12345 → "¥123.45").
QString balanceText(std::optional<qint64> fen);

// The account fields the page shows, read from "user/info"'s data; none when `data` is
// not an object.
struct AccountInfo {
    std::optional<QString> email;
    std::optional<qint64> balance;
    bool autoRenewal = false; // only 1 means on
};
std::optional<AccountInfo> readAccountInfo(const nlohmann::ordered_json& data);

// The modes the core offers: its "mode-list" element by element as text, or rule and
// global when it has none.
QStringList modeListOf(const nlohmann::ordered_json& clashConfig);
QStringList defaultModes();
// The picker's segment: the first mode equal to `mode` ignoring case, else the first one.
int modeIndex(const QStringList& modes, const QString& mode);
// Icon name and label of a mode: rule and global (either case) by their translations,
// any other mode by its own text with a question mark.
struct ModeInfo {
    QString icon;
    QString label;
};
ModeInfo modeInfo(const QString& mode);

// Taps on the version line: the tenth unlocks the debug log; once unlocked, taps do
// nothing.
class VersionTaps {
public:
    static constexpr int kTapsToUnlock = 10;
    // True for the tap that unlocks.
    bool tap();
    bool unlocked() const { return m_unlocked; }
    int taps() const { return m_taps; }

private:
    int m_taps = 0;
    bool m_unlocked = false;
};

// The password-change form's checks on trimmed texts: the translation key of the first
// failed check, or none. The panels refuse new passwords shorter than 8 characters; the
// form says so before sending.
constexpr int kMinPasswordLength = 8;
std::optional<QString> passwordProblem(const QString& oldPassword, const QString& newPassword,
                                       const QString& confirmation);

// Language page: "qrc:/assets/flags/<code>.svg" for the six locales, empty otherwise;
// the name a locale shows, or its tag.
QString localeFlagAsset(const QString& locale);
QString localeName(const QString& locale);

// Proxy settings: where other programs reach the mixed inbound.
QString proxyAddress(bool allowLan, const std::optional<QString>& localIp,
                     std::optional<int> mixedPort);

// One day of the panel's traffic log.
struct TrafficRecord {
    qint64 upload = 0;
    qint64 download = 0;
    QString rate = QStringLiteral("1");
    qint64 recordAt = 0;
};
// Elements that are not objects are skipped; data that is not an array gives none.
std::vector<TrafficRecord> readTrafficLog(const nlohmann::ordered_json& data);
// The zone whose midnight stamps the panels' daily records: the panels run on
// Asia/Shanghai time and stamp each day at its 00:00 there.
QTimeZone panelDayZone();
// The calendar date of a Unix time in `zone`: year, two-digit month and day
// ("2026-03-07"). A traffic-log day is the panel's day, whatever the machine's zone.
QString formatRecordDate(qint64 unixSeconds, const QTimeZone& zone = panelDayZone());

} // namespace ovelin::settings
