// Every configuration the builder writes for realistic node lists must pass the core's own
// `check`: a document the core refuses means no connection at all.
#include "demo_node_records.h"

#include "proxy/singbox_config_builder.h"
#include "support/test_support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace ovelin;
using nlohmann::ordered_json;

Q_DECLARE_METATYPE(std::vector<ordered_json>)

class TestConfigCoreCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void builtConfigurationPasses_data();
    void builtConfigurationPasses();
    void repeatedTagIsRefused();

private:
    struct Check {
        int exitCode = -1;
        QString err;
    };
    Check check(const std::string& config);

    QTemporaryDir m_dir;
    QString m_core;
};

void TestConfigCoreCheck::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_core = test::binDir() + QStringLiteral("/fake-core");
    QVERIFY2(QFileInfo(m_core).isExecutable(), qPrintable(m_core + " is not built"));
    // The rule sets are installed beside the configuration before every start; the core
    // opens them while checking.
    for (const char* name : {"geoip-cn.srs", "geosite-cn.srs"}) {
        QFile ruleSet(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(ruleSet.open(QIODevice::WriteOnly));
        ruleSet.write("SRS");
    }
}

TestConfigCoreCheck::Check TestConfigCoreCheck::check(const std::string& config) {
    const QString path = m_dir.filePath(QStringLiteral("config.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(config.data(), qint64(config.size()));
    file.close();
    QProcess core;
    core.start(m_core, {QStringLiteral("check"), QStringLiteral("-c"), path});
    if (!core.waitForFinished(30000))
        return {};
    return {core.exitCode(), QString::fromUtf8(core.readAllStandardError()).trimmed()};
}

void TestConfigCoreCheck::builtConfigurationPasses_data() {
    QTest::addColumn<std::vector<ordered_json>>("nodes");
    QTest::addColumn<bool>("tun");
    QTest::addColumn<bool>("regionGroups");
    QTest::addColumn<bool>("allowLan");

    // No empty list here: the client never starts the core without nodes, and the core
    // refuses an automatic group without members.
    const auto demo = test::demoNodeRecords();
    auto doubled = demo; // every name twice: the core refuses repeated tags
    doubled.insert(doubled.end(), demo.begin(), demo.end());
    for (const bool tun : {false, true}) {
        for (const bool groups : {true, false}) {
            const QByteArray label = QByteArray(tun ? "TUN" : "no TUN") +
                                     (groups ? ", region groups" : ", no region groups");
            QTest::newRow(label + ", demo nodes") << demo << tun << groups << !tun;
            QTest::newRow(label + ", names repeated") << doubled << tun << groups << tun;
        }
    }
}

void TestConfigCoreCheck::builtConfigurationPasses() {
    QFETCH(std::vector<ordered_json>, nodes);
    QFETCH(bool, tun);
    QFETCH(bool, regionGroups);
    QFETCH(bool, allowLan);
    const std::string config = SingboxConfigBuilder::buildConfigForNodes(
        nodes, allowLan, 12440, tun, 12450, m_dir.path(), regionGroups, "check-secret");
    const Check result = check(config);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
}

// Shows the check above has teeth: the same document with one tag repeated is refused.
void TestConfigCoreCheck::repeatedTagIsRefused() {
    auto doc = SingboxConfigBuilder::_buildSingboxConfigForNodes(
        test::demoNodeRecords(), false, 12440, false, 12450, m_dir.path(), true, "s");
    auto& outbounds = doc["outbounds"];
    const ordered_json lastNode = outbounds[outbounds.size() - 3];
    outbounds.push_back(lastNode);
    const Check result = check(doc.dump(2));
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith(QStringLiteral("FATAL[0000] ")), qPrintable(result.err));
}

QTEST_GUILESS_MAIN(TestConfigCoreCheck)
#include "tst_config_core_check.moc"
