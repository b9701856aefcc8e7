import QtQuick
import Ovelin

// The step indicator of the two-step sheets: numbered marks joined by arrows, the current
// step highlighted and the ones behind it ticked.
Row {
    id: marks
    // Qt 6.4's qmllint takes the ids of this file for unknown names inside delegates,
    // though they are in scope there.
    // qmllint disable unqualified

    property var labels: []
    property int step: 0

    spacing: 10

    Repeater {
        model: marks.labels

        Row {
            id: mark
            required property string modelData
            required property int index
            readonly property bool current: marks.step === index
            readonly property bool done: marks.step > index
            spacing: 6

            SvgIcon {
                visible: mark.index > 0
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                name: "chevron_right"
                color: Theme.textFaint
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                radius: 11
                color: mark.current || mark.done ? Theme.primary : Theme.inputFill

                Text {
                    anchors.centerIn: parent
                    visible: !mark.done
                    text: mark.index + 1
                    color: mark.current ? Theme.onPrimary : Theme.textMuted
                    font.pixelSize: 12
                    font.weight: Font.Bold
                }

                SvgIcon {
                    anchors.centerIn: parent
                    visible: mark.done
                    width: 14
                    height: 14
                    name: "done"
                    color: Theme.onPrimary
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: mark.modelData
                color: mark.current ? Theme.text : Theme.textMuted
                font.pixelSize: 13
                font.weight: mark.current ? Font.DemiBold : Font.Normal
            }
        }
    }
}
