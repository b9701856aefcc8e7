/*
 * Collects what the panel answered and which of its fields could not be used, as one JSON
 * document. A caller reads a field with its own reader, then hands the raw object and the value it
 * got to the checks here, which compare the two and add an entry through problem(). Sections and
 * problems are kept apart until document() joins them.
 */
#include "panel_report.h"

#include "panel/models/json_value_readers.h"

namespace ovelin::tool {

namespace {

QString joined(const QString& where, const char* key) {
    return where.isEmpty() ? QString::fromUtf8(key) : where + QLatin1Char('.') + key;
}

} // namespace

// Tells a true zero from a reader's fallback to 0. Booleans, arrays and objects do not count as
// zero.
bool isZeroValue(const Json& value) {
    if (value.is_number())
        return value.get<double>() == 0.0;
    if (value.is_string()) {
        const auto number = json_read::parseDecimalNumber(value.get<std::string>());
        return number && *number == 0.0;
    }
    return false;
}

// Bytes that are no valid UTF-8 are replaced, where the default handler would throw. A form of 100
// characters becomes 77 plus three dots, 80 in all.
QString sentForm(const Json& value) {
    QString text =
        QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
    if (text.size() > 80)
        text = text.left(77) + QStringLiteral("...");
    return text;
}

void PanelReport::problem(const QString& call, const QString& where, const QString& text) {
    Json entry = {{"call", call.toStdString()}};
    if (!where.isEmpty())
        entry["field"] = where.toStdString();
    entry["problem"] = text.toStdString();
    m_problems.push_back(std::move(entry));
}

void PanelReport::checkNumber(const QString& call, const QString& where, const Json& object,
                              const char* key, qint64 readValue, bool required) {
    const Json& raw = json_read::field(object, key);
    if (raw.is_null()) {
        if (required)
            problem(call, joined(where, key), QStringLiteral("missing"));
        return;
    }
    // A reader returning 0 is ambiguous, so the raw value decides: 0 passes, while "abc" or false
    // is reported.
    if (readValue == 0 && !isZeroValue(raw))
        problem(call, joined(where, key),
                QStringLiteral("not readable, read as 0: ") + sentForm(raw));
}

void PanelReport::checkText(const QString& call, const QString& where, const Json& object,
                            const char* key, bool required) {
    const Json& raw = json_read::field(object, key);
    if (raw.is_null()) {
        if (required)
            problem(call, joined(where, key), QStringLiteral("missing"));
        return;
    }
    // Values of other types pass unreported here.
    if (raw.is_string() && raw.get_ref<const std::string&>().empty() && required)
        problem(call, joined(where, key), QStringLiteral("empty"));
}

Json PanelReport::document() const {
    // Works on a copy, so the report can go on collecting afterwards.
    Json doc = m_doc;
    doc["problems"] = m_problems;
    return doc;
}

} // namespace ovelin::tool
