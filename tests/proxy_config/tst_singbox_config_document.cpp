// The whole configuration document: sections, their key order, the run-time switches, node
// tags, region groups and the text form.
#include "demo_node_records.h"
#include "json_diff.h"

#include "proxy/singbox_config_builder.h"
#include "shell/endpoints.h"
#include "shell/log_buffer.h"
#include "support/test_support.h"

#include <QtTest>

#include <vector>

using namespace ovelin;
using nlohmann::ordered_json;
using ovelin::test::firstDifference;
using ovelin::test::parseJson;
using ovelin::test::tagProblem;

// Feeds node records to SingboxConfigBuilder and checks the document that comes back, whole
// against stored files and then topic by topic. build() gives it as JSON and buildText() as text,
// both from the same Choices, so a test changes one switch and leaves the rest alone. Several
// tests find outbounds by position: the selector is at index 0, the automatic group at 1, then
// come the region groups and the nodes. The connectivity check address is replaced before the
// first test and restored after the last. The metatype declarations let JSON values travel through
// test data columns.
Q_DECLARE_METATYPE(ordered_json)
Q_DECLARE_METATYPE(std::vector<ordered_json>)

namespace {

const QString kBase = QStringLiteral("/srv/ovelin");
constexpr const char* kCheckUrl = "http://127.0.0.1:9/generate_204";

// The run-time switches of one build. The defaults are the plain case: loopback only, no TUN,
// region groups on; a test sets just the fields it is about.
struct Choices {
    bool allowLan = false;
    int apiPort = 23440;
    bool tun = false;
    int mixedPort = 23450;
    bool regionGroups = true;
    std::string secret = "s3cret";
};

// Turns the named fields into the builder's positional parameters. Three of them are bool and two
// are int ports, so a swapped pair would still compile; keep the order when changing this.
ordered_json build(const std::vector<ordered_json>& nodes, const Choices& c = {}) {
    return SingboxConfigBuilder::_buildSingboxConfigForNodes(
        nodes, c.allowLan, c.apiPort, c.tun, c.mixedPort, kBase, c.regionGroups, c.secret);
}

// Must pass the same arguments as build(), because textIsTheLibrarySerialisation() compares the
// results of the two.
std::string buildText(const std::vector<ordered_json>& nodes, const Choices& c = {}) {
    return SingboxConfigBuilder::buildConfigForNodes(nodes, c.allowLan, c.apiPort, c.tun,
                                                     c.mixedPort, kBase, c.regionGroups, c.secret);
}

// A complete shadowsocks record with a usable address and port, so that a test's outcome depends
// on the name alone. unusableNodesAreLeftOut() starts from it and overwrites the address and port.
ordered_json namedNode(const std::string& name) {
    return ordered_json::object({{"protocol", "shadowsocks"},
                                 {"name", name},
                                 {"address", "198.51.100.7"},
                                 {"port", 8388},
                                 {"rawConfig", ordered_json::object({{"method", "aes-128-gcm"},
                                                                     {"password", "pw"},
                                                                     {"plugin", nullptr},
                                                                     {"plugin_opts", nullptr}})}});
}

std::vector<ordered_json> namedNodes(const QStringList& names) {
    std::vector<ordered_json> nodes;
    for (const QString& name : names)
        nodes.push_back(namedNode(name.toStdString()));
    return nodes;
}

// The tags the selector offers, in document order; regionGroups() compares that order too.
std::vector<std::string> selectorMembers(const ordered_json& document) {
    return document["outbounds"][0]["outbounds"].get<std::vector<std::string>>();
}

// An expected document from expected/, as text without the file's final line break.
QString expectedDocument(const QString& name) {
    QFile file(ovelin::test::sourceDir() + QStringLiteral("/tests/proxy_config/expected/") + name);
    // An unreadable file gives an empty string, which wholeDocument() reports as a failure with
    // the file's name.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Drops exactly one character without looking at it, so an expected file has to end in a
    // single line break. Without one it would lose its closing brace.
    return QString::fromUtf8(file.readAll()).chopped(1);
}

} // namespace

