import QtQuick
import QtQuick.Controls
import Ovelin

// Every order of the user with its status and amount; a tap opens the order.
Rectangle {
    id: page
    // Qt 6.4's qmllint takes the ids of this file for unknown names inside delegates,
    // though they are in scope there.
    // qmllint disable unqualified
    objectName: "ordersPage"

    property OrdersPageState controller: ownController

    color: Theme.background

    function toneColor(tone) {
        switch (tone) {
        case "orange": return Theme.warning
        case "primary": return Theme.primary
        case "green": return Theme.success
        case "purple": return "#8E5BD0"
        default: return Theme.textMuted
        }
    }

    function openOrder(tradeNo) {
        if (page.StackView.view)
            page.StackView.view.push(Qt.resolvedUrl("OrderDetailPage.qml"), { tradeNo: tradeNo })
    }

    OrdersPageState {
        id: ownController
    }

    Component.onCompleted: controller.load()

    Connections {
        target: page.controller
        function onLoadFinished(ok) { list.finishRefresh(ok) }
    }

    CommercePageBar {
        id: bar
        title: qsTrId("orders.title")
        onBackRequested: Navigator.pop()
    }

    ActivityIndicator {
        objectName: "ordersSpinner"
        anchors.centerIn: parent
        radius: 12
        color: Theme.primary
        // The spinner stands for the list on every load, a pull included.
        visible: page.controller.loading && !list.refreshing
        running: visible
    }

    RefreshListView {
        id: list
        objectName: "orderList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !page.controller.loading || refreshing
        spacing: 10
        header: Column {
            x: 20
            width: list.width - 40
            topPadding: 8
            bottomPadding: 8
            spacing: 12

            Column {
                visible: page.controller.error !== ""
                width: parent.width
                topPadding: 80
                spacing: 14

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: page.controller.error
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.pixelSize: 15
                }

                AppButton {
                    objectName: "retryButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 140
                    variant: "outlined"
                    text: qsTrId("common.retry")
                    onClicked: page.controller.load()
                }
            }

            Text {
                objectName: "noOrders"
                visible: page.controller.error === "" && page.controller.orders.length === 0
                width: parent.width
                topPadding: 80
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("orders.no_orders")
                color: Theme.textMuted
                font.pixelSize: 15
            }
        }
        model: page.controller.error === "" ? page.controller.orders : []
        delegate: AppCard {
            id: card
            required property var modelData
            x: 20
            width: list.width - 40
            padding: 0

            Pressable {
                width: parent.width
                height: cardColumn.implicitHeight
                action: function () { page.openOrder(card.modelData.tradeNo) }

                Column {
                    id: cardColumn
                    width: parent.width
                    padding: 14
                    spacing: 10

                    Item {
                        width: parent.width - 28
                        height: 24

                        Text {
                            anchors.left: parent.left
                            anchors.right: chip.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.modelData.tradeNo
                            elide: Text.ElideRight
                            color: Theme.text
                            font.pixelSize: 14
                        }

                        Rectangle {
                            id: chip
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: chipText.implicitWidth + 16
                            height: 22
                            radius: 11
                            readonly property color tone: page.toneColor(card.modelData.statusTone)
                            color: Qt.rgba(tone.r, tone.g, tone.b, 0.14)

                            Text {
                                id: chipText
                                anchors.centerIn: parent
                                text: card.modelData.statusLabel
                                color: page.toneColor(card.modelData.statusTone)
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                            }
                        }
                    }

                    Rectangle {
                        width: parent.width - 28
                        height: 0.5
                        color: Theme.divider
                    }

                    Item {
                        width: parent.width - 28
                        height: left.implicitHeight

                        Column {
                            id: left
                            spacing: 3

                            Text {
                                visible: card.modelData.periodLabel !== ""
                                text: card.modelData.periodLabel
                                color: Theme.text
                                font.pixelSize: 14
                            }

                            Text {
                                text: card.modelData.createdText
                                color: Theme.textMuted
                                font.pixelSize: 12
                            }
                        }

                        Text {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.modelData.amountText
                            color: Theme.text
                            font.pixelSize: 17
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
        onRefreshRequested: page.controller.load()
    }
}
