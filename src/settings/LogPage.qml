import QtQuick
import Ovelin

// The client's own log as it was when the page opened (or was refreshed), oldest first,
// with copy (compressed) and clear.
Rectangle {
    id: page
    objectName: "logPage"

    // Handed in by tests and screenshot scenes; otherwise created here.
    property LogPageState logState: null

    color: Theme.background

    function _refresh() {
        if (!logState)
            return
        logState.refresh()
        Qt.callLater(function () { list.positionViewAtEnd() }) // qmllint disable type
    }

    Component.onCompleted: {
        if (logState === null)
            logState = stateComponent.createObject(page)
        _refresh()
    }

    Component {
        id: stateComponent
        LogPageState {}
    }

    PageHeader {
        id: header
        width: parent.width
        title: qsTrId("settings.debug_log")

        HeaderAction {
            objectName: "copyLog"
            icon: "content_copy"
            tooltip: qsTrId("settings.copy_all")
            action: function () { page.logState.copyAll() }
        }

        HeaderAction {
            objectName: "clearLog"
            icon: "delete"
            tooltip: qsTrId("settings.clear_log")
            action: function () { page.logState.clearAll() }
        }
    }

    Text {
        objectName: "emptyLog"
        anchors.centerIn: parent
        visible: list.count === 0
        text: qsTrId("error_page.no_log")
        color: Theme.textMuted
        font.pixelSize: 14
    }

    ListView {
        id: list
        objectName: "logList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        clip: true
        spacing: 4
        model: page.logState ? page.logState.entries : []

        delegate: Text {
            required property var modelData
            width: ListView.view.width
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            font.pixelSize: 12
            color: Theme.text
            readonly property color letterColor: modelData.level === "error" ? Theme.error
                                                 : modelData.level === "warning" ? Theme.warning
                                                 : modelData.level === "info" ? Theme.primary
                                                 : Theme.textMuted
            text: "<font color='" + Theme.textMuted + "'>" + modelData.time + "</font> "
                  + "<b><font color='" + letterColor + "'>" + modelData.letter + "</font></b> "
                  + page._escapeHtml(modelData.message)
        }
    }

    function _escapeHtml(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                           .replace(/\n/g, "<br>")
    }

    Pressable {
        objectName: "refreshLog"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 44
        height: 44
        action: function () { page._refresh() }

        Rectangle {
            width: 44
            height: 44
            radius: 22
            color: Theme.primary

            SvgIcon {
                anchors.centerIn: parent
                width: 22
                height: 22
                name: "refresh"
                color: Theme.onPrimary
            }
        }
    }
}
