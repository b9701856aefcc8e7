#pragma once

#include "links/node_record.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace ovelin::test {

// A record as compact JSON text (key order included), or "none".
inline QString shown(const std::optional<NodeRecord>& record) {
    return record ? QString::fromStdString(record->dump()) : QStringLiteral("none");
}

// An expected record written by hand, in the same compact form; "none" stays "none".
inline QString expected(const char* json) {
    if (QByteArrayView(json) == "none")
        return QStringLiteral("none");
    return QString::fromStdString(nlohmann::ordered_json::parse(json).dump());
}

// A vmess link around a JSON object, encoded by Qt (not by the code under test).
inline std::string vmessLink(const QByteArray& json, bool urlSafeUnpadded = false) {
    const auto options = urlSafeUnpadded
                             ? QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals
                             : QByteArray::Base64Encoding;
    return "vmess://" + json.toBase64(options).toStdString();
}

} // namespace ovelin::test
