import QtQuick
import Ovelin

// A label on the left and an amount on the right; `highlighted` for deductions, `bold`
// for the line that is charged.
Item {
    id: row

    property string label
    property string value
    property bool highlighted: false
    property bool bold: false
    property bool copyable: false
    signal valueTapped()

    width: parent ? parent.width : 300
    height: Math.max(labelText.implicitHeight, valueRow.height) + 4
    Accessible.role: Accessible.StaticText
    Accessible.name: row.label + ": " + row.value

    Text {
        id: labelText
        anchors.left: parent.left
        anchors.right: valueRow.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        elide: Text.ElideRight
        color: row.bold ? Theme.text : Theme.textMuted
        font.pixelSize: row.bold ? 15 : 14
        font.weight: row.bold ? Font.Bold : Font.Normal
    }

    Pressable {
        id: valueRow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(valueContent.implicitWidth, row.width * 0.65)
        height: valueContent.implicitHeight
        action: row.copyable ? function () { row.valueTapped() } : null
        // The row reads the amount; only a copyable one is a button of its own.
        Accessible.ignored: !row.copyable
        Accessible.name: qsTrId("a11y.copy") + " " + row.value

        Row {
            id: valueContent
            spacing: 4
            layoutDirection: Qt.RightToLeft
            anchors.right: parent.right

            SvgIcon {
                visible: row.copyable
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                name: "content_copy"
                color: Theme.textMuted
            }

            Text {
                width: Math.min(implicitWidth, row.width * 0.65 - (row.copyable ? 18 : 0))
                text: row.value
                elide: Text.ElideMiddle
                color: row.highlighted ? Theme.primary : Theme.text
                font.pixelSize: row.bold ? 17 : 14
                font.weight: row.bold ? Font.Bold : Font.Normal
            }
        }
    }
}
