#pragma once

#include <nlohmann/json.hpp>

#include <QString>

// The document `check-panel` prints: a section per panel call with what the screens show,
// and the list of fields the client could not read or had to default.
namespace ovelin::tool {

using Json = nlohmann::ordered_json;

class PanelReport {
public:
    // A section of the document, in the order of the first call.
    Json& section(const char* name) { return m_doc[name]; }
    void set(const char* name, Json value) { m_doc[name] = std::move(value); }

    // A problem of `call` at `where` ("data[2].total_amount", empty for the whole call).
    void problem(const QString& call, const QString& where, const QString& text);
    bool hasProblems() const { return !m_problems.empty(); }

    // Checks of one field a reader has read into `readValue`:
    // - absent (or null) while `required`: "missing";
    // - present, but the reader fell back to 0 although the panel sent something that is
    //   no zero: "not readable" with the value as sent.
    void checkNumber(const QString& call, const QString& where, const Json& object, const char* key,
                     qint64 readValue, bool required = true);
    // A text field: absent while `required`, or present and empty.
    void checkText(const QString& call, const QString& where, const Json& object, const char* key,
                   bool required = true);

    // The whole document, problems last.
    Json document() const;

private:
    Json m_doc = Json::object();
    Json m_problems = Json::array();
};

// Whether a panel value is a way of writing zero: the number 0, or a text that reads as
// the number 0.
bool isZeroValue(const Json& value);

// A value as it was sent, cut for a message.
QString sentForm(const Json& value);

} // namespace ovelin::tool
