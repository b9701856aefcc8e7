import QtQuick
import QtQuick.Window
import Ovelin

// One notice in full: its title over a divider, then its content as the panel wrote it
// (a feature list, HTML, Markdown or plain text), scrolling within 60 % of the window.
Item {
    id: root
    objectName: "noticeSheet"

    property string title

    Accessible.role: Accessible.Dialog
    Accessible.name: root.title
    property string content
    // Set by showAppBottomSheet.
    property AppBottomSheet sheet: null

    readonly property real _maxHeight: (Window.height > 0 ? Window.height : 647) * 0.6
    readonly property real _top: 28

    implicitWidth: parent ? parent.width : 400
    implicitHeight: Math.min(_maxHeight, _top + header.height + body.implicitHeight + 24)

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 40
        height: 4
        radius: 2
        color: Theme.textFaint
    }

    Column {
        id: header
        y: root._top
        x: 20
        width: root.width - 40
        spacing: 12
        visible: root.title !== ""
        height: visible ? implicitHeight + 12 : 0

        FlagText {
            objectName: "noticeSheetTitle"
            width: parent.width
            plainText: root.title
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: 17
            font.weight: Font.Bold
        }

        Rectangle {
            width: parent.width
            height: 0.5
            color: Theme.divider
        }
    }

    ScrollShadow {
        anchors.fill: parent
        anchors.topMargin: root._top + header.height
        anchors.bottomMargin: 20
        flickable: scroller
        color: Theme.sheet
        visible: root.content !== ""

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: body.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            RichContent {
                id: body
                objectName: "noticeSheetContent"
                x: 20
                width: scroller.width - 40
                content: root.content
            }
        }
    }
}
