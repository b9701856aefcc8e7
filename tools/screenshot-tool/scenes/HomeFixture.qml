import QtQuick

// A home controller stand-in for the screenshots: a running core with a few nodes.
QtObject {
    property bool loading: false
    property bool hasSubscribeData: true
    property bool hasPlan: true
    property bool coreRunning: true
    property bool systemProxy: false
    property bool tunEnabled: false
    property string currentNode: "香港 01 | IPLC"
    property var nodeNames: ["自动选择（推荐）", "香港 01 | IPLC", "香港 02", "日本 东京 01",
        "新加坡 01", "美国 洛杉矶 01 | 家宽 | 这是一个很长很长的节点名称", "台湾 01", "韩国 首尔 01",
        "英国 伦敦 01", "德国 法兰克福 01"]
    property var latencies: ({ "香港 01 | IPLC": 86, "香港 02": 240, "日本 东京 01": 620,
        "新加坡 01": 1200, "美国 洛杉矶 01 | 家宽 | 这是一个很长很长的节点名称": 1800,
        "台湾 01": null, "韩国 首尔 01": 150, "英国 伦敦 01": 980 })
    property bool latencyLoading: false
    property bool sheetOpen: false
    property var sheetNames: []
    property var sheetLatencies: ({})
    property bool sheetTesting: false
    property int sheetLatencyRevision: 0
    property var currentLatency: latencies[currentNode] === undefined ? null : latencies[currentNode]

    function openNodeSheet() {
        sheetOpen = true
        sheetNames = nodeNames.slice()
        sheetLatencies = Object.assign({}, latencies)
        sheetLatencyRevision++
        return true
    }
    function sheetLatencyOf(name) {
        const latency = sheetLatencies[name]
        return latency === undefined ? null : latency
    }
    function latencyOf(name) {
        const latency = latencies[name]
        return latency === undefined ? null : latency
    }
    function closeNodeSheet() { sheetOpen = false }
    function selectNode(name) { currentNode = name }
    function testAllLatencies() { sheetTesting = true }
    function toggleHttpProxy() { systemProxy = !systemProxy }
    function toggleTunMode() { tunEnabled = !tunEnabled }
    function refresh() {}
    function resumeCarousel() {}
    function _pauseNoticeTimer() {}
}
