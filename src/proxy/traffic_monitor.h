#pragma once

#include <QMetaType>
#include <QObject>
#include <QPointer>

namespace ovelin {

class TrafficFeed;

// One live traffic sample as the core sent it (bytes per interval); 0 and 0 without a feed.
struct TrafficSnapshot {
    qint64 up = 0;
    qint64 down = 0;

    friend bool operator==(const TrafficSnapshot&, const TrafficSnapshot&) = default;
};

// Follows the running core's live traffic and publishes the latest sample. One feed at a
// time; the core service starts it after each start and stops it with the core.
class TrafficMonitor : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 up READ up NOTIFY trafficChanged)
    Q_PROPERTY(qint64 down READ down NOTIFY trafficChanged)
public:
    static TrafficMonitor* instance();

    // Drops the current feed, then follows a new one.
    static void start();
    // Drops the feed and resets the sample to 0 and 0.
    static void stop();
    static TrafficSnapshot traffic();
    // Whether a feed is being followed.
    static bool active();

    qint64 up() const { return m_traffic.up; }
    qint64 down() const { return m_traffic.down; }

signals:
    void trafficChanged(ovelin::TrafficSnapshot traffic);

private:
    explicit TrafficMonitor(QObject* parent = nullptr);
    void setTraffic(TrafficSnapshot traffic);

    TrafficSnapshot m_traffic;
    QPointer<TrafficFeed> m_subscription;
};

} // namespace ovelin

Q_DECLARE_METATYPE(ovelin::TrafficSnapshot)
