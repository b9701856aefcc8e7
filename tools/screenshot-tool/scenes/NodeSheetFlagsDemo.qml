import QtQuick
import Ovelin

// The node selector with node names as panels send them: a flag emoji first, then the
// place, a number and the transport.
Rectangle {
    color: Theme.background

    readonly property var flagNodes: [
        "🇭🇰 香港 HK-01 | WS TLS", "🇭🇰 香港 HK-02 | Reality", "🇯🇵 日本 东京 JP-01 | WS TLS",
        "🇸🇬 新加坡 SG-01 | gRPC", "🇺🇸 美国 洛杉矶 US-01 | 家宽 | Hysteria2",
        "🇹🇼 台湾 TW-01 | WS TLS", "🇰🇷 韩国 首尔 KR-01", "🇬🇧 英国 伦敦 UK-01",
        "🇩🇪 德国 法兰克福 DE-01", "🏴󠁧󠁢󠁳󠁣󠁴󠁿 Scotland 01", "🇦🇦 Unknown region 01",
        "🚀 自动选择 Auto"]

    HomePage {
        id: page
        anchors.fill: parent
        homeState: HomeFixture {
            id: fixture
            proxyOn: true
        }
    }

    Timer {
        interval: 30
        running: true
        onTriggered: {
            const names = parent.flagNodes
            fixture.show({
                loading: false, subscribe: fixture.subscriptions.active, coreRunning: true,
                systemProxy: true, notices: [],
                ipLocation: { ip: "203.0.113.8", lat: 22.32, lng: 114.17, country: "中国香港",
                              city: "九龙" },
                nodes: names,
                latencies: { [names[0]]: 86, [names[1]]: 240, [names[2]]: 620, [names[3]]: 1200,
                             [names[4]]: 1800, [names[6]]: 150 },
                currentNode: names[0]
            })
            opener.start()
        }
    }

    Timer {
        id: opener
        interval: 50
        onTriggered: page._showNodeSelector()
    }
}
