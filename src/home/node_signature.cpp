#include "home/node_signature.h"

#include <QStringList>

namespace ovelin {

namespace {

// The text form of the first of `keys` that the record holds; records from subscription
// links and from panel descriptions name their fields differently.
QString firstOf(const NodeRecord& record, std::initializer_list<const char*> keys) {
    if (!record.is_object())
        return {};
    for (const char* key : keys) {
        const auto it = record.find(key);
        if (it == record.end() || it->is_null())
            continue;
        if (it->is_string())
            return QString::fromStdString(it->get_ref<const std::string&>());
        return QString::fromStdString(it->dump());
    }
    return {};
}

} // namespace

QString nodeListSignature(const NodeList& nodes) {
    QStringList entries;
    entries.reserve(qsizetype(nodes.size()));
    for (const NodeRecord& node : nodes)
        entries << firstOf(node, {"address", "server"}) + QLatin1Char(':') +
                       firstOf(node, {"port", "server_port"}) + QLatin1Char(':') +
                       firstOf(node, {"protocol", "type"});
    return entries.join(QLatin1Char('|'));
}

} // namespace ovelin
