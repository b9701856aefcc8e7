import QtQuick
import QtQuick.Window
import Ovelin

// A newer client build exists: the versions, then "update" (opens the download in the
// browser and closes) or "later" (only closes). Scrolls within 85 % of the window.
Item {
    id: root
    objectName: "updateSheet"

    property string current
    property string target
    property string url
    // Set by showAppBottomSheet.
    property AppBottomSheet sheet: null

    Accessible.role: Accessible.Dialog
    Accessible.name: qsTrId("update.new_version")

    readonly property real _maxHeight: (Window.height > 0 ? Window.height : 647) * 0.85

    implicitWidth: parent ? parent.width : 400
    implicitHeight: Math.min(_maxHeight, body.implicitHeight + 28 + 24)

    Rectangle {
        anchors.fill: parent
        // The sheet's own colour, under the shared sheet's rounded top.
        color: Theme.dark ? "#1A1A2E" : "#FFFFFF"
        radius: 20
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 40
        height: 4
        radius: 2
        color: Theme.textFaint
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 28
        anchors.bottomMargin: 24
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: 24
            width: root.width - 48
            spacing: 12

            SvgIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                name: "system_update"
                color: Theme.primary
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("update.new_version")
                wrapMode: Text.Wrap
                color: Theme.text
                font.pixelSize: 18
                font.weight: Font.Bold
            }

            Text {
                objectName: "updateVersions"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.target !== "" ? qsTrId("update.current_version").arg(root.current)
                                                                            .arg(root.target) : ""
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: 14
            }

            Item { width: 1; height: 8 }

            AppButton {
                objectName: "updateGo"
                width: parent.width
                text: qsTrId("update.go_update")
                onClicked: {
                    if (root.sheet)
                        root.sheet.dismiss("update")
                    ExternalLinks.open(root.url)
                }
            }

            AppButton {
                objectName: "updateLater"
                width: parent.width
                variant: "outlined"
                text: qsTrId("update.later")
                onClicked: if (root.sheet) root.sheet.dismiss("later")
            }
        }
    }
}
