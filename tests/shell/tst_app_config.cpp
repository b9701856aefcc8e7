/*
 * Checks how settings are read from the compiled key/value table, how values scrambled with the
 * brand key become plain text, and how the server's remote settings are merged. Tests replace
 * single table entries through overrideForTest and feed JSON to updateRemoteConfig. Both kinds of
 * change outlive a test function, so cleanup undoes them after each one and the tests don't depend
 * on their order.
 */
#include "shell/app_config.h"
#include "shell/brand_table.h"
#include "shell/scramble.h"

#include <QTest>

using namespace ovelin;

namespace {

// The length is given because the key is raw bytes, not a C string: a zero byte would otherwise
// end it early.
QByteArray buildKey() {
    return QByteArray(reinterpret_cast<const char*>(brand::kScrambleKey), 16);
}

} // namespace

class TstAppConfig : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, so an override from one row
    // cannot reach the next.
    void cleanup() {
        config::resetForTest();
        resetRemoteConfigForTest();
    }

    void tableHasEveryKeyInOrder() {
        const QStringList expected = {"dns_api_list", "oss_api_list",   "fallback_api",
                                      "title",        "theme",          "crisp_id",
                                      "ua",           "sub_suffix",     "show_region_groups",
                                      "api_secret",   "update_url",     "show_traffic_log",
                                      "api_prefix",   "show_ticket",    "allow_create_ticket",
                                      "backend_type", "show_debug_log", "use_dot_map",
                                      "node_filter",  "api_encrypt",    "website_url"};
        QStringList keys;
        for (const auto& [k, v] : config::entries())
            keys << k;
        // The comparison is by position, so a key that is added, removed or moved in the table
        // needs the same change here.
        QCOMPARE(keys, expected);
    }

    void compiledTableHoldsOnlyScrambledSecrets() {
        // The development brand points fallback_api at the local fake panel: the compiled
        // table must hold its "~" form, and config must give the plain text.
        for (std::size_t i = 0; i < brand::kConfigTableSize; ++i) {
            const QString key = QString::fromUtf8(brand::kConfigTable[i].key);
            const QString raw = QString::fromUtf8(brand::kConfigTable[i].value);
            // An empty value has no scrambled form, so it is passed over; other keys are not
            // looked at.
            if (key == "fallback_api" && !raw.isEmpty()) {
                QVERIFY(raw.startsWith('~'));
                QCOMPARE(config::value(key).value(), _deobfuscate(raw));
                QVERIFY(!config::value(key)->startsWith('~'));
            }
        }
    }

    void deobfuscate_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        const QByteArray key = buildKey();
        QTest::newRow("round trip")
            << scramble::scramble("https://x.test/api", key) << "https://x.test/api";
        QTest::newRow("non-ascii") << scramble::scramble("中文,ü", key) << "中文,ü";
        QTest::newRow("no prefix") << "plain.example.com"
                                   << "plain.example.com";
        // Input that cannot be decoded is returned whole, with its "~", instead of as an empty or
        // partly decoded text.
        QTest::newRow("broken base64") << "~@@not*base64"
                                       << "~@@not*base64";
        // Six characters follow the prefix, which is not a multiple of four, so the text is
        // refused without its padding.
        QTest::newRow("missing padding") << "~QUJD" + QString("RA") << "~QUJDRA";
        // These three bytes can never be UTF-8. XOR with the key is its own inverse: 0xff ^ k is
        // stored, and descrambling gives k ^ 0xff ^ k = 0xff again. Three bytes fill four base64
        // characters exactly, so padding plays no part and only the UTF-8 check can refuse the
        // value.
        QByteArray invalid("\xff\xfe\xfd");
        for (int i = 0; i < invalid.size(); ++i)
            invalid[i] = char(invalid[i] ^ key[i]);
        const QString badUtf8 = "~" + QString::fromLatin1(invalid.toBase64());
        QTest::newRow("invalid utf-8") << badUtf8 << badUtf8;
        QTest::newRow("empty after prefix") << "~"
                                            << "";
    }

    void deobfuscate() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(_deobfuscate(input), expected);
    }

    void onlyScrambledKeysAreDescrambled() {
        const QString scrambled = scramble::scramble("secret", buildKey());
        config::overrideForTest("title", scrambled);
        // A "~" value under a key that is not treated as secret stays as it is, so a title may
        // begin with "~".
        QCOMPARE(config::value(u"title").value(), scrambled);
    }

    void switches_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<bool>("isTrue");
        QTest::addColumn<bool>("isNotFalse");
        using O = std::optional<QString>;
        // Both readers compare exactly, case included. isTrue needs "true" and isNotFalse fails
        // just for "false", so "True", "False" and "0" all give false from the first and true from
        // the second.
        QTest::newRow("True") << "show_ticket" << O("True") << false << true;
        QTest::newRow("true") << "show_ticket" << O("true") << true << true;
        QTest::newRow("False") << "show_region_groups" << O("False") << false << true;
        QTest::newRow("0") << "show_region_groups" << O("0") << false << true;
        QTest::newRow("false") << "show_region_groups" << O("false") << false << false;
        // With no value, isTrue acts as a switch that starts off and isNotFalse as one that starts
        // on.
        QTest::newRow("absent") << "show_region_groups" << O() << false << true;
    }

    void switches() {
        QFETCH(QString, key);
        QFETCH(std::optional<QString>, value);
        config::overrideForTest(key, value);
        QTEST(config::isTrue(key), "isTrue");
        QTEST(config::isNotFalse(key), "isNotFalse");
    }

    void absentKeysUseReaderDefaults() {
        for (const char* k : {"api_prefix", "title", "ua"})
            config::overrideForTest(k, std::nullopt);
        QCOMPARE(config::value(u"api_prefix", "api/v1/"), QString("api/v1/"));
        QCOMPARE(config::value(u"ua", "OvelinClient"), QString("OvelinClient"));
        QVERIFY(!config::value(u"title").has_value());
    }

    void remoteConfigRules() {
        // This needs remote settings that nothing has filled yet, which cleanup provides after
        // earlier tests.
        QVERIFY(remoteInviteForced()); // absent counts as forced
        QVERIFY(!remoteEmailVerifyRequired());
        updateRemoteConfig(nlohmann::ordered_json::parse(
            R"({"is_invite_force":0,"is_email_verify":1,"email_whitelist_suffix":["a.com","b.com"]})"));
        QVERIFY(!remoteInviteForced());
        QVERIFY(remoteEmailVerifyRequired());
        QCOMPARE(remoteEmailWhitelist().size(), size_t(2));
        // Later updates add and replace, never remove.
        updateRemoteConfig(nlohmann::ordered_json::parse(R"({"is_invite_force":"0"})"));
        QVERIFY(remoteInviteForced()); // the string "0" is not the number 0
        QVERIFY(remoteEmailVerifyRequired());
        updateRemoteConfig(nlohmann::ordered_json::object());
        QVERIFY(remoteEmailVerifyRequired());
        for (const char* bad : {R"([])", R"("a.com")", R"({})"}) {
            // The nested braces build a JSON object with one member. The first pass replaces the
            // two suffixes stored above, which shows that a value of the wrong type empties the
            // list instead of leaving the old one.
            updateRemoteConfig({{"email_whitelist_suffix", nlohmann::ordered_json::parse(bad)}});
            QVERIFY(remoteEmailWhitelist().empty());
        }
    }
};

QTEST_GUILESS_MAIN(TstAppConfig)
#include "tst_app_config.moc"
