/*
 * Turns the exception of a failed restart into the text shown to the user. First describe reduces
 * it to a text and a cancellation flag, then the predicates sort that result. Cancellation is
 * tested before start failure, so it wins when a text fits both.
 */
#include "home/tun_error_text.h"

#include "platform/core_host_error.h"
#include "proxy/singbox_service.h"
#include "shell/localization.h"

namespace ovelin {

namespace {

struct Failure {
    QString text;
    bool authCancelled = false;
};

// Rethrows to recover the type, so `error` must hold an exception. Something not derived from
// std::exception yields an empty text, which ends in the general message.
Failure describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CoreStartError& e) {
        return {e.message()};
    } catch (const CoreHostError& e) {
        return {e.message().isEmpty() ? e.code() : e.message(),
                e.code() == corehost::kAuthCancelled};
    } catch (const std::exception& e) {
        return {QString::fromUtf8(e.what())};
    } catch (...) {
        return {};
    }
}

bool isAuthCancelled(const Failure& failure) {
    return failure.authCancelled || failure.text == trId("singbox.auth_cancelled") ||
           failure.text.contains(QStringLiteral("取消了授权"));
}

// "singbox.start_failed_detail" filled with any reason.
bool matchesDetailText(const QString& text) {
    const QString pattern = trId("singbox.start_failed_detail");
    const qsizetype hole = pattern.indexOf(QStringLiteral("%1"));
    if (hole < 0)
        return false;
    const QString prefix = pattern.left(hole);
    const QString suffix = pattern.mid(hole + 2);
    // The size test keeps prefix and suffix from sharing characters: with the pattern "ab%1ba",
    // the text "aba" passes both other tests but is too short.
    return text.size() >= prefix.size() + suffix.size() && text.startsWith(prefix) &&
           text.endsWith(suffix);
}

bool isStartFailure(const QString& text) {
    return text.contains(QStringLiteral("sing-box 启动失败")) ||
           text == trId("singbox.start_failed") || text == trId("singbox.binary_missing") ||
           text == trId("singbox.elevation_unavailable") || matchesDetailText(text);
}

} // namespace

QString tunToggleErrorText(const std::exception_ptr& error) {
    const Failure failure = describe(error);
    if (isAuthCancelled(failure))
        return trId("home.admin_required");
    if (!failure.text.isEmpty() && isStartFailure(failure.text)) {
        QString text = failure.text;
        // Only the first marker goes; 11 is its length with the blank.
        const qsizetype at = text.indexOf(QStringLiteral("Exception: "));
        if (at >= 0)
            text.remove(at, 11);
        return text;
    }
    return trId("home.toggle_failed");
}

} // namespace ovelin
