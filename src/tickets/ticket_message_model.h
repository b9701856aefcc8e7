#pragma once

#include "panel/models/ticket.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The conversation of the detail page. A list that only grew at its end adds those rows;
// anything else replaces the whole list.
class TicketMessageModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by TicketDetailState")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { TextRole = Qt::UserRole + 1, MineRole, TimeRole };

    explicit TicketMessageModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_messages.size()); }
    const QList<TicketMessage>& messages() const { return m_messages; }
    void setMessages(const QList<TicketMessage>& messages);

signals:
    void countChanged();

private:
    QList<TicketMessage> m_messages;
};

} // namespace ovelin
