#include "panel/models/ticket.h"

#include "panel/models/json_value_readers.h"

namespace ovelin {

using Json = nlohmann::ordered_json;

namespace {

// Integers and integer texts; floats, booleans and everything else read as 0, so that a
// `true` never becomes a closed ticket or ticket 1.
qint64 integerField(const Json& object, const char* key) {
    // A missing key reads as null and so falls through to 0.
    const Json& value = json_read::field(object, key);
    if (value.is_number_integer())
        return json_read::integerOf(value);
    // "12" gives 12; "12.5" or a number too large for 64 bits gives 0.
    if (value.is_string())
        return json_read::parseDecimalInteger(value.get<std::string>()).value_or(0);
    return 0;
}

// A time: a number or a numeric text, truncated toward zero; else 0.
qint64 secondsField(const Json& object, const char* key) {
    return json_read::readWholeNumber(json_read::field(object, key)).value_or(0);
}

} // namespace

TicketMessage TicketMessage::fromJson(const Json& map) {
    TicketMessage m;
    m.text = json_read::textForm(json_read::field(map, "message"));
    const Json& isMe = json_read::field(map, "is_me");
    // The type tests come first, so the text "1" does not count. The number 1.0 does, as JSON
    // numbers compare by value.
    m.isMe = (isMe.is_boolean() && isMe.get<bool>()) || (isMe.is_number() && isMe == 1);
    m.updatedAt = secondsField(map, "updated_at");
    return m;
}

std::optional<TicketRecord> TicketRecord::fromJson(const Json& map) {
    if (!map.is_object())
        return std::nullopt;
    TicketRecord t;
    t.id = integerField(map, "id");
    t.subject = json_read::textForm(json_read::field(map, "subject"));
    t.status = integerField(map, "status");
    t.replyStatus = integerField(map, "reply_status");
    t.updatedAt = secondsField(map, "updated_at");
    // A ticket without a `message` list, as in the ticket overview, gets an empty conversation.
    t.messages = messagesOf(map);
    return t;
}

QList<TicketRecord> TicketRecord::listFromJson(const Json& list) {
    QList<TicketRecord> out;
    if (!list.is_array())
        return out;
    for (const Json& item : list) {
        // An empty result marks an element that is no object; it is skipped and the others keep
        // their order.
        if (auto t = fromJson(item))
            out.append(std::move(*t));
    }
    return out;
}

QList<TicketMessage> TicketRecord::messagesOf(const Json& ticket) {
    QList<TicketMessage> out;
    const Json& list = json_read::field(ticket, "message");
    if (!list.is_array())
        return out;
    for (const Json& item : list) {
        if (item.is_object())
            out.append(TicketMessage::fromJson(item));
    }
    return out;
}

} // namespace ovelin
