import QtQuick
import Ovelin

// What the three home layouts share: the state they show, the scale, the pieces the page
// reaches into, and the requests they pass up to the page.
Item {
    required property HomePageState homeState
    property real uiScale: 1
    readonly property bool hasNotices: homeState !== null && homeState.notices.length > 0
    // Where the traffic comes out: {lat, lng, city, country}, or empty while unknown.
    readonly property var location: homeState !== null ? homeState.ipLocation : ({})

    property ConnectCard connectCard: null
    property NodeRow nodeRow: null
    property NoticeCarousel noticeCarousel: null

    signal openNodes()
    signal openNotice(int index)
    signal openPurchase()
}
