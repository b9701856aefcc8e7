// The token cache in front of the secret store (the in-memory double): persistence,
// the move of an old clear-text preference, a missing keychain, and calls that overlap.
#include "panel_test_support.h"

#include "panel/auth_token_store.h"
#include "panel/memory_secret_store.h"
#include "shell/preferences.h"
#include "support/test_support.h"

#include <QTest>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// The same key names the token in the secret store and the old clear-text entry in the
// preferences, so one constant serves both checks.
const QString kKey = QStringLiteral("auth_token");

} // namespace

class TstAuthTokenStore : public QObject {
    Q_OBJECT

    TestEnvironment m_env{0.05};
    // Shared with the code under test, so a test can change its behaviour midway and inspect what
    // was written.
    std::shared_ptr<MemorySecretStore> m_store;

    // As at a fresh start of the client: the cache is empty, the stores keep their data.
    void restart() { resetAuthTokenCacheForTest(); }

private slots:
    void init() {
        m_store = std::make_shared<MemorySecretStore>();
        useSecretStore(m_store);
        resetAuthTokenCacheForTest();
        // The preferences are not replaced with the store, so an old entry has to be removed by
        // hand. The log is cleared because tests count its lines.
        Preferences::remove(kKey);
        clearLog();
    }

    void savedTokenSurvivesARestartOnlyInTheStore() {
        await(saveAuthToken(QStringLiteral("token-1")));
        QCOMPARE(cachedAuthToken(), QStringLiteral("token-1"));
        QCOMPARE(m_store->contents().value(kKey), QStringLiteral("token-1"));
        QVERIFY(!Preferences::contains(kKey));

        restart();
        // The cached value is only a look at memory: it stays empty after a restart until
        // getAuthToken has read the store.
        QVERIFY(!cachedAuthToken());
        QCOMPARE(await(getAuthToken()), QStringLiteral("token-1"));
        QCOMPARE(cachedAuthToken(), QStringLiteral("token-1"));
    }

    void clearForgetsEverywhere() {
        await(saveAuthToken(QStringLiteral("token-1")));
        await(clearAuthToken());
        QVERIFY(!cachedAuthToken());
        QVERIFY(!m_store->contents().contains(kKey));
        // Emptying the cache forces a real read, which would bring back a copy left in the store
        // or the preferences.
        restart();
        QVERIFY(!await(getAuthToken()));
    }

    void clearTextPreferenceMoves_data() {
        QTest::addColumn<bool>("keychain");
        QTest::newRow("into the keychain") << true;
        QTest::newRow("no keychain: this run only") << false;
    }

    void clearTextPreferenceMoves() {
        QFETCH(bool, keychain);
        m_store->setUnavailable(!keychain);
        Preferences::setString(kKey, QStringLiteral("legacy-token"));

        QCOMPARE(await(getAuthToken()), QStringLiteral("legacy-token"));
        // The clear-text entry goes even when the keychain could not take the token. The token
        // then lives in memory alone, and the second read below finds nothing.
        QVERIFY(!Preferences::contains(kKey));
        QCOMPARE(m_store->contents().value(kKey),
                 keychain ? QStringLiteral("legacy-token") : QString());
        QCOMPARE(logLines(QStringLiteral("[Auth] keychain unavailable")).size(), keychain ? 0 : 1);

        restart();
        // The store is reachable again, so an empty result means that nothing was saved, not that
        // the read failed.
        m_store->setUnavailable(false);
        QCOMPARE(await(getAuthToken()),
                 keychain ? std::optional<QString>(QStringLiteral("legacy-token")) : std::nullopt);
    }

    void missingKeychainKeepsTheTokenForThisRun() {
        m_store->setUnavailable(true);
        await(saveAuthToken(QStringLiteral("token-1")));
        // The store cannot answer here, so the token must come from the cache.
        QCOMPARE(await(getAuthToken()), QStringLiteral("token-1"));
        QVERIFY(!Preferences::contains(kKey));
        QVERIFY(!logLines(QStringLiteral("[Auth] keychain unavailable")).isEmpty());

        restart();
        QVERIFY(!await(getAuthToken()));
    }

    // A sign-in (or sign-out) while the start-up check still waits for the keychain
    // must not be overwritten by the older stored token.
    void changeDuringASlowReadWins_data() {
        QTest::addColumn<bool>("signIn");
        QTest::newRow("sign-in") << true;
        QTest::newRow("sign-out") << false;
    }

    void changeDuringASlowReadWins() {
        QFETCH(bool, signIn);
        m_store->put(kKey, QStringLiteral("old"));
        m_store->setDelay(std::chrono::milliseconds(100));
        // The task starts running at the call and is left waiting on the slow store while the
        // token changes below.
        auto reading = getAuthToken();
        if (signIn)
            await(saveAuthToken(QStringLiteral("new")));
        else
            await(clearAuthToken());
        const auto expected = signIn ? std::optional<QString>(QStringLiteral("new")) : std::nullopt;
        // The older read must also return the new state, not the "old" it set out to fetch.
        QCOMPARE(await(std::move(reading)), expected);
        QCOMPARE(cachedAuthToken(), expected);
        QCOMPARE(m_store->contents().value(kKey), signIn ? QStringLiteral("new") : QString());
    }

    void quickSaveThenClearLeavesNothingStored() {
        m_store->setDelay(std::chrono::milliseconds(50));
        auto saving = saveAuthToken(QStringLiteral("short-lived"));
        await(clearAuthToken());
        // The save is called first but awaited last. It has to finish before the checks, or a late
        // write that brings the token back would go unseen.
        await(std::move(saving));
        QVERIFY(!cachedAuthToken());
        QVERIFY(!m_store->contents().contains(kKey));
    }
};

QTEST_GUILESS_MAIN(TstAuthTokenStore)
#include "tst_auth_token_store.moc"
