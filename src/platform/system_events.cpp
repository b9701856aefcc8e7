#include "platform/system_events.h"

#include "shell/app_logger.h"
#include "shell/timings.h"

#include <QCoreApplication>
#include <QNetworkInformation>

#include <memory>
#include <utility>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <windows.h>
#else
#include <QDBusConnection>
#include <QDBusError>
#endif

namespace ovelin {

namespace {

#ifdef Q_OS_WIN
// WM_POWERBROADCAST reaches every top-level window of the client; the window's own
// handling is left alone.
class PowerFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_POWERBROADCAST &&
            (msg->wParam == PBT_APMRESUMEAUTOMATIC || msg->wParam == PBT_APMRESUMESUSPEND))
            SystemEvents::instance()->noteResume();
        return false;
    }
};
#else
// The receiver of logind's signal (QtDBus delivers to slots).
class LogindListener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void prepareForSleep(bool going) {
        if (!going)
            SystemEvents::instance()->noteResume();
    }
};
#endif

} // namespace

SystemEvents* SystemEvents::instance() {
    static auto* events = new SystemEvents(QCoreApplication::instance());
    return events;
}

SystemEvents::SystemEvents(QObject* parent)
    : QObject(parent) {
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, &SystemEvents::settle);
}

void SystemEvents::start() {
    startOn({});
}

void SystemEvents::startOn(const QString& busAddress) {
    if (m_started)
        return;
    m_started = true;
    listenToLogind(busAddress);
    listenToNetwork();
}

void SystemEvents::listenToLogind(const QString& busAddress) {
#ifdef Q_OS_WIN
    Q_UNUSED(busAddress);
    static PowerFilter filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
#else
    QDBusConnection bus =
        busAddress.isEmpty()
            ? QDBusConnection::systemBus()
            : QDBusConnection::connectToBus(busAddress, QStringLiteral("ovelin-logind"));
    if (!bus.isConnected()) {
        appLogger.i(QStringLiteral("[SystemEvents] no system bus: resume is not watched"));
        return;
    }
    auto* listener = new LogindListener(this);
    const bool connected =
        bus.connect(QString(), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"),
                    QStringLiteral("PrepareForSleep"), listener, SLOT(prepareForSleep(bool)));
    if (!connected)
        appLogger.i(QStringLiteral("[SystemEvents] cannot watch logind: ") +
                    bus.lastError().message());
#endif
}

void SystemEvents::listenToNetwork() {
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        appLogger.i(QStringLiteral("[SystemEvents] no network information backend: network "
                                   "changes are not watched"));
        return;
    }
    QNetworkInformation* info = QNetworkInformation::instance();
    // A backend's first report after loading (from "unknown" to what is) is no change of
    // the network; only a move from one known state to another is.
    auto known = std::make_shared<
        std::pair<QNetworkInformation::Reachability, QNetworkInformation::TransportMedium>>(
        info->reachability(), info->transportMedium());
    connect(info, &QNetworkInformation::reachabilityChanged, this,
            [this, known](QNetworkInformation::Reachability now) {
                const auto before = std::exchange(known->first, now);
                if (before != QNetworkInformation::Reachability::Unknown && before != now)
                    noteNetworkChange();
            });
    connect(info, &QNetworkInformation::transportMediumChanged, this,
            [this, known](QNetworkInformation::TransportMedium now) {
                const auto before = std::exchange(known->second, now);
                if (before != QNetworkInformation::TransportMedium::Unknown && before != now)
                    noteNetworkChange();
            });
}

void SystemEvents::noteResume() {
    appLogger.i(QStringLiteral("[SystemEvents] the machine woke from sleep"));
    emit resumed();
    m_settle.start(timings().networkSettle);
}

void SystemEvents::noteNetworkChange() {
    appLogger.i(QStringLiteral("[SystemEvents] the network changed"));
    emit networkChanged();
    m_settle.start(timings().networkSettle);
}

void SystemEvents::settle() {
    emit wokeOrMoved();
}

} // namespace ovelin

#ifndef Q_OS_WIN
#include "system_events.moc"
#endif
