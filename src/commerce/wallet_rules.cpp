/*
 * Turns typed amounts and panel JSON into the values and wordings of the deposit, gift-card,
 * invitation and commission screens. Typed amounts all pass through parseWholeYuan. A redemption
 * starts with giftCardCall and ends in giftCardSuccessMessage or _errorMessage, while the
 * invitation and withdrawal readers each take one piece of JSON. No state is kept between calls.
 * Unexpected JSON mostly falls back to 0, a default text or an empty list, but a malformed reward
 * type throws.
 */
#include "commerce/wallet_rules.h"

#include "panel/api_client.h"
#include "panel/http_error.h"
#include "panel/models/json_value_readers.h"
#include "panel/models/money.h"
#include "panel/models/record_parse_error.h"
#include "panel/models/traffic_utils.h"
#include "shell/app_config.h"
#include "shell/localization.h"

#include <QDateTime>

#include <cmath>

namespace ovelin::wallet {

namespace {

// Nine digits leave ample room for the later conversion to fen: 999999999 yuan is 99999999900 fen,
// far inside qint64.
constexpr int kMaxYuanDigits = 9;

// A number truncated to an integer; none for anything that is not a number.
std::optional<qint64> truncatedNumber(const Json& value) {
    // Integers skip the double path, which cannot hold every value above 2^53. A float is cut, not
    // rounded: 1.9 gives 1.
    if (value.is_number_integer())
        return json_read::integerOf(value);
    if (value.is_number_float())
        return json_read::truncateToInteger(value.get<double>());
    return std::nullopt;
}

// A number, or a numeric text (the panels' gift-card values come as either), above 0.
bool positive(const Json& value) {
    // Booleans are ruled out first, so true can never count as an amount of 1.
    const auto number = value.is_boolean() ? std::nullopt : json_read::readNumber(value);
    return number && *number > 0;
}

// A whole count (days, devices) as text; the value's own text when it is no number.
QString countText(const Json& value) {
    if (const auto n = json_read::readWholeNumber(value))
        return QString::number(*n);
    return json_read::textForm(value);
}

// Bytes held inside the counter range, never below 0.
qint64 clampBytes(double bytes) {
    // Written as a negated comparison so that NaN, which fails every comparison, also gives 0.
    if (!(bytes > 0))
        return 0;
    return json_read::truncateToInteger(bytes).value_or(0);
}

// `body` itself, or its `data` when that is an object: XiaoV2Board answers a redemption
// with `"data": true` and puts `type` and `value` beside it at the top.
const Json& xiaoFields(const Json& body) {
    const Json& data = json_read::field(body, "data");
    // The result refers into body, so it must not outlive it.
    return data.is_object() ? data : body;
}

} // namespace

std::optional<qint64> parseWholeYuan(const QString& text) {
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? t : t.left(point);
    // A text such as ".5" has nothing before the point and is refused here, as is one of ten
    // digits. The limit also keeps the sum below from overflowing.
    if (whole.isEmpty() || whole.size() > kMaxYuanDigits)
        return std::nullopt;
    qint64 yuan = 0;
    for (const QChar c : whole) {
        // An explicit range, because QChar::isDigit also accepts the digits of other scripts, for
        // which subtracting '0' gives a wrong value.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        yuan = yuan * 10 + (c.unicode() - '0');
    }
    // "88.00" leaves "00" to check and passes, and so does "88." with nothing after the point.
    // "88.50" fails on the 5, and "8.0.0" on its second point.
    if (point >= 0) {
        const QString fraction = t.mid(point + 1);
        for (const QChar c : fraction) {
            if (c != QLatin1Char('0'))
                return std::nullopt;
        }
    }
    return yuan;
}

const QList<int>& depositPresets() {
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const QList<int> presets{10, 30, 50, 100, 200, 500};
    return presets;
}

qint64 _amount(const QString& text) {
    // 0 lies below kDepositMinYuan, which is how depositProblem reports unreadable text as below
    // the minimum.
    return parseWholeYuan(text).value_or(0);
}

std::optional<const char*> depositProblem(const QString& text) {
    const qint64 yuan = _amount(text);
    if (yuan < kDepositMinYuan)
        return "deposit.amount_min";
    // The maximum itself is allowed: 1000 passes and 1001 is refused.
    if (yuan > kDepositMaxYuan)
        return "deposit.amount_max";
    return std::nullopt;
}

std::optional<qint64> transferAmountFen(const QString& text, qint64 balanceFen) {
    const auto yuan = parseWholeYuan(text);
    // Compared in fen, so a balance of 1250 allows "12" (1200) but not "13" (1300). The empty case
    // is tested first because the other tests dereference yuan.
    if (!yuan || *yuan < 1 || *yuan * 100 > balanceFen)
        return std::nullopt;
    return *yuan * 100;
}

bool isXBoardBackend() {
    return config::value(u"backend_type", QString()) == QLatin1String("XBoard");
}

GiftCardCall giftCardCall(bool xboard) {
    if (xboard)
        return {QStringLiteral("user/gift-card/redeem"), "code"};
    return {QStringLiteral("user/redeemgiftcard"), "giftcard"};
}

QString _fmtYuan(qint64 fen) {
    if (fen % 100 == 0)
        return QString::number(fen / 100);
    // The magnitude in unsigned arithmetic: the smallest fen value has no positive twin.
    const quint64 magnitude = fen < 0 ? 0 - quint64(fen) : quint64(fen);
    // The sign is written separately because the yuan part can be 0: -50 fen has magnitude 50 and
    // becomes "-0.50". The fen part is padded to two digits, so 1005 gives "10.05".
    return QStringLiteral("%1%2.%3")
        .arg(fen < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(int(magnitude % 100), 2, 10, QLatin1Char('0'));
}

QString _errorMessage(const std::exception_ptr& failure) {
    static const std::pair<const char*, const char*> kKnown[] = {
        {"The gift card does not exist", "redeem.error_not_exist"},
        {"Gift card does not exist", "redeem.error_not_exist"},
        {"The gift card is not yet valid", "redeem.error_not_valid"},
        {"Gift card is not yet valid", "redeem.error_not_valid"},
        {"The gift card has expired", "redeem.error_expired"},
        {"Gift card has expired", "redeem.error_expired"},
        {"The gift card usage limit has been reached", "redeem.error_limit_reached"},
        {"Gift card usage limit reached", "redeem.error_limit_reached"},
        {"The gift card has already been used by this user", "redeem.error_already_used"},
        {"Gift card has already been used", "redeem.error_already_used"},
        {"Giftcard cannot be empty", "redeem.error_empty"},
        {"Code cannot be empty", "redeem.error_empty"},
    };
    // Rethrowing is how the type behind the exception_ptr is recovered. Only an HttpError with a
    // parsed JSON body is matched against the table; any other failure is swallowed here and
    // worded by the last line. A null pointer is not rethrown, as that is not allowed.
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const HttpError& error) {
        const auto& response = error.response();
        if (response && !response->bodyIsText) {
            const Json& message = json_read::field(response->body, "message");
            if (message.is_string()) {
                const std::string& text = message.get_ref<const std::string&>();
                for (const auto& [panelText, key] : kKnown) {
                    if (text == panelText)
                        return trId(key);
                }
            }
        }
    } catch (...) {
    }
    return extractErrorMessage(failure, trId("redeem.error_failed"));
}

QString _xiaoSuccessMessage(const Json& answer) {
    const Json& fields = xiaoFields(answer);
    const Json& typeValue = json_read::field(fields, "type");
    // An absent type is let through and ends in the default wording; a type sent as text such as
    // "1" is refused.
    if (!typeValue.is_null() && !typeValue.is_number())
        throw RecordParseError("the gift card's reward type is not a number");
    const std::optional<qint64> type = truncatedNumber(typeValue);
    const Json& value = json_read::field(fields, "value");
    // An absent type counts as 0, which has no case of its own and so shares the default with
    // unknown numbers.
    switch (type.value_or(0)) {
    case 1:
        // A value that cannot be read as fen is worded as 0 yuan.
        return trId("redeem.success_balance").arg(_fmtYuan(json_read::readFen(value).value_or(0)));
    case 2:
        return trId("redeem.success_duration").arg(countText(value));
    case 3: {
        // The card's value is gigabytes; the panel adds value × 2^30 bytes.
        const auto gigabytes = json_read::readNumber(value);
        if (!gigabytes)
            return trId("redeem.success_traffic").arg(json_read::textForm(value));
        // The product is taken in double so that fractions count: 1.5 gives 1610612736 bytes.
        // clampBytes then turns a negative result into 0.
        return trId("redeem.success_traffic")
            .arg(formatTraffic(clampBytes(*gigabytes * 1073741824.0)));
    }
    case 4:
        return trId("redeem.success_reset");
    case 5:
        // The plan's days; 0 gives a plan that never expires.
        if (json_read::readWholeNumber(value) == std::optional<qint64>(0))
            return trId("redeem.success_plan_unlimited");
        // A value that is not a whole number is not equal to 0, so it also lands here and is shown
        // by its own text.
        return trId("redeem.success_plan").arg(countText(value));
    default:
        return trId("redeem.success_other").arg(json_read::textForm(value));
    }
}

QString _xboardSuccessMessage(const Json& data) {
    const Json& rewards = json_read::field(data, "rewards");
    if (!rewards.is_object())
        return trId("redeem.success_other").arg(QString());
    const Json& planId = json_read::field(rewards, "plan_id");
    const auto planNumber = planId.is_boolean() ? std::nullopt : json_read::readNumber(planId);
    // Null and 0 mean that no plan was given, while a non-null value that is no number still
    // counts as one. The return ends the message here, so other rewards in the same answer are not
    // listed beside a plan.
    if ((planNumber && *planNumber != 0) || (!planId.is_null() && !planNumber))
        return trId("redeem.success_plan")
            .arg(json_read::textForm(json_read::field(rewards, "plan_validity_days")));

    // Collects one phrase per reward, in the order of the checks below. An absent reward, or one
    // of 0 or less, adds nothing.
    QStringList parts;
    if (const Json& balance = json_read::field(rewards, "balance"); positive(balance))
        parts
            << trId("redeem.reward_balance").arg(_fmtYuan(json_read::readFen(balance).value_or(0)));
    if (const Json& devices = json_read::field(rewards, "device_limit"); positive(devices))
        parts << trId("redeem.reward_device_limit").arg(countText(devices));
    if (const Json& days = json_read::field(rewards, "expire_days"); positive(days))
        parts << trId("redeem.reward_expire_days").arg(countText(days));
    // The dereference relies on positive having just read a number from the same element. The
    // value is already in bytes, so unlike the gigabyte card it is not multiplied.
    if (const Json& traffic = json_read::field(rewards, "transfer_enable"); positive(traffic))
        parts << trId("redeem.reward_traffic")
                     .arg(formatTraffic(clampBytes(*json_read::readNumber(traffic))));
    const Json& reset = json_read::field(rewards, "reset_package");
    // Accepts true or a value that reads as exactly 1; a 2 does not count as a reset.
    if ((reset.is_boolean() && reset.get<bool>()) ||
        (!reset.is_boolean() && json_read::readNumber(reset) == std::optional<double>(1.0)))
        parts << trId("redeem.reward_reset");
    // The rewards object was there but held nothing listed above, so the general wording is used
    // with an empty argument.
    if (parts.isEmpty())
        return trId("redeem.success_other").arg(QString());
    return trId("redeem.success_aggregate").arg(parts.join(trId("redeem.reward_sep")));
}

QString giftCardSuccessMessage(const Json& answer, bool xboard) {
    if (xboard)
        return _xboardSuccessMessage(json_read::field(answer, "data"));
    return _xiaoSuccessMessage(answer);
}

qint64 _statInt(const Json& stat, int i) {
    // The negative test comes before the cast, which would turn -1 into a huge index. A list that
    // is too short gives 0, not an exception.
    if (!stat.is_array() || i < 0 || std::size_t(i) >= stat.size())
        return 0;
    const Json& element = stat[std::size_t(i)];
    if (element.is_number())
        return json_read::readFen(element).value_or(0);
    if (element.is_string())
        return json_read::parseDecimalInteger(element.get<std::string>()).value_or(0);
    return 0;
}

InviteStats readInviteStats(const Json& stat) {
    InviteStats s;
    // Anything but an array counts as length 0, so the direct indexing below is never reached for
    // it. A list of three elements still fills the first three fields and leaves the rate at "0%"
    // and the balance at 0.
    const std::size_t size = stat.is_array() ? stat.size() : 0;
    s.invitedUsers = size > 0 ? json_read::textForm(stat[0]) : QStringLiteral("0");
    s.totalFen = _statInt(stat, 1);
    s.confirmingFen = _statInt(stat, 2);
    s.rateText =
        (size >= 4 ? json_read::textForm(stat[3]) : QStringLiteral("0")) + QLatin1Char('%');
    s.balanceFen = _statInt(stat, 4);
    return s;
}

QStringList inviteCodes(const Json& codes) {
    QStringList out;
    if (!codes.is_array())
        return out;
    for (const Json& element : codes) {
        // Takes both shapes of list: objects with a code field and bare values.
        const QString code = element.is_object()
                                 ? json_read::textForm(json_read::field(element, "code"))
                                 : json_read::textForm(element);
        if (code.isEmpty() || code == QLatin1String("null"))
            continue;
        out << code;
    }
    return out;
}

std::vector<CommissionRecord> readCommissionRecords(const Json& details) {
    std::vector<CommissionRecord> records;
    if (!details.is_array())
        return records;
    for (const Json& element : details) {
        if (!element.is_object())
            continue;
        CommissionRecord r;
        // An unreadable amount or time becomes 0 and the record is kept; only elements that are
        // not objects are dropped.
        r.amountFen = json_read::readFen(json_read::field(element, "get_amount")).value_or(0);
        r.createdAt =
            json_read::readWholeNumber(json_read::field(element, "created_at")).value_or(0);
        records.push_back(r);
    }
    return records;
}

QString commissionTime(qint64 unixSeconds, const QTimeZone& zone) {
    // A record whose time could not be read carries 0, which shows as 1970-01-01 00:00 in UTC.
    return QDateTime::fromSecsSinceEpoch(unixSeconds, zone)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString commissionAmount(qint64 fen) {
    return QStringLiteral("+") + formatLedgerCny(fen);
}

bool withdrawClosed(const Json& commConfig) {
    const Json& closed = json_read::field(commConfig, "withdraw_close");
    // A boolean true does not close withdrawal. A value that is no whole number compares unequal
    // to 1, so withdrawal stays open for it.
    return !closed.is_boolean() && json_read::readWholeNumber(closed) == std::optional<qint64>(1);
}

QStringList withdrawMethods(const Json& commConfig) {
    // Tested before the list is read, so methods still present in the configuration are not
    // offered while withdrawal is closed.
    if (withdrawClosed(commConfig))
        return {};
    const Json& methods = json_read::field(commConfig, "withdraw_methods");
    QStringList out;
    if (!methods.is_array())
        return out;
    for (const Json& m : methods)
        out << json_read::textForm(m);
    return out;
}

bool withdrawReady(const QString& method, const QString& account) {
    // An account of blanks alone counts as empty; the method is tested as it stands, without
    // trimming.
    return !method.isEmpty() && !account.trimmed().isEmpty();
}

} // namespace ovelin::wallet
