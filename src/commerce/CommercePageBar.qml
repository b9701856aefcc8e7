import QtQuick
import Ovelin

// The bar of a pushed commerce page: a back button and the title.
Item {
    id: bar

    property string title
    signal backRequested()

    width: parent ? parent.width : 360
    height: 52

    Pressable {
        objectName: "backButton"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        action: function () { bar.backRequested() }
        focusRadius: 20
        Accessible.name: qsTrId("a11y.back")

        SvgIcon {
            anchors.centerIn: parent
            width: 24
            height: 24
            name: "arrow_back"
            color: Theme.text
        }
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 112
        horizontalAlignment: Text.AlignHCenter
        text: bar.title
        elide: Text.ElideRight
        color: Theme.text
        font.pixelSize: 17
        font.weight: Font.DemiBold
    }
}
