import QtQuick
import QtQuick.Controls.Basic
import Ovelin

// The create sheet's "attach diagnostics" switch and, while it is on, the exact text that
// goes with the ticket, secrets already removed.
Column {
    id: root

    required property TicketCreateState controller
    readonly property bool attached: controller !== null && controller.attachDiagnostics

    function toggle() {
        if (controller !== null)
            controller.attachDiagnostics = !controller.attachDiagnostics
    }

    spacing: 8

    Item {
        id: switchRow
        objectName: "attachDiagnostics"
        width: root.width
        height: 32
        activeFocusOnTab: true
        Accessible.role: Accessible.CheckBox
        Accessible.name: qsTrId("ticket.attach_diagnostics")
        Accessible.checkable: true
        Accessible.checked: root.attached
        Accessible.onToggleAction: root.toggle()
        Accessible.onPressAction: root.toggle()
        Keys.onSpacePressed: root.toggle()

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 8
            color: "transparent"
            border.width: switchRow.activeFocus ? 1.5 : 0
            border.color: Theme.primary
        }

        Text {
            anchors.left: parent.left
            anchors.right: toggle.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("ticket.attach_diagnostics")
            color: Theme.text
            font.pixelSize: 15
            elide: Text.ElideRight
        }

        ToggleSwitch {
            id: toggle
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: root.attached
            onToggled: root.toggle()
        }

        MouseArea {
            anchors.fill: parent
            anchors.rightMargin: toggle.width + 12
            cursorShape: Qt.PointingHandCursor
            onClicked: root.toggle()
        }
    }

    Text {
        width: root.width
        visible: root.attached
        text: qsTrId("ticket.diagnostics_hint")
        color: Theme.textMuted
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }

    Rectangle {
        width: root.width
        height: 110
        visible: root.attached
        radius: 12
        color: Theme.inputFill

        ScrollView {
            anchors.fill: parent
            anchors.margins: 10
            clip: true

            TextArea {
                id: preview
                objectName: "diagnosticsPreview"
                readOnly: true
                selectByMouse: true
                background: null
                padding: 0
                wrapMode: TextEdit.WrapAnywhere
                textFormat: TextEdit.PlainText
                color: Theme.textMuted
                font.family: "monospace"
                font.pixelSize: 11
                text: root.controller !== null ? root.controller.diagnosticsPreview : ""
                Accessible.role: Accessible.EditableText
                Accessible.readOnly: true
                Accessible.name: qsTrId("ticket.attach_diagnostics")
            }
        }
    }
}
