#pragma once

#include "links/node_record.h"

#include <QString>

namespace ovelin {

// What identifies the node list the core runs with: one "address:port:protocol" entry per
// node, joined with "|". Names are left out on purpose: a renamed node needs no restart.
// Missing values count as empty text; the empty list gives "".
QString nodeListSignature(const NodeList& nodes);

} // namespace ovelin
