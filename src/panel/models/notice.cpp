/*
 * Builds the carousel's list from panel JSON by keeping the elements that pass the "show" test and
 * reading their two texts. An element that is no object is dropped before its keys are looked up.
 */
#include "panel/models/notice.h"

#include "panel/models/json_value_readers.h"

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

// Shown when "show" is the number 1 or true; "1" as text, 0, false or nothing hide it.
bool noticeShown(const Json& notice) {
    const auto show = notice.find("show");
    if (show == notice.end())
        return false;
    if (show->is_boolean())
        return show->get<bool>();
    // Compared as double, so 1 and 1.0 both pass while 1.5 does not.
    return show->is_number() && show->get<double>() == 1.0;
}

QString trimmedText(const Json& notice, const char* key) {
    const auto value = notice.find(key);
    // A missing key gives the same empty text as a null value.
    return value == notice.end() ? QString() : json_read::textForm(*value).trimmed();
}

} // namespace

std::optional<QList<NoticeRecord>> NoticeRecord::shownFromJson(const Json& list) {
    if (!list.is_array())
        return std::nullopt;
    QList<NoticeRecord> shown;
    for (const Json& notice : list)
        if (notice.is_object() && noticeShown(notice))
            shown.append({trimmedText(notice, "title"), trimmedText(notice, "content")});
    return shown;
}

} // namespace ovelin
