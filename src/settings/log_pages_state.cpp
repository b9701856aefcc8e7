/*
 * Feeds two log pages with rows of ready-made text. The debug page copies entries out of the
 * shared LogBuffer, so its rows change only when refresh runs. The traffic page loads its records
 * from the panel in a coroutine and reports through changed and loadFinished.
 */
#include "settings/log_pages_state.h"

#include "panel/api_client.h"
#include "panel/models/traffic_utils.h"
#include "settings/clipboard_text.h"
#include "settings/settings_rules.h"
#include "shell/app_toast.h"
#include "shell/localization.h"
#include "shell/log_buffer.h"

#include <QPointer>
#include <QVariantMap>

namespace ovelin {

namespace {

QString levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return QStringLiteral("debug");
    case LogLevel::Info:
        return QStringLiteral("info");
    case LogLevel::Warning:
        return QStringLiteral("warning");
    case LogLevel::Error:
        return QStringLiteral("error");
    // Covers any level without its own case, so a row is never left without a name.
    default:
        return QStringLiteral("other");
    }
}

} // namespace

LogPageState::LogPageState(QObject* parent)
    : QObject(parent) {}

void LogPageState::refresh() {
    m_entries.clear();
    for (const LogEntry& entry : LogBuffer::instance().entries()) {
        m_entries.append(QVariantMap{{QStringLiteral("time"), entry.timeStr()},
                                     {QStringLiteral("letter"), QString(exportLetter(entry.level))},
                                     {QStringLiteral("level"), levelName(entry.level)},
                                     {QStringLiteral("message"), entry.message}});
    }
    emit entriesChanged();
}

bool LogPageState::copyAll() {
    const auto compressed = LogBuffer::instance().exportCompressed();
    if (!compressed) {
        AppToast::info(trId("error_page.no_log"));
        return false;
    }
    copyToClipboard(*compressed);
    AppToast::success(trId("error_page.log_copied"));
    return true;
}

void LogPageState::clearAll() {
    LogBuffer::instance().clear();
    // The entries are copies, so emptying the buffer alone would leave the old rows on the page.
    refresh();
    AppToast::info(trId("error_page.no_log"));
}

TrafficLogState::TrafficLogState(QObject* parent)
    : QObject(parent) {}

// Emits nothing itself; the caller has to send changed. A rate of "0.8" becomes "0.8x".
void TrafficLogState::setRecords(const std::vector<settings::TrafficRecord>& records) {
    m_records.clear();
    for (const auto& r : records) {
        m_records.append(
            QVariantMap{{QStringLiteral("date"), settings::formatRecordDate(r.recordAt)},
                        {QStringLiteral("rate"), r.rate + QLatin1Char('x')},
                        {QStringLiteral("upload"), formatTraffic(r.upload)},
                        {QStringLiteral("download"), formatTraffic(r.download)}});
    }
}

void TrafficLogState::load() {
    _load();
}

QCoro::Task<> TrafficLogState::_load() {
    // The page may close during the request; then neither branch may touch a member.
    QPointer self(this);
    m_loading = true;
    m_error.clear();
    emit changed();
    bool ok = false;
    try {
        const auto body = co_await apiClient().get(QStringLiteral("user/stat/getTrafficLog"));
        if (!self)
            co_return;
        const auto data = extractData(body);
        // An answer without data is passed on as JSON null.
        setRecords(settings::readTrafficLog(data.value_or(nlohmann::ordered_json())));
        ok = true;
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        // Records from an earlier load stay in place next to the error text.
        m_error = extractErrorMessage(e, trId("common.load_failed"));
    }
    m_loading = false;
    // The flag is cleared on success and failure alike before the page is told, so one changed
    // covers rows, error and flag.
    emit changed();
    emit loadFinished(ok);
}

} // namespace ovelin
