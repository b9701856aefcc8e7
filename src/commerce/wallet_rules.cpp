/*
 * Holds the rules for deposits, transfers, gift cards, invitations and withdrawals, as functions
 * that keep no state between calls. Typed amounts go through one strict parser in whole yuan and
 * are compared or returned in fen where a balance is involved. Panel answers are read leniently:
 * missing or mistyped fields mostly become zero, empty text or a skipped entry. Gift-card wording
 * depends on the panel family, so the call and the success reader must be chosen by the same flag.
 */
#include "commerce/wallet_rules.h"

#include "panel/api_client.h"
#include "panel/http_error.h"
#include "panel/models/json_value_readers.h"
#include "panel/models/money.h"
#include "panel/models/record_parse_error.h"
#include "shell/app_config.h"
#include "shell/localization.h"

#include <QDateTime>

#include <cmath>

namespace ovelin::wallet {

namespace {

// Bounds the result so that later multiplication by 100 fits in qint64: 999999999 yuan is
// 99999999900 fen.
constexpr int kMaxYuanDigits = 9;

// A number truncated to an integer; none for anything that is not a number.
std::optional<qint64> truncatedNumber(const Json& value) {
    // True for unsigned numbers as well, so only real floats reach the truncation below.
    if (value.is_number_integer())
        return json_read::integerOf(value);
    if (value.is_number_float())
        return json_read::truncateToInteger(value.get<double>());
    return std::nullopt;
}

bool positive(const Json& value) {
    return value.is_number() && value.get<double>() > 0;
}

} // namespace

// Accepts digits with an optional fraction made of zeros. "12", "12." and " 12.00 " give 12;
// "12.50", ".5", "-5" and "1,000" give none. Leading zeros count towards the digit limit.
std::optional<qint64> parseWholeYuan(const QString& text) {
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? t : t.left(point);
    if (whole.isEmpty() || whole.size() > kMaxYuanDigits)
        return std::nullopt;
    qint64 yuan = 0;
    for (const QChar c : whole) {
        // Compares against ASCII digits, so digits of other scripts are refused before the
        // subtraction below relies on the code point.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        yuan = yuan * 10 + (c.unicode() - '0');
    }
    if (point >= 0) {
        const QString fraction = t.mid(point + 1);
        // A second point fails here too: "1.0.0" leaves "0.0" as its fraction.
        for (const QChar c : fraction) {
            if (c != QLatin1Char('0'))
                return std::nullopt;
        }
    }
    return yuan;
}

const QList<int>& depositPresets() {
    static const QList<int> presets{10, 30, 50, 100, 200, 500};
    return presets;
}

// Unreadable text counts as 0, so depositProblem measures "12.50" or an empty field against the
// minimum like any other amount.
qint64 _amount(const QString& text) {
    return parseWholeYuan(text).value_or(0);
}

// Answers a translation key, not finished text; none means the amount lies within both limits,
// which are themselves allowed.
std::optional<const char*> depositProblem(const QString& text) {
    const qint64 yuan = _amount(text);
    if (yuan < kDepositMinYuan)
        return "deposit.amount_min";
    if (yuan > kDepositMaxYuan)
        return "deposit.amount_max";
    return std::nullopt;
}

// Works in whole yuan against a balance in fen: with 1250 fen, "12" gives 1200, while "13" needs
// 1300 and gives none.
std::optional<qint64> transferAmountFen(const QString& text, qint64 balanceFen) {
    const auto yuan = parseWholeYuan(text);
    if (!yuan || *yuan < 1 || *yuan * 100 > balanceFen)
        return std::nullopt;
    return *yuan * 100;
}

bool isXBoardBackend() {
    // The comparison is case-sensitive, and an unset value selects the other panel family.
    return config::value(u"backend_type", QString()) == QLatin1String("XBoard");
}

GiftCardCall giftCardCall(bool xboard) {
    if (xboard)
        return {QStringLiteral("user/gift-card/redeem"), "code"};
    return {QStringLiteral("user/redeemgiftcard"), "giftcard"};
}

// Whole amounts drop the decimals: 1200 gives "12", 1250 gives "12.50" and 1205 gives "12.05".
QString _fmtYuan(qint64 fen) {
    if (fen % 100 == 0)
        return QString::number(fen / 100);
    // The sign is written separately because integer division would lose it: -5 / 100 is 0, yet
    // the result must be "-0.05".
    const qint64 magnitude = fen < 0 ? -fen : fen;
    return QStringLiteral("%1%2.%3")
        .arg(fen < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

// Maps panel messages known by their exact text to translated ones. Any difference in wording or
// punctuation misses the table and falls through to the general error text.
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

QString _xiaoSuccessMessage(const Json& data) {
    const Json& typeValue = json_read::field(data, "type");
    // A missing type is accepted and ends in the default wording, but a present one that is not a
    // number throws to the caller.
    if (!typeValue.is_null() && !typeValue.is_number())
        throw RecordParseError("the gift card's reward type is not a number");
    const std::optional<qint64> type = truncatedNumber(typeValue);
    const Json& value = json_read::field(data, "value");
    const QString v = json_read::textForm(value);
    switch (type.value_or(0)) {
    case 1:
        // Only the balance reward is converted from fen, so 1250 reads "12.50"; the other cases
        // insert the value's text unchanged.
        return trId("redeem.success_balance").arg(_fmtYuan(truncatedNumber(value).value_or(0)));
    case 2:
        return trId("redeem.success_duration").arg(v);
    case 3:
        return trId("redeem.success_traffic").arg(v);
    case 4:
        return trId("redeem.success_reset");
    case 5:
        return trId("redeem.success_plan").arg(v);
    default:
        return trId("redeem.success_other").arg(v);
    }
}

QString _xboardSuccessMessage(const Json& data) {
    const Json& rewards = json_read::field(data, "rewards");
    if (!rewards.is_object())
        return trId("redeem.success_other").arg(QString());
    const Json& planId = json_read::field(rewards, "plan_id");
    // A plan reward is worded alone, and the remaining rewards are not listed. A plan_id of 0 or
    // null means no plan; a non-numeric one counts as a plan.
    if ((planId.is_number() && planId.get<double>() != 0) ||
        (!planId.is_null() && !planId.is_number()))
        return trId("redeem.success_plan")
            .arg(json_read::textForm(json_read::field(rewards, "plan_validity_days")));

    QStringList parts;
    // Each reward adds its part only when it is a number above 0, so zero, null and text values
    // leave no trace in the sentence.
    if (const Json& balance = json_read::field(rewards, "balance"); positive(balance))
        parts << trId("redeem.reward_balance").arg(_fmtYuan(truncatedNumber(balance).value_or(0)));
    if (const Json& devices = json_read::field(rewards, "device_limit"); positive(devices))
        parts << trId("redeem.reward_device_limit")
                     .arg(QString::number(truncatedNumber(devices).value_or(0)));
    if (const Json& days = json_read::field(rewards, "expire_days"); positive(days))
        parts << trId("redeem.reward_expire_days")
                     .arg(QString::number(truncatedNumber(days).value_or(0)));
    if (const Json& traffic = json_read::field(rewards, "transfer_enable"); positive(traffic))
        parts << trId("redeem.reward_traffic")
                     .arg(QString::number(traffic.get<double>() / 1024.0 / 1024.0, 'f', 2));
    const Json& reset = json_read::field(rewards, "reset_package");
    if ((reset.is_boolean() && reset.get<bool>()) || (reset.is_number() && reset == 1))
        parts << trId("redeem.reward_reset");
    if (parts.isEmpty())
        return trId("redeem.success_other").arg(QString());
    return trId("redeem.success_aggregate").arg(parts.join(trId("redeem.reward_sep")));
}

// Reads one slot as an integer, from a number or from decimal text. A slot beyond the end, or of
// another type, gives 0, so short lists need no check by the caller.
qint64 _statInt(const Json& stat, int i) {
    if (!stat.is_array() || i < 0 || std::size_t(i) >= stat.size())
        return 0;
    const Json& element = stat[std::size_t(i)];
    if (element.is_number())
        return truncatedNumber(element).value_or(0);
    if (element.is_string())
        return json_read::parseDecimalInteger(element.get<std::string>()).value_or(0);
    return 0;
}

// The slots are positional: [3, 1000, 200, 10, 500] gives 3 users, 1000 fen in total, 200
// confirming, "10%" and a balance of 500. With just three entries the rate is "0%" and the balance
// 0.
InviteStats readInviteStats(const Json& stat) {
    InviteStats s;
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
        // Entries may be objects with a code field or bare values; both are reduced to text before
        // the filter drops empty and "null" ones.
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
        // Entries that are not objects are skipped, but an object lacking a field is kept with 0
        // in its place.
        if (!element.is_object())
            continue;
        CommissionRecord r;
        r.amountFen = truncatedNumber(json_read::field(element, "get_amount")).value_or(0);
        r.createdAt = truncatedNumber(json_read::field(element, "created_at")).value_or(0);
        records.push_back(r);
    }
    return records;
}

// The caller's zone decides the wall-clock time; 0 in UTC gives "1970-01-01 00:00".
QString commissionTime(qint64 unixSeconds, const QTimeZone& zone) {
    return QDateTime::fromSecsSinceEpoch(unixSeconds, zone)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString commissionAmount(qint64 fen) {
    return QStringLiteral("+") + formatLedgerCny(fen);
}

// Closed withdrawals and an absent method list both give an empty list, so the caller cannot tell
// them apart by the result.
QStringList withdrawMethods(const Json& commConfig) {
    const Json& closed = json_read::field(commConfig, "withdraw_close");
    if (closed.is_number() && closed == 1)
        return {};
    const Json& methods = json_read::field(commConfig, "withdraw_methods");
    QStringList out;
    if (!methods.is_array())
        return out;
    for (const Json& m : methods)
        out << json_read::textForm(m);
    return out;
}

// An account of blanks counts as empty; the method is compared untrimmed.
bool withdrawReady(const QString& method, const QString& account) {
    return !method.isEmpty() && !account.trimmed().isEmpty();
}

} // namespace ovelin::wallet