// Qt Test runs the slots in the order declared and calls a test once per row of the slot with the
// same name plus _data. unusableNodesAreLeftOut() has no such slot and runs once.
class TstSingboxConfigDocument : public QObject {
    Q_OBJECT

private slots:
    // The override outlasts a single test function, hence the matching reset in cleanupTestCase().
    // It has to be in place before the first build.
    void initTestCase() { endpoints::setForTest(QStringLiteral("connectivity_check"), kCheckUrl); }
    void cleanupTestCase() { endpoints::resetForTest(); }

    void wholeDocument_data();
    void wholeDocument();
    void runtimeSwitches_data();
    void runtimeSwitches();
    void nodeTag_data();
    void nodeTag();
    void regionGroups_data();
    void regionGroups();
    void clashingTagsStayDistinct_data();
    void clashingTagsStayDistinct();
    void hostileRecordsStillGiveADocument_data();
    void hostileRecordsStillGiveADocument();
    void textIsTheLibrarySerialisation_data();
    void textIsTheLibrarySerialisation();
    void unusableNodesAreLeftOut();
};

void TstSingboxConfigDocument::wholeDocument_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("tun");
    QTest::addColumn<bool>("allowLan");
    QTest::addColumn<QString>("expectedFile");

    // Every section in its fullest form.
    QTest::newRow("two nodes, TUN, region groups")
        << QStringList{QStringLiteral(" 香港 01 "), QStringLiteral("东京 02")} << true << false
        << "tun_two_nodes.json";
    // The smallest document.
    QTest::newRow("no nodes, LAN allowed") << QStringList{} << false << true << "no_nodes_lan.json";
}

