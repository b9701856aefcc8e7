#pragma once

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <exception>
#include <optional>
#include <vector>

// The rules of the wallet screens (deposit, gift cards, invitations and commission) that
// need no window and no panel. Money is integer fen from the typed text to the request
// body; no floating-point value is ever on that road.
namespace ovelin::wallet {

using Json = nlohmann::ordered_json;

// --- Amounts the user types ---------------------------------------------------------

// A whole number of yuan as typed: ASCII digits, optionally followed by a point and only
// zeros ("88", "88.00"). Anything else — a sign, a comma, a fraction other than zero,
// blanks inside, more than nine digits — is not one. Surrounding blanks are trimmed.
std::optional<qint64> parseWholeYuan(const QString& text);

inline constexpr qint64 kDepositMinYuan = 1;
inline constexpr qint64 kDepositMaxYuan = 1000;
// The deposit field takes this many digits.
inline constexpr int kDepositMaxDigits = 4;
// The preset chips, in yuan.
const QList<int>& depositPresets();

// The deposit amount in yuan; 0 when the text is not a whole number of yuan.
qint64 _amount(const QString& text);
// Why a deposit of `text` cannot be submitted: "deposit.amount_min" (0, empty, not an
// amount) or "deposit.amount_max"; none when it can.
std::optional<const char*> depositProblem(const QString& text);

// The fen a commission transfer of `text` sends, when it is a whole number of yuan, at
// least 1 and at most the balance `balanceFen`.
std::optional<qint64> transferAmountFen(const QString& text, qint64 balanceFen);

// --- Gift cards ---------------------------------------------------------------------

// `backend_type` is exactly "XBoard".
bool isXBoardBackend();

// The redemption call of a panel family: its route and the name of the code parameter.
struct GiftCardCall {
    QString route;
    const char* codeParam;
};
GiftCardCall giftCardCall(bool xboard);

// Fen as yuan for the gift-card wordings: whole yuan as an integer ("10"), otherwise with
// exactly two decimals ("10.50").
QString _fmtYuan(qint64 fen);

// The panel's English rejection texts mapped to the client's keys, compared exactly; any
// other failure as extractErrorMessage words it (fallback "redeem.error_failed").
QString _errorMessage(const std::exception_ptr& failure);
// The success wording of a redemption answer. XiaoV2Board (and V2Board) answer with
// `"data": true` and the card's `type` and `value` beside it; `answer` is that whole body
// (a `data` object holding them is read too). Type 1 is fen of balance, 2 days, 3
// gigabytes of traffic (worded through formatTraffic), 4 a traffic reset, 5 a plan for
// `value` days (0: one that never expires). Throws RecordParseError for a `type` that is
// neither a number nor absent.
QString _xiaoSuccessMessage(const Json& answer);
// XBoard: the answer's `data` object and its `rewards` (balance in fen, transfer_enable in
// bytes, days and devices as counts; numbers sent as text read as numbers).
QString _xboardSuccessMessage(const Json& data);
// What the redeem page shows for the whole answer body of either family.
QString giftCardSuccessMessage(const Json& answer, bool xboard);

// --- Invitations and commission -----------------------------------------------------

// Element `i` of the invitation statistics as fen: numbers to the nearest fen, decimal
// integer texts parsed, 0 for anything else and past the end.
qint64 _statInt(const Json& stat, int i);

struct InviteStats {
    QString invitedUsers; // "0" when there are no statistics
    qint64 totalFen = 0;
    qint64 confirmingFen = 0;
    QString rateText; // "20%", "0%" when the rate is missing
    qint64 balanceFen = 0;
};
InviteStats readInviteStats(const Json& stat);

// The invitation codes in panel order; empty codes and the text "null" are left out.
QStringList inviteCodes(const Json& codes);

struct CommissionRecord {
    qint64 amountFen = 0;
    qint64 createdAt = 0; // Unix seconds
};
// The string-keyed object elements of the records list; none when it is not a list.
// `get_amount` and `created_at` read as numbers or numeric texts.
std::vector<CommissionRecord> readCommissionRecords(const Json& details);
// "YYYY-MM-DD HH:MM" in `zone`.
QString commissionTime(qint64 unixSeconds, const QTimeZone& zone = QTimeZone::systemTimeZone());
// "+¥12.30".
QString commissionAmount(qint64 fen);

// Withdrawal is switched off: `withdraw_close` is 1 (a number or its text).
bool withdrawClosed(const Json& commConfig);
// The withdrawal methods the panel offers; empty when withdrawal is switched off or none
// are listed.
QStringList withdrawMethods(const Json& commConfig);
// Whether a withdrawal may be sent: a method chosen and an account typed.
bool withdrawReady(const QString& method, const QString& account);

} // namespace ovelin::wallet
