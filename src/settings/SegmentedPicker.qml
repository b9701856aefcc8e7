import QtQuick
import Ovelin

// A segmented control with a raised highlight that slides under the selected segment in
// 220 ms. `labels` and `icons` run in parallel; a tap emits `chosen(index)`. While `busy`
// it is drawn at 60 % and ignores taps.
Rectangle {
    id: root

    property var labels: []
    property var icons: []
    property int currentIndex: 0
    property real segmentWidth: 76
    property bool busy: false

    signal chosen(int index)

    readonly property int count: labels.length
    readonly property int _selected: Math.max(0, Math.min(count - 1, currentIndex))
    // Segments widen to their longest label (semi-bold, as when selected), so that no
    // language loses letters of a choice.
    readonly property bool _withIcons: icons.some(name => (name || "") !== "")
    readonly property real _segment: {
        let widest = 0
        for (let i = 0; i < labels.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(labels[i] || ""))
        return Math.max(segmentWidth, Math.ceil(widest) + (_withIcons ? 26 : 8))
    }

    FontMetrics {
        id: metrics
        font.pixelSize: root._withIcons ? 12 : 11
        font.weight: Font.DemiBold
    }

    implicitWidth: count * _segment + 6
    implicitHeight: 32
    radius: 9
    color: Theme.inputFill
    opacity: busy ? 0.6 : 1

    Rectangle {
        objectName: "segmentHighlight"
        x: root._selected * root._segment + 3
        y: 3
        width: root._segment
        height: 26
        radius: 7
        color: Theme.card
        border.width: Theme.dark ? 0 : 0.5
        border.color: Theme.cardBorder
        visible: root.count > 0

        Behavior on x {
            NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
        }
    }

    Row {
        x: 3
        y: 3

        // Qt 6.4's qmllint takes this file's ids for unknown names inside a delegate.
        // qmllint disable unqualified
        Repeater {
            model: root.count

            Item {
                id: segment
                required property int index
                readonly property bool selected: index === root._selected
                width: root._segment
                height: 26
                activeFocusOnTab: !root.busy || activeFocus
                Accessible.role: Accessible.RadioButton
                Accessible.name: root.labels[segment.index] || ""
                Accessible.checkable: true
                Accessible.checked: segment.selected
                Accessible.onPressAction: if (!root.busy) root.chosen(segment.index)
                Accessible.onToggleAction: if (!root.busy) root.chosen(segment.index)
                Keys.onPressed: function (event) {
                    if (!root.busy && !event.isAutoRepeat && (event.key === Qt.Key_Space
                            || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
                        event.accepted = true
                        root.chosen(segment.index)
                    }
                }

                Rectangle {
                    objectName: "focusRing"
                    anchors.fill: parent
                    radius: 7
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.primary
                    visible: segment.activeFocus
                }

                Row {
                    anchors.centerIn: parent
                    spacing: 4

                    SvgIcon {
                        id: glyph
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        visible: (root.icons[segment.index] || "") !== ""
                        name: root.icons[segment.index] || ""
                        color: segment.selected ? Theme.text : Theme.textMuted
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, root._segment - (glyph.visible ? 24 : 6))
                        text: root.labels[segment.index]
                        color: segment.selected ? Theme.text : Theme.textMuted
                        font.pixelSize: glyph.visible ? 12 : 11
                        font.weight: segment.selected ? Font.DemiBold : Font.Normal
                        elide: Text.ElideRight
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: !root.busy
                    onClicked: root.chosen(segment.index)
                }
            }
        }
        // qmllint enable unqualified
    }
}
