/*
 * Reads payment methods from panel JSON and works out their handling fee. Only the id is strict,
 * its exception passing through the list reader to the caller; unusable fees become absent and
 * count as zero.
 */
#include "panel/models/payment.h"

#include "panel/models/json_value_readers.h"
#include "panel/models/record_parse_error.h"

namespace ovelin {

PaymentData PaymentData::fromJson(const nlohmann::ordered_json& map) {
    using namespace json_read;
    PaymentData p;
    // An absent or null id gives 0 without throwing.
    p.id = requireInteger(field(map, "id"), 0, "payment method id");
    p.name = textForm(field(map, "name"));
    p.handling_fee_fixed = readNumber(field(map, "handling_fee_fixed"));
    p.handling_fee_percent = readNumber(field(map, "handling_fee_percent"));
    return p;
}

QList<PaymentData> PaymentData::listFromJson(const nlohmann::ordered_json& list) {
    QList<PaymentData> methods;
    if (!list.is_array())
        return methods;
    for (const auto& element : list) {
        if (element.is_object())
            methods.append(fromJson(element));
    }
    return methods;
}

qint64 PaymentData::totalFee(qint64 amount) const {
    const double fixed = handling_fee_fixed.value_or(0.0);
    const double percent = handling_fee_percent.value_or(0.0);
    // The percentage applies to the amount alone: 1000 fen at 2.5 percent plus 30 fixed gives 25 +
    // 30 = 55 fen.
    const double fee = double(amount) * percent / 100.0 + fixed;
    // NaN only comes from infinities cancelling out; no fee is the sane reading.
    return json_read::roundToInteger(fee).value_or(0);
}

} // namespace ovelin
