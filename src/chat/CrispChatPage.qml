import QtQuick
import Ovelin

// The support chat on a page of its own: the chat service's embed page in a web view, a
// spinner over it until the page has loaded, or the failure in place of it. The web
// engine is heavy: its view lives in ChatWebView.qml, which is loaded only here and only
// once the page has an address, and is unloaded with the page, which ends the engine's
// processes.
Rectangle {
    id: page
    objectName: "crispChatPage"

    // Set by CrispHelper when it pushes the page.
    property string chatUrl
    property string sessionScript
    readonly property CrispChatState chat: chatState

    color: Theme.background

    CrispChatState {
        id: chatState
        chatUrl: page.chatUrl
        sessionScript: page.sessionScript
    }

    PageHeader {
        id: header
        width: parent.width
        title: qsTrId("settings.support")
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Loader {
            id: webLoader
            objectName: "chatWebLoader"
            anchors.fill: parent
            visible: chatState.errorText === ""
            active: page.chatUrl !== ""
            asynchronous: false
            source: "ChatWebView.qml"
            onStatusChanged: {
                if (status === Loader.Error)
                    chatState.loadFailed(qsTrId("chat.engine_unavailable"))
            }
            onLoaded: item.chat = chatState
        }

        ActivityIndicator {
            objectName: "chatLoading"
            anchors.centerIn: parent
            radius: 20
            color: Theme.primary
            visible: chatState.loading && chatState.errorText === ""
            running: visible
        }

        Column {
            objectName: "chatError"
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 12
            visible: chatState.errorText !== ""

            SvgIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56
                name: "error"
                color: Theme.error
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("settings.webview_load_failed")
                color: Theme.text
                font.pixelSize: 16
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }

            Text {
                objectName: "chatErrorText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: chatState.errorText
                color: Theme.textMuted
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
        }
    }
}
