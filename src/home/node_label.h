#pragma once

#include <QString>

namespace ovelin {

// What the home page knows when it writes the second line of the node row.
struct NodeLabelInput {
    bool hasSubscribeData = false;
    bool hasPlan = false;
    bool coreRunning = false;
    bool loading = false;
    bool nodeNamesEmpty = true;
    QString currentNode;
};

// Either a translation key or, when the selected node is known, its name as it stands.
struct NodeLabel {
    QString key;
    QString name;
    bool operator==(const NodeLabel&) const = default;
};

NodeLabel nodeLabel(const NodeLabelInput& in);

// The row can be tapped (and is drawn at full strength) only once the core runs and the
// selector group's members are known.
bool nodeRowActive(bool coreRunning, bool nodeNamesEmpty);

} // namespace ovelin
