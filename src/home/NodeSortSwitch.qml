import QtQuick
import Ovelin

// Panel order or fastest first: two segments, one chosen. Tab reaches it; Space, Enter or
// the arrow keys switch.
Rectangle {
    id: root

    property real uiScale: 1
    property bool fastestFirst: false

    signal toggled(bool fastestFirst)

    function _choose(fastest) {
        if (fastest !== fastestFirst)
            toggled(fastest)
    }

    implicitWidth: segments.implicitWidth + 6
    implicitHeight: 36 * uiScale
    radius: height / 2
    color: Theme.inputFill
    border.width: activeFocus ? 1.5 : 0
    border.color: Theme.primary
    activeFocusOnTab: true

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTrId("home.node_sort")

    Keys.onSpacePressed: _choose(!fastestFirst)
    Keys.onReturnPressed: _choose(!fastestFirst)
    Keys.onEnterPressed: _choose(!fastestFirst)
    Keys.onLeftPressed: _choose(false)
    Keys.onRightPressed: _choose(true)

    component Segment: Pressable {
        id: segment
        property bool fastest: false
        property string label: ""
        property real uiScale: 1
        property bool chosen: false
        signal picked(bool fastest)
        width: text.implicitWidth + 20 * uiScale
        action: function () { segment.picked(segment.fastest) }
        Accessible.role: Accessible.RadioButton
        Accessible.name: label
        Accessible.checkable: true
        Accessible.checked: chosen
        Accessible.onPressAction: segment.picked(segment.fastest)

        Rectangle {
            width: segment.width
            height: segment.height
            radius: height / 2
            color: segment.chosen ? Theme.card : "transparent"
            border.width: segment.chosen && !Theme.dark ? 0.5 : 0
            border.color: Theme.cardBorder

            Text {
                id: text
                anchors.centerIn: parent
                text: segment.label
                color: segment.chosen ? Theme.text : Theme.textMuted
                font.pixelSize: 12 * segment.uiScale
                font.weight: segment.chosen ? Font.DemiBold : Font.Normal
            }
        }
    }

    Row {
        id: segments
        anchors.centerIn: parent

        Segment {
            objectName: "sortPanel"
            height: root.height - 6
            uiScale: root.uiScale
            label: qsTrId("home.node_sort_panel")
            chosen: !root.fastestFirst
            onPicked: function (fastest) { root._choose(fastest) }
        }

        Segment {
            objectName: "sortFastest"
            height: root.height - 6
            uiScale: root.uiScale
            fastest: true
            label: qsTrId("home.node_sort_fastest")
            chosen: root.fastestFirst
            onPicked: function (fastest) { root._choose(fastest) }
        }
    }
}
