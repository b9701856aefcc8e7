/*
 * Settles a delay test in one of three ways: by a configured rule, by a made-up delay worked out
 * from the outbound's tag, or by a real HEAD request to a loopback URL. probe() makes the choice,
 * and the first that applies wins. Fixed and made-up results go through finishAfter(), which waits
 * as long as the result claims to have taken, while request() times a socket of its own.
 */
#include "delay_prober.h"

#include "outbound_set.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace fakecore {

// Unsigned arithmetic wraps on overflow, which the hash relies on. The remainder, 0 to 259, is
// moved up by 40: "a" hashes to 3826002220, which leaves 40, so it gets 80 ms on every run.
int standInDelayMs(const std::string& tag) {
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
    // QHostAddress parses only literal addresses, so any other host name gives a null address and
    // counts as remote; no name lookup is made.
    return QHostAddress(parsed.host()).isLoopback();
}

DelayProber::DelayProber(const OutboundSet& outbounds, std::map<std::string, DelayRule> rules,
                         QObject* parent)
    : QObject(parent)
    , m_outbounds(outbounds)
    , m_rules(std::move(rules)) {}

// An exact match comes first, so a rule for a group overrides the one for the outbound it
// currently leads to. The pointer refers into m_rules and is null when neither tag has a rule.
const DelayRule* DelayProber::ruleFor(const std::string& tag) const {
    auto it = m_rules.find(tag);
    if (it == m_rules.end())
        it = m_rules.find(m_outbounds.leafTag(tag));
    return it == m_rules.end() ? nullptr : &it->second;
}

void DelayProber::probe(const std::string& tag, int timeoutMs, const QString& url, QObject* context,
                        std::function<void(DelayOutcome)> done) {
    using Kind = DelayOutcome::Kind;
    if (timeoutMs <= 0)
        return finishAfter(0, {Kind::TimedOut, 0}, context, std::move(done));
    const std::string leaf = m_outbounds.leafTag(tag);
    const OutboundEntry* entry = m_outbounds.find(leaf);
    // Rules come before the block and unknown-tag check below, so a rule can give even those a
    // measured delay.
    if (const DelayRule* rule = ruleFor(tag)) {
        switch (rule->kind) {
        case DelayRule::Kind::Error:
            return finishAfter(0, {Kind::Failed, 0}, context, std::move(done));
        case DelayRule::Kind::Timeout:
            return finishAfter(timeoutMs, {Kind::TimedOut, 0}, context, std::move(done));
        case DelayRule::Kind::Delay:
            // Reaching the limit is already too late: with a timeout of 5000, a rule of 5000 times
            // out and one of 4999 is measured.
            if (rule->ms >= timeoutMs)
                return finishAfter(timeoutMs, {Kind::TimedOut, 0}, context, std::move(done));
            return finishAfter(rule->ms, {Kind::Measured, std::max(rule->ms, 1)}, context,
                               std::move(done));
        }
    }
    if (!entry || entry->type == "block")
        return finishAfter(0, {Kind::Failed, 0}, context, std::move(done));
    if (!isLoopbackUrl(url)) {
        // Hashing the leaf instead of the tag asked for gives a group the same delay as the
        // outbound it leads to.
        const int ms = standInDelayMs(leaf);
        if (ms >= timeoutMs)
            return finishAfter(timeoutMs, {Kind::TimedOut, 0}, context, std::move(done));
        return finishAfter(ms, {Kind::Measured, ms}, context, std::move(done));
    }
    request(url, timeoutMs, context, std::move(done));
}

void DelayProber::finishAfter(int ms, DelayOutcome outcome, QObject* context,
                              std::function<void(DelayOutcome)> done) {
    // The timer is dropped when context is destroyed. Even 0 ms goes through the event loop, so
    // done runs only after probe() has returned.
    QTimer::singleShot(ms, context, [outcome, done = std::move(done)] { done(outcome); });
}

// A socket of its own per test, as the core dials anew for each one and runs every test at
// the same time (an HTTP client would queue all but a few per host). The delay is the time
// to the first byte of any answer.
void DelayProber::request(const QString& url, int timeoutMs, QObject* context,
                          std::function<void(DelayOutcome)> done) {
    using Kind = DelayOutcome::Kind;
    const QUrl parsed(url);
    auto* socket = new QTcpSocket(this);
    socket->setProxy(QNetworkProxy::NoProxy);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto finished = std::make_shared<bool>(false);
    QPointer<QObject> guard(context);
    // Timeout, answer and error all end here, and the shared flag lets only the first through.
    // Signals are disconnected before abort() so that closing cannot report again, and deletion is
    // deferred because this may run inside one of the socket's own signals. When context has gone,
    // only the callback is skipped; the socket is still released.
    auto finish = [socket, finished, guard, done](DelayOutcome outcome) {
        if (*finished)
            return;
        *finished = true;
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        if (guard)
            done(outcome);
    };
    QTimer::singleShot(timeoutMs, socket, [finish] { finish({Kind::TimedOut, 0}); });
    connect(socket, &QTcpSocket::connected, socket, [socket, parsed] {
        QByteArray target = parsed.path(QUrl::FullyEncoded).toLatin1();
        // The request line needs a target: a URL with no path and the query x=1 asks for /?x=1.
        if (target.isEmpty())
            target = "/";
        if (parsed.hasQuery())
            target += '?' + parsed.query(QUrl::FullyEncoded).toLatin1();
        socket->write("HEAD " + target +
                      " HTTP/1.1\r\nHost: " + parsed.authority(QUrl::FullyEncoded).toLatin1() +
                      "\r\nConnection: close\r\n\r\n");
    });
    connect(socket, &QTcpSocket::readyRead, socket, [socket, clock, finish] {
        // a loopback answer can take under a millisecond; 0 would read as a failure
        if (socket->peek(5) == "HTTP/")
            finish({Kind::Measured, static_cast<int>(std::max<qint64>(clock->elapsed(), 1))});
        else
            finish({Kind::Failed, 0});
    });
    connect(socket, &QTcpSocket::errorOccurred, socket, [finish](QAbstractSocket::SocketError) {
        finish({Kind::Failed, 0});
    });
    socket->connectToHost(parsed.host(), quint16(parsed.port(80)));
}

} // namespace fakecore