// Compared twice: key by key for a readable failure, then as text for the serialisation
// (two-space indentation, CJK kept as UTF-8 rather than escaped).
void TstSingboxConfigDocument::wholeDocument() {
    QFETCH(QStringList, names);
    QFETCH(bool, tun);
    QFETCH(bool, allowLan);
    QFETCH(QString, expectedFile);
    const QString expected = expectedDocument(expectedFile);
    QVERIFY2(!expected.isEmpty(), qPrintable(expectedFile));
    Choices choices;
    choices.tun = tun;
    choices.allowLan = allowLan;
    const auto nodes = namedNodes(names);

    // Goes first because a path to the first differing key says more than two long texts that are
    // not equal.
    const QString difference =
        firstDifference(build(nodes, choices), ordered_json::parse(expected.toStdString()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(QString::fromStdString(buildText(nodes, choices)), expected);
}

void TstSingboxConfigDocument::runtimeSwitches_data() {
    QTest::addColumn<bool>("tun");
    QTest::addColumn<bool>("allowLan");
    QTest::addColumn<QStringList>("dnsServers");
    QTest::addColumn<QStringList>("inbounds");
    QTest::addColumn<int>("routeRules");
    QTest::addColumn<QString>("listen");

    const QStringList oneDns{QStringLiteral("dns-local")};
    const QStringList twoDns{QStringLiteral("dns-local"), QStringLiteral("dns-fakeip")};
    const QStringList mixedOnly{QStringLiteral("mixed-in")};
    const QStringList both{QStringLiteral("tun-in"), QStringLiteral("mixed-in")};
    // TUN adds a second DNS server, an inbound ahead of the mixed one and three route rules (4
    // become 7). Allowing the LAN changes the listen address and none of the counts, and the two
    // switches do not influence each other.
    QTest::newRow("plain") << false << false << oneDns << mixedOnly << 4 << "127.0.0.1";
    QTest::newRow("LAN") << false << true << oneDns << mixedOnly << 4 << "0.0.0.0";
    QTest::newRow("TUN") << true << false << twoDns << both << 7 << "127.0.0.1";
    QTest::newRow("TUN and LAN") << true << true << twoDns << both << 7 << "0.0.0.0";
}

void TstSingboxConfigDocument::runtimeSwitches() {
    QFETCH(bool, tun);
    QFETCH(bool, allowLan);
    QFETCH(QStringList, dnsServers);
    QFETCH(QStringList, inbounds);
    QFETCH(int, routeRules);
    QFETCH(QString, listen);
    Choices choices;
    choices.tun = tun;
    choices.allowLan = allowLan;
    const ordered_json doc = build(namedNodes({QStringLiteral("a")}), choices);

    // Collects tags in list order, so the comparisons below fail on a swapped order as well as on
    // a missing entry.
    const auto tagsOf = [](const ordered_json& list) {
        QStringList tags;
        for (const auto& entry : list)
            tags << QString::fromStdString(entry["tag"].get<std::string>());
        return tags;
    };
    QCOMPARE(tagsOf(doc["dns"]["servers"]), dnsServers);
    // There is one DNS rule per server in both modes: one without TUN, two with it.
    QCOMPARE(int(doc["dns"]["rules"].size()), dnsServers.size());
    QCOMPARE(tagsOf(doc["inbounds"]), inbounds);
    QCOMPARE(int(doc["route"]["rules"].size()), routeRules);
    // The mixed inbound is last in all four rows, so back() reaches it whether or not tun-in comes
    // before it.
    QCOMPARE(QString::fromStdString(doc["inbounds"].back()["listen"].get<std::string>()), listen);
}

void TstSingboxConfigDocument::nodeTag_data() {
    QTest::addColumn<ordered_json>("node");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tag");

    QTest::newRow("name trimmed") << parseJson(R"({"name": "  香港 01 \t"})") << 0 << "香港 01";
    QTest::newRow("full-width blanks trimmed")
        << parseJson(R"({"name": "\u3000日本 02\u3000"})") << 0 << "日本 02";
    QTest::newRow("nameless vmess")
        << parseJson(R"({"protocol": "vmess", "name": "", "address": " 203.0.113.9 "})") << 3
        << "VMESS-203.0.113.9-3";
    QTest::newRow("blank name counts as none")
        << parseJson(R"({"protocol": "hysteria2", "name": "   ", "address": "h.example"})") << 0
        << "HYSTERIA2-h.example-0";
    // PROXY stands in for the protocol and the address part stays empty, which leaves two dashes
    // in a row before the index 7.
    QTest::newRow("no protocol, no address") << parseJson(R"({"name": null})") << 7 << "PROXY--7";
    // A name that is a number is used as its JSON text, not treated as missing.
    QTest::newRow("numeric name") << parseJson(R"({"name": 42})") << 0 << "42";
}

void TstSingboxConfigDocument::nodeTag() {
    QFETCH(ordered_json, node);
    QFETCH(int, index);
    QFETCH(QString, tag);
    QCOMPARE(QString::fromStdString(SingboxConfigBuilder::nodeTag(node, std::size_t(index))), tag);
}

void TstSingboxConfigDocument::regionGroups_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("regionGroups");
    QTest::addColumn<QString>("expectedGroups"); // {group tag: members}, in order

    // Groups follow the region order, not the order of the names: "台北 tw" is the seventh name but
    // its group comes second. "Moon 01" matches no region and so appears in none of the groups.
    QTest::newRow("case ignored, anywhere in the tag")
        << QStringList{"香港 01", "hk-02",          "Hong Kong 3", "jp 东京",
                       "美西 US", "狮城 Singapore", "台北 tw",     "Moon 01"}
        << true << R"({"香港优选": ["香港 01", "hk-02", "Hong Kong 3"],
              "台湾优选": ["台北 tw"],
              "日本优选": ["jp 东京"],
              "美国优选": ["美西 US"],
              "新加坡优选": ["狮城 Singapore"]})";
    // SG stands first in the name, yet the Hong Kong group still precedes the Singapore one.
    QTest::newRow("a tag in two regions joins both, groups keep region order")
        << QStringList{"SG-HK relay", "Other"} << true
        << R"({"香港优选": ["SG-HK relay"], "新加坡优选": ["SG-HK relay"]})";
    QTest::newRow("regions without match left out")
        << QStringList{"Germany 1", "France 2"} << true << "{}";
    QTest::newRow("switched off") << QStringList{"香港 01", "日本 02"} << false << "{}";
}

