#include "proxy/tray_service.h"

#include "proxy/node_list_model.h"
#include "proxy/singbox_clash_api.h"
#include "proxy/singbox_service.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/localization.h"
#include "shell/timings.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace ovelin {

namespace {

struct TrayState {
    bool initialised = false;
    bool coreRunning = false;
    bool systemProxyOn = false;
    bool tunOn = false;
    QPointer<NodeListModel> nodes;
    QList<QMetaObject::Connection> nodeWatch;
    bool rebuilding = false;
    QPointer<QSystemTrayIcon> icon;
    QPointer<QMenu> menu;
    QPointer<QTimer> guard;
    std::function<void(bool)> onSystemProxyToggled;
    std::function<void(bool)> onTunToggleRequested;
    std::function<void(const QString&)> onNodeSwitched;
    std::function<void()> onMessageClicked;
    std::function<void()> showWindow;
    std::function<void()> leave;
};

TrayState& tray() {
    // Built on first use and never replaced as an object, so a reference held across a co_await
    // stays valid.
    static TrayState s;
    return s;
}

QString title() {
    return config::value(u"title", QStringLiteral("Ovelin"));
}

// The packaged icon; a drawn one where the client's resources are not linked in.
QIcon trayIcon() {
    QIcon icon(QStringLiteral(":/assets/tray_icon.png"));
    if (!icon.isNull())
        return icon;
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(config::value(u"theme", QStringLiteral("#22B83D"))));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
    // The ring's pen straddles its path: a circle of radius 16 with width 8 covers radii 12 to 20.
    painter.setPen(QPen(Qt::white, 8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(16, 16, 32, 32));
    painter.end();
    return QIcon(pixmap);
}

QTimer* guardTimer() {
    if (!tray().guard) {
        tray().guard = new QTimer(QCoreApplication::instance());
        tray().guard->setSingleShot(true);
        QObject::connect(tray().guard, &QTimer::timeout, [] { tray().rebuilding = false; });
    }
    return tray().guard;
}

QAction* addCheckItem(QMenu* menu, const char* key, bool checked) {
    QAction* action = menu->addAction(trId(key));
    // The object name is the untranslated key, so restoreCheckMark finds the item in any language.
    action->setObjectName(QString::fromLatin1(key));
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

void buildItems(QMenu* menu) {
    TrayState& s = tray();
    QAction* show = menu->addAction(trId("tray.show_window"));
    show->setObjectName(QStringLiteral("tray.show_window"));
    QObject::connect(show, &QAction::triggered, [] { TrayService::_showWindow(); });
    menu->addSeparator();

    if (s.coreRunning) {
        QAction* proxy = addCheckItem(menu, QT_TRID_NOOP("tray.system_proxy"), s.systemProxyOn);
        QObject::connect(proxy, &QAction::triggered, [] { TrayService::_toggleSystemProxy(); });
        QAction* tun = addCheckItem(menu, QT_TRID_NOOP("tray.enhanced_mode"), s.tunOn);
        QObject::connect(tun, &QAction::triggered, [] { TrayService::_toggleTun(); });
        menu->addSeparator();
    }

    if (s.nodes && s.nodes->count() > 0) {
        QMenu* nodes = menu->addMenu(trId("tray.node_submenu"));
        nodes->menuAction()->setObjectName(QStringLiteral("tray.node_submenu"));
        const QString current = s.nodes->selected();
        // The panel's offline nodes after the others, each group in the core's order.
        QStringList names = s.nodes->names();
        std::stable_partition(names.begin(), names.end(),
                              [&](const QString& name) { return !s.nodes->offline(name); });
        for (const QString& name : std::as_const(names)) {
            QString label = name;
            if (const QString rate = s.nodes->rateText(name); !rate.isEmpty())
                label += QStringLiteral("  ") + rate;
            if (s.nodes->offline(name))
                label += QStringLiteral("  · ") + trId("home.node_offline");
            // A menu label takes "&" as a mnemonic mark.
            label.replace(u'&', QStringLiteral("&&"));
            QAction* node = nodes->addAction(label);
            node->setObjectName(QStringLiteral("node:") + name);
            node->setCheckable(true);
            node->setChecked(name == current);
            QObject::connect(node, &QAction::triggered, [name] { TrayService::_switchNode(name); });
        }
        menu->addSeparator();
    }

    QAction* quit = menu->addAction(trId("tray.quit"));
    quit->setObjectName(QStringLiteral("tray.quit"));
    QObject::connect(quit, &QAction::triggered, [] { TrayService::_quit(); });
}

// A click that is ignored must not leave the check mark Qt already flipped.
void restoreCheckMark(const QString& name, bool checked) {
    if (!tray().menu)
        return;
    // The search covers submenus too, which is where the node items live. setChecked does not emit
    // triggered, so restoring a mark cannot start the action again.
    if (auto* action = tray().menu->findChild<QAction*>(name))
        action->setChecked(checked);
}

void restoreCheckMark(const char* key, bool checked) {
    restoreCheckMark(QString::fromLatin1(key), checked);
}

// A node item shows whether its node is the list's selection, whatever the click did.
void restoreNodeCheckMark(const QString& name) {
    const bool selected = tray().nodes && tray().nodes->selected() == name;
    restoreCheckMark(QStringLiteral("node:") + name, selected);
}

// Connected to the node list's signals, which can arrive before init or after destroy; then there
// is no menu to refresh.
void rebuildIfShown() {
    if (tray().initialised)
        TrayService::_pluginRebuildMenu();
}

void defaultShowWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->type() != Qt::Window)
            continue;
        // Clearing just the minimized bit brings a maximized window back maximized.
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->requestActivate();
        return;
    }
}

