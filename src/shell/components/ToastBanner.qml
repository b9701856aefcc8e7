import QtQuick
import Ovelin

// One toast: slides in from above while fading in, stays for `duration` ms, and leaves
// the same way (faster) when its time is up or when it is tapped; then it emits `gone` and
// its owner (ToastOverlay) destroys it.
Item {
    id: banner

    property int kind: AppToast.Info
    property string text
    property int duration: AppToast.durationMs(kind)
    // 0 = out of sight above its place, 1 = in place. Animated linearly; the slide and the
    // fade put their own curves on it.
    property real progress: 0
    readonly property bool leaving: _leaving
    property bool _leaving: false

    signal gone()

    function dismiss() {
        if (_leaving)
            return
        _leaving = true
        stay.stop()
        enter.stop()
        leave.duration = Math.max(1, Theme.toastOutMs * progress)
        leave.start()
    }

    readonly property color foreground: kind === AppToast.Success ? Theme.onSuccessToast
                                        : kind === AppToast.Error ? Theme.onErrorToast
                                        : Theme.onInfoToast
    readonly property color background: kind === AppToast.Success ? Theme.successToast
                                        : kind === AppToast.Error ? Theme.errorToast
                                        : Theme.infoToast

    // An alert: screen readers speak it as it appears.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: banner.text
    Accessible.onPressAction: banner.dismiss()

    x: 20
    width: parent ? parent.width - 40 : 0
    height: row.implicitHeight + 24
    // Where the banner rests: 12 below the top, or below the page's bar (ToastOverlay).
    property real restY: 12
    y: restY - (1 - easeOutCubic(progress)) * (height + restY)
    opacity: easeOut(progress)

    function easeOutCubic(t) { return 1 - Math.pow(1 - t, 3) }
    // The standard ease-out curve, cubic-bezier(0, 0, 0.58, 1), close enough by a quad.
    function easeOut(t) { return 1 - (1 - t) * (1 - t) }

    Component.onCompleted: {
        enter.start()
        stay.start()
    }

    NumberAnimation {
        id: enter
        target: banner
        property: "progress"
        to: 1
        duration: Theme.toastInMs
    }

    NumberAnimation {
        id: leave
        target: banner
        property: "progress"
        to: 0
        onFinished: banner.gone()
    }

    Timer {
        id: stay
        interval: banner.duration
        onTriggered: banner.dismiss()
    }

    SoftShadow {
        x: -blur
        y: -blur + 3
        width: banner.width + 2 * blur
        height: banner.height + 2 * blur
        radius: 12
        blur: 14
        color: Theme.dark ? Qt.rgba(0, 0, 0, 0.35) : Qt.rgba(0, 0, 0, 0.10)
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: banner.background
    }

    Row {
        id: row
        x: 14
        y: 12
        width: banner.width - 28
        spacing: 10

        SvgIcon {
            id: icon
            y: Math.max(0, (message.lineHeightPx - height) / 2)
            width: 18
            height: 18
            color: banner.foreground
            name: banner.kind === AppToast.Success ? "check_circle"
                  : banner.kind === AppToast.Error ? "error" : "info"
        }

        Text {
            id: message
            objectName: "message"
            readonly property real lineHeightPx: fontMetrics.height
            width: row.width - icon.width - row.spacing
            text: banner.text
            color: banner.foreground
            // 13.5 pt on the 96-dpi logical grid of desktop Qt (Qt takes 72 pt per inch).
            font.pointSize: 13.5 * 72 / 96
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }

    FontMetrics {
        id: fontMetrics
        font: message.font
    }

    MouseArea {
        anchors.fill: parent
        onClicked: banner.dismiss()
    }
}
