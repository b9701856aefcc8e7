/*
 * Fetches the subscription link when asked and holds it only while it is revealed. `reveal` guards
 * and starts the coroutine `_reveal`, which ends in `showLink` on success and failure alike, so
 * loading is always cleared while the object lives. All properties share the one `changed` signal.
 */
#include "settings/subscription_qr_state.h"

#include "panel/api_client.h"
#include "panel/models/user_subscribe.h"
#include "settings/clipboard_text.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/error_text.h"
#include "shell/localization.h"

#include <QPointer>
#include <QUrl>

namespace ovelin {

SubscriptionQrState::SubscriptionQrState(QObject* parent)
    : QObject(parent) {}

void SubscriptionQrState::reveal() {
    if (m_loading || m_revealed)
        return;
    // The task is not awaited: a QCoro task starts at once and runs on by itself, so `m_loading`
    // is already set when this call returns.
    _reveal();
}

void SubscriptionQrState::hide() {
    m_revealed = false;
    m_link.clear();
    m_error.clear();
    emit changed();
}

void SubscriptionQrState::copyLink() {
    if (!m_revealed || m_link.isEmpty())
        return;
    copyToClipboard(m_link);
    AppToast::success(trId("settings.subscription_copied"));
}

// An empty link means failure: nothing is revealed and the error text is set.
void SubscriptionQrState::showLink(const QString& link) {
    m_loading = false;
    m_revealed = !link.isEmpty();
    m_link = link;
    m_error = link.isEmpty() ? trId("common.load_failed") : QString();
    emit changed();
}

QCoro::Task<> SubscriptionQrState::_reveal() {
    // The object may be destroyed during the request, so each resumption checks this pointer
    // before touching members.
    QPointer self(this);
    m_loading = true;
    m_error.clear();
    emit changed();
    QString link;
    try {
        const auto body = co_await apiClient().get(QStringLiteral("user/getSubscribe"));
        if (!self)
            co_return;
        const auto data = extractData(body);
        if (data && data->is_object()) {
            const QString url = SubscribeData::fromJson(*data).subscribe_url.trimmed();
            // Only a web link with a host goes into the code: a phone client opens it.
            const QUrl parsed(url, QUrl::StrictMode);
            if (parsed.isValid() && !parsed.host().isEmpty() &&
                (parsed.scheme() == u"https" || parsed.scheme() == u"http"))
                link = url;
        }
    } catch (...) {
        if (!self)
            co_return;
        appLogger.w(QStringLiteral("[Settings] subscription link for the QR code failed: ") +
                    describeError(std::current_exception()));
    }
    if (self)
        showLink(link);
}

} // namespace ovelin
