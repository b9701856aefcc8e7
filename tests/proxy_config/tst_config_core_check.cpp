// Every configuration the builder writes for realistic node lists must pass the core's own
// `check`: a document the core refuses means no connection at all.
#include "demo_node_records.h"

#include "links/singbox_subscription.h"
#include "proxy/singbox_config_builder.h"
#include "shell/app_logger.h"
#include "support/test_support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <iterator>
#include <random>

using namespace ovelin;
using nlohmann::ordered_json;

Q_DECLARE_METATYPE(std::vector<ordered_json>)

class TstConfigCoreCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void builtConfigurationPasses_data();
    void builtConfigurationPasses();
    void repeatedTagIsRefused();
    void anySubscriptionPasses();

private:
    struct Check {
        int exitCode = -1;
        QString err;
    };
    Check check(const std::string& config);

    QTemporaryDir m_dir;
    QString m_core;
};

void TstConfigCoreCheck::initTestCase() {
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

TstConfigCoreCheck::Check TstConfigCoreCheck::check(const std::string& config) {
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

void TstConfigCoreCheck::builtConfigurationPasses_data() {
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

void TstConfigCoreCheck::builtConfigurationPasses() {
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
void TstConfigCoreCheck::repeatedTagIsRefused() {
    auto doc = SingboxConfigBuilder::_buildSingboxConfigForNodes(
        test::demoNodeRecords(), false, 12440, false, 12450, m_dir.path(), true, "s");
    auto& outbounds = doc["outbounds"];
    const ordered_json lastNode = outbounds[outbounds.size() - 3];
    outbounds.push_back(lastNode);
    const Check result = check(doc.dump(2));
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith(QStringLiteral("FATAL[0000] ")), qPrintable(result.err));
}

namespace {

// One share link of a random protocol, its host, port and name drawn from values that
// break things as often as from good ones.
std::string randomLink(std::mt19937& random) {
    auto pick = [&](const auto& list) { return list[random() % std::size(list)]; };
    static const char* const kPorts[] = {"443",   "1",     "65535", "0", "-1",
                                         "65536", "70000", "",      "x", "18446744073709551615"};
    static const char* const kHosts[] = {"h.example.test", "203.0.113.9", "2001:db8::1", "", "a b"};
    static const char* const kNames[] = {"香港 01",  "  ",     "",       "自动选择（推荐）",
                                         "节点选择", "direct", "HK%201", "a%zz"};
    const std::string port = pick(kPorts);
    const std::string host = pick(kHosts);
    const std::string name = pick(kNames);
    const std::string uriHost = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    const std::string authority = uriHost + (port.empty() ? "" : ":" + port);
    switch (random() % 6) {
    case 0: {
        ordered_json object = {{"v", "2"},  {"ps", name},  {"add", host},
                               {"id", "U"}, {"net", "ws"}, {"tls", "tls"}};
        const auto number = ordered_json::parse(port, nullptr, false);
        object["port"] = number.is_number() ? number : ordered_json(port);
        return "vmess://" + QByteArray::fromStdString(object.dump()).toBase64().toStdString();
    }
    case 1:
        return "vless://b831381d@" + authority + "?security=reality&pbk=k&sid=1#" + name;
    case 2:
        return "trojan://pw@" + authority + "?sni=s&type=grpc&serviceName=g#" + name;
    case 3:
        return "ss://YWVzLTI1Ni1nY206cHc@" + authority + "#" + name;
    case 4:
        return "hy2://pw@" + authority + "/?obfs=salamander&obfs-password=o#" + name;
    default:
        return "anytls://pw@" + authority + "/?security=reality#" + name;
    }
}

// A byte of the link replaced, dropped or doubled.
void mutate(std::string& link, std::mt19937& random) {
    if (link.empty())
        return;
    const std::size_t at = random() % link.size();
    switch (random() % 3) {
    case 0:
        link[at] = static_cast<char>(random() % 128);
        break;
    case 1:
        link.erase(at, 1);
        break;
    default:
        link.insert(at, 1, link[at]);
    }
}

bool isUsable(const ordered_json& record) {
    const auto address = record.find("address");
    const auto port = record.find("port");
    return address != record.end() && address->is_string() &&
           !address->get_ref<const std::string&>().empty() && port != record.end() &&
           port->is_number_integer() && *port >= 1 && *port <= 65535;
}

} // namespace

// Whatever a subscription holds, the configuration built from it passes the core's check
// as soon as one of its nodes is usable: a bad node never takes the others down.
void TstConfigCoreCheck::anySubscriptionPasses() {
    appLogger.setConsoleEnabled(false);
    std::mt19937 random(20261215);
    int checked = 0;
    for (int round = 0; round < 160; ++round) {
        std::string body;
        for (int line = 1 + int(random() % 6); line > 0; --line) {
            std::string link = randomLink(random);
            if (random() % 4 == 0)
                mutate(link, random);
            body += link + "\n";
        }
        if (random() % 2)
            body = QByteArray::fromStdString(body).toBase64().toStdString();
        const NodeList records = SingboxSubscription::parseNodesFromSubscriptionText(body);
        if (std::none_of(records.begin(), records.end(), isUsable))
            continue;
        ++checked;
        const bool tun = random() % 2;
        const std::string config = SingboxConfigBuilder::buildConfigForNodes(
            records, !tun, 12440, tun, 12450, m_dir.path(), random() % 2, "check-secret");
        const Check result = check(config);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err + QStringLiteral("\nsubscription:\n") +
                                                  QString::fromStdString(body)));
    }
    QVERIFY2(checked >= 60, qPrintable(QString::number(checked)));
}

QTEST_GUILESS_MAIN(TstConfigCoreCheck)
#include "tst_config_core_check.moc"
