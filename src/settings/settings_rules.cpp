/*
 * Turns the build's configuration, panel replies and core replies into the values the settings
 * pages display. Entry visibility runs in two steps: `entryInputsFromConfig` gathers the flags,
 * then `visibleEntries` combines them with the pages this build has. The JSON readers accept
 * malformed input and answer with an empty result or a default. Apart from the tap counter, the
 * functions keep no changing state; the two function-local statics are built on first use and then
 * only read.
 */
#include "settings/settings_rules.h"

#include "panel/models/json_value_readers.h"
#include "panel/models/money.h"
#include "shell/app_config.h"
#include "shell/localization.h"

namespace ovelin::settings {

using Json = nlohmann::ordered_json;

// `trafficLog` and `debugLog` are not set here because their member defaults are already true.
const AvailablePages& availablePages() {
    static const AvailablePages pages = [] {
        AvailablePages built;
        built.orders = true;
        built.tickets = true;
        built.deposit = true;
        built.redeem = true;
        built.invite = true;
        built.updateCheck = true;
        built.liveChat = true;
        return built;
    }();
    return pages;
}

// The family names are compared exactly, so "xboard" matches neither. With "XBoard", redeem can
// show while deposit and auto-renewal stay hidden. Orders, invite and the update check depend on
// the pages alone.
Entries visibleEntries(const EntryInputs& in, const AvailablePages& pages) {
    const bool xiao = in.backendType == QLatin1String("XiaoV2Board");
    const bool xboard = in.backendType == QLatin1String("XBoard");
    Entries e;
    e.deposit = xiao && pages.deposit;
    e.redeem = (xiao || xboard) && pages.redeem;
    e.autoRenewal = xiao;
    e.orders = pages.orders;
    e.trafficLog = in.showTrafficLog && pages.trafficLog;
    e.tickets = in.showTicket && pages.tickets;
    e.invite = pages.invite;
    e.support = in.chatConfigured && pages.liveChat;
    e.debugLog = (in.showDebugLog || in.debugUnlocked) && pages.debugLog;
    e.updateCheck = pages.updateCheck;
    return e;
}

// A flag missing from the table reads as false, since `config::isTrue` accepts only the exact text
// "true".
EntryInputs entryInputsFromConfig(bool debugUnlocked) {
    EntryInputs in;
    in.backendType = config::value(u"backend_type", QString());
    in.showTrafficLog = config::isTrue(u"show_traffic_log");
    in.showTicket = config::isTrue(u"show_ticket");
    in.showDebugLog = config::isTrue(u"show_debug_log");
    in.debugUnlocked = debugUnlocked;
    in.chatConfigured = !config::value(u"crisp_id", QString()).isEmpty();
    return in;
}

// Only a missing balance gives the dash; a balance of 0 is still formatted as an amount.
QString balanceText(std::optional<qint64> fen) {
    if (!fen)
        return QStringLiteral("—");
    return formatLedgerCny(*fen);
}

std::optional<AccountInfo> readAccountInfo(const Json& data) {
    if (!data.is_object())
        return std::nullopt;
    AccountInfo info;
    const Json& email = json_read::field(data, "email");
    if (email.is_string())
        info.email = QString::fromStdString(email.get<std::string>());
    info.balance = json_read::readFen(json_read::field(data, "balance"));
    const Json& renewal = json_read::field(data, "auto_renewal");
    // The number check comes first, so a JSON `true` or the string "1" counts as off.
    info.autoRenewal = renewal.is_number() && renewal == 1;
    return info;
}

QStringList defaultModes() {
    return {QStringLiteral("rule"), QStringLiteral("global")};
}

// The fallback applies only when "mode-list" is not an array; an empty array gives an empty list.
QStringList modeListOf(const Json& clashConfig) {
    const Json& list = json_read::field(clashConfig, "mode-list");
    if (!list.is_array())
        return defaultModes();
    QStringList modes;
    for (const Json& mode : list)
        modes.append(json_read::textForm(mode));
    return modes;
}

// With modes "Rule", "Global" and mode "global" the result is 1. An unknown mode gives 0, and so
// does an empty list, so callers must not index the list with the result unchecked.
int modeIndex(const QStringList& modes, const QString& mode) {
    for (int i = 0; i < modes.size(); ++i) {
        if (modes.at(i).compare(mode, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

// Only two spellings of each known mode are matched, unlike the case-blind `modeIndex`: "GLOBAL"
// is shown as it stands.
ModeInfo modeInfo(const QString& mode) {
    if (mode == QLatin1String("rule") || mode == QLatin1String("Rule"))
        return {QStringLiteral("route"), trId("settings.rule_mode")};
    if (mode == QLatin1String("global") || mode == QLatin1String("Global"))
        return {QStringLiteral("public"), trId("settings.global_mode")};
    return {QStringLiteral("help_outline"), mode};
}

bool VersionTaps::tap() {
    if (m_unlocked)
        return false;
    // Taps 1 to 9 stop here. The tenth falls through and unlocks, after which the counter stays at
    // 10.
    if (++m_taps < kTapsToUnlock)
        return false;
    m_unlocked = true;
    return true;
}

// The checks run in order: empty fields, then mismatch, then length, so two differing short
// passwords report the mismatch. Trimming comes first, so seven letters and a trailing space count
// as 7 and are too short. The old password is only checked for being empty.
std::optional<QString> passwordProblem(const QString& oldPassword, const QString& newPassword,
                                       const QString& confirmation) {
    const QString oldText = oldPassword.trimmed();
    const QString newText = newPassword.trimmed();
    if (oldText.isEmpty() || newText.isEmpty())
        return QStringLiteral("settings.fill_password");
    if (newText != confirmation.trimmed())
        return QStringLiteral("settings.password_mismatch");
    if (newText.size() < kMinPasswordLength)
        return QStringLiteral("settings.password_too_short");
    return std::nullopt;
}

namespace {

struct LocaleRow {
    const char* locale;
    const char* name;
    const char* flag;
};

// `locale` is matched exactly and `flag` is the file name of the image. Names hold non-ASCII text,
// which is why `localeName` decodes them as UTF-8 while the other two columns are read as Latin-1.
constexpr LocaleRow kLocales[] = {
    {"zh-CN", "简体中文", "cn"}, {"zh-HK", "繁體中文", "hk"}, {"en", "English", "us"},
    {"ja", "日本語", "jp"},      {"ko", "한국어", "kr"},      {"vi", "Tiếng Việt", "vn"},
};

// The returned pointer refers to the static table, so it stays valid; null means an unlisted
// locale.
const LocaleRow* findLocale(const QString& locale) {
    for (const auto& row : kLocales) {
        if (locale == QLatin1String(row.locale))
            return &row;
    }
    return nullptr;
}

} // namespace

QString localeFlagAsset(const QString& locale) {
    const LocaleRow* row = findLocale(locale);
    if (!row)
        return {};
    return QStringLiteral("qrc:/assets/flags/%1.svg").arg(QLatin1String(row->flag));
}

QString localeName(const QString& locale) {
    const LocaleRow* row = findLocale(locale);
    return row ? QString::fromUtf8(row->name) : locale;
}

QString proxyAddress(bool allowLan, const std::optional<QString>& localIp,
                     std::optional<int> mixedPort) {
    const QString host =
        !allowLan ? QStringLiteral("127.0.0.1") : localIp.value_or(QStringLiteral("0.0.0.0"));
    const QString port = mixedPort ? QString::number(*mixedPort) : QStringLiteral("—");
    return host + QLatin1Char(':') + port;
}

std::vector<TrafficRecord> readTrafficLog(const Json& data) {
    std::vector<TrafficRecord> records;
    if (!data.is_array())
        return records;
    for (const Json& element : data) {
        if (!element.is_object())
            continue;
        TrafficRecord r;
        r.upload = _asInt(json_read::field(element, "u")).value_or(0);
        r.download = _asInt(json_read::field(element, "d")).value_or(0);
        const Json& rate = json_read::field(element, "server_rate");
        // A null rate keeps the record's default of "1".
        if (!rate.is_null())
            r.rate = json_read::textForm(rate);
        r.recordAt = _asInt(json_read::field(element, "record_at")).value_or(0);
        records.push_back(std::move(r));
    }
    return records;
}

QTimeZone panelDayZone() {
    static const QTimeZone zone = [] {
        QTimeZone shanghai("Asia/Shanghai");
        // Without a zone database the fixed offset is the same day: China keeps no summer
        // time.
        return shanghai.isValid() ? shanghai : QTimeZone(8 * 3600);
    }();
    return zone;
}

// The zone decides the day: 1772812800 is 16:00 UTC on 6 March 2026 but midnight in Shanghai, so
// the default zone gives "2026-03-07".
QString formatRecordDate(qint64 unixSeconds, const QTimeZone& zone) {
    const QDate date = QDateTime::fromSecsSinceEpoch(unixSeconds, zone).date();
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

} // namespace ovelin::settings
