import QtQuick
import Ovelin

// The sheet of allowed e-mail domains; a tap on a row closes it with that domain.
BottomSheetWrapper {
    id: wrapper
    Accessible.name: qsTrId("a11y.email_domains")

    property list<string> domains: []
    property string selected

    spacing: 0

    // Qt 6.4's qmllint takes this file's ids for unknown names inside a delegate or a
    // component, though they are created here.
    // qmllint disable unqualified
    Repeater {
        model: wrapper.domains

        Pressable {
            id: row
            required property string modelData

            objectName: "domainRow"
            width: wrapper.width - 40
            height: 52
            action: function () {
                if (wrapper.sheet)
                    wrapper.sheet.dismiss(row.modelData)
            }

            Text {
                anchors.left: parent.left
                anchors.right: check.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: "@" + row.modelData
                color: row.modelData === wrapper.selected ? Theme.primary : Theme.text
                font.pixelSize: 16
                font.weight: row.modelData === wrapper.selected ? Font.DemiBold : Font.Normal
                elide: Text.ElideMiddle
            }

            SvgIcon {
                id: check
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                visible: row.modelData === wrapper.selected
                name: "done"
                color: Theme.primary
            }
        }
    }
    // qmllint enable unqualified
}
