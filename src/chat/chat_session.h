#pragma once

#include "panel/models/user_subscribe.h"

#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <optional>

// What the support chat is opened with: the address of the chat service's embed page and
// the script that hands the user's subscription figures to the chat as session data.
namespace ovelin::chat {

// Makes `text` safe between double quotes in a script: backslash, double quote and line
// feed as the chat has always received them (\\, \", \n), and the other line terminators
// of JavaScript (carriage return, U+2028, U+2029), which would end the literal, as \r,
// \u2028 and \u2029.
QString escapeJs(const QString& text);

// encodeURIComponent: everything but letters, digits and -_.!~*'() is percent-encoded as
// UTF-8.
QString encodeUriComponent(const QString& text);

// `<host>/chat/embed/?website_id=<id>&locale=zh`, then `&user_email=<e-mail>` when a
// record with an e-mail is given; the id and the e-mail are percent-encoded. The chat is
// always in Chinese, whatever the client's language.
QString chatUrl(const QString& host, const QString& websiteId,
                const std::optional<SubscribeData>& subscribe);

// The session data, in order: plan (with a plan), total, remain (never below 0), used,
// expire (with an expiry), reset (with a reset day: "<days> 天后").
QList<QPair<QString, QString>> sessionPairs(const SubscribeData& subscribe);

// How often the script looks for the chat object: 21 looks cover the first ten seconds or
// so after the page has loaded.
constexpr std::chrono::milliseconds kSessionCheckInterval{500};

// Empty without a record. Otherwise a script that looks for the page's `$crisp` every
// `interval`, pushes ["set","session:data",[pairs]] the first time it is there and stops;
// it gives up after 21 looks.
QString sessionScript(const std::optional<SubscribeData>& subscribe,
                      std::chrono::milliseconds interval);

} // namespace ovelin::chat
