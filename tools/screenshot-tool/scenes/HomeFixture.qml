import QtQuick
import OvelinStandIns

// A home state for the screenshots: a running core with a few nodes, the switches as the
// scene sets them.
HomeStandIn {
    property bool proxyOn: false
    property bool tunOn: false

    Component.onCompleted: show({
        loading: false, subscribe: { plan_id: 1 }, coreRunning: true,
        systemProxy: proxyOn, tunEnabled: tunOn,
        nodes: ["自动选择（推荐）", "香港 01 | IPLC", "香港 02", "日本 东京 01", "新加坡 01",
                "美国 洛杉矶 01 | 家宽 | 这是一个很长很长的节点名称", "台湾 01", "韩国 首尔 01",
                "英国 伦敦 01", "德国 法兰克福 01"],
        latencies: { "香港 01 | IPLC": 86, "香港 02": 240, "日本 东京 01": 620,
                     "新加坡 01": 1200, "美国 洛杉矶 01 | 家宽 | 这是一个很长很长的节点名称": 1800,
                     "台湾 01": null, "韩国 首尔 01": 150, "英国 伦敦 01": 980 },
        currentNode: "香港 01 | IPLC"
    })
}
