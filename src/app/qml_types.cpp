#include "app/qml_types.h"

#include "home/home_views.h"
#include "shell/app_toast.h"
#include "shell/localization.h"

#include <QQmlEngine>

namespace ovelin {

void registerQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "AppToast", AppToast::instance());
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "Localization", Localization::instance());
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "HomeViews", HomeViews::instance());
}

} // namespace ovelin