void onIconActivated(QSystemTrayIcon::ActivationReason reason) {
    // A right click opens the context menu by itself.
    if (reason == QSystemTrayIcon::Trigger)
        TrayService::_showWindow();
}

} // namespace

void TrayService::init() {
    TrayState& s = tray();
    if (s.initialised)
        return;
    s.initialised = true;
    s.icon = new QSystemTrayIcon(trayIcon(), QCoreApplication::instance());
    s.icon->setToolTip(title());
    QObject::connect(s.icon, &QSystemTrayIcon::activated, &onIconActivated);
    QObject::connect(s.icon, &QSystemTrayIcon::messageClicked, [] {
        if (tray().onMessageClicked)
            tray().onMessageClicked();
    });
    _pluginRebuildMenu();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        appLogger.w(
            QStringLiteral("[Tray] no system tray on this desktop; running without a tray icon"));
        return;
    }
    s.icon->show();
    appLogger.i(QStringLiteral("[Tray] tray icon created: ") + title());
}

void TrayService::updateState(bool coreRunning, bool systemProxyOn, bool tunOn) {
    TrayState& s = tray();
    if (!s.initialised)
        return;
    s.coreRunning = coreRunning;
    s.systemProxyOn = systemProxyOn;
    s.tunOn = tunOn;
    _pluginRebuildMenu();
}

void TrayService::setNodeList(NodeListModel* nodes) {
    TrayState& s = tray();
    if (s.nodes == nodes)
        return;
    for (const auto& connection : std::as_const(s.nodeWatch))
        QObject::disconnect(connection);
    s.nodeWatch.clear();
    s.nodes = nodes;
    if (nodes) {
        s.nodeWatch << QObject::connect(nodes, &QAbstractItemModel::modelReset, &rebuildIfShown)
                    << QObject::connect(nodes, &NodeListModel::selectedChanged, &rebuildIfShown)
                    << QObject::connect(nodes, &NodeListModel::panelMetaChanged, &rebuildIfShown);
    }
    rebuildIfShown();
}

void TrayService::refreshLabels() {
    if (tray().initialised)
        _pluginRebuildMenu();
}

// Connection state, node list and callbacks are kept, so a later init builds its menu from them.
void TrayService::destroy() {
    TrayState& s = tray();
    if (!s.initialised)
        return;
    s.initialised = false;
    if (s.icon) {
        s.icon->hide();
        s.icon->setContextMenu(nullptr);
        s.icon->deleteLater();
    }
    // The menu may be the sender of the action that got us here: delete it later.
    if (s.menu)
        s.menu->deleteLater();
    s.icon = nullptr;
    s.menu = nullptr;
}

// The flag goes up first, and the new menu is attached before the old one is discarded. The icon
// does not own its context menu, so this method has to delete the old one, and does so later since
// one of its own actions may be running.
void TrayService::_pluginRebuildMenu() {
    TrayState& s = tray();
    s.rebuilding = true;
    auto* menu = new QMenu();
    menu->setObjectName(QStringLiteral("trayMenu"));
    buildItems(menu);
    if (s.icon)
        s.icon->setContextMenu(menu);
    if (s.menu)
        s.menu->deleteLater();
    s.menu = menu;
    // Starting a running timer restarts it, so several rebuilds in a row keep the guard up until
    // the delay has passed after the last one.
    guardTimer()->start(timings().trayRebuildGuard);
}

void TrayService::_showWindow() {
    if (tray().showWindow)
        tray().showWindow();
    else
        defaultShowWindow();
}

// Flips the system proxy against the stored state, not the check mark, which Qt has already
// changed by now. The state moves only after the service call succeeded; on failure the mark goes
// back and no callback fires.
QCoro::Task<> TrayService::_toggleSystemProxy() {
    TrayState& s = tray();
    if (s.rebuilding) {
        restoreCheckMark("tray.system_proxy", s.systemProxyOn);
        co_return;
    }
    const bool turnOn = !s.systemProxyOn;
    try {
        if (turnOn)
            co_await SingboxService::setSystemProxy();
        else
            co_await SingboxService::clearSystemProxy();
    } catch (const std::exception& e) {
        appLogger.w(QStringLiteral("[Tray] toggle system proxy failed: ") +
                    QString::fromUtf8(e.what()));
        restoreCheckMark("tray.system_proxy", s.systemProxyOn);
        co_return;
    }
    s.systemProxyOn = turnOn;
    // destroy may have run during the await; a rebuild then would bring a menu back.
    if (s.initialised)
        _pluginRebuildMenu();
    if (s.onSystemProxyToggled)
        s.onSystemProxyToggled(turnOn);
}

