import QtQuick
import Ovelin

// A notice whose title and body carry emoji and flags, open in full over the home page.
Rectangle {
    color: Theme.background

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
            fixture.show({
                loading: false, subscribe: fixture.subscriptions.active, coreRunning: true,
                systemProxy: true,
                notices: [
                    { title: "🎉 新春特惠 🧧 全场八折 🇭🇰🇯🇵🇸🇬",
                      content: "## 🔥 活动说明\n\n- 🇭🇰 香港节点扩容 ✅\n- 🇯🇵 日本节点 "
                               + "**2 月 10 日** 维护 🛠️\n- 👨‍👩‍👧 家庭套餐 ❤️ 人人有份\n\n"
                               + "有问题请提交工单 📮 😀" },
                    { title: "<p>🇺🇸 美国节点恢复 ✔️</p>", content: "<p>🇺🇸 已恢复 👍</p>" }
                ],
                ipLocation: { ip: "203.0.113.8", lat: 22.32, lng: 114.17, country: "中国香港",
                              city: "九龙" },
                nodes: ["🇭🇰 香港 HK-01 | WS TLS", "🇯🇵 日本 JP-01"],
                latencies: {},
                currentNode: "🇭🇰 香港 HK-01 | WS TLS"
            })
            opener.start()
        }
    }

    Timer {
        id: opener
        interval: 50
        onTriggered: page._showNoticeDetail(0)
    }
}
