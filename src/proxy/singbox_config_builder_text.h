#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

// Writing and freeing configuration documents of thousands of nodes, quickly: the core is
// started from the UI thread, and a large subscription makes a document of megabytes.
namespace ovelin {

// Exactly ordered_json::dump(2, ' ', false, error_handler_t::replace) (two-space indentation,
// UTF-8 kept, invalid UTF-8 replaced), written in one pass into a string of `sizeHint` bytes.
std::string configDocumentText(const nlohmann::ordered_json& document, std::size_t sizeHint);

// Empties `document`. The library's destructor first gathers every value of a document into
// one list, which for thousands of nodes grows to megabytes; this frees long lists item by
// item instead.
void releaseDocument(nlohmann::ordered_json& document);

} // namespace ovelin
