import QtQuick
import Ovelin

// The app bar of a page pushed on the stack: back button, title, and room for actions at
// the right (children go into a row there).
Item {
    id: root

    property string title
    default property alias actions: actionRow.data

    implicitWidth: parent ? parent.width : 400
    implicitHeight: 52

    Pressable {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        action: function () { Navigator.pop() }
        focusRadius: 20
        Accessible.name: qsTrId("a11y.back")

        SvgIcon {
            anchors.centerIn: parent
            width: 22
            height: 22
            name: "arrow_back"
            color: Theme.text
        }
    }

    Text {
        objectName: "pageTitle"
        anchors.left: back.right
        anchors.leftMargin: 6
        anchors.right: actionRow.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        color: Theme.text
        font.pixelSize: 18
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
    }
}
