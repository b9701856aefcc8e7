import QtQuick
import QtQuick.Controls.Basic
import Ovelin

// The node sheet's search field: filters as the user types; Esc clears the text first and,
// once it is empty, is left to the sheet (which closes).
Rectangle {
    id: root

    property real uiScale: 1
    property alias text: field.text
    readonly property alias field: field

    function clear() { field.clear() }

    implicitWidth: 240
    implicitHeight: 36 * uiScale
    radius: height / 2
    color: Theme.inputFill
    border.width: field.activeFocus ? 1.5 : 0
    border.color: Theme.primary

    SvgIcon {
        id: glass
        anchors.left: parent.left
        anchors.leftMargin: 12 * root.uiScale
        anchors.verticalCenter: parent.verticalCenter
        width: 18 * root.uiScale
        height: width
        name: "search"
        color: Theme.textMuted
    }

    TextField {
        id: field
        objectName: "nodeSearchInput"
        anchors.left: glass.right
        anchors.leftMargin: 8 * root.uiScale
        anchors.right: clearButton.visible ? clearButton.left : parent.right
        anchors.rightMargin: clearButton.visible ? 2 : 14 * root.uiScale
        anchors.verticalCenter: parent.verticalCenter
        background: null
        padding: 0
        color: Theme.text
        placeholderText: qsTrId("home.node_search")
        placeholderTextColor: Theme.textFaint
        selectionColor: Theme.primarySoft
        selectedTextColor: Theme.text
        font.pixelSize: 14 * root.uiScale
        inputMethodHints: Qt.ImhNoPredictiveText
        Accessible.role: Accessible.EditableText
        Accessible.name: qsTrId("home.node_search")
        Accessible.searchEdit: true

        Keys.onEscapePressed: function (event) {
            if (field.length > 0) {
                field.clear()
                event.accepted = true
            } else {
                event.accepted = false
            }
        }
    }

    Pressable {
        id: clearButton
        objectName: "nodeSearchClear"
        anchors.right: parent.right
        anchors.rightMargin: 4 * root.uiScale
        anchors.verticalCenter: parent.verticalCenter
        width: 28 * root.uiScale
        height: width
        visible: field.length > 0
        action: function () { field.clear(); field.forceActiveFocus() }
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("home.node_search_clear")
        Accessible.onPressAction: field.clear()

        SvgIcon {
            anchors.centerIn: parent
            width: 16 * root.uiScale
            height: width
            name: "close"
            color: Theme.textMuted
        }
    }
}
