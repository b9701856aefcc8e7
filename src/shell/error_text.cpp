/*
 * An exception_ptr can only be read by rethrowing it; null or a non-standard exception reaches the
 * last line.
 */
#include "shell/error_text.h"

namespace ovelin {

QString describeError(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

} // namespace ovelin
