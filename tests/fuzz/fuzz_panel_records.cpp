// Any JSON value through every reader of a panel record, and through the views that show
// one: nothing may throw but the documented RecordParseError, no amount may overflow, and
// every text that comes out must be valid UTF-8.
#include "account/passport_calls.h"
#include "commerce/checkout_answer.h"
#include "commerce/order_view.h"
#include "commerce/wallet_rules.h"
#include "fuzz/fuzz_support.h"
#include "panel/models/coupon.h"
#include "panel/models/money.h"
#include "panel/models/notice.h"
#include "panel/models/order.h"
#include "panel/models/payment.h"
#include "panel/models/period.h"
#include "panel/models/plan.h"
#include "panel/models/record_parse_error.h"
#include "panel/models/ticket.h"
#include "panel/models/user_subscribe.h"
#include "settings/settings_rules.h"
#include "tickets/ticket_view.h"

#include <QDateTime>
#include <QVariant>

#include <limits>

namespace {

using namespace ovelin;
using fuzz::Json;
using fuzz::require;
using fuzz::requireUtf8;

// Both ends of the qint64 range are here because arithmetic breaks there first: adding 1 to the
// maximum overflows, and so does negating the minimum, which has no positive counterpart.
constexpr qint64 kAmounts[] = {
    0, 1, 999, 123456789, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};

// Every text a view model holds, however deep.
void requireUtf8(const QVariant& value) {
    // Maps and lists recurse through this overload, while the qualified fuzz::requireUtf8 calls
    // check the text itself. Map keys count as text too. A number, a bool or a null matches no
    // branch and passes.
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            fuzz::requireUtf8(it.key());
            requireUtf8(it.value());
        }
    } else if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList())
            requireUtf8(item);
    } else if (value.typeId() == QMetaType::QString) {
        fuzz::requireUtf8(value.toString());
    }
}

// Runs a reader that may refuse the record with RecordParseError, and nothing else.
template <typename Read> void tolerating(Read read) {
    // A refusal ends only the lambda it was thrown in, so whatever follows the throw there goes
    // unchecked. Any other exception passes through and ends the fuzz run as a crash.
    try {
        read();
    } catch (const RecordParseError&) {
    }
}

// Runs outside tolerating, so even a RecordParseError from the plan list counts as a failure here.
void plans(const Json& value) {
    for (const PlanData& plan : PlanData::listFromJson(value)) {
        requireUtf8(plan.name);
        requireUtf8(plan.content);
        for (const PlanPeriod& period : kPlanPeriods)
            if (const auto price = plan.price(QString::fromLatin1(period.key)))
                requireUtf8(formatPriceCny(*price) + formatLedgerCny(*price));
    }
}

void notices(const Json& value) {
    // No list at all is an accepted outcome, so the checks apply only when one comes back.
    if (const auto shown = NoticeRecord::shownFromJson(value))
        for (const NoticeRecord& notice : *shown) {
            require(notice.title == notice.title.trimmed(), "a notice's title is trimmed");
            requireUtf8(notice.title + notice.content);
        }
}

