import QtQuick
import Ovelin

// The home tab: the connection switches and the node row at the bottom of the page, over
// the room kept for the world map. The dashboard calls refresh(), resumeCarousel() and
// _pauseNoticeTimer() and listens to openPurchase().
Item {
    id: page

    // The controller, created here unless one is handed in (the views' tests and the
    // screenshot scenes hand in a stand-in derived from it).
    property HomePageState homeState: null
    // Sizes grow with the window's shortest side, up to 15 %.
    readonly property real uiScale: Math.max(1, Math.min(1.15, Math.min(width, height) / 400))
    // The node sheet while it is open.
    property NodeSelectorSheet nodeSheet: null
    readonly property alias connectCard: connectCard
    readonly property alias nodeRow: nodeRow
    readonly property alias noticeCarousel: noticeCarousel

    signal openPurchase()

    function refresh() { if (homeState) homeState.refresh() }
    function resumeCarousel() { if (homeState) homeState.resumeCarousel() }
    function _pauseNoticeTimer() { if (homeState) homeState._pauseNoticeTimer() }

    function _showNodeSelector() {
        const state = homeState
        if (!state || state.nodes.count === 0 || nodeSheet !== null)
            return
        if (!state.openNodeSheet())
            return
        BottomSheets.showAppBottomSheet(page, sheetComponent,
                                        { homeState: state, uiScale: page.uiScale })
            .then(function (name) {
                // The sheet is gone by now: forget its copies first, then switch.
                state.closeNodeSheet()
                if (typeof name === "string" && name !== "")
                    state.selectNode(name)
            })
    }

    // The notice of the carousel's page `index` in full, in a bottom sheet.
    function _showNoticeDetail(index) {
        const notices = homeState !== null ? homeState.notices : []
        if (index < 0 || index >= notices.length)
            return
        BottomSheets.showAppBottomSheet(page, noticeSheetComponent,
                                        { title: notices[index].title,
                                          content: notices[index].content })
    }

    Component.onCompleted: {
        if (homeState === null)
            homeState = stateComponent.createObject(page)
    }

    Component {
        id: stateComponent
        HomePageState {}
    }

    // Qt 6.4's qmllint takes this file's ids for unknown names inside a delegate or a
    // component, though they are created here.
    // qmllint disable unqualified
    Component {
        id: noticeSheetComponent
        NoticeSheet {}
    }

    Component {
        id: sheetComponent
        NodeSelectorSheet {
            id: sheetContent
            Component.onCompleted: page.nodeSheet = sheetContent
        }
    }
    // qmllint enable unqualified

    // Bottom layer, kept for the world map and its fading overlay.
    Item {
        id: mapLayer
        anchors.fill: parent
    }

    // The notice carousel, at the top while there are notices.
    NoticeCarousel {
        id: noticeCarousel
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20 * page.uiScale
        anchors.rightMargin: 20 * page.uiScale
        homeState: page.homeState
        uiScale: page.uiScale
        visible: page.homeState !== null && page.homeState.notices.length > 0
        onOpenNotice: function (index) { page._showNoticeDetail(index) }
    }

    Column {
        id: controls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20 * page.uiScale
        anchors.rightMargin: 20 * page.uiScale
        // Room for the floating tab bar.
        anchors.bottomMargin: 84
        spacing: 10

        ConnectCard {
            id: connectCard
            width: parent.width
            homeState: page.homeState
            uiScale: page.uiScale
        }

        NodeRow {
            id: nodeRow
            width: parent.width
            homeState: page.homeState
            uiScale: page.uiScale
            openAction: page._showNodeSelector
        }

        // The compact subscription card goes here.
        Item {
            id: subscriptionSlot
            width: parent.width
            height: 0
            visible: false
        }
    }
}
