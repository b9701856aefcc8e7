/*
 * Holds the selected tab and tells the home and settings pages about tab changes by calling their
 * methods by name. A tap is checked, then announced to the pages, and only then changes the index.
 * A page that is not set is skipped.
 */
#include "shell/dashboard_controller.h"

#include "shell/app_logger.h"

#include <QMetaObject>

namespace ovelin {

DashboardController::DashboardController(QObject* parent)
    : QObject(parent) {}

void DashboardController::setHomePage(QObject* page) {
    if (page == m_home)
        return;
    m_home = page;
    emit pagesChanged();
}

void DashboardController::setSettingsPage(QObject* page) {
    if (page == m_settings)
        return;
    m_settings = page;
    emit pagesChanged();
}

void DashboardController::selectTab(int index) {
    if (index == m_index || index < 0 || index >= kTabCount)
        return;
    if (index == Home) {
        call(m_home, "refresh");
        call(m_home, "resumeCarousel");
    } else {
        // Also runs when moving between Purchase and Settings, so the home page must accept a
        // repeated pause.
        call(m_home, "_pauseNoticeTimer");
    }
    if (index == Settings)
        call(m_settings, "_loadClashMode");
    setIndex(index);
}

void DashboardController::openPurchase() {
    setIndex(Purchase);
}

void DashboardController::call(QObject* page, const char* method) {
    if (!page)
        return;
    // `indexOfMethod` needs the full signature, such as "refresh()", whereas `invokeMethod` below
    // takes the bare name.
    const QByteArray signature = QByteArray(method) + "()";
    if (page->metaObject()->indexOfMethod(signature.constData()) < 0) {
        appLogger.w(QStringLiteral("[Dashboard] page lacks ") + QLatin1String(method));
        return;
    }
    QMetaObject::invokeMethod(page, method);
}

void DashboardController::setIndex(int index) {
    if (index == m_index)
        return;
    m_index = index;
    emit currentIndexChanged();
}

} // namespace ovelin
