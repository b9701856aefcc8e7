import QtQuick
import Ovelin

// The frame of the sign-in, registration and reset screens: an optional back button, the
// title, subtitle and fields centred (moved to the top while the on-screen keyboard is
// open), and a full-width pill button at the bottom that emits `submitted`.
Item {
    id: root

    property string title
    property string subtitle
    property string buttonText
    property bool showBack: false
    property bool busy: false
    property real fieldSpacing: 14
    default property alias fields: fieldColumn.data

    signal submitted()

    readonly property bool _keyboardOpen: Qt.inputMethod.visible // qmllint disable type

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Pressable {
        id: back
        x: 12
        y: 8
        width: 40
        height: 40
        visible: root.showBack
        action: function () { Navigator.pop() }
        focusRadius: 20
        Accessible.name: qsTrId("a11y.back")

        SvgIcon {
            anchors.centerIn: parent
            width: 24
            height: 24
            name: "arrow_back"
            color: Theme.text
        }
    }

    Item {
        id: area
        anchors.top: parent.top
        anchors.topMargin: root.showBack ? 56 : 24
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: button.top
        anchors.bottomMargin: 16

        Column {
            id: content
            x: 28
            width: area.width - 56
            spacing: 8
            y: root._keyboardOpen ? 0 : Math.max(0, (area.height - height) / 2)
            Behavior on y { NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }

            Text {
                width: parent.width
                text: root.title
                color: Theme.text
                font.pixelSize: 24
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }

            Text {
                width: parent.width
                visible: text !== ""
                text: root.subtitle
                color: Theme.textMuted
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }

            Item { width: 1; height: 20 }

            Column {
                id: fieldColumn
                width: parent.width
                spacing: root.fieldSpacing
            }
        }
    }

    AppButton {
        id: button
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 28
        text: root.buttonText
        busy: root.busy
        onClicked: root.submitted()
    }
}
