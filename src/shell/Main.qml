import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ovelin

// The root of the client: the screen chosen by the start-up sequence, the navigation stack
// once signed in or out, and the toasts over everything.
ApplicationWindow {
    id: window

    property bool _started: false

    width: 400
    height: 647
    visible: true
    title: StartupApp.title
    color: Theme.background
    font.family: Theme.fontFamily

    // Keyboard focus that lands outside the shown part of a scrolling page or sheet brings
    // its item into view, clear of the floating tab bar at the bottom.
    onActiveFocusItemChanged: {
        const item = activeFocusItem
        if (item === null)
            return
        for (let view = item.parent; view !== null; view = view.parent) {
            if (view["contentY"] === undefined || view["contentItem"] === undefined)
                continue
            const top = item.mapToItem(view, 0, 0).y
            const clearance = 96
            const low = view["originY"]
            const high = low + Math.max(0, view["contentHeight"] - view.height)
            let y = view["contentY"]
            if (top < 8)
                y += top - 8
            else if (top + item.height > view.height - clearance)
                y += top + item.height - view.height + clearance
            view["contentY"] = Math.max(low, Math.min(high, y))
            return
        }
    }

    // Fixed size and the close behaviour are in place before the window is first shown.
    Component.onCompleted: DesktopWindow.attach(window)

    // The start-up sequence begins once the first frame is on screen, so that the loading
    // screen is visible while it runs.
    Connections {
        target: window
        enabled: !window._started
        function onFrameSwapped() {
            window._started = true
            Qt.callLater(function () { StartupApp.startSequence() }) // qmllint disable type
        }
    }

    Loader {
        id: screenLoader
        anchors.fill: parent
        focus: true
        sourceComponent: {
            switch (StartupApp.screen) {
            case "error":
            case "unauth":
            case "auth":
                return navigation
            default:
                return loadingScreen
            }
        }
        onLoaded: appear.restart()
    }

    NumberAnimation {
        id: appear
        target: screenLoader.item
        property: "opacity"
        from: 0
        to: 1
        duration: 220
        easing.type: Easing.OutCubic
    }

    Component {
        id: loadingScreen
        LoadingScreen {}
    }

    Component {
        id: navigation

        StackView {
            id: stack

            // Keys reach the page on top; Escape that nothing on it took closes the page
            // (a sheet closes itself first, since it holds the keyboard while open).
            focus: true
            Keys.onEscapePressed: function (event) {
                if (stack.depth > 1) {
                    event.accepted = true
                    Navigator.pop()
                }
            }

            // A string, not a url value: StackView only loads files named by strings.
            function viewUrl(view) { return String(Qt.resolvedUrl(view + ".qml")) }

            // The error screen sits on a stack too, so that its contact button can open the
            // chat page over it. A retry passes through the loading screen, which builds the
            // stack anew for the next screen.
            initialItem: viewUrl(StartupApp.screen === "auth" ? "DashboardScreen"
                                 : StartupApp.screen === "error" ? "ErrorScreen" : "LoginScreen")

            // Every pushed page starts with a 52-high bar (PageHeader, CommercePageBar, the
            // forms' back bar): toasts keep clear of it.
            onDepthChanged: toasts.topClearance = depth > 1 ? 52 : 0 // qmllint disable unqualified

            Connections {
                target: Navigator
                function onPushRequested(view, properties) {
                    stack.push(stack.viewUrl(view), properties)
                }
                function onPopRequested() {
                    if (stack.depth > 1)
                        stack.pop()
                }
                function onReplaceAllRequested(view) { stack.replace(null, stack.viewUrl(view)) }
            }
        }
    }

    ToastOverlay {
        id: toasts
        parent: T.Overlay.overlay
        width: parent.width
        z: 1000
    }
}
