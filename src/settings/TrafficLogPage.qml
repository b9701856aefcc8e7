import QtQuick
import Ovelin

// The panel's per-day traffic records of the account: date, rate, upload and download.
Rectangle {
    id: page
    objectName: "trafficLogPage"

    // Handed in by tests and screenshot scenes; otherwise created here.
    property TrafficLogState trafficState: null
    readonly property TrafficLogState ts: trafficState

    color: Theme.background

    Component.onCompleted: {
        if (trafficState === null) {
            trafficState = stateComponent.createObject(page)
            trafficState.load()
        }
    }

    Component {
        id: stateComponent
        TrafficLogState {}
    }

    Connections {
        target: page.trafficState
        function onLoadFinished(ok) { list.finishRefresh(ok) }
    }

    PageHeader {
        id: header
        width: parent.width
        title: qsTrId("settings.traffic_log")
    }

    ActivityIndicator {
        anchors.centerIn: parent
        visible: page.ts !== null && page.ts.loading && !list.refreshing
        running: visible
        radius: 14
    }

    Column {
        anchors.centerIn: parent
        spacing: 8
        visible: page.ts !== null && !page.ts.loading && (page.ts.error !== "" || list.count === 0)

        Text {
            objectName: "trafficMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.ts === null ? "" : page.ts.error !== "" ? page.ts.error
                                                                : qsTrId("traffic.no_records")
            color: Theme.textMuted
            font.pixelSize: 14
        }

        AppButton {
            objectName: "trafficRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.ts !== null && page.ts.error !== ""
            variant: "outlined"
            text: qsTrId("common.retry")
            onClicked: page.ts.load()
        }
    }

    RefreshListView {
        id: list
        objectName: "trafficList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 10
        visible: page.ts !== null && (!page.ts.loading || list.refreshing)
        model: page.ts !== null && page.ts.error === "" ? page.ts.records : []
        onRefreshRequested: if (page.ts) page.ts.load()

        // qmllint disable unqualified
        delegate: AppCard {
            id: card
            required property var modelData
            x: 20
            width: ListView.view.width - 40
            padding: 14

            Column {
                width: parent.width
                spacing: 10

                Item {
                    width: parent.width
                    height: 24

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.modelData.date
                        color: Theme.text
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                    }

                    Rectangle {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: rate.implicitWidth + 16
                        height: 22
                        radius: 11
                        color: Theme.primarySoft

                        Text {
                            id: rate
                            anchors.centerIn: parent
                            text: card.modelData.rate
                            color: Theme.onPrimarySoft
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 0.5
                    color: Theme.divider
                }

                Item {
                    width: parent.width
                    height: up.implicitHeight

                    Column {
                        id: up
                        spacing: 2

                        Text {
                            text: qsTrId("traffic.upload")
                            color: Theme.textMuted
                            font.pixelSize: 12
                        }

                        Text {
                            text: card.modelData.upload
                            color: Theme.text
                            font.pixelSize: 15
                        }
                    }

                    Column {
                        anchors.right: parent.right
                        spacing: 2

                        Text {
                            anchors.right: parent.right
                            text: qsTrId("traffic.download")
                            color: Theme.textMuted
                            font.pixelSize: 12
                        }

                        Text {
                            anchors.right: parent.right
                            text: card.modelData.download
                            color: Theme.text
                            font.pixelSize: 15
                        }
                    }
                }
            }
        }
    }
}
