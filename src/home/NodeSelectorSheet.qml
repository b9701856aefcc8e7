import QtQuick
import QtQuick.Window
import Ovelin

// The node list of the selector group as it was when the sheet opened, with a speed test
// of all of it, a search field and the choice of order; the panel's offline nodes come last.
// A tap on a line closes the sheet with that name as its result.
Item {
    id: root

    required property HomePageState homeState
    property real uiScale: 1
    // Set by showAppBottomSheet.
    property AppBottomSheet sheet: null

    readonly property NodeListModel nodes: homeState !== null ? homeState.sheetNodes : null
    readonly property bool testing: homeState !== null && homeState.sheetTesting
    readonly property real rowHeight: 48 * uiScale
    readonly property alias list: list
    readonly property alias speedTestButton: speedTest
    readonly property alias searchField: search
    readonly property alias sortSwitch: sortSwitch
    readonly property alias shown: shown

    // What a line's badges say, for assistive technology.
    function describe(rateText: string, offline: bool): string {
        const rate = rateText !== "" ? qsTrId("home.node_rate_a11y").arg(rateText) : ""
        const down = offline ? qsTrId("home.node_offline") : ""
        return rate !== "" && down !== "" ? rate + ", " + down : rate + down
    }

    function choose(name) {
        if (sheet)
            sheet.dismiss(name)
    }

    readonly property real _maxHeight: (Window.height > 0 ? Window.height : 647) * 0.65
    readonly property real _chrome: tools.y + tools.height + divider.height + 20
    // As tall as the whole list needs, so that the sheet keeps its height while a search
    // narrows it.
    readonly property real _listHeight: (nodes !== null ? nodes.count : 0) * rowHeight

    implicitWidth: parent ? parent.width : 400
    implicitHeight: Math.min(_maxHeight, _chrome + _listHeight + 12)

    NodeFilterModel {
        id: shown
        nodes: root.nodes
        query: search.text
    }

    Accessible.role: Accessible.Dialog
    Accessible.name: qsTrId("home.select_node")
    Accessible.description: qsTrId("a11y.node_count").replace("%1", root.nodes !== null ? root.nodes.count : 0)

    // The list has the keyboard as soon as the sheet is up, on the selected line.
    Component.onCompleted: {
        if (shown.selectedRow() >= 0)
            list.currentIndex = shown.selectedRow()
        list.forceActiveFocus()
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 40
        height: 4
        radius: 2
        color: Theme.textFaint
    }

    Item {
        id: header
        x: 20
        y: 28
        width: root.width - 40
        height: 40 * root.uiScale

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * root.uiScale

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("home.select_node")
                color: Theme.text
                font.pixelSize: 17 * root.uiScale
                font.weight: Font.Bold
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(height, countText.implicitWidth + 12 * root.uiScale)
                height: 20 * root.uiScale
                radius: height / 2
                color: Theme.primarySoft

                Text {
                    id: countText
                    objectName: "countBadge"
                    anchors.centerIn: parent
                    text: root.nodes !== null ? root.nodes.count : 0
                    color: Theme.onPrimarySoft
                    font.pixelSize: 11 * root.uiScale
                    font.weight: Font.DemiBold
                }
            }
        }

        Pressable {
            id: speedTest
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: speedLabel.implicitWidth + 20 * root.uiScale
            height: 32 * root.uiScale
            focusRadius: height / 2
            Accessible.name: qsTrId("home.speed_test")
            action: root.testing || root.homeState === null
                    ? null : function () { root.homeState.testAllLatencies() }

            Rectangle {
                width: speedTest.width
                height: speedTest.height
                radius: height / 2
                color: Theme.primarySoft

                Row {
                    id: speedLabel
                    anchors.centerIn: parent
                    spacing: 4 * root.uiScale
                    opacity: root.testing ? 0 : 1
                    Behavior on opacity { NumberAnimation { duration: 200 } }

                    SvgIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * root.uiScale
                        height: width
                        name: "speed"
                        color: Theme.onPrimarySoft
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("home.speed_test")
                        color: Theme.onPrimarySoft
                        font.pixelSize: 13 * root.uiScale
                        font.weight: Font.DemiBold
                    }
                }

                ActivityIndicator {
                    objectName: "speedTestSpinner"
                    anchors.centerIn: parent
                    radius: 8 * root.uiScale
                    color: Theme.onPrimarySoft
                    running: root.testing
                    opacity: root.testing ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                }
            }
        }
    }

    Row {
        id: tools
        x: 20
        anchors.top: header.bottom
        anchors.topMargin: 8
        width: root.width - 40
        spacing: 8 * root.uiScale

        NodeSearchField {
            id: search
            objectName: "nodeSearch"
            width: tools.width - sortSwitch.width - tools.spacing
            uiScale: root.uiScale
        }

        NodeSortSwitch {
            id: sortSwitch
            objectName: "nodeSort"
            uiScale: root.uiScale
            fastestFirst: shown.fastestFirst
            onToggled: function (fastest) { shown.fastestFirst = fastest }
        }
    }

    Rectangle {
        id: divider
        anchors.top: tools.bottom
        anchors.topMargin: 8
        width: root.width
        height: 0.5
        color: Theme.divider
    }

    ScrollShadow {
        anchors.top: divider.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        flickable: list
        color: Theme.sheet

        ListView {
            id: list
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: shown
            // Up and Down move the current line, Page Up/Down a screenful, Home and End to
            // either end; Enter or Space picks the current line.
            keyNavigationEnabled: true
            activeFocusOnTab: true
            highlightMoveDuration: 0
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("a11y.node_list")

            function pageStep() { return Math.max(1, Math.floor(height / root.rowHeight) - 1) }
            function moveTo(index) {
                currentIndex = Math.max(0, Math.min(count - 1, index))
                positionViewAtIndex(currentIndex, ListView.Contain)
            }
            Keys.onPressed: function (event) {
                switch (event.key) {
                case Qt.Key_PageDown: moveTo(currentIndex + pageStep()); break
                case Qt.Key_PageUp: moveTo(currentIndex - pageStep()); break
                case Qt.Key_Home: moveTo(0); break
                case Qt.Key_End: moveTo(count - 1); break
                case Qt.Key_Return:
                case Qt.Key_Enter:
                case Qt.Key_Space:
                    if (currentIndex >= 0)
                        root.choose(shown.nameAt(currentIndex))
                    break
                default:
                    // Typing on the list goes to the search field.
                    // (Printable text only: Escape and other control keys carry a control
                    // character as their text and are left to the sheet.)
                    if (/^[^\u0000-\u0020\u007f]+$/.test(event.text)
                            && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
                        search.field.insert(search.field.length, event.text)
                        search.field.forceActiveFocus()
                        break
                    }
                    return
                }
                event.accepted = true
            }

            // Qt 6.4's qmllint takes this file's ids for unknown names inside a delegate or a
            // component, though they are created here.
            // qmllint disable unqualified
            delegate: Pressable {
                id: line
                required property string name
                required property var latency
                required property int signalLevel
                required property bool selected
                required property string rateText
                required property bool offline
                width: ListView.view.width
                height: root.rowHeight
                action: function () { root.choose(line.name) }
                tabStop: false
                focusRadius: 10
                focusInset: 4
                showFocus: ListView.isCurrentItem && ListView.view.activeFocus
                Accessible.role: Accessible.ListItem
                Accessible.name: line.name
                Accessible.description: bars.spokenText
                                        + (line.rateText !== "" || line.offline
                                           ? ", " + root.describe(line.rateText, line.offline) : "")
                                        + (line.selected ? ", " + qsTrId("a11y.selected") : "")
                Accessible.selectable: true
                Accessible.selected: line.selected

                Item {
                    width: line.width
                    height: line.height

                    Item {
                        id: marker
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20

                        Rectangle {
                            anchors.fill: parent
                            visible: line.selected
                            radius: width / 2
                            color: Theme.primary

                            SvgIcon {
                                anchors.centerIn: parent
                                width: 14
                                height: 14
                                name: "done"
                                color: Theme.onPrimary
                            }
                        }

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 1.5
                            visible: !line.selected
                            radius: width / 2
                            color: "transparent"
                            border.width: 1.5
                            border.color: Theme.textFaint
                        }
                    }

                    FlagText {
                        anchors.left: marker.right
                        anchors.leftMargin: 12
                        anchors.right: badges.visible ? badges.left : bars.left
                        anchors.rightMargin: badges.visible ? 8 : 12
                        anchors.verticalCenter: parent.verticalCenter
                        opacity: line.offline ? 0.5 : 1
                        plainText: line.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: line.selected ? Theme.primary : Theme.text
                        font.pixelSize: 14 * root.uiScale
                        font.weight: line.selected ? Font.Bold : Font.Normal
                    }

                    NodeBadges {
                        id: badges
                        anchors.right: bars.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        uiScale: root.uiScale
                        rateText: line.rateText
                        offline: line.offline
                    }

                    SignalBars {
                        id: bars
                        opacity: line.offline ? 0.5 : 1
                        objectName: "lineSignal"
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        uiScale: root.uiScale
                        latency: line.latency
                        level: line.signalLevel
                        testing: root.testing
                    }
                }
            }
            // qmllint enable unqualified
        }

        Text {
            objectName: "noMatch"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            visible: shown.count === 0 && search.text.trim() !== ""
            text: qsTrId("home.node_search_empty")
            color: Theme.textMuted
            font.pixelSize: 14 * root.uiScale
        }
    }
}
