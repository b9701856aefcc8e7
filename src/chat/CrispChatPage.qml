import QtQuick
import QtQuick.Templates as T
import Ovelin

// The support chat on a page of its own: the chat service's embed page in a web view, a
// spinner until the page has loaded, or the failure in place of it. The web view is the
// chat program's window, which the page's state starts, places over the page's body and
// ends with the page; the client itself never loads the web engine.
Rectangle {
    id: page
    objectName: "crispChatPage"

    // Set by CrispHelper when it pushes the page.
    property string chatUrl
    property string sessionScript
    readonly property CrispChatState chat: chatState

    color: Theme.background
    // The program's window is not part of the page's exit animation: it goes first.
    T.StackView.onDeactivating: chatState.hideWindow()

    CrispChatState {
        id: chatState
        chatUrl: page.chatUrl
        sessionScript: page.sessionScript
        area: body
    }

    PageHeader {
        id: header
        width: parent.width
        title: qsTrId("settings.support")
    }

    Item {
        id: body
        objectName: "chatArea"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width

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
