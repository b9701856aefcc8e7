/*
 * Builds the strings the support chat is opened with: the embed page's address, and a script that
 * pushes the subscription figures to the chat as session data. sessionScript takes its pairs from
 * sessionPairs and passes their values through escapeJs, while chatUrl percent-encodes its
 * parameters instead. Nothing here keeps state, so each result depends on the arguments alone.
 */
#include "chat/chat_session.h"

#include "panel/models/traffic_utils.h"

#include <QUrl>

namespace ovelin::chat {

QString escapeJs(const QString& text) {
    QString out = text;
    // Backslashes go first: the later replacements add backslashes of their own, which this one
    // would double. A quote would then become \\" and end the literal early.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    out.replace(QChar(0x2028), QLatin1String("\\u2028"));
    out.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return out;
}

QString encodeUriComponent(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!*'()")));
}

QString chatUrl(const QString& host, const QString& websiteId,
                const std::optional<SubscribeData>& subscribe) {
    QString base = host;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString url = base + QLatin1String("/chat/embed/?website_id=") + encodeUriComponent(websiteId) +
                  QLatin1String("&locale=zh");
    if (subscribe && !subscribe->email.isEmpty())
        url += QLatin1String("&user_email=") + encodeUriComponent(subscribe->email);
    return url;
}

QList<QPair<QString, QString>> sessionPairs(const SubscribeData& s) {
    QList<QPair<QString, QString>> pairs;
    if (s.plan)
        pairs.append({QStringLiteral("plan"), s.plan->name});
    pairs.append({QStringLiteral("total"), formatTraffic(s.transfer_enable)});
    pairs.append({QStringLiteral("remain"), formatTraffic(s.remainingTraffic())});
    pairs.append({QStringLiteral("used"), formatTraffic(s.u + s.d)});
    // The panels write 0 when there is no plan (and so no expiry): that is no date.
    if (const auto expire = s.expiredAtFormatted(); expire && s.expired_at.value_or(0) > 0)
        pairs.append({QStringLiteral("expire"), *expire});
    // Only a missing count is skipped: a reset day of 0 is still sent, as "0 天后".
    if (s.reset_day)
        pairs.append(
            {QStringLiteral("reset"), QString::number(*s.reset_day) + QString::fromUtf8(" 天后")});
    return pairs;
}

QString sessionScript(const std::optional<SubscribeData>& subscribe,
                      std::chrono::milliseconds interval) {
    if (!subscribe)
        return {};
    QStringList items;
    for (const auto& [key, value] : sessionPairs(*subscribe)) {
        // The reset value is a number and fixed text, written as it is.
        const QString text = key == QLatin1String("reset") ? value : escapeJs(value);
        // The two-argument arg() fills both places in one pass, so a plan name that contains "%2"
        // is kept as text and not taken for a placeholder.
        items << QStringLiteral("[\"%1\",\"%2\"]").arg(key, text);
    }
    // One look at the chat object per tick.
    return QStringLiteral("(function(){var n=0;var t=setInterval(function(){n++;"
                          "var c=window.$crisp;if(c&&typeof c.push===\"function\"){"
                          "c.push([\"set\",\"session:data\",[%1]]);"
                          "clearInterval(t);}else if(n>20){clearInterval(t);}},%2);})();")
        .arg(items.join(QLatin1Char(',')), QString::number(interval.count()));
}

} // namespace ovelin::chat
