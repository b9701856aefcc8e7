/*
 * Makes C++ objects reachable from QML under one module name and version. Singletons are handed
 * over as existing objects, so views and C++ code calling instance() work on the same one. The
 * other classes are registered as types, and a view creates an object for each element it
 * declares.
 */
#include "app/qml_types.h"

#include "account/forgot_password_controller.h"
#include "account/login_controller.h"
#include "account/register_controller.h"
#include "home/home_page_state.h"
#include "home/home_views.h"
#include "shell/app_toast.h"
#include "shell/components/bottom_sheets.h"
#include "shell/components/soft_shadow.h"
#include "shell/components/svg_icon.h"
#include "shell/dashboard_controller.h"
#include "shell/desktop_window.h"
#include "shell/localization.h"
#include "shell/navigator.h"
#include "shell/startup_app.h"
#include "shell/theme.h"
#include "shell/theme_prefs.h"

#include <QQmlEngine>

namespace ovelin {

void registerQmlTypes()
{
    // Set before the first registration and never cleared, so a repeated call returns without
    // registering the names again.
    static bool done = false;
    if (done)
        return;
    done = true;
    // The engine does not own these objects: each must outlive the engine that uses it.
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "AppToast", AppToast::instance());
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "Localization", Localization::instance());
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "StartupApp", StartupApp::instance());
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "Navigator", Navigator::instance());
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "Theme", Theme::instance());
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "ThemePrefs", ThemePrefs::instance());
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "DesktopWindow", DesktopWindow::instance());
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "BottomSheets", BottomSheets::instance());
    // QML builds objects of such a type itself, so the class must be constructible without
    // arguments.
    qmlRegisterType<DashboardController>("Ovelin", 1, 0, "DashboardController");
    qmlRegisterType<HomePageState>("Ovelin", 1, 0, "HomePageState");
    qmlRegisterSingletonInstance("Ovelin", 1, 0, "HomeViews", HomeViews::instance());
    qmlRegisterType<SvgIcon>("Ovelin", 1, 0, "SvgIcon");
    qmlRegisterType<SoftShadow>("Ovelin", 1, 0, "SoftShadow");
    qmlRegisterType<LoginController>("Ovelin", 1, 0, "LoginController");
    qmlRegisterType<RegisterController>("Ovelin", 1, 0, "RegisterController");
    qmlRegisterType<ForgotPasswordController>("Ovelin", 1, 0, "ForgotPasswordController");
}

} // namespace ovelin
