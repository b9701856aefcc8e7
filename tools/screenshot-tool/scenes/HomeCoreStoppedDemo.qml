import QtQuick
import Ovelin

// The home page after the core kept stopping: the reason under the switches and a retry.
Rectangle {
    color: Theme.background

    HomePage {
        anchors.fill: parent
        homeState: HomeFixture {
            Component.onCompleted: show({
                coreRunning: false, systemProxy: false,
                coreProblem: qsTrId("home.core_gave_up").arg(qsTrId("singbox.core_exit_signal")
                                                               .arg("9 (SIGKILL)")),
                coreCanRetry: true })
        }
    }
}