void TstSingboxConfigDocument::regionGroups() {
    QFETCH(QStringList, names);
    QFETCH(bool, regionGroups);
    QFETCH(QString, expectedGroups);
    Choices choices;
    choices.regionGroups = regionGroups;
    const ordered_json doc = build(namedNodes(names), choices);

    // ordered_json keeps insertion order, so firstDifference() checks the order of the groups as
    // well as their members.
    ordered_json groups = ordered_json::object();
    for (const auto& outbound : doc["outbounds"]) {
        // The automatic group is a urltest outbound too and is told apart by its tag alone.
        const bool region =
            outbound["type"] == "urltest" && outbound["tag"] != SingboxConfigBuilder::autoGroupTag;
        if (region)
            groups[outbound["tag"].get<std::string>()] = outbound["outbounds"];
    }
    const ordered_json expected = ordered_json::parse(expectedGroups.toStdString());
    const QString difference = firstDifference(groups, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The selector offers auto, then the region groups in region order, then every node.
    std::vector<std::string> members{std::string(SingboxConfigBuilder::autoGroupTag)};
    // With the switch off or no match, expected is an empty object and the nodes follow the
    // automatic group directly.
    for (const auto& group : expected.items())
        members.push_back(group.key());
    // Names can serve as tags here because no row has outer blanks, repeats or reserved names; a
    // row with one would need its final tags listed separately.
    for (const QString& name : names)
        members.push_back(name.toStdString());
    QCOMPARE(selectorMembers(doc), members);
}

void TstSingboxConfigDocument::clashingTagsStayDistinct_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("tags");

    QTest::newRow("same trimmed name") << QStringList{"香港 01", " 香港 01", "香港 01 "}
                                       << QStringList{"香港 01", "香港 01 (2)", "香港 01 (3)"};
    // Tags are given out in input order. The second "A" becomes "A (2)", so the third node finds
    // its own name taken and gets the suffix on top of it: "A (2) (2)".
    QTest::newRow("suffix already taken by a later name")
        << QStringList{"A", "A", "A (2)"} << QStringList{"A", "A (2)", "A (2) (2)"};
    // The last name is the tag of a region group. That group exists because the node itself
    // matches the region, so the two would clash whenever region groups are on.
    QTest::newRow("names of the fixed outbounds")
        << QStringList{"direct", "block", "节点选择", "自动选择（推荐）", "香港优选"}
        << QStringList{"direct (2)", "block (2)", "节点选择 (2)", "自动选择（推荐） (2)",
                       "香港优选 (2)"};
}

// The core refuses a document in which two outbounds share a tag, so one repeated name
// must not take every node down.
void TstSingboxConfigDocument::clashingTagsStayDistinct() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, tags);
    for (const bool regionGroups : {true, false}) {
        Choices choices;
        choices.regionGroups = regionGroups;
        const ordered_json doc = build(namedNodes(names), choices);
        // Besides repeated tags this finds references that lead nowhere, such as a group still
        // listing a node under its name from before the suffix.
        const QString problem = tagProblem(doc);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        // The automatic group lists the nodes and no other groups, so its members are the final
        // node tags in input order.
        const auto& autoMembers = doc["outbounds"][1]["outbounds"];
        QStringList actual;
        for (const auto& tag : autoMembers)
            actual << QString::fromStdString(tag.get<std::string>());
        if (regionGroups || !names.contains(QStringLiteral("香港优选")))
            QCOMPARE(actual, tags);
        else // without region groups the name "香港优选" is free
            QCOMPARE(actual.last(), QStringLiteral("香港优选"));
    }
}

