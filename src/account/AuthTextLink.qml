import QtQuick
import Ovelin

// A tappable line of text in the primary colour (the sign-in screen's way to registration
// and password reset).
Pressable {
    id: root

    property string text
    property int horizontalAlignment: Text.AlignLeft

    signal clicked()

    implicitWidth: label.implicitWidth
    implicitHeight: 32
    action: function () { root.clicked() }

    Text {
        id: label
        width: root.width
        height: root.height
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: root.horizontalAlignment
        text: root.text
        color: Theme.primary
        font.pixelSize: 14
        elide: Text.ElideRight
    }
}
