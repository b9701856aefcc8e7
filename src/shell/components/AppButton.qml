import QtQuick
import Ovelin

// The pill-shaped button of the client: "filled" (primary), "outlined", "tinted" (soft
// primary), "danger" (error colours) or "warning" (orange). While `busy` it ignores taps and shows an activity indicator instead of text.
Pressable {
    id: root

    property string text
    property string icon
    property string variant: "filled"
    property bool busy: false
    // A disabled button that still tells something (a countdown) keeps readable text in
    // the muted colour instead of fading out.
    property bool fadeWhenDisabled: true
    readonly property bool _quiet: !enabled && !fadeWhenDisabled

    signal clicked()

    readonly property color fill: variant === "filled" ? Theme.primary
                                  : variant === "danger" ? Theme.error
                                  : variant === "warning" ? Theme.warning : "transparent"
    readonly property color ink: _quiet ? Theme.textMuted
                                 : variant === "filled" ? Theme.onPrimary
                                 : variant === "danger" ? Theme.onError
                                 : variant === "warning" ? Theme.onWarning
                                 : variant === "tinted" ? Theme.onPrimarySoft : Theme.primary

    implicitWidth: Math.max(120, label.implicitWidth + 48)
    implicitHeight: 48
    action: busy ? null : function () { root.clicked() }
    opacity: enabled || !fadeWhenDisabled ? 1 : 0.5
    focusRadius: height / 2
    Accessible.name: root.text
    Accessible.description: root.busy ? qsTrId("a11y.busy") : ""

    Rectangle {
        width: root.width
        height: root.height
        radius: height / 2
        color: root.variant === "tinted" ? Theme.primarySoft : root.fill
        border.width: root.variant === "outlined" ? 1 : 0
        border.color: root._quiet ? Theme.divider : Theme.primary

        Row {
            anchors.centerIn: parent
            spacing: 8
            visible: !root.busy

            SvgIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                visible: root.icon !== ""
                name: root.icon
                color: root.ink
            }

            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                color: root.ink
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
        }

        ActivityIndicator {
            anchors.centerIn: parent
            visible: root.busy
            running: root.busy
            radius: 10
            color: root.ink
        }
    }
}
