/*
 * Answers delay tests for an outbound, mostly without any network traffic. probe() tries its
 * sources in order: a configured rule for the tag, a failure for a blocking or unknown outbound, a
 * made-up delay for a URL that is not loopback, and a real HTTP request for one that is. Outcomes
 * that need no request go through finishAfter(), which waits as long as the real test would seem
 * to take. The result reaches the caller through the done callback, which is dropped if the
 * context object has been destroyed.
 */
#include "delay_prober.h"

#include "outbound_set.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace fakecore {

int standInDelayMs(const std::string& tag) {
    // The same tag gives the same delay on every run, between 40 and 299 ms. For the tag "a" the
    // hash is 3826002220, which leaves 40 modulo 260, so the result is 80.
    quint32 hash = 2166136261u; // FNV-1a
    for (const unsigned char c : tag)
        hash = (hash ^ c) * 16777619u;
    return 40 + static_cast<int>(hash % 260);
}

bool isLoopbackUrl(const QString& url) {
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    if (parsed.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // A host that is not a literal address gives a null QHostAddress, which is not loopback; names
    // are not resolved.
    return QHostAddress(parsed.host()).isLoopback();
}

DelayProber::DelayProber(const OutboundSet& outbounds, std::map<std::string, DelayRule> rules,
                         QObject* parent)
    : QObject(parent)
    , m_outbounds(outbounds)
    , m_rules(std::move(rules))
    , m_network(new QNetworkAccessManager(this)) {
    // Keeps an application-wide proxy setting from diverting the loopback requests.
    m_network->setProxy(QNetworkProxy::NoProxy);
}

const DelayRule* DelayProber::ruleFor(const std::string& tag) const {
    // A rule for the tag itself wins over one for the outbound it leads to, so a group can behave
    // differently from its member.
    auto it = m_rules.find(tag);
    if (it == m_rules.end())
        it = m_rules.find(m_outbounds.leafTag(tag));
    return it == m_rules.end() ? nullptr : &it->second;
}

void DelayProber::probe(const std::string& tag, int timeoutMs, const QString& url, QObject* context,
                        std::function<void(DelayOutcome)> done) {
    using Kind = DelayOutcome::Kind;
    // Comes before the rules, so a timeout of 0 or -5 times out at once even for a tag with a
    // fixed delay.
    if (timeoutMs <= 0)
        return finishAfter(0, {Kind::TimedOut, 0}, context, std::move(done));
    const std::string leaf = m_outbounds.leafTag(tag);
    const OutboundEntry* entry = m_outbounds.find(leaf);
    if (const DelayRule* rule = ruleFor(tag)) {
        switch (rule->kind) {
        case DelayRule::Kind::Error:
            return finishAfter(0, {Kind::Failed, 0}, context, std::move(done));
        case DelayRule::Kind::Timeout:
            return finishAfter(timeoutMs, {Kind::TimedOut, 0}, context, std::move(done));
        case DelayRule::Kind::Delay:
            // A delay equal to the timeout counts as timed out: 300 against 300 reports TimedOut
            // after 300 ms. A rule of 0 ms is reported as 1.
            if (rule->ms >= timeoutMs)
                return finishAfter(timeoutMs, {Kind::TimedOut, 0}, context, std::move(done));
            return finishAfter(rule->ms, {Kind::Measured, std::max(rule->ms, 1)}, context,
                               std::move(done));
        }
    }
    if (!entry || entry->type == "block")
        return finishAfter(0, {Kind::Failed, 0}, context, std::move(done));
    if (!isLoopbackUrl(url)) {
        const int ms = standInDelayMs(leaf);
        if (ms >= timeoutMs)
            return finishAfter(timeoutMs, {Kind::TimedOut, 0}, context, std::move(done));
        return finishAfter(ms, {Kind::Measured, ms}, context, std::move(done));
    }
    request(url, timeoutMs, context, std::move(done));
}

void DelayProber::finishAfter(int ms, DelayOutcome outcome, QObject* context,
                              std::function<void(DelayOutcome)> done) {
    // Even with 0 ms the callback runs from the event loop, after probe() has returned.
    QTimer::singleShot(ms, context, [outcome, done = std::move(done)] { done(outcome); });
}

void DelayProber::request(const QString& url, int timeoutMs, QObject* context,
                          std::function<void(DelayOutcome)> done) {
    QNetworkRequest request{QUrl(url)};
    // A redirect is itself the answer and is not followed, so the time covers one exchange.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A fresh connection per test, as the core dials anew for each one.
    request.setRawHeader("Connection", "close");
    QNetworkReply* reply = m_network->head(request);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto timedOut = std::make_shared<bool>(false);
    // Tied to the reply, so the timer cannot fire once the reply is deleted. The flag is set
    // before abort(), because abort() emits finished() and the handler below reads it.
    QTimer::singleShot(timeoutMs, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    QPointer<QObject> guard(context);
    connect(reply, &QNetworkReply::finished, this, [=] {
        reply->deleteLater();
        if (!guard)
            return;
        using Kind = DelayOutcome::Kind;
        // Having any status counts as an answer, so a 404 or 500 is measured too. The timeout is
        // tested first, as an aborted reply may already carry a status.
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (*timedOut)
            done({Kind::TimedOut, 0});
        else if (!answered)
            done({Kind::Failed, 0});
        else // a loopback answer can take under a millisecond; 0 would read as a failure
            done({Kind::Measured, static_cast<int>(std::max<qint64>(clock->elapsed(), 1))});
    });
}

} // namespace fakecore
