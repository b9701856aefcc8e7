import QtQuick
import Ovelin

// A payment method to choose: card icon, name, fee note and a radio mark.
Pressable {
    id: row

    property string name
    property string note
    property bool selected: false

    height: 52
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: row.selected

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: row.selected ? Theme.primarySoft : Theme.inputFill
        border.width: row.selected ? 1.5 : 0
        border.color: Theme.primary
    }

    SvgIcon {
        id: icon
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        name: "credit_card"
        color: row.selected ? Theme.primary : Theme.textMuted
    }

    Column {
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: radio.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            width: parent.width
            text: row.name
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: 15
        }

        Text {
            visible: row.note !== ""
            width: parent.width
            text: row.note
            elide: Text.ElideRight
            color: Theme.textMuted
            font.pixelSize: 12
        }
    }

    Rectangle {
        id: radio
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        radius: 10
        color: "transparent"
        border.width: 2
        border.color: row.selected ? Theme.primary : Theme.textFaint

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: Theme.primary
            visible: row.selected
        }
    }
}
