#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <memory>
#include <string_view>
#include <vector>

namespace ovelin {

// One proxy node: an insertion-ordered JSON object with, in this order, "protocol",
// "name", "address", "port" (integer), "uuid" (vmess and vless only) and "rawConfig" (the
// protocol's own settings, every key always present, null when the link lacks it). Made
// once by a parser and then only read.
using NodeRecord = nlohmann::ordered_json;
using NodeList = std::vector<NodeRecord>;
// A node list handed around without copies: the running core's, the home page's. Nobody
// changes it once shared, so worker threads may read it too.
using SharedNodeList = std::shared_ptr<const NodeList>;

// Readers for the fields other components show or compare.
namespace node {

inline QString name(const NodeRecord& record) {
    auto it = record.find("name");
    return it != record.end() && it->is_string()
               ? QString::fromStdString(it->get_ref<const std::string&>())
               : QString();
}

inline std::string_view protocol(const NodeRecord& record) {
    auto it = record.find("protocol");
    return it != record.end() && it->is_string()
               ? std::string_view(it->get_ref<const std::string&>())
               : std::string_view();
}

} // namespace node

} // namespace ovelin
