import QtQuick
import Ovelin

// Shown while the start-up sequence runs: the activity indicator over the current step.
Rectangle {
    id: screen

    // Translation key of the current step; empty shows an empty line.
    property string progressKey: StartupApp.progress

    color: Theme.background

    Column {
        anchors.centerIn: parent
        spacing: 20

        ActivityIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            radius: 20
            color: Theme.primary
        }

        Text {
            objectName: "progressLine"
            anchors.horizontalCenter: parent.horizontalCenter
            width: screen.width - 64
            horizontalAlignment: Text.AlignHCenter
            // Keeps its line when empty so that the indicator does not jump between steps.
            height: fontInfo.height
            text: screen.progressKey !== "" ? qsTrId(screen.progressKey) : ""
            color: Theme.textMuted
            font.pixelSize: 14
            elide: Text.ElideRight

            FontMetrics {
                id: fontInfo
                font.pixelSize: 14
            }
        }
    }
}
