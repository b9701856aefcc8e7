// The subscription link as a QR code: what libqrencode writes is read back by a real
// decoder (zbarimg), and the card reveals the panel's link only on request.
#include "home/home_fixture.h"
#include "settings/qr_code.h"
#include "settings/subscription_qr_state.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// What zbarimg reads from `image`, or an error text.
QString decoded(const QImage& image) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    if (!image.save(path))
        return QStringLiteral("(not saved)");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), path});
    if (!zbar.waitForFinished(20000) || zbar.exitCode() != 0)
        return QStringLiteral("(zbarimg failed: %1)")
            .arg(QString::fromUtf8(zbar.readAllStandardError()));
    QByteArray out = zbar.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    return QString::fromUtf8(out);
}

} // namespace

class TstSubscriptionQr : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(),
                 "zbarimg (zbar-tools) is needed: scripts/setup-deps.sh installs it");
    }

    void decodesBack_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("subscription link")
            << QStringLiteral("https://panel.example.com/api/v1/client/subscribe?token="
                              "0b1c2d3e4f5a69788796a5b4c3d2e1f0");
        QTest::newRow("non-ASCII") << QStringLiteral("https://例子.测试/订阅?名=香港");
        QTest::newRow("long") << QStringLiteral("https://x.example/?t=") + QString(1200, u'a');
        QTest::newRow("one character") << QStringLiteral("h");
    }
    void decodesBack() {
        QFETCH(QString, text);
        const auto matrix = qr_code::encode(text.toUtf8());
        QVERIFY(matrix);
        QCOMPARE(std::size_t(matrix->size) * std::size_t(matrix->size), matrix->dark.size());
        QCOMPARE(decoded(qr_code::toImage(*matrix, 4)), text);
    }

    void nothingToDraw() {
        QVERIFY(!qr_code::encode({}));
        // More than the largest code holds at level M.
        QVERIFY(!qr_code::encode(QByteArray(3000, 'a')));
    }

    // Hidden until asked; the link the panel gives, fetched at the reveal; hidden again,
    // it is gone. A failed fetch reveals nothing.
    void revealAndHide() {
        HomeFixture f;
        f.signIn();
        SubscriptionQrState state;
        QVERIFY(!state.revealed());
        QVERIFY(state.link().isEmpty());
        QCOMPARE(f.requestsTo(QStringLiteral("user/getSubscribe")), 0);
        runTask(state._reveal());
        QVERIFY(state.revealed());
        QCOMPARE(f.requestsTo(QStringLiteral("user/getSubscribe")), 1);
        QVERIFY2(state.link().startsWith(QStringLiteral("http")), qPrintable(state.link()));
        QVERIFY(state.link().contains(QStringLiteral("token=")));
        QCOMPARE(decoded(qr_code::toImage(*qr_code::encode(state.link().toUtf8()), 3)),
                 state.link());
        state.hide();
        QVERIFY(!state.revealed());
        QVERIFY(state.link().isEmpty());

        f.panel.control({{"error_status", 500}, {"error_path", "/api/v1/user/getSubscribe"}});
        runTask(state._reveal());
        QVERIFY(!state.revealed());
        QVERIFY(state.link().isEmpty());
        QVERIFY(!state.error().isEmpty());
    }

    // Only a web link with a host is drawn: anything else a panel sends is refused.
    void onlyWebLinks_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("shown");
        QTest::newRow("https") << QStringLiteral("https://a.example/s?token=1") << true;
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("no host") << QStringLiteral("https:///path") << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
    }
    void onlyWebLinks() {
        QFETCH(QString, url);
        QFETCH(bool, shown);
        HomeFixture f;
        f.signIn();
        f.panel.control({{"subscribe_url", url.toStdString()}});
        SubscriptionQrState state;
        runTask(state._reveal());
        QCOMPARE(state.revealed(), shown);
        QCOMPARE(state.link(), shown ? url : QString());
    }
};

QTEST_GUILESS_MAIN(TstSubscriptionQr)
#include "tst_subscription_qr.moc"
