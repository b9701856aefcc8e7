import QtQuick
import Ovelin

// The chat page while the chat service's page loads. No address is given, so no web view
// is made and the spinner stays.
CrispChatPage {}
