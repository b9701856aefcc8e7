/*
 * Builds the parts of a running fake core and ties their lifetimes together. The outbounds, mode
 * and traffic counter are shared state: the API and the delay prober work on them by reference,
 * and the inbounds share the counter. start() restores the cache, opens the inbounds and the
 * control API, then connects changes to saveCache() and starts the urltest groups. stop() closes
 * the ports and saves once more.
 */
#include "core_runtime.h"

#include "cache_store.h"
#include "control_api.h"
#include "delay_prober.h"
#include "mixed_inbound.h"
#include "mode_state.h"
#include "outbound_set.h"
#include "urltest_runner.h"

#include <QTimer>

namespace fakecore {

namespace {

QString endpointText(const QHostAddress& address, quint16 port) {
    // IPv6 addresses need brackets to keep the port apart: ::1 with port 9090 gives [::1]:9090.
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                             : address.toString();
    return host + QLatin1Char(':') + QString::number(port);
}

std::string logLevelName(LogLevel level) {
    // GET /configs reports trace as debug and anything above error as error.
    switch (level) {
    case LogLevel::Trace:
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warn:
        return "warn";
    default:
        return "error";
    }
}

} // namespace

// The initialisers read m_config and m_switches after the moves and pass earlier members to later
// ones, so the declaration order in the class must stay as it is: configuration and counter, then
// outbounds, mode and prober, then their users.
CoreRuntime::CoreRuntime(CoreConfig config, FaultSwitches switches, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_switches(std::move(switches))
    , m_outbounds(new OutboundSet(m_config.outbounds, m_config.defaultOutbound, this))
    , m_mode(new ModeState(m_config.modeList, m_config.defaultMode, this))
    , m_prober(new DelayProber(*m_outbounds, m_switches.delays, this))
    , m_urlTests(new UrlTestRunner(*m_outbounds, *m_prober, this))
    , m_api(new ControlApi({*m_outbounds, *m_mode, *m_prober, m_traffic},
                           {m_config.secret, logLevelName(m_config.logLevel),
                            m_switches.apiReplyDelayMs, m_switches.trafficIntervalMs},
                           this)) {}

// The API and the feeds hold references to the counter and the outbounds: end them first.
CoreRuntime::~CoreRuntime() {
    // Left to ~QObject, these children would be deleted only after members such as m_traffic had
    // been destroyed.
    delete m_api;
    qDeleteAll(m_inbounds);
}

bool CoreRuntime::start(QString* error) {
    // Runs before the change signals are connected below, so putting the cached state back does
    // not write the file again.
    restoreCache();
    if (!openInbounds(error))
        return false;
    // With a delay, start() has already returned true when the port is opened, so a failure then
    // can only be reported through failed(). Without one, it is returned to the caller like an
    // inbound's.
    if (m_switches.apiOpenDelayMs > 0) {
        QTimer::singleShot(m_switches.apiOpenDelayMs, this, [this] {
            QString lateError;
            if (!openControlApi(&lateError))
                emit failed(lateError);
        });
    } else if (!openControlApi(error)) {
        return false;
    }
    connect(m_outbounds, &OutboundSet::selectionChanged, this, &CoreRuntime::saveCache);
    connect(m_mode, &ModeState::modeChanged, this, &CoreRuntime::saveCache);
    m_urlTests->start();
    logLine(LogLevel::Info, QStringLiteral("sing-box started (fake core)"));
    return true;
}

void CoreRuntime::stop() {
    m_api->close();
    for (MixedInbound* inbound : m_inbounds)
        inbound->close();
    // Saves even when nothing changed since the last save.
    saveCache();
}

bool CoreRuntime::openInbounds(QString* error) {
    for (const InboundEntry& entry : m_config.inbounds) {
        const QString name = QStringLiteral("inbound/%1[%2]")
                                 .arg(QString::fromStdString(entry.type), oneLine(entry.tag));
        // The real core opens its TUN device first and stops there without the rights.
        if (entry.type == "tun" && m_switches.tunFailure) {
            *error = QStringLiteral("start service: start %1: configure tun interface: %2")
                         .arg(name, *m_switches.tunFailure);
            return false;
        }
        // A "tun" inbound without the failure switch also ends here: it is warned about and
        // skipped, and the start goes on.
        if (entry.type != "mixed" && entry.type != "socks" && entry.type != "http") {
            logLine(LogLevel::Warn, name + QStringLiteral(": not served by the fake core"));
            continue;
        }
        auto* inbound = new MixedInbound(m_traffic, this);
        // Stored before listen() is tried, so an inbound that fails to open is still deleted with
        // the runtime. Inbounds opened before the failure stay open until stop() or destruction.
        m_inbounds.push_back(inbound);
        QString reason;
        if (!inbound->listen(entry.listen, entry.port, &reason)) {
            *error = QStringLiteral("start service: start %1: listen tcp %2: %3")
                         .arg(name, endpointText(entry.listen, entry.port), reason);
            return false;
        }
        // The core's own start-up line; with port 0 it is how a caller learns the port.
        logLine(LogLevel::Info, QStringLiteral("%1: tcp server started at %2")
                                    .arg(name, endpointText(entry.listen, inbound->port())));
    }
    return true;
}

bool CoreRuntime::openControlApi(QString* error) {
    QString reason;
    // On success the line shows the port actually bound, on failure the configured one. With port
    // 0, only the success line is useful for connecting.
    if (m_api->listen(m_config.controllerHost, m_config.controllerPort, &reason)) {
        logLine(LogLevel::Info, QStringLiteral("clash-api: restful api listening at ") +
                                    endpointText(m_config.controllerHost, m_api->port()));
        return true;
    }
    *error = QStringLiteral("start service: start clash-api: external controller listen error: "
                            "listen tcp %1: %2")
                 .arg(endpointText(m_config.controllerHost, m_config.controllerPort), reason);
    return false;
}

void CoreRuntime::restoreCache() {
    if (!m_config.cacheEnabled)
        return;
    const auto cached = loadCachedState(m_config.cachePath);
    // Without cached state the configured defaults stay. The same holds for the mode alone when
    // the cached one is empty.
    if (!cached)
        return;
    m_outbounds->restoreSelections(cached->selected);
    if (!cached->mode.empty())
        m_mode->setMode(cached->mode);
}

void CoreRuntime::saveCache() {
    if (!m_config.cacheEnabled)
        return;
    // Each save writes the mode and all selections together. A failed write is only logged, and
    // the core keeps running.
    if (!saveCachedState(m_config.cachePath, {m_mode->mode(), m_outbounds->selections()}))
        logLine(LogLevel::Warn, QStringLiteral("cache-file: cannot write ") + m_config.cachePath);
}

} // namespace fakecore
