import QtQuick
import Ovelin

// The switch for the system notifications that warn before the plan's traffic or time
// runs out.
AppCard {
    id: root

    PlanReminderSetting { id: setting }

    function toggle() { setting.enabled = !setting.enabled }

    padding: 4

    Item {
        id: row
        objectName: "planRemindersRow"
        width: parent.width
        height: 52
        activeFocusOnTab: true
        Accessible.role: Accessible.CheckBox
        Accessible.name: qsTrId("settings.plan_reminders")
        Accessible.checkable: true
        Accessible.checked: setting.enabled
        Accessible.onToggleAction: root.toggle()
        Accessible.onPressAction: root.toggle()
        Keys.onSpacePressed: root.toggle()

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.width: row.activeFocus ? 1.5 : 0
            border.color: Theme.primary
        }

        SvgIcon {
            id: bell
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            name: "campaign"
            color: Theme.primary
        }

        Text {
            anchors.left: bell.right
            anchors.leftMargin: 14
            anchors.right: toggle.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("settings.plan_reminders")
            color: Theme.text
            font.pixelSize: 15
            elide: Text.ElideRight
        }

        ToggleSwitch {
            id: toggle
            objectName: "planRemindersSwitch"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            checked: setting.enabled
            onToggled: root.toggle()
        }
    }
}