void TstSingboxConfigDocument::hostileRecordsStillGiveADocument_data() {
    QTest::addColumn<ordered_json>("node");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("type");

    QTest::newRow("rawConfig is a list")
        << parseJson(R"({"protocol": "trojan", "name": "t", "address": "h", "rawConfig": [1]})")
        << "t"
        << "trojan";
    // A protocol that is not text ends up as vless, and the object given as name becomes its
    // compact JSON text.
    QTest::newRow("wrong types everywhere")
        << parseJson(R"({"protocol": 7, "name": {"a": 1}, "address": [1], "port": {"x": 1},
                         "uuid": false, "rawConfig": {"tls": {"x": 1}, "net": 5}})")
        << R"({"a":1})"
        << "vless";
    // The bad byte sits inside a list, so the name has to be serialised to become a tag; that step
    // must replace the byte rather than throw.
    QTest::newRow("invalid UTF-8 inside a name that is not text")
        << ordered_json::object({{"protocol", "ss"},
                                 {"name", ordered_json::array({std::string("x\xff")})},
                                 {"address", "h"}})
        << "[\"x\uFFFD\"]"
        << "shadowsocks";
    // Each invalid byte is replaced on its own: \xff and \xfe give two U+FFFD characters, not one.
    QTest::newRow("invalid UTF-8 in the name")
        << ordered_json::object(
               {{"protocol", "ss"}, {"name", std::string("bad\xff\xfename")}, {"address", "h"}})
        << "bad\uFFFD\uFFFDname"
        << "shadowsocks";
}

