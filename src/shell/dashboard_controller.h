#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// Tab selection of the signed-in dashboard. The pages stay alive side by side; switching
// tabs only tells the home and settings pages that they are left or shown again.
//
// Page interface (called by name, so a QML function or a Q_INVOKABLE both serve):
//   home page:     refresh()            — refetches when its last refresh is old enough
//                  resumeCarousel()     — restarts the notice carousel
//                  _pauseNoticeTimer()  — stops it while another tab is shown
//   settings page: _loadClashMode()     — rereads the routing mode from the core
class DashboardController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QObject* homePage READ homePage WRITE setHomePage NOTIFY pagesChanged)
    Q_PROPERTY(QObject* settingsPage READ settingsPage WRITE setSettingsPage NOTIFY pagesChanged)
public:
    enum Tab { Home = 0, Purchase = 1, Settings = 2 };
    Q_ENUM(Tab)
    static constexpr int kTabCount = 3;

    explicit DashboardController(QObject* parent = nullptr);

    int currentIndex() const { return m_index; }
    QObject* homePage() const { return m_home; }
    QObject* settingsPage() const { return m_settings; }
    void setHomePage(QObject* page);
    void setSettingsPage(QObject* page);

    // A tap on tab `index`.
    Q_INVOKABLE void selectTab(int index);
    // The home page's "buy a plan" shortcut: straight to the purchase tab, the home page
    // is not told that it is left.
    Q_INVOKABLE void openPurchase();

signals:
    void currentIndexChanged();
    void pagesChanged();

private:
    void call(QObject* page, const char* method);
    void setIndex(int index);

    int m_index = Home;
    QPointer<QObject> m_home;
    QPointer<QObject> m_settings;
};

} // namespace ovelin
