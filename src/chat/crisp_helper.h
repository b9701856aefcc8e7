#pragma once

#include "panel/models/user_subscribe.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace ovelin {

// Whether this build has a support chat, and opening it: the chat page is pushed on the
// navigation stack with the chat's address and, when the caller has the user's
// subscription, the script that hands its figures to the chat.
class CrispHelper {
public:
    // The build's `crisp_id`, or none when it is empty or absent.
    static std::optional<QString> websiteId();
    static bool isEnabled() { return websiteId().has_value(); }

    // Pushes "CrispChatPage"; does nothing without a website id. The caller checks first
    // that its own screen is still shown.
    static void open(const std::optional<SubscribeData>& subscribe = std::nullopt);

    // Forgets the chat's stored session (cookies, local storage, cache), so that the next
    // account signed in on this machine starts a conversation of its own. Called at
    // sign-out; never fails.
    static QCoro::Task<> reset();

    // Where the chat's web profile keeps its data and its cache.
    static QString storagePath();
    static QString cachePath();
    // Tests keep the profile in a folder of their own; empty restores the default.
    static void setStorageRootForTest(const QString& root);
};

} // namespace ovelin
