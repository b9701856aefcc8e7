/*
 * Creates the single toast object on first use and gives errors the longer display time.
 */
#include "shell/app_toast.h"

#include "shell/timings.h"

namespace ovelin {

AppToast* AppToast::instance() {
    static AppToast* toast = new AppToast;
    return toast;
}

int AppToast::durationMs(int kind) {
    return int((kind == Error ? timings().toastLong : timings().toastShort).count());
}

} // namespace ovelin
