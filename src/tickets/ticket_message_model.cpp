/*
 * Serves a ticket's messages to a list view as shortened text, a mine flag and a time text.
 * Changes enter through setMessages, which compares the new list with the held one and then does
 * nothing, inserts the added tail, or resets.
 */
#include "tickets/ticket_message_model.h"

#include "tickets/ticket_view.h"

#include <algorithm>

namespace ovelin {

TicketMessageModel::TicketMessageModel(QObject* parent)
    : QAbstractListModel(parent) {}

int TicketMessageModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_messages.size());
}

QVariant TicketMessageModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_messages.size())
        return {};
    const TicketMessage& m = m_messages.at(index.row());
    switch (role) {
    case TextRole:
        return shownText(m.text, kMessageLimit);
    case MineRole:
        return m.isMe;
    case TimeRole:
        return messageTimeText(m.updatedAt);
    default:
        return {};
    }
}

QHash<int, QByteArray> TicketMessageModel::roleNames() const {
    return {{TextRole, "text"}, {MineRole, "mine"}, {TimeRole, "timeText"}};
}

void TicketMessageModel::setMessages(const QList<TicketMessage>& messages) {
    const qsizetype old = m_messages.size();
    if (messages == m_messages)
        return;
    // The size test must come first, because std::equal reads as many new elements as there are
    // old ones. Going from A, B to A, B, C inserts row 2 alone, while A, X, C resets the model.
    const bool grew =
        messages.size() > old && std::equal(m_messages.begin(), m_messages.end(), messages.begin());
    if (grew) {
        beginInsertRows({}, int(old), int(messages.size()) - 1);
        m_messages = messages;
        endInsertRows();
    } else {
        beginResetModel();
        m_messages = messages;
        endResetModel();
    }
    if (m_messages.size() != old)
        emit countChanged();
}

} // namespace ovelin
