import QtQuick
import Ovelin

// The home tab in one of three layouts chosen from the window's shape: portrait (taller
// than wide), landscape phone, and landscape tablet (wide, at least 600 high). The layouts
// hold no state; a resize that changes the layout keeps everything. The dashboard calls
// refresh(), resumeCarousel() and _pauseNoticeTimer() and listens to openPurchase().
Item {
    id: page

    // The controller, created here unless one is handed in (the views' tests and the
    // screenshot scenes hand in a stand-in derived from it).
    property HomePageState homeState: null
    // Sizes grow with the window's shortest side, up to 15 %.
    readonly property real uiScale: Math.max(1, Math.min(1.15, Math.min(width, height) / 400))
    // "portrait", "landscape_phone" or "landscape_tablet".
    readonly property string layout: width <= height ? "portrait"
                                     : Math.min(width, height) >= 600 ? "landscape_tablet"
                                     : "landscape_phone"
    // The node sheet while it is open.
    property NodeSelectorSheet nodeSheet: null
    readonly property HomeLayout current: layoutLoader.item as HomeLayout
    readonly property ConnectCard connectCard: current !== null ? current.connectCard : null
    readonly property NodeRow nodeRow: current !== null ? current.nodeRow : null
    readonly property NoticeCarousel noticeCarousel: current !== null ? current.noticeCarousel
                                                                      : null

    signal openPurchase()

    // A plan reminder in the system's notifications was clicked.
    Connections {
        target: page.homeState
        function onPurchaseRequested() { page.openPurchase() }
    }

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

    Loader {
        id: layoutLoader
        anchors.fill: parent
        active: page.homeState !== null
        sourceComponent: page.layout === "portrait" ? portrait
                         : page.layout === "landscape_tablet" ? tablet : phone
    }

    // qmllint disable unqualified
    Component {
        id: portrait
        HomePortrait {
            homeState: page.homeState
            uiScale: page.uiScale
            onOpenNodes: page._showNodeSelector()
            onOpenNotice: function (index) { page._showNoticeDetail(index) }
            onOpenPurchase: page.openPurchase()
        }
    }

    Component {
        id: phone
        HomeLandscapePhone {
            homeState: page.homeState
            uiScale: page.uiScale
            onOpenNodes: page._showNodeSelector()
            onOpenNotice: function (index) { page._showNoticeDetail(index) }
            onOpenPurchase: page.openPurchase()
        }
    }

    Component {
        id: tablet
        HomeLandscapeTablet {
            homeState: page.homeState
            uiScale: page.uiScale
            onOpenNodes: page._showNodeSelector()
            onOpenNotice: function (index) { page._showNoticeDetail(index) }
            onOpenPurchase: page.openPurchase()
        }
    }
    // qmllint enable unqualified
}
