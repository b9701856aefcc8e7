#pragma once

#include <QVariant>

#include <nlohmann/json.hpp>

#include <optional>

namespace ovelin::test {

// Panel answers are written in the tables as the JSON text a panel sends, so that
// integers, floats, texts and nulls stay exactly as they arrive.
inline nlohmann::ordered_json json(const QByteArray& text) {
    return nlohmann::ordered_json::parse(text.constData());
}

// An optional as a QVariant, invalid when absent, so that tables can hold "absent".
template <typename T> QVariant optionalVariant(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

inline QVariant fen(qint64 value) {
    return QVariant::fromValue(value);
}

} // namespace ovelin::test
