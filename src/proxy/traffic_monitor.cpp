/*
 * Keeps one process-wide object that mirrors the latest sample of the core's traffic feed and
 * signals only when the numbers change. A start first runs stop, then subscribes. Samples flow
 * from the feed through setTraffic to trafficChanged.
 */
#include "proxy/traffic_monitor.h"

#include "proxy/singbox_clash_api.h"

#include <QCoreApplication>

namespace ovelin {

TrafficMonitor::TrafficMonitor(QObject* parent)
    : QObject(parent) {}

TrafficMonitor* TrafficMonitor::instance() {
    static TrafficMonitor* monitor = new TrafficMonitor(QCoreApplication::instance());
    return monitor;
}

void TrafficMonitor::start() {
    stop();
    auto* self = instance();
    TrafficFeed* feed = SingboxClashApi::subscribeTraffic();
    self->m_subscription = feed;
    connect(feed, &TrafficFeed::sample, self, [self](qint64 down, qint64 up) {
        // The feed reports down first, the snapshot stores up first: sample(5, 2) becomes up 2,
        // down 5.
        self->setTraffic({up, down});
    });
    connect(feed, &TrafficFeed::ended, self, [self, feed] {
        if (self->m_subscription == feed)
            self->m_subscription = nullptr;
        self->setTraffic({});
    });
}

void TrafficMonitor::stop() {
    auto* self = instance();
    if (self->m_subscription) {
        // Disconnecting before closeTraffic keeps signals sent during closing from reaching the
        // monitor.
        self->m_subscription->disconnect(self);
        self->m_subscription = nullptr;
    }
    SingboxClashApi::closeTraffic();
    self->setTraffic({});
}

TrafficSnapshot TrafficMonitor::traffic() {
    return instance()->m_traffic;
}

bool TrafficMonitor::active() {
    return !instance()->m_subscription.isNull();
}

void TrafficMonitor::setTraffic(TrafficSnapshot traffic) {
    const bool changed = !(traffic == m_traffic);
    m_traffic = traffic;
    if (changed)
        emit trafficChanged(traffic);
}

} // namespace ovelin
