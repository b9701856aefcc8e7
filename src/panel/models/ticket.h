#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>

namespace ovelin {

// One message of a ticket's conversation.
struct TicketMessage {
    QString text;
    // The user's own message: `is_me` is the JSON value true or the number 1, nothing else.
    bool isMe = false;
    qint64 updatedAt = 0;

    static TicketMessage fromJson(const nlohmann::ordered_json& map);
    bool operator==(const TicketMessage&) const = default;
};

// A ticket of "user/ticket/fetch": the list gives it without `message`, the single-ticket
// answer with its conversation, oldest first. Integers read as integers or integer texts,
// anything else as 0; times are numbers or numeric texts, truncated toward zero.
struct TicketRecord {
    qint64 id = 0;
    QString subject;
    // 1 = closed, any other value = open.
    qint64 status = 0;
    // Who spoke last; the flavours use the flag in opposite directions (ticketStatusLook).
    qint64 replyStatus = 0;
    qint64 updatedAt = 0;
    QList<TicketMessage> messages;

    bool closed() const { return status == 1; }

    // None when `map` is not an object.
    static std::optional<TicketRecord> fromJson(const nlohmann::ordered_json& map);
    // The object elements of `list`, in panel order; none of a non-list is an empty list.
    static QList<TicketRecord> listFromJson(const nlohmann::ordered_json& list);
    // The object elements of `message` when it is a list.
    static QList<TicketMessage> messagesOf(const nlohmann::ordered_json& ticket);
};

} // namespace ovelin
