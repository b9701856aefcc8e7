#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace fakecore::test {

// A configuration shaped like the one the client writes for the core: DNS, the mixed
// inbound, the "节点选择" selector, the "自动选择（推荐）" urltest group, one region group,
// one outbound per node, direct and block, the route with its two local rule sets.
// Ports 0 let the core choose; FakeCoreProcess reads them from its start-up lines.
struct SampleOptions {
    quint16 apiPort = 0;
    quint16 mixedPort = 0;
    QString baseDir; // where the rule-set and cache files live
    QString secret = QStringLiteral("s3cret");
    QStringList nodes = {QStringLiteral("香港 01"), QStringLiteral("US / West 2"),
                         QStringLiteral("node c")};
    QString testUrl = QStringLiteral("http://cp.cloudflare.com/generate_204");
    bool tun = false;
    bool allowLan = false;
};

nlohmann::ordered_json sampleConfig(const SampleOptions& options);
// Writes the document (and empty rule-set files) into options.baseDir; returns its path.
QString writeSampleConfig(const SampleOptions& options,
                          const QString& fileName = QStringLiteral("config.json"));
QString writeConfig(const QString& path, const nlohmann::ordered_json& document);

inline const QString kSelector = QStringLiteral("节点选择");
inline const QString kAutoGroup = QStringLiteral("自动选择（推荐）");

} // namespace fakecore::test
