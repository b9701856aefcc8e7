import QtQuick
import OvelinStandIns

// A home state for the screenshots: a running core with a few nodes, the switches as the
// scene sets them, and the subscription of `plan`: "active" (30 days and a reset day left,
// 12 % used), "no_plan", "expiring" (23 hours left, renewable) or "over_quota" (96 % used,
// with a reset price).
HomeStandIn {
    property bool proxyOn: false
    property bool tunOn: false
    property string plan: "active"
    property bool withNotices: false

    readonly property int now: Math.floor(Date.now() / 1000)
    readonly property var planRecord: ({
        name: "Pro 月付", renew: 1, month_price: 1500, quarter_price: 4000,
        half_year_price: 7500, year_price: 14000, reset_price: 1000 })
    readonly property var subscriptions: ({
        active: { plan_id: 1, expired_at: now + 30 * 86400, u: 1610612736, d: 11005853696,
                  transfer_enable: 107374182400, reset_day: 18, plan: planRecord },
        no_plan: { plan_id: null },
        expiring: { plan_id: 1, expired_at: now + 23 * 3600, u: 0, d: 45097156608,
                    transfer_enable: 107374182400, plan: planRecord },
        over_quota: { plan_id: 1, expired_at: now + 12 * 86400, u: 6442450944,
                      d: 96636764160, transfer_enable: 107374182400, reset_day: 18,
                      plan: planRecord }
    })
    readonly property var demoNotices: [
        { title: "春节假期客服安排与节点维护通知",
          content: "## 假期安排\n\n客服在 **2 月 9 日至 2 月 17 日** 期间只处理工单。\n\n"
                   + "- 香港节点 2 月 10 日凌晨维护\n- 日本节点不受影响\n* 其余节点 *照常* 运行" },
        { title: "新套餐上线", content: "全部节点，流媒体解锁。" },
        { title: "客户端已更新到 1.2.0", content: "<p>请前往下载页更新。</p>" }
    ]

    Component.onCompleted: show({
        loading: false, subscribe: subscriptions[plan], coreRunning: plan !== "no_plan",
        systemProxy: proxyOn, tunEnabled: tunOn,
        notices: withNotices ? demoNotices : [],
        ipLocation: { ip: "203.0.113.8", lat: 22.32, lng: 114.17, country: "中国香港",
                      city: "九龙" },
        nodes: plan === "no_plan" ? [] : [
            "自动选择（推荐）", "香港 01 | IPLC", "香港 02", "日本 东京 01", "新加坡 01",
            "美国 洛杉矶 01 | 家宽 | 这是一个很长很长的节点名称", "台湾 01", "韩国 首尔 01",
            "英国 伦敦 01", "德国 法兰克福 01"],
        latencies: { "香港 01 | IPLC": 86, "香港 02": 240, "日本 东京 01": 620,
                     "新加坡 01": 1200, "美国 洛杉矶 01 | 家宽 | 这是一个很长很长的节点名称": 1800,
                     "台湾 01": null, "韩国 首尔 01": 150, "英国 伦敦 01": 980 },
        currentNode: plan === "no_plan" ? "" : "香港 01 | IPLC"
    })
}
