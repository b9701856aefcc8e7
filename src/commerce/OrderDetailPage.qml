import QtQuick
import Ovelin

// One order: the status banner, product and amounts, and while it is unpaid the payment
// methods, pay and cancel. The controller watches an unpaid order's status meanwhile.
Rectangle {
    id: page
    // Qt 6.4's qmllint takes the ids of this file for unknown names inside delegates,
    // though they are in scope there.
    // qmllint disable unqualified
    objectName: "orderDetailPage"

    property string tradeNo
    property OrderDetailState controller: ownController

    color: Theme.background

    function toneColor(tone) {
        switch (tone) {
        case "orange": return Theme.warning
        case "blue": return "#2F80ED"
        case "green": return Theme.success
        case "purple": return "#8E5BD0"
        default: return Theme.textMuted
        }
    }

    OrderDetailState {
        id: ownController
    }

    Component.onCompleted: {
        if (controller === ownController) {
            controller.tradeNo = tradeNo
            controller.load()
        }
    }

    Connections {
        target: page.controller
        function onLoadFinished(ok) { scroller.finishRefresh(ok) }
        function onCloseRequested(result) { Navigator.pop() }
    }

    CommercePageBar {
        id: bar
        title: qsTrId("orders.order_detail")
        onBackRequested: Navigator.pop()
    }

    ActivityIndicator {
        anchors.centerIn: parent
        radius: 12
        color: Theme.primary
        visible: page.controller.loading && !scroller.refreshing && !page.controller.hasOrder
        running: visible
    }

    Column {
        objectName: "orderError"
        visible: !page.controller.loading && page.controller.error !== ""
        anchors.centerIn: parent
        width: parent.width - 40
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
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            variant: "outlined"
            text: qsTrId("common.retry")
            onClicked: page.controller.load()
        }
    }

    // One pull-to-refresh "list" whose single item is the whole page.
    RefreshListView {
        id: scroller
        objectName: "detailScroller"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: page.controller.hasOrder && page.controller.error === ""
        model: visible ? 1 : 0
        onRefreshRequested: page.controller.load()
        delegate: Column {
            x: 20
            width: scroller.width - 40
            topPadding: 8
            bottomPadding: 24
            spacing: 14

            // Status banner.
            AppCard {
                id: banner
                objectName: "statusBanner"
                width: parent.width
                readonly property color tone: page.toneColor(page.controller.banner.tone)
                color: Qt.rgba(tone.r, tone.g, tone.b, Theme.dark ? 0.22 : 0.12)

                Row {
                    spacing: 12

                    SvgIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30
                        height: 30
                        name: page.controller.banner.icon
                        color: banner.tone
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.controller.banner.label
                        color: banner.tone
                        font.pixelSize: 18
                        font.weight: Font.Bold
                    }
                }
            }

            PurchaseSection { text: qsTrId("purchase.plan_info") }

            AppCard {
                width: parent.width

                Column {
                    width: parent.width
                    spacing: 10

                    Repeater {
                        model: page.controller.productRows

                        AmountRow {
                            required property var modelData
                            label: modelData.label
                            value: modelData.value
                        }
                    }
                }
            }

            PurchaseSection { text: qsTrId("purchase.order_info") }

            AppCard {
                width: parent.width

                Column {
                    width: parent.width
                    spacing: 10

                    Repeater {
                        model: page.controller.infoRows

                        AmountRow {
                            required property var modelData
                            objectName: modelData.copy ? "tradeNoRow" : ""
                            label: modelData.label
                            value: modelData.value
                            copyable: modelData.copy
                            onValueTapped: page.controller.copyTradeNo()
                        }
                    }
                }
            }

            // Payment, while the order is unpaid.
            Column {
                objectName: "paymentSection"
                visible: page.controller.pending
                width: parent.width
                spacing: 10

                PurchaseSection {
                    visible: page.controller.showMethods
                    text: qsTrId("purchase.payment_method")
                }

                Repeater {
                    model: page.controller.showMethods ? page.controller.paymentMethods : []

                    PaymentMethodRow {
                        required property var modelData
                        width: parent.width
                        name: modelData.name
                        selected: modelData.id === page.controller.methodId
                        action: function () { page.controller.selectMethod(modelData.id) }
                    }
                }

                AppCard {
                    width: parent.width
                    color: Theme.primarySoft

                    Column {
                        width: parent.width
                        spacing: 12

                        Text {
                            objectName: "orderTotal"
                            text: page.controller.totalText
                            color: Theme.onPrimarySoft
                            font.pixelSize: 17
                            font.weight: Font.Bold
                        }

                        Row {
                            width: parent.width
                            spacing: 10

                            AppButton {
                                objectName: "cancelOrderButton"
                                width: (parent.width - 10) / 2
                                variant: "outlined"
                                text: qsTrId("orders.cancel_order")
                                busy: page.controller.cancelling
                                enabled: !page.controller.paying && !page.controller.cancelling
                                onClicked: page.controller.cancelOrder()
                            }

                            AppButton {
                                objectName: "payOrderButton"
                                width: (parent.width - 10) / 2
                                text: qsTrId("orders.pay_order")
                                busy: page.controller.paying
                                enabled: !page.controller.paying && !page.controller.cancelling
                                         && !page.controller.payPageOpened
                                onClicked: page.controller.checkout()
                            }
                        }
                    }
                }
            }
        }
    }
}
