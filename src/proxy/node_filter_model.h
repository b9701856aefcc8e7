#pragma once

#include "proxy/node_list_model.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The node sheet's view of a NodeListModel: the rows whose name holds every word of the
// search text (case and width folded, so "hk" finds "HK" and "ＨＫ", and CJK text matches
// as typed), in panel order or fastest first, the nodes the panel reports offline always
// after the others.
class NodeFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ovelin::NodeListModel* nodes READ nodes WRITE setNodes NOTIFY nodesChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // false: the core's (panel's) order; true: lowest latency first, unmeasured and
    // unanswered after the measured ones.
    Q_PROPERTY(bool fastestFirst READ fastestFirst WRITE setFastestFirst NOTIFY fastestFirstChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit NodeFilterModel(QObject* parent = nullptr);

    NodeListModel* nodes() const { return m_nodes; }
    void setNodes(NodeListModel* nodes);
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    bool fastestFirst() const { return m_fastestFirst; }
    void setFastestFirst(bool value);
    int count() const { return rowCount(); }

    // The names shown, in the order shown.
    QStringList shownNames() const;
    // The name shown in `row`; empty outside the rows.
    Q_INVOKABLE QString nameAt(int row) const;
    // The row that shows the chosen member; -1 when it is not shown.
    Q_INVOKABLE int selectedRow() const;

    // How names and the search text are compared: compatibility-normalised, case-folded.
    static QString folded(const QString& text);

signals:
    void nodesChanged();
    void queryChanged();
    void fastestFirstChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void dropFoldedNames();
    const QString& foldedName(int sourceRow) const;
    bool offlineAt(int sourceRow) const;

    QPointer<NodeListModel> m_nodes;
    QString m_query;
    QStringList m_terms;
    bool m_fastestFirst = false;
    // The folded name of each source row, made when first needed and dropped when the
    // rows change, so that a keystroke folds only the search text.
    mutable QVector<QString> m_folded;
    mutable QVector<bool> m_foldedKnown;
    // The same for the panel's offline mark: 0 unknown, 1 online, 2 offline.
    mutable QVector<char> m_offline;
};

} // namespace ovelin
