/*
 * Splits one failure into two texts: the full description goes to the log, the message meant for
 * the user to a toast.
 */
#include "account/auth_feedback.h"

#include "panel/api_client.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/localization.h"

namespace ovelin {

void reportAuthFailure(const QString& logPrefix, const std::exception_ptr& error,
                       const char* fallbackKey) {
    appLogger.e(logPrefix + describeError(error));
    AppToast::error(extractErrorMessage(error, trId(fallbackKey)));
}

} // namespace ovelin
