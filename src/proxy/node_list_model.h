#pragma once

#include "links/panel_node_meta.h"

#include <QAbstractListModel>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ovelin {

// The selector group's members in the core's order, with the latency measured for each and
// the member the group has chosen: the rows of the node sheet and of the tray's node menu.
//
// A result changes one row; a new member list resets the rows, keeping the latencies of the
// names that stay.
class NodeListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Milliseconds per name; none when the node gave no answer. A name without an entry
    // has not been measured.
    using LatencyMap = QMap<QString, std::optional<qint64>>;

    enum Role {
        NameRole = Qt::UserRole + 1,
        // int milliseconds, or null (not measured, or no answer)
        LatencyRole,
        // 0 … 5, see signalLevel()
        SignalLevelRole,
        SelectedRole,
        // "×2", "×0.5": the panel's traffic multiplier when it is not 1; empty otherwise
        RateTextRole,
        // the panel says the node is down (false when it did not say)
        OfflineRole,
    };
    Q_ENUM(Role)

    explicit NodeListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_names.size()); }
    QStringList names() const;
    // The name of a row; empty outside the list.
    Q_INVOKABLE QString nameAt(int row) const;
    // The row of the chosen member; -1 when it is not a row.
    Q_INVOKABLE int selectedRow() const { return int(m_names.indexOf(m_selected)); }
    QString selected() const { return m_selected; }
    // The measured entries, names without a result left out.
    LatencyMap latencies() const;
    // none when not measured or when the node gave no answer.
    std::optional<qint64> latency(const QString& name) const;
    // The same for QML: int, or null.
    Q_INVOKABLE QVariant latencyOf(const QString& name) const;

    Q_INVOKABLE void setNames(const QStringList& names);
    // Replaces every latency; names that are not rows are left out.
    void setLatencies(const LatencyMap& latencies);
    // One result; a name that is not a row is ignored.
    void setLatency(const QString& name, std::optional<qint64> latency);
    // The same for QML: a number of milliseconds, or null for no answer.
    Q_INVOKABLE void setLatencyOf(const QString& name, const QVariant& milliseconds);
    // The chosen member; it need not be a row (the group may choose before its list is known).
    Q_INVOKABLE void setSelected(const QString& name);
    // What the panel's node list says about the members, by name; rows whose name has no
    // entry show no badge.
    void setPanelMeta(const PanelNodeMetaMap& meta);
    const PanelNodeMetaMap& panelMeta() const { return m_meta; }
    QString rateText(const QString& name) const;
    bool offline(const QString& name) const;
    // Rows, panel data, latencies and choice of `other` (the node sheet's copy of the page's list).
    Q_INVOKABLE void copyFrom(const ovelin::NodeListModel* other);

signals:
    void countChanged();
    // The chosen member changed; a new list of the same choice does not count.
    void selectedChanged();
    // The panel data changed (badges and the online order may differ).
    void panelMetaChanged();

private:
    void emitRowsOf(const QString& name, const QList<int>& roles);

    QStringList m_names;
    // Each name's rows (a hostile group may list a name twice).
    QHash<QString, QList<int>> m_rowsOf;
    // Present only for measured names.
    QHash<QString, std::optional<qint64>> m_latencies;
    QString m_selected;
    PanelNodeMetaMap m_meta;
};

} // namespace ovelin
