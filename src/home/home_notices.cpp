// The notices of the home controller: the panel's announcements, the carousel's timer and
// its pause.
#include "home/home_page_state.h"

#include "panel/api_client.h"
#include "panel/models/notice.h"
#include "shell/app_logger.h"
#include "shell/error_text.h"
#include "shell/timings.h"

namespace ovelin {

using Json = nlohmann::ordered_json;

// Only wires the timers: the carousel timer starts in setNotices, the single-shot resume timer in
// _resumeNoticeTimer.
void HomePageState::setUpNoticeTimers() {
    _noticeTimer.setInterval(timings().noticeCarousel);
    connect(&_noticeTimer, &QTimer::timeout, this, &HomePageState::advanceNotice);
    m_noticeResume.setSingleShot(true);
    m_noticeResume.setInterval(timings().noticeResume);
    connect(&m_noticeResume, &QTimer::timeout, this, [this] { setNoticePaused(false); });
}

// A failed request or an answer without a usable list leaves the notices already shown in place.
// The page may be destroyed during the request, so `self` is checked before members are touched.
QCoro::Task<> HomePageState::_fetchNotices() {
    QPointer self(this);
    try {
        const Json body = co_await apiClient().get(QStringLiteral("user/notice/fetch"));
        if (!self)
            co_return;
        const std::optional<Json> data = extractData(body);
        const auto notices = data ? NoticeRecord::shownFromJson(*data) : std::nullopt;
        if (!notices)
            co_return;
        QVariantList shown;
        for (const NoticeRecord& notice : *notices)
            shown.append(QVariantMap{{QStringLiteral("title"), notice.title},
                                     {QStringLiteral("content"), notice.content}});
        setNotices(std::move(shown));
    } catch (...) {
        appLogger.d(QStringLiteral("[Home] fetch notices failed: ") +
                    describeError(std::current_exception()));
    }
}

void HomePageState::setNotices(QVariantList value) {
    // Stopped first, so a new list gets a full interval and a list of one or none leaves no timer
    // running.
    _noticeTimer.stop();
    if (_notices != value) {
        _notices = std::move(value);
        emit noticesChanged();
    }
    // A shorter list can strand the index: index 3 with two notices goes back to 0.
    if (_noticeIndex >= _notices.size())
        setNoticeIndex(0);
    if (_notices.size() > 1) {
        _noticeTimer.setInterval(timings().noticeCarousel);
        _noticeTimer.start();
    }
}

void HomePageState::setNoticeIndex(int index) {
    // Index 0 is accepted even for an empty list, which lets setNotices reset it.
    if (index == _noticeIndex || index < 0 || (index > 0 && index >= _notices.size()))
        return;
    _noticeIndex = index;
    emit noticeIndexChanged();
}

// A paused tick does nothing; the timer keeps running.
void HomePageState::advanceNotice() {
    if (_noticePaused || _notices.size() < 2)
        return;
    // Wraps around: with three notices, index 2 is followed by 0.
    setNoticeIndex(int((_noticeIndex + 1) % _notices.size()));
}

// Calling this again while the countdown runs starts it afresh.
void HomePageState::_resumeNoticeTimer() {
    m_noticeResume.setInterval(timings().noticeResume);
    m_noticeResume.start();
}

void HomePageState::setNoticePaused(bool value) {
    // A new pause outlasts the resume the pointer asked for before it.
    if (value)
        m_noticeResume.stop();
    // Tested after the stop above, so pausing an already paused carousel still cancels a pending
    // resume.
    if (_noticePaused == value)
        return;
    _noticePaused = value;
    emit noticePausedChanged();
}

} // namespace ovelin
