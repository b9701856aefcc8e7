import QtQuick
import Ovelin

// The bar of a pushed commerce page: a back button and the title.
Item {
    id: bar

    property string title
    signal backRequested()

    width: parent ? parent.width : 360
    height: 52

    // Laid out as PageHeader, so every pushed page has its title in the same place.
    Pressable {
        id: back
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
            width: 22
            height: 22
            name: "arrow_back"
            color: Theme.text
        }
    }

    Text {
        objectName: "pageTitle"
        anchors.left: back.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        elide: Text.ElideRight
        color: Theme.text
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
}
