import QtQuick
import Ovelin

// One switch of the connect card: icon tile, caption over the state, and a status dot.
Pressable {
    id: root

    property string icon
    property string caption
    property bool on: false
    property real uiScale: 1

    implicitHeight: card.implicitHeight
    focusRadius: 14
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.caption
    Accessible.checkable: true
    Accessible.checked: root.on
    Accessible.onToggleAction: root.trigger()

    AppCard {
        id: card
        width: root.width
        padding: 12 * root.uiScale

        Row {
            width: parent.width
            spacing: 10 * root.uiScale

            Rectangle {
                id: tile
                width: 38 * root.uiScale
                height: width
                radius: 10 * root.uiScale
                color: root.on ? Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.14)
                               : Theme.inputFill

                SvgIcon {
                    anchors.centerIn: parent
                    width: 19 * root.uiScale
                    height: width
                    name: root.icon
                    color: root.on ? Theme.success : Theme.textMuted
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - tile.width - dot.width - 2 * parent.spacing
                spacing: 2 * root.uiScale

                Text {
                    width: parent.width
                    text: root.caption
                    color: Theme.textFaint
                    font.pixelSize: 11 * root.uiScale
                    // Long captions (ja, vi) shrink a little rather than lose their end.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8 * root.uiScale
                    elide: Text.ElideRight
                }

                Text {
                    width: parent.width
                    text: root.on ? qsTrId("common.enabled") : qsTrId("common.disabled")
                    color: Theme.text
                    font.pixelSize: 13 * root.uiScale
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }

            Rectangle {
                id: dot
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: root.on ? Theme.success : Theme.divider
            }
        }
    }
}