void subscription(const Json& value) {
    const SubscribeData data = SubscribeData::fromJson(value);
    const double usage = data.usagePercent();
    // These bounds also catch a division by an empty quota: 0/0 gives NaN, and NaN >= 0.0 is
    // false. Use beyond the quota, such as 15 of 10, has to come out as 1.0 and not 1.5.
    require(usage >= 0.0 && usage <= 1.0, "usage is within 0..1");
    require(data.remainingTraffic() >= 0, "remaining traffic is never negative");
    (void)data.isExpiredAt(QDateTime::fromSecsSinceEpoch(1'800'000'000));
    if (const auto expiry = data.expiredAtFormatted())
        requireUtf8(*expiry);
    for (const QString& text : {data.token, data.email, data.uuid, data.subscribe_url})
        requireUtf8(text);
}

void orders(const Json& value) {
    // Coupon and payment readers get a tolerating call each, so a value refused as a coupon is
    // still tried as a list of payment methods.
    tolerating([&] {
        const CouponData coupon = CouponData::fromJson(value);
        for (const qint64 amount : kAmounts) {
            const qint64 off = coupon.discountAmount(amount);
            // With an amount of 999 and a fixed coupon worth 1500, the discount may be 999 at
            // most, or the order would total less than nothing. Other coupon types are only run
            // through the amounts, with no bound asserted.
            if (coupon.type == 1 && coupon.value)
                require(off <= amount, "a fixed coupon takes off at most the amount");
        }
    });
    tolerating([&] {
        for (const PaymentData& method : PaymentData::listFromJson(value)) {
            requireUtf8(method.name);
            for (const qint64 amount : kAmounts)
                (void)method.totalFee(amount);
        }
    });
    (void)OrderDetail::fromJson(value);
    // Only objects reach OrderRecord::fromJson, whereas OrderDetail::fromJson above takes any
    // value. Neither may throw, as both are outside tolerating.
    if (value.is_object()) {
        const OrderRecord order = OrderRecord::fromJson(value);
        // Wrapping in QVariant picks the recursive overload, which reaches the texts nested in the
        // view's rows.
        requireUtf8(QVariant(orderListItem(order)));
        requireUtf8(QVariant(orderProductRows(order)));
        for (const qint64 fee : kAmounts)
            requireUtf8(QVariant(orderInfoRows(order, fee)));
    }
    const CheckoutAnswer answer = CheckoutAnswer::read(value);
    // The scheme matters only for the step that opens a page; a file: or javascript: address must
    // never come out as one.
    if (answer.step == CheckoutStep::OpenPage)
        require(answer.page.scheme() == QLatin1String("http") ||
                    answer.page.scheme() == QLatin1String("https"),
                "a payment page is a web page");
}

void tickets(const Json& value) {
    for (const TicketRecord& ticket : TicketRecord::listFromJson(value)) {
        requireUtf8(QVariant(ticketListItem(ticket)));
        for (const TicketMessage& message : ticket.messages)
            requireUtf8(message.text);
    }
    // The same value is also read as a single ticket, which may give nothing.
    if (const auto ticket = TicketRecord::fromJson(value))
        for (const TicketMessage& message : ticket->messages)
            requireUtf8(message.text);
}

void walletRecords(const Json& value) {
    // The readings paired with false may refuse a record by throwing; those paired with true,
    // below, must cope with any value.
    tolerating([&] { requireUtf8(wallet::_xiaoSuccessMessage(value)); });
    tolerating([&] { requireUtf8(wallet::giftCardSuccessMessage(value, false)); });
    requireUtf8(wallet::_xboardSuccessMessage(value));
    requireUtf8(wallet::giftCardSuccessMessage(value, true));
    (void)wallet::withdrawClosed(value);
    const wallet::InviteStats stats = wallet::readInviteStats(value);
    requireUtf8(stats.invitedUsers + stats.rateText);
    for (const qint64 fen : {stats.totalFen, stats.confirmingFen, stats.balanceFen})
        requireUtf8(formatLedgerCny(fen));
    // The text "null" is what a JSON null becomes when it is turned into a string carelessly, so
    // it must not pass for an invite code.
    for (const QString& code : wallet::inviteCodes(value))
        require(!code.isEmpty() && code != QLatin1String("null"), "codes are real codes");
    for (const auto& record : wallet::readCommissionRecords(value))
        requireUtf8(wallet::commissionTime(record.createdAt) +
                    wallet::commissionAmount(record.amountFen));
    for (const QString& method : wallet::withdrawMethods(value))
        requireUtf8(method);
}

void accountRecords(const Json& value) {
    if (const auto info = settings::readAccountInfo(value)) {
        if (info->email)
            requireUtf8(*info->email);
        requireUtf8(settings::balanceText(info->balance));
    }
    for (const settings::TrafficRecord& day : settings::readTrafficLog(value))
        requireUtf8(day.rate + settings::formatRecordDate(day.recordAt));
    // A missing token has to show as no value, since an empty string would look like a successful
    // sign-in.
    if (const auto token = tokenFromSignInAnswer(value))
        require(!token->isEmpty(), "a sign-in token is never empty");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    const auto value = fuzz::jsonOf(data, size);
    if (!value)
        return 0;
    // Readers see the record itself, and a panel answer's `data` as the screens pass it.
    for (const Json* record : {&*value, value->is_object() && value->contains("data")
                                            ? &value->at("data")
                                            : static_cast<const Json*>(nullptr)}) {
        // The second entry is null unless the value is an object with `data`. For {"data": [1]}
        // the readers run twice, first on the whole object and then on [1]. Both pointers refer
        // into `value`, which outlives the loop.
        if (!record)
            continue;
        plans(*record);
        notices(*record);
        subscription(*record);
        orders(*record);
        tickets(*record);
        walletRecords(*record);
        accountRecords(*record);
    }
    return 0;
}
