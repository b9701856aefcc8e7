#pragma once

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <optional>

namespace ovelin {

// One announcement of "user/notice/fetch", as the home page's carousel shows it.
struct NoticeRecord {
    QString title;
    QString content;

    // The notices to show, in panel order: the object elements whose "show" is true or the
    // number 1, with title and content in their text form, trimmed. None when `list` is
    // not a list.
    static std::optional<QList<NoticeRecord>> shownFromJson(const nlohmann::ordered_json& list);

    bool operator==(const NoticeRecord&) const = default;
};

} // namespace ovelin
