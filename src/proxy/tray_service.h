#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QSystemTrayIcon;

namespace ovelin {

class NodeListModel;

// The client's tray icon and its context menu, mirroring the home screen's connection
// state: open the window, switch the system proxy and enhanced mode, pick a node, quit.
// Where the desktop has no system tray the service still keeps its menu and state (so the
// home screen need not care) and the window stays the way in.
class TrayService {
public:
    TrayService() = delete;

    // Creates the icon and its menu once; later calls do nothing.
    static void init();
    // Stores the home screen's state and rebuilds the menu; ignored before init.
    static void updateState(bool coreRunning, bool systemProxyOn, bool tunOn);
    // The node list the menu offers: its names, the selected one checked. The menu is
    // rebuilt when the list or the selection changes (a latency does not change it).
    // Set by the home screen while its page exists (pass nullptr to clear).
    static void setNodeList(NodeListModel* nodes);
    // Rebuilds the menu so that its labels follow a language change; ignored before init.
    static void refreshLabels();
    // Removes the icon and forgets icon and menu.
    static void destroy();

    static bool initialised();
    // Whether the desktop shows tray icons at all (false: the icon is kept but invisible).
    static bool trayAvailable();

    // The icon's balloon message (the notification on Windows); a click on it calls the
    // callback set here. Ignored before init.
    static void showMessage(const QString& title, const QString& body);
    static void setOnMessageClicked(std::function<void()> callback);

    // Set by the home screen while its page exists (pass nullptr to clear).
    static void setOnSystemProxyToggled(std::function<void(bool on)> callback);
    static void setOnTunToggleRequested(std::function<void(bool requested)> callback);
    static void setOnNodeSwitched(std::function<void(const QString& name)> callback);

    // How the tray reaches the window and ends the client; by default the first top-level
    // window is shown and the application quits. The shell may plug its own.
    static void setShowWindowHandler(std::function<void()> handler);
    static void setLeaveHandler(std::function<void()> handler);

    // State as the menu shows it.
    static bool coreRunning();
    static bool systemProxyOn();
    static bool tunOn();
    // The node list's selection and names; empty before init or without a list.
    static QString currentNode();
    static QStringList allNodes();
    // The list the menu offers, or none.
    static NodeListModel* nodeList();
    // True from the start of a rebuild until timings().trayRebuildGuard after it.
    static bool rebuilding();

    // Menu steps and item actions, reachable for tests.
    static void _pluginRebuildMenu();
    static void _showWindow();
    static QCoro::Task<> _toggleSystemProxy();
    static void _toggleTun();
    static QCoro::Task<> _switchNode(QString name);
    static QCoro::Task<> _quit();
    static QMenu* _menu();
    static QSystemTrayIcon* _icon();

    static void resetForTest();
};

} // namespace ovelin
