/*
 * Filters and orders the rows of a NodeListModel for a view: names must contain the search terms,
 * online nodes come before offline ones, and measured latency can decide after that. The setters
 * store their input and invalidate the proxy, upon which Qt calls filterAcceptsRow and lessThan
 * again. Those two read folded names and offline states from caches indexed by source row, which
 * are filled on demand and must be dropped when source rows change or shift.
 */
#include "proxy/node_filter_model.h"

#include "proxy/node_list_model.h"

namespace ovelin {

NodeFilterModel::NodeFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent) {
    setDynamicSortFilter(true);
    connect(this, &QAbstractItemModel::rowsInserted, this, &NodeFilterModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &NodeFilterModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &NodeFilterModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &NodeFilterModel::countChanged);
}

// The compatibility form turns full-width letters into plain ones and case folding evens out the
// case, so a full-width "ＨＫ" and "hk" match. Query and names must both pass through here.
QString NodeFilterModel::folded(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

void NodeFilterModel::setNodes(NodeListModel* nodes) {
    if (nodes == m_nodes)
        return;
    if (m_nodes)
        disconnect(m_nodes, nullptr, this, nullptr);
    m_nodes = nodes;
    // Cleared before the switch because the caches compare just their size with the row count: a
    // new model with as many rows would otherwise be given the old names.
    dropFoldedNames();
    setSourceModel(nodes);
    if (nodes) {
        // Rows replaced: the folded names are of the old rows. Qt's own handler of the
        // same signal runs first (it was connected in setSourceModel) but reads names only
        // through foldedName, which sizes the cache anew.
        connect(nodes, &QAbstractItemModel::modelAboutToBeReset, this,
                &NodeFilterModel::dropFoldedNames);
        connect(nodes, &QAbstractItemModel::rowsAboutToBeInserted, this,
                &NodeFilterModel::dropFoldedNames);
        connect(nodes, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &NodeFilterModel::dropFoldedNames);
        // The offline order follows the panel's data.
        connect(nodes, &NodeListModel::panelMetaChanged, this, [this] {
            m_offline.clear();
            invalidate();
        });
    }
    // Without a sort column the proxy keeps the source order and lessThan is not consulted.
    sort(0);
    emit nodesChanged();
    emit countChanged();
}

void NodeFilterModel::setQuery(const QString& query) {
    if (query == m_query)
        return;
    m_query = query;
    // Runs of spaces leave no empty terms: "HK  01" gives hk and 01, and a query of spaces gives
    // none, which shows all rows.
    m_terms = folded(query).split(u' ', Qt::SkipEmptyParts);
    invalidateFilter();
    emit queryChanged();
    emit countChanged();
}

void NodeFilterModel::setFastestFirst(bool value) {
    if (value == m_fastestFirst)
        return;
    m_fastestFirst = value;
    invalidate();
    emit fastestFirstChanged();
}

QStringList NodeFilterModel::shownNames() const {
    QStringList out;
    out.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        out << index(row, 0).data(NodeListModel::NameRole).toString();
    return out;
}

QString NodeFilterModel::nameAt(int row) const {
    if (row < 0 || row >= rowCount())
        return QString();
    return index(row, 0).data(NodeListModel::NameRole).toString();
}

int NodeFilterModel::selectedRow() const {
    if (!m_nodes)
        return -1;
    const int source = m_nodes->selectedRow();
    // A selected node that the filter hides maps to an invalid index, whose row is -1 as well.
    return source < 0 ? -1 : mapFromSource(m_nodes->index(source)).row();
}

void NodeFilterModel::dropFoldedNames() {
    m_folded.clear();
    m_foldedKnown.clear();
    m_offline.clear();
}

bool NodeFilterModel::offlineAt(int sourceRow) const {
    const int rows = m_nodes->rowCount();
    if (m_offline.size() != rows)
        m_offline = QVector<char>(rows, 0);
    // 0 is not yet asked, 1 is online, 2 is offline.
    char& known = m_offline[sourceRow];
    if (known == 0)
        known = m_nodes->offline(m_nodes->nameAt(sourceRow)) ? 2 : 1;
    return known == 2;
}

const QString& NodeFilterModel::foldedName(int sourceRow) const {
    const int rows = m_nodes ? m_nodes->rowCount() : 0;
    if (m_folded.size() != rows) {
        m_folded = QVector<QString>(rows);
        m_foldedKnown = QVector<bool>(rows, false);
    }
    if (!m_foldedKnown[sourceRow]) {
        m_folded[sourceRow] = folded(m_nodes->nameAt(sourceRow));
        m_foldedKnown[sourceRow] = true;
    }
    return m_folded[sourceRow];
}

bool NodeFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (sourceParent.isValid() || !m_nodes || sourceRow < 0 || sourceRow >= m_nodes->rowCount())
        return false;
    if (m_terms.isEmpty())
        return true;
    const QString& name = foldedName(sourceRow);
    for (const QString& term : m_terms) {
        if (!name.contains(term))
            return false;
    }
    return true;
}

bool NodeFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int l = left.row();
    const int r = right.row();
    if (!m_nodes || l < 0 || r < 0 || l >= m_nodes->rowCount() || r >= m_nodes->rowCount())
        return l < r;
    const bool leftOffline = offlineAt(l);
    const bool rightOffline = offlineAt(r);
    // Exactly one side is offline here: if it is the right one, the left sorts first.
    if (leftOffline != rightOffline)
        return rightOffline;
    if (m_fastestFirst) {
        const auto lms = m_nodes->latency(m_nodes->nameAt(l));
        const auto rms = m_nodes->latency(m_nodes->nameAt(r));
        // A node with a latency precedes one without, so the resulting order is 80 ms, 120 ms,
        // then unmeasured.
        if (lms.has_value() != rms.has_value())
            return lms.has_value();
        if (lms && rms && *lms != *rms)
            return *lms < *rms;
    }
    // Source rows decide ties, so equal nodes keep their given order.
    return l < r;
}

} // namespace ovelin