void TrayService::_toggleTun() {
    TrayState& s = tray();
    // The home screen performs the switch and reports back through updateState.
    restoreCheckMark("tray.enhanced_mode", s.tunOn);
    if (s.rebuilding)
        return;
    // With enhanced mode off this asks for true, while the stored flag and the mark stay off until
    // updateState reports the result.
    if (s.onTunToggleRequested)
        s.onTunToggleRequested(!s.tunOn);
}

// The name is taken by value so the coroutine has its own copy after the clicked item is gone. On
// failure the list's selection is not touched and no callback fires.
QCoro::Task<> TrayService::_switchNode(QString name) {
    TrayState& s = tray();
    try {
        co_await SingboxClashApi::switchNode(name);
    } catch (const std::exception& e) {
        appLogger.w(QStringLiteral("[Tray] switch node failed: ") + QString::fromUtf8(e.what()));
        restoreNodeCheckMark(name);
        co_return;
    }
    // The list rebuilds the menu when its selection moves; the node chosen again keeps its
    // check mark here.
    if (s.nodes)
        s.nodes->setSelected(name);
    restoreNodeCheckMark(name);
    if (s.onNodeSwitched)
        s.onNodeSwitched(name);
}

// Taking the tray down first marks the service uninitialised, so state updates that arrive while
// the core stops no longer rebuild a menu. A failure to clear the proxy is just logged and the
// quit goes on.
QCoro::Task<> TrayService::_quit() {
    destroy();
    try {
        co_await SingboxService::clearSystemProxy();
    } catch (const std::exception& e) {
        appLogger.d(QStringLiteral("[Tray] clearing the system proxy on quit failed: ") +
                    QString::fromUtf8(e.what()));
    }
    try {
        co_await SingboxService::stop();
    } catch (const std::exception& e) {
        // Leaving with the core still up would orphan it: stay, so the user can try again.
        appLogger.w(QStringLiteral("[Tray] quit stopped, the core did not stop: ") +
                    QString::fromUtf8(e.what()));
        co_return;
    }
    if (tray().leave)
        tray().leave();
    else
        QCoreApplication::quit();
}

bool TrayService::initialised() {
    return tray().initialised;
}

bool TrayService::trayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayService::setOnSystemProxyToggled(std::function<void(bool)> callback) {
    tray().onSystemProxyToggled = std::move(callback);
}

void TrayService::setOnTunToggleRequested(std::function<void(bool)> callback) {
    tray().onTunToggleRequested = std::move(callback);
}

void TrayService::setOnNodeSwitched(std::function<void(const QString&)> callback) {
    tray().onNodeSwitched = std::move(callback);
}

void TrayService::setShowWindowHandler(std::function<void()> handler) {
    tray().showWindow = std::move(handler);
}

void TrayService::setLeaveHandler(std::function<void()> handler) {
    tray().leave = std::move(handler);
}

bool TrayService::coreRunning() {
    return tray().coreRunning;
}

bool TrayService::systemProxyOn() {
    return tray().systemProxyOn;
}

bool TrayService::tunOn() {
    return tray().tunOn;
}

QString TrayService::currentNode() {
    const TrayState& s = tray();
    // After destroy this is empty as well, although the list pointer is still held.
    return s.initialised && s.nodes ? s.nodes->selected() : QString();
}

QStringList TrayService::allNodes() {
    const TrayState& s = tray();
    return s.initialised && s.nodes ? s.nodes->names() : QStringList();
}

void TrayService::showMessage(const QString& title, const QString& body) {
    TrayState& s = tray();
    if (s.icon)
        s.icon->showMessage(title, body, QSystemTrayIcon::Information);
}

void TrayService::setOnMessageClicked(std::function<void()> callback) {
    tray().onMessageClicked = std::move(callback);
}

NodeListModel* TrayService::nodeList() {
    const TrayState& s = tray();
    return s.initialised ? s.nodes.data() : nullptr;
}

bool TrayService::rebuilding() {
    return tray().rebuilding;
}

QMenu* TrayService::_menu() {
    return tray().menu;
}

QSystemTrayIcon* TrayService::_icon() {
    return tray().icon;
}

// destroy comes first so that clearing the list does not rebuild the menu.
void TrayService::resetForTest() {
    destroy();
    setNodeList(nullptr);
    // The timer belongs to the application and outlives the reset; stopped and carried over, it
    // can neither fire late nor be made twice.
    QPointer<QTimer> guard = tray().guard;
    if (guard)
        guard->stop();
    tray() = TrayState{};
    tray().guard = guard;
}

} // namespace ovelin
