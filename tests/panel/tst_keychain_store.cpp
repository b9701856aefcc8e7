// The real keychain through QtKeychain: inside a private session bus with GNOME keyring
// (run_with_keyring.sh), and without any session bus, where it must fail fast and the
// token must stay out of every file.
#include "panel_test_support.h"

#include "panel/auth_token_store.h"
#include "panel/keychain_secret_store.h"
#include "shell/preferences.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QUuid>

using namespace ovelin;
using namespace ovelin::test;

// The two tests need opposite surroundings. Each looks at the environment itself and skips where
// it does not fit.
class TstKeychainStore : public QObject {
    Q_OBJECT

    TestEnvironment m_env{0.05};

    // A random service name keeps entries of earlier runs out of sight. The first read can then
    // expect NotFound even in a keyring that already holds items.
    static QString freshService() {
        return QStringLiteral("Ovelin test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

private slots:
    // The log is emptied because both tests judge by whether the "keychain unavailable" line
    // appears.
    void init() {
        resetAuthTokenCacheForTest();
        clearLog();
    }

    void storesAndReadsForReal() {
        if (qEnvironmentVariable("OVELIN_KEYRING_SESSION") != QLatin1String("1"))
            QSKIP("needs the keyring session of run_with_keyring.sh");
        auto store = std::make_shared<KeychainSecretStore>(freshService());
        QCOMPARE(await(store->read(QStringLiteral("auth_token"))).status,
                 SecretStore::Status::NotFound);

        useSecretStore(store);
        // A token left in clear text in the preferences must be returned by the first read, moved
        // into the keychain and removed from the preferences.
        Preferences::setString(QStringLiteral("auth_token"), QStringLiteral("legacy ✓"));
        QCOMPARE(await(getAuthToken()), QStringLiteral("legacy ✓"));
        QVERIFY(!Preferences::contains(QStringLiteral("auth_token")));
        const auto stored = await(store->read(QStringLiteral("auth_token")));
        QCOMPARE(stored.status, SecretStore::Status::Ok);
        QCOMPARE(stored.value, QStringLiteral("legacy ✓"));

        await(saveAuthToken(QStringLiteral("Bearer 7|next")));
        // Without dropping the cache, the next read could be answered from memory and would prove
        // nothing about the keychain.
        resetAuthTokenCacheForTest();
        QCOMPARE(await(getAuthToken()), QStringLiteral("Bearer 7|next"));

        await(clearAuthToken());
        QCOMPARE(await(store->read(QStringLiteral("auth_token"))).status,
                 SecretStore::Status::NotFound);
        QVERIFY(logLines(QStringLiteral("keychain unavailable")).isEmpty());
    }

    void withoutSessionBusFailsFastAndKeepsNoClearText() {
        // DISPLAY counts too, because D-Bus can find or start a session bus through an X11
        // display.
        if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ||
            qEnvironmentVariableIsSet("DISPLAY"))
            QSKIP("a session bus is reachable here");
        auto store = std::make_shared<KeychainSecretStore>(freshService());
        QElapsedTimer clock;
        clock.start();
        const auto result = await(store->write(QStringLiteral("auth_token"), QStringLiteral("t")));
        QCOMPARE(result.status, SecretStore::Status::Unavailable);
        QVERIFY2(result.error.contains(QLatin1String("D-Bus")), qPrintable(result.error));
        // The clock covers the single write above, which must give up within 5 seconds.
        QVERIFY(clock.elapsed() < 5000);

        useSecretStore(store);
        // Saving must not throw although the keychain is out of reach, and the token stays
        // readable for this run.
        await(saveAuthToken(QStringLiteral("secret-token")));
        QCOMPARE(await(getAuthToken()), QStringLiteral("secret-token"));
        QVERIFY(!logLines(QStringLiteral("[Auth] keychain unavailable")).isEmpty());
        // Pending preferences are written out first, so that the file read below is current. A
        // file that cannot be opened also passes, since it then shows no token.
        Preferences::sync();
        QFile prefs(Preferences::filePath());
        QVERIFY(!prefs.open(QIODevice::ReadOnly) || !prefs.readAll().contains("secret-token"));
    }
};

QTEST_GUILESS_MAIN(TstKeychainStore)
#include "tst_keychain_store.moc"
