/*
 * Reads the six amounts of an order independently of each other, so a missing or unusable one
 * leaves only its own field absent; a `map` that is no object yields all six absent.
 */
#include "panel/models/order.h"

#include "panel/models/json_value_readers.h"

namespace ovelin {

OrderDetail OrderDetail::fromJson(const nlohmann::ordered_json& map) {
    using namespace json_read;
    OrderDetail o;
    o.total_amount = readAmount(field(map, "total_amount"));
    o.balance_amount = readAmount(field(map, "balance_amount"));
    o.surplus_amount = readAmount(field(map, "surplus_amount"));
    o.refund_amount = readAmount(field(map, "refund_amount"));
    o.bounus = readAmount(field(map, "bounus"));
    o.get_amount = readAmount(field(map, "get_amount"));
    return o;
}

} // namespace ovelin
