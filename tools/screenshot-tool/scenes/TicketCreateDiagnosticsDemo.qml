import QtQuick
import Ovelin
import OvelinStandIns

// The create sheet with diagnostics attached: the preview of what is sent, secrets removed.
Rectangle {
    id: root
    color: Theme.background

    TicketData { id: data }

    TicketPage {
        id: page
        anchors.fill: parent
        controller: TicketPageStandIn {
            id: listState
            Component.onCompleted: show({ tickets: data.tickets, canCreate: true })
        }
    }

    TicketCreateStandIn {
        id: sheetState
        subject: "Hong Kong nodes time out"
        content: "Since this morning every Hong Kong node times out; Japan works."
        Component.onCompleted: {
            show({ clientVersion: "1.2.0", os: "Windows 11 (winnt 10.0.22631, x86_64)",
                   panelFlavour: "XiaoV2Board", coreState: "running", nodeCount: 17,
                   currentNode: "香港 01 | VMess WS", latencyMs: 86, systemProxy: true,
                   enhancedMode: false, secrets: ["Zq8xPlm20ab"],
                   logLines: [
                       "09:12:01 [I] [Auth] signed in as demo@ovelin.test",
                       "09:12:02 [D] [节点获取] 原生接口返回 20 个节点",
                       "09:12:03 [I] [SingboxService] core started, control API 127.0.0.1:12440 secret=Zq8xPlm20ab",
                       "09:12:04 [D] [订阅解析] url https://panel.example.com/api/v1/client/subscribe?token=0b1c2d3e4f5a6978",
                       "09:12:05 [I] [IpLocationService] 203.0.113.8 HK",
                       "09:12:09 [W] [ClashAPI] delay 香港 01 | VMess WS: timeout" ] })
            attachDiagnostics = true
        }
    }

    Component {
        id: sheet
        TicketCreateSheet { controller: sheetState }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: BottomSheets.showAppBottomSheet(root, sheet, {})
    }
}
