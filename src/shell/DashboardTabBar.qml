import QtQuick
import Ovelin

// The floating tab bar of the dashboard: a card with one tab per page. The selected tab
// shows the filled icon, a little larger, in the primary colour with a semi-bold label.
Item {
    id: bar

    property int currentIndex: 0
    signal tabTapped(int index)

    readonly property var tabs: [
        { label: QT_TRID_NOOP("tab.home"), icon: "home" },
        { label: QT_TRID_NOOP("tab.purchase"), icon: "shopping_bag" },
        { label: QT_TRID_NOOP("tab.settings"), icon: "settings" }
    ]

    implicitHeight: 60
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTrId("a11y.tab_bar")

    AppCard {
        anchors.fill: parent
        padding: 0

        Row {
            width: bar.width
            height: bar.height

            // Qt 6.4's qmllint takes this file's ids for unknown names inside a delegate or a
            // component, though they are created here.
            // qmllint disable unqualified
            Repeater {
                model: bar.tabs

                Pressable {
                    id: tab
                    required property int index
                    required property var modelData
                    readonly property bool selected: bar.currentIndex === index
                    readonly property color tint: selected ? Theme.primary : Theme.tabInactive

                    objectName: "tab" + index
                    width: bar.width / bar.tabs.length
                    height: bar.height
                    action: function () { bar.tabTapped(tab.index) }
                    Accessible.role: Accessible.PageTab
                    Accessible.name: qsTrId(tab.modelData.label)
                    Accessible.checkable: true
                    Accessible.checked: tab.selected
                    Accessible.selected: tab.selected

                    Column {
                        anchors.centerIn: parent
                        width: tab.width
                        spacing: 3

                        SvgIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 22
                            height: 22
                            name: tab.modelData.icon + (tab.selected ? "_filled" : "_outlined")
                            color: tab.tint
                            scale: tab.selected ? 1.15 : 1.0
                            Behavior on scale { NumberAnimation { duration: Theme.tabAnimationMs; easing.type: Easing.OutCubic } }
                            Behavior on color { ColorAnimation { duration: Theme.tabAnimationMs } }
                        }

                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTrId(tab.modelData.label)
                            color: tab.tint
                            font.pixelSize: 10
                            font.weight: tab.selected ? Font.DemiBold : Font.Normal
                            Behavior on color { ColorAnimation { duration: Theme.tabAnimationMs } }
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
