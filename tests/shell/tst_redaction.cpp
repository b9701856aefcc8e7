// Secrets never leave in a support ticket: every kind the client's log and state can hold,
// in the forms it is written in, and the ordinary text around them left alone.
#include "shell/redaction.h"

#include <QtTest>

using namespace ovelin;

// Each row compares the whole output, so it checks both that the secret is gone and that the text
// around it is unchanged.
class TstRedaction : public QObject {
    Q_OBJECT

private slots:
    void redacts_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const char* in, const char* out) {
            QTest::newRow(name) << QString::fromUtf8(in) << QString::fromUtf8(out);
        };
        row("panel token (32 hex)", "[API] token 0b1c2d3e4f5a69788796a5b4c3d2e1f0 kept",
            "[API] token [token] kept");
        row("JWT", "auth eyJhbGciOiJIUzI1NiJ9.eyJpZCI6MX0.c2lnbmF0dXJl end", "auth [jwt] end");
        // Two marks come out: the scheme word is taken as the value of the header, and the token
        // after it is marked on its own.
        row("Bearer header", "Authorization: Bearer abc.def-123",
            "Authorization: [secret] [token]");
        row("uuid", "user 3f2b8c4e-9a1d-4e6f-8b2c-7d5e1a9f0c3b ok", "user [uuid] ok");
        row("uuid upper case", "3F2B8C4E-9A1D-4E6F-8B2C-7D5E1A9F0C3B", "[uuid]");
        // The password goes together with its quotes, while the e-mail keeps them, so the redacted
        // text is no longer valid JSON.
        row("password in JSON", R"({"email":"a@b.co","password":"hunter2!"})",
            R"({"email":"[email]","password":[secret]})");
        // The value ends at "&", so the next query pair survives; in the following row it ends at
        // the comma.
        row("password as a query pair", "login?password=p%40ss&x=1", "login?password=[secret]&x=1");
        row("secret key: value", "secret: s3cr3t, next", "secret: [secret], next");
        row("obfs password", "obfs_password=zz9", "obfs_password=[secret]");
        row("e-mail", "[Auth] signed in as Someone.Else+tag@mail.example.com now",
            "[Auth] signed in as [email] now");
        row("subscription link",
            "[订阅解析] url https://panel.example.com/api/v1/client/subscribe?token=abcdef done",
            "[订阅解析] url [subscription-link] done");
        // The path does not look like a subscription here: the token in the query is enough for
        // the whole link to go, host included.
        row("link with a token query", "GET https://x.example/sub?token=abc",
            "GET [subscription-link]");
        // One mark replaces the entire link. The uuid and host inside it must not be marked
        // separately, and the name after "#" goes too.
        row("share link vless",
            "vless://3f2b8c4e-9a1d-4e6f-8b2c-7d5e1a9f0c3b@hk.example:443?security=tls#HK",
            "[share-link]");
        row("share link ss", "uri=ss://YWVzLTI1Ni1nY206cGFzcw@1.2.3.4:8388#x", "uri=[share-link]");
        row("control-API secret in a header", "ClashAPI secret=Zq8xPlm",
            "ClashAPI secret=[secret]");
        // Redacting text that is already redacted must change nothing.
        row("a mark is left alone", "secret=[secret] token: [token]",
            "secret=[secret] token: [token]");
        row("IPv4", "[IpLocationService] ip 203.0.113.8 in HK",
            "[IpLocationService] ip [ip] in HK");
        row("IPv4 with port", "dial 198.51.100.7:443 failed", "dial [ip]:443 failed");
        row("IPv6", "from 2001:db8::8a2e:370:7334 ok", "from [ip] ok");
        row("loopback kept", "control API 127.0.0.1:12440, proxy [::1]:1080",
            "control API 127.0.0.1:12440, proxy [::1]:1080");
        // Colon-separated digits could be mistaken for an IPv6 address.
        row("time of day kept", "06:54:56 [I] [Home] ready", "06:54:56 [I] [Home] ready");
        // Three or two numbers do not make an IPv4 address; in the next row there are four, but
        // 999 is over 255.
        row("version kept", "client 1.2.10 on Debian 12.4", "client 1.2.10 on Debian 12.4");
        row("not an address", "999.1.1.1 is no address", "999.1.1.1 is no address");
        row("cipher names kept", "cipher 2022-blake3-chacha20-poly1305 xtls-rprx-vision",
            "cipher 2022-blake3-chacha20-poly1305 xtls-rprx-vision");
        row("CJK text kept", "[节点获取] 原生接口返回 17 个节点",
            "[节点获取] 原生接口返回 17 个节点");
        row("node names kept", "香港 01 | VMess WS, US-LA-Premium-01",
            "香港 01 | VMess WS, US-LA-Premium-01");
    }
    void redacts() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(redactSecrets(input), expected);
    }

    // Values the client knows to be secret go whatever their shape, the longer first.
    void knownValues() {
        // If "pw-short" were replaced first, the longer value would leave "[secret]-longer"
        // behind. "abc" is listed yet stays, being so short that it would hit ordinary text, and
        // the empty value must match nothing.
        const QString out = redactSecrets(
            QStringLiteral("secret pw-short and pw-short-longer, tiny abc, again pw-short"),
            {QStringLiteral("pw-short"), QStringLiteral("pw-short-longer"), QStringLiteral("abc"),
             QString()});
        QCOMPARE(out, QStringLiteral("secret [secret] and [secret], tiny abc, again [secret]"));
    }
};

QTEST_GUILESS_MAIN(TstRedaction)
#include "tst_redaction.moc"
