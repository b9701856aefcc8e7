/*
 * Serves endpoint settings from one in-memory JSON table, parsed from the brand text at the first
 * lookup and then shared by the getters and the test setters. A lookup cannot fail: a missing key
 * or a value of another type reads as empty.
 */
#include "shell/endpoints.h"

#include "shell/brand_table.h"

#include <nlohmann/json.hpp>

namespace ovelin::endpoints {

namespace {

nlohmann::ordered_json load() {
    // With exceptions off, malformed JSON yields a discarded value, which is not an object, so the
    // table starts empty.
    auto j = nlohmann::ordered_json::parse(brand::kEndpointsJson, nullptr, false);
    return j.is_object() ? j : nlohmann::ordered_json::object();
}

nlohmann::ordered_json& table() {
    static nlohmann::ordered_json t = load();
    return t;
}

} // namespace

QString value(const QString& key) {
    auto it = table().find(key.toStdString());
    if (it == table().end())
        return {};
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    // For ["a", 3, "b"] this gives "a", while list() gives "a" and "b", skipping the number.
    if (it->is_array() && !it->empty() && it->front().is_string())
        return QString::fromStdString(it->front().get<std::string>());
    return {};
}

QStringList list(const QString& key) {
    auto it = table().find(key.toStdString());
    QStringList out;
    if (it == table().end())
        return out;
    if (it->is_string())
        return {QString::fromStdString(it->get<std::string>())};
    if (it->is_array()) {
        for (const auto& v : *it) {
            if (v.is_string())
                out << QString::fromStdString(v.get<std::string>());
        }
    }
    return out;
}

void setForTest(const QString& key, const QString& value) {
    table()[key.toStdString()] = value.toStdString();
}

void setListForTest(const QString& key, const QStringList& values) {
    auto arr = nlohmann::ordered_json::array();
    for (const auto& v : values)
        arr.push_back(v.toStdString());
    table()[key.toStdString()] = arr;
}

void resetForTest() {
    // Parsing again drops whatever the setters wrote.
    table() = load();
}

} // namespace ovelin::endpoints
