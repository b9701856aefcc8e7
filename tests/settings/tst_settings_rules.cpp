// The settings pages' rules that need neither panel nor core.
#include "settings/settings_rules.h"
#include "shell/localization.h"
#include "support/test_support.h"

#include <QtTest>

#include <ctime>

using namespace ovelin;
using namespace ovelin::settings;
using Json = nlohmann::ordered_json;

// Checks the pure rules behind the settings pages: entry visibility, account and traffic data read
// from JSON, proxy modes, password checks, locale names, proxy addresses and dates. Qt Test runs
// the private slots in the order declared. A slot whose name ends in _data fills a table first,
// and its twin then runs once per row, fetching the columns by name, so names and types must agree
// between the two. Rows hold inputs beside the expected result. The tests share no fields, only
// process-wide state: the locale chosen at the start and, in the last test, the TZ variable.
class TstSettingsRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this slot by its name and runs it once before the others. Fixing the locale
    // keeps translated text from depending on the machine's language, and no test here changes it
    // afterwards.
    void initTestCase() {
        Localization::instance()->init();
        Localization::instance()->setLocale(QStringLiteral("en"));
    }

    // Which entries a build shows, by panel family and switch; pages that do not exist
    // keep their entries hidden whatever the panel says.
    void entries_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("allPages");
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QStringList>("shown");

        // Expected wherever the pages exist, whatever the panel family or switches. The last row
        // leaves these two out because their pages are missing there.
        const QStringList always = {"orders", "invite"};
        QTest::newRow("XiaoV2Board") << "XiaoV2Board" << true << QStringList{}
                                     << (always + QStringList{"deposit", "redeem", "autoRenewal"});
        QTest::newRow("XBoard: redeem only")
            << "XBoard" << true << QStringList{} << (always + QStringList{"redeem"});
        QTest::newRow("V2Board: none of the three") << "V2Board" << true << QStringList{} << always;
        // The lower-case spelling matches no family, so it earns none of deposit, redeem or
        // autoRenewal, although XiaoV2Board earns all three.
        QTest::newRow("family compared exactly")
            << "xiaov2board" << true << QStringList{} << always;
        QTest::newRow("switches on")
            << "V2Board" << true << QStringList{"traffic", "ticket", "debug", "chat"}
            << (always + QStringList{"trafficLog", "tickets", "debugLog", "support"});
        // The unlocked flag shows the debug log by itself; the debug switch is off in this row.
        QTest::newRow("unlocked by taps")
            << "V2Board" << true << QStringList{"unlocked"} << (always + QStringList{"debugLog"});
        // Family and switches together would allow all nine entries here, yet three remain. The
        // traffic and debug logs survive because a default AvailablePages leaves their pages on,
        // and autoRenewal survives without any page being switched on for it.
        QTest::newRow("missing pages stay hidden")
            << "XiaoV2Board" << false << QStringList{"traffic", "ticket", "debug", "chat"}
            << QStringList{"autoRenewal", "trafficLog", "debugLog"};
    }

    void entries() {
        QFETCH(QString, backend);
        QFETCH(bool, allPages);
        QFETCH(QStringList, switches);
        QFETCH(QStringList, shown);

        EntryInputs in;
        in.backendType = backend;
        // The words in the switches column mean something only through these lines, and they
        // differ from the entry names: "traffic" turns on the entry "trafficLog". A new switch
        // needs a line here, or its word in a row has no effect.
        in.showTrafficLog = switches.contains("traffic");
        in.showTicket = switches.contains("ticket");
        in.showDebugLog = switches.contains("debug");
        in.chatConfigured = switches.contains("chat");
        in.debugUnlocked = switches.contains("unlocked");
        AvailablePages pages; // only the pages every build has
        if (allPages)
            pages = {true, true, true, true, true, true, true, true, true};
        const Entries e = visibleEntries(in, pages);
        const std::pair<const char*, bool> all[] = {
            {"deposit", e.deposit}, {"redeem", e.redeem},         {"autoRenewal", e.autoRenewal},
            {"orders", e.orders},   {"trafficLog", e.trafficLog}, {"tickets", e.tickets},
            {"invite", e.invite},   {"support", e.support},       {"debugLog", e.debugLog}};
        // Compares in both directions: an entry that shows without being listed fails just as a
        // listed one that stays hidden. The name is the failure message, so the log tells which
        // entry was wrong.
        for (const auto& [name, visible] : all)
            QVERIFY2(visible == shown.contains(QString::fromLatin1(name)), name);
    }

    // This build has every page; the entries of missing ones would be hidden.
    void entries_thisBuildHidesMissingPages() {
        // Reads the build's real table, whereas entries() makes its own AvailablePages. A build
        // that drops a page therefore fails here and leaves the rows above unaffected.
        const AvailablePages& pages = availablePages();
        QVERIFY(pages.orders && pages.invite && pages.deposit && pages.redeem && pages.tickets &&
                pages.updateCheck && pages.trafficLog && pages.debugLog && pages.liveChat);
    }

    void account_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("autoRenewal");
        QTest::addColumn<bool>("hasEmail");

        // Balances arrive in hundredths: 12345 becomes 123.45. Of the auto_renewal values tried in
        // this table, only the number 1 counts as on.
        QTest::newRow("fen to yuan")
            << QByteArray(R"({"email":"a@b.c","balance":12345,"auto_renewal":1})") << "¥123.45"
            << true << true;
        QTest::newRow("auto_renewal 2 is off")
            << QByteArray(R"({"email":"a@b.c","balance":0,"auto_renewal":2})") << "¥0.00" << false
            << true;
        // A balance sent as a numeric string is still read, so "500" gives ¥5.00, but a JSON true
        // is not taken for the number 1. With no email key the email stays unset.
        QTest::newRow("auto_renewal true is off")
            << QByteArray(R"({"balance":"500","auto_renewal":true})") << "¥5.00" << false << false;
        QTest::newRow("no balance") << QByteArray(R"({"email":"a@b.c"})") << "—" << false << true;
        // 1998.9999999999998 has to round to 1999. Cutting off the fraction would give 1998 and
        // show ¥19.98.
        QTest::newRow("float balance to the nearest fen")
            << QByteArray(R"({"balance":1998.9999999999998})") << "¥19.99" << false << false;
        // Values of the wrong kind count as absent: the number 7 is no email, and "lots" shows the
        // same dash as a missing balance, not ¥0.00.
        QTest::newRow("garbage balance")
            << QByteArray(R"({"email":7,"balance":"lots"})") << "—" << false << false;
    }

    void account() {
        QFETCH(QByteArray, data);
        QFETCH(QString, balance);
        QFETCH(bool, autoRenewal);
        QFETCH(bool, hasEmail);
        const auto info = readAccountInfo(Json::parse(data.toStdString()));
        // Must come before the lines below, which dereference info; a failed QVERIFY returns from
        // the function.
        QVERIFY(info);
        QCOMPARE(balanceText(info->balance), balance);
        QCOMPARE(info->autoRenewal, autoRenewal);
        QCOMPARE(info->email.has_value(), hasEmail);
    }

    void account_notAnObject() {
        // Both an array and a JSON null give an empty result, not an account with blank fields.
        QVERIFY(!readAccountInfo(Json::array()));
        QVERIFY(!readAccountInfo(Json()));
    }

    // The core spells its modes capitalised; the picker still selects the right segment,
    // and modes beyond the known two keep their own text.
    void modes_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("index");

        QTest::newRow("capitalised global")
            << QByteArray(R"({"mode":"Global","mode-list":["Rule","Global"]})") << "Global"
            << QStringList{"Rule", "Global"} << 1;
        QTest::newRow("lower-case asked of a capitalised list")
            << QByteArray(R"({"mode-list":["Rule","Global"]})") << "global"
            << QStringList{"Rule", "Global"} << 1;
        // Without a list in the config the fallback is the lower-case pair, and "Rule" still finds
        // "rule" at index 0.
        QTest::newRow("no mode-list")
            << QByteArray(R"({"mode":"Rule"})") << "Rule" << QStringList{"rule", "global"} << 0;
        QTest::newRow("extra mode") << QByteArray(R"({"mode-list":["Rule","Global","Direct"]})")
                                    << "direct" << QStringList{"Rule", "Global", "Direct"} << 2;
        // Index 0 can mean either a match on the first mode or no match at all, so a caller cannot
        // tell the two apart from the index.
        QTest::newRow("unknown mode selects the first")
            << QByteArray(R"({"mode-list":["Rule","Global"]})") << "script"
            << QStringList{"Rule", "Global"} << 0;
        // A plain string under mode-list is treated like a missing key, and the empty mode then
        // falls to index 0.
        QTest::newRow("mode-list not a list")
            << QByteArray(R"({"mode-list":"Rule"})") << "" << QStringList{"rule", "global"} << 0;
    }

    void modes() {
        QFETCH(QByteArray, config);
        QFETCH(QString, mode);
        QFETCH(QStringList, list);
        QFETCH(int, index);
        // Only the list is taken from the config here. The mode to look up comes from its own
        // column, so a "mode" key in the JSON does not decide the expected index.
        const QStringList modes = modeListOf(Json::parse(config.toStdString()));
        QCOMPARE(modes, list);
        QCOMPARE(modeIndex(modes, mode), index);
    }

    void modeLabels() {
        QCOMPARE(modeInfo("Rule").label, trId("settings.rule_mode"));
        QCOMPARE(modeInfo("global").label, trId("settings.global_mode"));
        // A mode other than rule and global keeps its own spelling as the label and gets the
        // generic help icon.
        QCOMPARE(modeInfo("Direct").label, QStringLiteral("Direct"));
        QCOMPARE(modeInfo("Direct").icon, QStringLiteral("help_outline"));
        // Matching is not fully case-blind: "Rule" and "global" are recognised above, but all
        // capitals falls through to the icon for unknown modes.
        QVERIFY(modeInfo("GLOBAL").icon == QStringLiteral("help_outline"));
    }

    // The ninth tap does nothing; the tenth unlocks; later taps do nothing.
    void versionTaps() {
        VersionTaps taps;
        for (int i = 1; i <= 9; ++i)
            QVERIFY(!taps.tap());
        QVERIFY(!taps.unlocked());
        QVERIFY(taps.tap());
        QVERIFY(taps.unlocked());
        QVERIFY(!taps.tap());
        // Eleven taps were made by now, but the count stops at ten once unlocked.
        QCOMPARE(taps.taps(), 10);
    }

    // The problem column holds a translation key, not shown text; an empty string means the
    // password is accepted.
    void password_data() {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("problem");

        QTest::newRow("fine") << "demo123456"
                              << "newpass99"
                              << "newpass99"
                              << "";
        QTest::newRow("trimmed on both sides") << " demo123456"
                                               << "newpass99 "
                                               << "  newpass99"
                                               << "";
        QTest::newRow("old empty") << "   "
                                   << "newpass99"
                                   << "newpass99"
                                   << "settings.fill_password";
        // An empty new password would also be too short, so this row pins the order: the check for
        // empty fields comes before the length check.
        QTest::newRow("new empty") << "demo123456"
                                   << ""
                                   << ""
                                   << "settings.fill_password";
        QTest::newRow("mismatch") << "demo123456"
                                  << "newpass99"
                                  << "newpass98"
                                  << "settings.password_mismatch";
        // Both faults are present, three characters and a different confirmation, and the mismatch
        // is the one reported.
        QTest::newRow("mismatch wins over short") << "demo123456"
                                                  << "abc"
                                                  << "abd"
                                                  << "settings.password_mismatch";
        QTest::newRow("seven is too short") << "demo123456"
                                            << "1234567"
                                            << "1234567"
                                            << "settings.password_too_short";
        QTest::newRow("eight after trimming") << "demo123456"
                                              << " 12345678 "
                                              << "12345678"
                                              << "";
        // Nine characters as typed but seven after trimming, so length is measured on the trimmed
        // text. The row above is the other side of the limit: eight after trimming passes.
        QTest::newRow("short only once trimmed") << "demo123456"
                                                 << " 1234567 "
                                                 << " 1234567 "
                                                 << "settings.password_too_short";
    }

    void password() {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirmation);
        QFETCH(QString, problem);
        // No problem comes back as an empty optional. value_or turns it into a null QString, which
        // compares equal to the "" in the table.
        QCOMPARE(passwordProblem(oldPassword, newPassword, confirmation).value_or(QString()),
                 problem);
    }

    void locales() {
        QCOMPARE(localeFlagAsset("zh-HK"), QStringLiteral("qrc:/assets/flags/hk.svg"));
        QCOMPARE(localeFlagAsset("en"), QStringLiteral("qrc:/assets/flags/us.svg"));
        // An unlisted region does not borrow the flag of its base language: "en" has one, "en-GB"
        // gets an empty string. Names differ, since an unknown code such as "de" is returned as
        // its own name.
        QCOMPARE(localeFlagAsset("en-GB"), QString());
        QCOMPARE(localeName("vi"), QStringLiteral("Tiếng Việt"));
        QCOMPARE(localeName("de"), QStringLiteral("de"));
    }

    void proxyAddress_data() {
        QTest::addColumn<bool>("allowLan");
        QTest::addColumn<QString>("localIp");
        QTest::addColumn<QString>("address");
        QTest::newRow("loopback whatever the address") << false << "192.168.1.20"
                                                       << "127.0.0.1:12450";
        QTest::newRow("LAN address") << true << "192.168.1.20"
                                     << "192.168.1.20:12450";
        QTest::newRow("no address known") << true << ""
                                          << "0.0.0.0:12450";
    }

    void proxyAddress() {
        QFETCH(bool, allowLan);
        QFETCH(QString, localIp);
        QFETCH(QString, address);
        const std::optional<QString> ip =
            localIp.isEmpty() ? std::nullopt : std::optional<QString>(localIp);
        // The settings:: prefix is needed because this slot has the same name and would hide the
        // namespace function inside the class.
        QCOMPARE(settings::proxyAddress(allowLan, ip, 12450), address);
    }

    void trafficRecords() {
        // Four items give three records: the bare string is skipped, while objects with missing or
        // unusable fields are kept and filled with defaults.
        const Json data = Json::parse(R"([
            {"u": 1024.9, "d": 2048, "server_rate": 0.8, "record_at": 1700000000},
            "not a record",
            {"server_rate": "1.50"},
            {"u": "x", "d": null, "server_rate": null}
        ])");
        const auto records = readTrafficLog(data);
        // Checked before indexing, since a failed QCOMPARE leaves the function and the lines below
        // need three records.
        QCOMPARE(records.size(), size_t(3));
        // Traffic is cut down to whole units, 1024.9 to 1024, unlike the balance, which is
        // rounded.
        QCOMPARE(records[0].upload, 1024);
        QCOMPARE(records[0].rate, QStringLiteral("0.8"));
        // A rate that arrives as text is kept as written, trailing zero included; a null rate
        // becomes "1".
        QCOMPARE(records[1].rate, QStringLiteral("1.50"));
        QCOMPARE(records[1].recordAt, 0);
        QCOMPARE(records[2].rate, QStringLiteral("1"));
        QCOMPARE(records[2].upload, 0);
        QVERIFY(readTrafficLog(Json()).empty());
        QVERIFY(readTrafficLog(Json::object()).empty());
    }

    // Dates are local: the epoch is 1969-12-31 west of UTC.
    void recordDates() {
        QCOMPARE(formatRecordDate(0, QTimeZone::utc()), QStringLiteral("1970-01-01"));
        // New York was five hours behind UTC, so second 0 falls at 19:00 on the previous day.
        QCOMPARE(formatRecordDate(0, QTimeZone(QByteArrayLiteral("America/New_York"))),
                 QStringLiteral("1969-12-31"));
        QCOMPARE(formatRecordDate(1709769600, QTimeZone(QByteArrayLiteral("Asia/Shanghai"))),
                 QStringLiteral("2024-03-07"));
    }

    // The panels stamp a day at 00:00 Asia/Shanghai (16:00 UTC the day before): the page
    // shows the panel's day on a machine in any zone.
    void trafficLogDayIsThePanelsDay() {
        // TZ belongs to the whole process, so the old value is kept to be put back at the end.
        const QByteArray savedTz = qgetenv("TZ");
        qputenv("TZ", "UTC");
        // The C library holds on to the zone it has read; tzset makes it read TZ again after each
        // change.
        tzset();
        // 2024-03-07 00:00 in Shanghai.
        QCOMPARE(formatRecordDate(1709740800), QStringLiteral("2024-03-07"));
        qputenv("TZ", "America/Los_Angeles");
        tzset();
        // The same instant is 08:00 on 6 March in Los Angeles and 16:00 on 6 March in UTC, so
        // using the machine's zone would give 2024-03-06 in both checks. No zone is passed, which
        // exercises the default.
        QCOMPARE(formatRecordDate(1709740800), QStringLiteral("2024-03-07"));
        // A null array means TZ was not set at all. It is then removed, because an empty TZ is a
        // different setting from none.
        if (savedTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", savedTz);
        tzset();
    }
};

// Supplies a main with a QCoreApplication and no GUI, so the tests need no display. The .moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstSettingsRules)
#include "tst_settings_rules.moc"
