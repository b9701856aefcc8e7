/*
 * Holds a list of node names with their latencies, panel data and the chosen name, and serves them
 * to views through model roles. A row stores only its name: data() looks up everything else by
 * that name, so a name listed twice shows the same figures in both rows. A new name list resets
 * the model, while the other setters store their value first and then announce the rows and roles
 * it touches. Latencies are kept only for names that are rows, so names have to be set before
 * their results.
 */
#include "proxy/node_list_model.h"

#include "proxy/signal_level.h"

#include <utility>

namespace ovelin {

namespace {

QVariant latencyValue(const std::optional<qint64>& latency) {
    // Null rather than an invalid QVariant: QML sees the first as null and the second as
    // undefined.
    return latency ? QVariant(*latency) : QVariant::fromValue(nullptr);
}

} // namespace

NodeListModel::NodeListModel(QObject* parent)
    : QAbstractListModel(parent) {}

int NodeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant NodeListModel::data(const QModelIndex& index, int role) const {
    // Turns away invalid, foreign and out-of-range indexes, so that at() below stays within the
    // list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QString& name = m_names.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return name;
    case LatencyRole:
        return latencyValue(latency(name));
    case SignalLevelRole:
        return signalLevel(latency(name));
    case SelectedRole:
        return name == m_selected;
    case RateTextRole:
        return rateText(name);
    case OfflineRole:
        return offline(name);
    default:
        return {};
    }
}

QHash<int, QByteArray> NodeListModel::roleNames() const {
    return {
        {NameRole, "name"},         {LatencyRole, "latency"},   {SignalLevelRole, "signalLevel"},
        {SelectedRole, "selected"}, {RateTextRole, "rateText"}, {OfflineRole, "offline"}};
}

QStringList NodeListModel::names() const {
    return m_names;
}

QString NodeListModel::nameAt(int row) const {
    return row >= 0 && row < m_names.size() ? m_names.at(row) : QString();
}

NodeListModel::LatencyMap NodeListModel::latencies() const {
    LatencyMap out;
    for (auto it = m_latencies.cbegin(); it != m_latencies.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

std::optional<qint64> NodeListModel::latency(const QString& name) const {
    // Unmeasured and unanswered both come out as none here; only the presence of an entry in
    // m_latencies tells them apart.
    return m_latencies.value(name, std::nullopt);
}

QVariant NodeListModel::latencyOf(const QString& name) const {
    return latencyValue(latency(name));
}

void NodeListModel::setNames(const QStringList& names) {
    if (names == m_names)
        return;
    const int before = count();
    beginResetModel();
    m_names = names;
    m_rowsOf.clear();
    m_rowsOf.reserve(m_names.size());
    // Names A, B, A give A → 0, 2 and B → 1. This index must be rebuilt before the pruning below,
    // which asks it which names are still rows.
    for (int row = 0; row < m_names.size(); ++row)
        m_rowsOf[m_names.at(row)].append(row);
    // Results of names that left the group are of no further use.
    m_latencies.removeIf(
        [this](decltype(m_latencies)::iterator entry) { return !m_rowsOf.contains(entry.key()); });
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void NodeListModel::setLatencies(const LatencyMap& latencies) {
    m_latencies.clear();
    for (auto it = latencies.cbegin(); it != latencies.cend(); ++it)
        if (m_rowsOf.contains(it.key()))
            m_latencies.insert(it.key(), it.value());
    // Every row is announced, since one without a new entry has lost its old figure too. An empty
    // list has no first or last row to name.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {LatencyRole, SignalLevelRole});
}

void NodeListModel::setLatency(const QString& name, std::optional<qint64> latency) {
    if (!m_rowsOf.contains(name))
        return;
    const auto known = m_latencies.constFind(name);
    // The entry's presence is checked as well as its value: a first "no answer" must be stored,
    // although latency() already returned none for that name.
    if (known != m_latencies.cend() && *known == latency)
        return;
    m_latencies.insert(name, latency);
    emitRowsOf(name, {LatencyRole, SignalLevelRole});
}

void NodeListModel::setLatencyOf(const QString& name, const QVariant& milliseconds) {
    bool ok = false;
    const qint64 ms = milliseconds.toLongLong(&ok);
    // Null and values that do not convert to a number both become no answer.
    setLatency(name, ok && !milliseconds.isNull() ? std::optional<qint64>(ms) : std::nullopt);
}

void NodeListModel::setSelected(const QString& name) {
    if (name == m_selected)
        return;
    // The new choice is stored before any signal goes out, because views respond by reading
    // SelectedRole, which compares with m_selected. A name that is not a row redraws nothing, yet
    // selectedChanged() still follows.
    const QString previous = std::exchange(m_selected, name);
    emitRowsOf(previous, {SelectedRole});
    emitRowsOf(name, {SelectedRole});
    emit selectedChanged();
}

QString NodeListModel::rateText(const QString& name) const {
    const auto meta = panel_meta::lookup(m_meta, name);
    return meta ? panel_meta::rateText(meta->rate) : QString();
}

bool NodeListModel::offline(const QString& name) const {
    const auto meta = panel_meta::lookup(m_meta, name);
    return meta && meta->online == false;
}

void NodeListModel::setPanelMeta(const PanelNodeMetaMap& meta) {
    if (meta == m_meta)
        return;
    m_meta = meta;
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {RateTextRole, OfflineRole});
    emit panelMetaChanged();
}

void NodeListModel::copyFrom(const NodeListModel* other) {
    if (!other || other == this)
        return;
    // Names go first: once both models hold the same rows, the other's latencies fit this one and
    // can be taken over whole.
    setNames(other->m_names);
    setPanelMeta(other->m_meta);
    m_latencies = other->m_latencies;
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {LatencyRole, SignalLevelRole});
    setSelected(other->m_selected);
}

void NodeListModel::emitRowsOf(const QString& name, const QList<int>& roles) {
    const auto rows = m_rowsOf.constFind(name);
    if (rows == m_rowsOf.cend())
        return;
    for (const int row : *rows)
        emit dataChanged(index(row), index(row), roles);
}

} // namespace ovelin
