#pragma once

#include "core_log.h"

#include <QHostAddress>
#include <QString>

#include <string>
#include <vector>

namespace fakecore {

struct InboundEntry {
    std::string tag;
    std::string type;
    QHostAddress listen;
    quint16 port = 0;
};

struct OutboundEntry {
    std::string tag;
    std::string type;
    // Groups only: member tags in order, the selector's "default", the test settings.
    std::vector<std::string> members;
    std::string defaultMember;
    QString testUrl;
    double intervalMs = 3 * 60 * 1000;
    int toleranceMs = 50;

    bool isGroup() const { return type == "selector" || type == "urltest"; }
};

// What a run needs from a configuration that passed the check.
struct CoreConfig {
    LogLevel logLevel = LogLevel::Info;
    std::vector<InboundEntry> inbounds;
    std::vector<OutboundEntry> outbounds;
    // route.final, else the first outbound.
    std::string defaultOutbound;
    QHostAddress controllerHost;
    quint16 controllerPort = 0;
    std::string secret;
    // The modes the control API offers, the core's way: those named by "clash_mode" in
    // rules, with the default mode ("Rule" unless configured) put first when missing.
    std::vector<std::string> modeList;
    std::string defaultMode = "Rule";
    bool cacheEnabled = false;
    QString cachePath;
};

// Reads, checks and models the configuration at `path` (relative to the working
// directory). Throws ConfigError with the complaint.
CoreConfig loadCoreConfig(const QString& path);

} // namespace fakecore
