import QtQuick
import Ovelin

// The panel's notices, one line each, paging by itself every few seconds (the controller's
// timer moves noticeIndex on). A pointer pressed on it or the mouse over it holds it; a tap
// on a page asks for that notice in full.
Item {
    id: root

    required property HomePageState homeState
    property real uiScale: 1
    readonly property var notices: homeState !== null ? homeState.notices : []
    readonly property alias pages: pages

    // The page of `index` was tapped.
    signal openNotice(int index)

    implicitHeight: pages.height + (dots.visible ? 7 + dots.height : 0)

    // The pointer on the carousel holds it; whichever of press and hover ends last lets it go.
    // Keyboard focus on it holds it too, so that the page being read stays.
    readonly property bool _held: hover.hovered || press.pressed || pages.activeFocus
    on_HeldChanged: {
        if (homeState === null)
            return
        if (_held)
            homeState._pauseNoticeTimer()
        else
            homeState._resumeNoticeTimer()
    }

    HoverHandler { id: hover }

    ListView {
        id: pages
        width: root.width
        height: 52 * root.uiScale
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 400
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.notices
        // A tab stop: Left and Right turn the pages, Enter or Space opens the notice.
        activeFocusOnTab: count > 0
        keyNavigationEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: currentIndex >= 0 && currentIndex < root.notices.length
                         ? root.notices[currentIndex].title : ""
        Accessible.description: qsTrId("a11y.page_of").replace("%1", currentIndex + 1)
                                                       .replace("%2", count)
        Accessible.onPressAction: if (currentIndex >= 0) root.openNotice(currentIndex)
        Keys.onPressed: function (event) {
            if (currentIndex >= 0 && !event.isAutoRepeat && (event.key === Qt.Key_Return
                    || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
                event.accepted = true
                root.openNotice(currentIndex)
            }
        }

        Rectangle {
            objectName: "focusRing"
            parent: root
            x: pages.x - 3
            y: pages.y - 3
            width: pages.width + 6
            height: pages.height + 6
            radius: 14 * root.uiScale + 3
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
            visible: pages.activeFocus
        }
        // A swipe settles on a page: that is the carousel's page from now on. (A swipe sets
        // currentIndex itself, so the controller's page reaches it through Connections
        // below rather than a binding that the swipe would break.)
        onCurrentIndexChanged: {
            if (root.homeState !== null && root.homeState.noticeIndex !== currentIndex)
                root.homeState.noticeIndex = currentIndex
        }
        onCountChanged: if (root.homeState !== null) currentIndex = root.homeState.noticeIndex
        Component.onCompleted: if (root.homeState !== null) currentIndex = root.homeState.noticeIndex

        Connections {
            target: root.homeState
            function onNoticeIndexChanged() { pages.currentIndex = root.homeState.noticeIndex }
        }

        TapHandler {
            id: press
            onTapped: root.openNotice(pages.currentIndex)
        }

        // Qt 6.4's qmllint takes this file's ids for unknown names inside a delegate, though
        // they are created here.
        // qmllint disable unqualified
        delegate: Item {
            id: page
            required property var modelData
            required property int index
            width: pages.width
            height: pages.height

            Rectangle {
                anchors.fill: parent
                radius: 14 * root.uiScale
                color: Theme.card
                border.width: 0.5
                border.color: Theme.cardBorder

                Row {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 14 * root.uiScale
                    anchors.rightMargin: 12 * root.uiScale
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10 * root.uiScale

                    SvgIcon {
                        id: megaphone
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * root.uiScale
                        height: width
                        name: "campaign"
                        color: Theme.primary
                    }

                    FlagText {
                        objectName: "noticeTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - megaphone.width - arrow.width - 2 * parent.spacing
                        plainText: page.modelData.title
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.text
                        font.pixelSize: 13 * root.uiScale
                    }

                    SvgIcon {
                        id: arrow
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * root.uiScale
                        height: width
                        name: "expand_more"
                        color: Theme.textMuted
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    Row {
        id: dots
        objectName: "noticeDots"
        anchors.top: pages.bottom
        anchors.topMargin: 7
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5
        visible: root.notices.length > 1

        // qmllint disable unqualified
        Repeater {
            model: root.notices.length

            Rectangle {
                id: dot
                required property int index
                readonly property bool current: index === pages.currentIndex
                width: current ? 16 : 5
                height: 5
                radius: 2.5
                color: Theme.primary
                opacity: current ? 1 : 0.25
                Behavior on width { NumberAnimation { duration: 250 } }
                Behavior on opacity { NumberAnimation { duration: 250 } }

                TapHandler {
                    onTapped: {
                        if (root.homeState !== null)
                            root.homeState.noticeIndex = dot.index
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
