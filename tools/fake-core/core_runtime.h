#pragma once

#include "core_config.h"
#include "fault_switches.h"
#include "traffic_counter.h"

#include <QObject>

#include <vector>

namespace fakecore {

class ControlApi;
class DelayProber;
class MixedInbound;
class ModeState;
class OutboundSet;
class UrlTestRunner;

// A running fake core: the mixed inbounds, the control API, the urltest groups and the
// cache file, built from a configuration that passed the check.
class CoreRuntime : public QObject {
    Q_OBJECT
public:
    CoreRuntime(CoreConfig config, FaultSwitches switches, QObject* parent = nullptr);
    ~CoreRuntime() override;

    // Opens the ports; false with the complaint in `error` when one cannot be opened.
    bool start(QString* error);
    // Closes every port and writes the cache file.
    void stop();

signals:
    // Something after start went wrong for good (the control API port opened late failed).
    void failed(const QString& reason);

private:
    void restoreCache();
    void saveCache();
    bool openInbounds(QString* error);
    bool openControlApi(QString* error);

    CoreConfig m_config;
    FaultSwitches m_switches;
    TrafficCounter m_traffic;
    OutboundSet* m_outbounds;
    ModeState* m_mode;
    DelayProber* m_prober;
    UrlTestRunner* m_urlTests;
    ControlApi* m_api;
    std::vector<MixedInbound*> m_inbounds;
};

} // namespace fakecore
