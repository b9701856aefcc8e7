#pragma once

#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ovelin {

// A panel record field that must have one JSON type had another. The caller reports it
// like a failed request.
class RecordParseError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace json_read {

// An integer that fits 64 signed bits, or `fallback` for null (absent); any other value
// throws RecordParseError naming `fieldName`.
qint64 requireInteger(const nlohmann::ordered_json& value, qint64 fallback, const char* fieldName);

} // namespace json_read

} // namespace ovelin