// Records come from outside: whatever they hold, the build gives a parseable document
// (invalid UTF-8 replaced, not thrown on) rather than aborting the start.
void TstSingboxConfigDocument::hostileRecordsStillGiveADocument() {
    QFETCH(ordered_json, node);
    QFETCH(QString, tag);
    QFETCH(QString, type);
    std::string text;
    // Catching here makes the row fail with the exception's message, so the report says what the
    // record set off.
    try {
        text = buildText({node});
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    const ordered_json doc = ordered_json::parse(text, nullptr, false);
    QVERIFY(!doc.is_discarded());
    // None of these names matches a region, so no region group comes before the node and it sits
    // right behind the two fixed groups.
    const ordered_json& outbound = doc["outbounds"][2];
    QCOMPARE(QString::fromStdString(outbound["tag"].get<std::string>()), tag);
    QCOMPARE(QString::fromStdString(outbound["type"].get<std::string>()), type);
    // Holds even where the record has no port or has an object in its place; the builder must
    // still write an integer.
    QVERIFY(outbound["server_port"].is_number_integer());
}

void TstSingboxConfigDocument::textIsTheLibrarySerialisation_data() {
    QTest::addColumn<std::vector<ordered_json>>("nodes");

    QTest::newRow("every protocol") << ovelin::test::demoNodeRecords();
    std::vector<ordered_json> awkward;
    // A \x escape takes in all the hex digits that follow it, so in a new text the character after
    // one must not be 0-9 or a-f.
    for (const char* name :
         {"quote \" and backslash \\", "controls \x01\t\n\x1f and DEL \x7f", "overlong \xC0\xAF",
          "surrogate \xED\xA0\x80", "beyond U+10FFFF \xF4\x90\x80\x80", "cut short \xE6\x97",
          "lone continuation \x80 here", "emoji \xF0\x9F\x87\xAD\xF0\x9F\x87\xB0",
          "\xEF\xBB\xBF\xE3\x80\x80 BOM and ideographic space \xE3\x80\x80"}) {
        // The same text is both name and address, so it is put through two different fields of the
        // record.
        awkward.push_back(ordered_json::object(
            {{"protocol", "wireguard"}, {"name", name}, {"address", name}, {"port", 51820}}));
    }
    // Mixes fractions, a negative number, one far beyond the integer range and
    // 18446744073709551615, the largest unsigned 64-bit value, which does not fit a signed one.
    // The empty list and object have their own short form when written with indentation.
    awkward.push_back(parseJson(R"({"protocol": "wg", "address": "h", "port": 51820,
        "rawConfig": {"mtu": 1280.5, "reserved": [0.5, -2, 1e300, 18446744073709551615],
                      "local-address": [[], {}]}})"));
    awkward.push_back(parseJson(R"({"protocol": "ss", "address": "h", "port": 8388,
        "rawConfig": {"plugin": "p", "plugin_opts": {"nested": {"deeper": [true, null]}}}})"));
    QTest::newRow("texts and numbers that need care") << awkward;
}

// The text is what the JSON library writes with two-space indentation, UTF-8 kept and
// invalid UTF-8 repaired rather than thrown on.
void TstSingboxConfigDocument::textIsTheLibrarySerialisation() {
    QFETCH(std::vector<ordered_json>, nodes);
    // TUN adds further sections, so both forms of the document are written out and compared.
    for (const bool tun : {false, true}) {
        Choices choices;
        choices.tun = tun;
        // The expected text comes from build(), so this test covers the writing alone. A wrong
        // value in the document itself would be the same on both sides; the other tests look for
        // those.
        const std::string expected =
            build(nodes, choices).dump(2, ' ', false, ordered_json::error_handler_t::replace);
        const std::string actual = buildText(nodes, choices);
        if (actual != expected) {
            // Finds the first differing byte. If one text is merely the beginning of the other,
            // the loop stops at the shorter length, and substr() accepts a position equal to the
            // size and gives an empty piece.
            std::size_t at = 0;
            while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
                ++at;
            QFAIL(qPrintable(QStringLiteral("texts part at byte %1: ...%2... vs ...%3...")
                                 .arg(at)
                                 .arg(QString::fromStdString(actual.substr(at, 40)))
                                 .arg(QString::fromStdString(expected.substr(at, 40)))));
        }
    }
}

// The core refuses the whole document over one outbound without a server or with a port
// outside 1-65535; such nodes are left out, with one warning each, and the others stay.
void TstSingboxConfigDocument::unusableNodesAreLeftOut() {
    // Address and port are taken as JSON values so that a node can carry null, text or an unsigned
    // 64-bit number in their place.
    auto node = [](const char* name, ordered_json address, ordered_json port) {
        ordered_json n = namedNode(name);
        n["address"] = std::move(address);
        n["port"] = std::move(port);
        return n;
    };
    // Of the ten nodes seven are unusable, five by port and two by address, and 1 and 65535 are
    // the outermost ports that stay. Text is read as a number first: "70000" is one and is out of
    // range, whereas "x" is none and falls back to 443.
    const std::vector<ordered_json> nodes{
        node("keep 1", "198.51.100.7", 1),
        node("port -1", "198.51.100.7", -1),
        node("port 0", "198.51.100.7", 0),
        node("port 65536", "198.51.100.7", 65536),
        node("port as text 70000", "198.51.100.7", "70000"),
        node("huge port", "198.51.100.7", 18446744073709551615ULL),
        node("no address", "", 8388),
        node("address null", nullptr, 8388),
        node("keep 65535", "198.51.100.7", 65535),
        node("port not a number", "198.51.100.7", "x"), // read as 443, as before
    };
    // The buffer is shared by the whole process, so warnings from earlier tests would be counted
    // below if it were not emptied before this build.
    LogBuffer::instance().clear();
    const ordered_json doc = build(nodes);
    QStringList tags;
    for (const auto& outbound : doc["outbounds"]) {
        // All nodes here are shadowsocks, a type that the groups and fixed outbounds do not have,
        // so it picks out the nodes.
        if (outbound["type"] == "shadowsocks")
            tags << QString::fromStdString(outbound["tag"].get<std::string>());
    }
    const QStringList kept{QStringLiteral("keep 1"), QStringLiteral("keep 65535"),
                           QStringLiteral("port not a number")};
    QCOMPARE(tags, kept);
    // A skipped node has to disappear from the group as well, or the group would name an outbound
    // that does not exist.
    QCOMPARE(doc["outbounds"][1]["outbounds"].size(), std::size_t(3)); // the automatic group
    QStringList warnings;
    for (const LogEntry& entry : LogBuffer::instance().entries()) {
        // The level and the message text are both checked because the buffer may hold other
        // entries from the same build.
        if (entry.level == LogLevel::Warning &&
            entry.message.contains(QStringLiteral("[SingboxConfigBuilder] skipping node")))
            warnings << entry.message;
    }
    QCOMPARE(warnings.size(), 7);
    // Warnings come in input order, so the first belongs to the second node, the first unusable
    // one, and must mention it by name.
    QVERIFY2(warnings[0].contains(QStringLiteral("port -1")), qPrintable(warnings[0]));
}

QTEST_GUILESS_MAIN(TstSingboxConfigDocument)
#include "tst_singbox_config_document.moc"
