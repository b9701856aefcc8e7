import QtQuick
import QtQuick.Window
import Ovelin

// The inside of a bottom sheet: a drag handle, then the children in a scrolling column
// with 20 pixels around them, at most 85 % of the window high. With `keyboardAware` the
// bottom spacing grows with the on-screen keyboard (forms).
Item {
    id: root

    property bool keyboardAware: false
    property real spacing: 12
    default property alias content: column.data
    // Set by showAppBottomSheet when this wrapper is the sheet's content.
    property AppBottomSheet sheet: null

    readonly property real maxHeight: (Window.height > 0 ? Window.height : 647) * 0.85
    readonly property real _keyboard: keyboardAware && Qt.inputMethod.visible // qmllint disable type
                                      ? Qt.inputMethod.keyboardRectangle.height : 0
    readonly property real _top: 32

    // A sheet is a dialog to assistive technology; each sheet names it by its title.
    Accessible.role: Accessible.Dialog

    implicitWidth: parent ? parent.width : 400
    implicitHeight: Math.min(maxHeight, _top + column.implicitHeight + 20 + _keyboard)

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 40
        height: 4
        radius: 2
        color: Theme.textFaint
    }

    ScrollShadow {
        anchors.fill: parent
        anchors.topMargin: root._top
        anchors.bottomMargin: 20 + root._keyboard
        flickable: scroller
        color: Theme.sheet

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column
                x: 20
                width: scroller.width - 40
                spacing: root.spacing
            }
        }
    }
}
