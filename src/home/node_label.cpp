#include "home/node_label.h"

#include <QtGlobal>

namespace ovelin {

NodeLabel nodeLabel(const NodeLabelInput& in) {
    // A missing plan explains everything below it, so it wins even before the core runs.
    if (in.hasSubscribeData && !in.hasPlan)
        return {QString::fromLatin1(QT_TRID_NOOP("home.no_subscription")), {}};
    if (!in.coreRunning)
        return {in.loading ? QString::fromLatin1(QT_TRID_NOOP("home.starting"))
                           : QString::fromLatin1(QT_TRID_NOOP("home.preparing")),
                {}};
    if (in.nodeNamesEmpty)
        return {QString::fromLatin1(QT_TRID_NOOP("home.fetching_nodes")), {}};
    if (in.currentNode.isEmpty())
        return {QString::fromLatin1(QT_TRID_NOOP("home.auto_select")), {}};
    return {{}, in.currentNode};
}

bool nodeRowActive(bool coreRunning, bool nodeNamesEmpty) {
    return coreRunning && !nodeNamesEmpty;
}

} // namespace ovelin
