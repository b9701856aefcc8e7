import QtQuick
import Ovelin

// The chat page after its address failed to load.
CrispChatPage {
    id: page

    Component.onCompleted: page.chat.loadFailed("net::ERR_CONNECTION_REFUSED")
}
