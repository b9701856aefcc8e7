import QtQuick
import Ovelin

// The purchase tab: the plans the panel sells, recurring plans and traffic packs apart
// when it sells both, pull to refresh, and the buy sheet from a plan's price.
Item {
    id: page
    // Qt 6.4's qmllint takes the ids of this file for unknown names inside delegates,
    // though they are in scope there.
    // qmllint disable unqualified

    // The page's controller; views' tests and screenshots hand in a stand-in.
    property PurchasePageState controller: ownController
    // Room the dashboard's tab bar covers.
    property real bottomClearance: 0

    PurchasePageState {
        id: ownController
    }

    Component.onCompleted: controller.fetchPlans()

    Connections {
        target: page.controller
        function onFetchFinished(ok) { list.finishRefresh(ok) }
    }

    ActivityIndicator {
        objectName: "purchaseSpinner"
        anchors.centerIn: parent
        radius: 12
        color: Theme.primary
        visible: page.controller.loading
        running: visible
    }

    RefreshListView {
        id: list
        objectName: "planList"
        anchors.fill: parent
        visible: !page.controller.loading
        spacing: 12
        header: Column {
            x: 20
            width: list.width - 40
            spacing: 6
            topPadding: 20
            bottomPadding: 12

            Text {
                text: qsTrId("purchase.title")
                color: Theme.text
                font.pixelSize: 26
                font.weight: Font.Bold
            }

            Text {
                width: parent.width
                text: qsTrId("purchase.subtitle")
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: 14
            }

            Item {
                width: 1
                height: 8
                visible: filter.visible
            }

            // The two-way filter; the highlight slides to the chosen side.
            Rectangle {
                id: filter
                objectName: "planFilter"
                visible: page.controller.hasBothTypes && page.controller.error === ""
                width: parent.width
                height: 40
                radius: 12
                color: Theme.inputFill

                Rectangle {
                    x: 3 + page.controller.filter * (filter.width - 6) / 2
                    y: 3
                    width: (filter.width - 6) / 2
                    height: filter.height - 6
                    radius: 10
                    color: Theme.card
                    Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                }

                Row {
                    anchors.fill: parent

                    Repeater {
                        model: [qsTrId("purchase.recurring"), qsTrId("purchase.traffic_pack")]

                        Pressable {
                            id: segment
                            required property string modelData
                            required property int index
                            width: filter.width / 2
                            height: filter.height
                            action: function () { page.controller.filter = segment.index }
                            Accessible.role: Accessible.RadioButton
                            Accessible.checkable: true
                            Accessible.checked: page.controller.filter === segment.index

                            Text {
                                anchors.centerIn: parent
                                text: segment.modelData
                                color: page.controller.filter === segment.index ? Theme.text
                                                                                : Theme.textMuted
                                font.pixelSize: 14
                                font.weight: page.controller.filter === segment.index
                                             ? Font.DemiBold : Font.Normal
                            }
                        }
                    }
                }
            }

            Column {
                objectName: "purchaseError"
                visible: page.controller.error !== ""
                width: parent.width
                height: visible ? 300 : 0
                topPadding: 90
                spacing: 10

                SvgIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 44
                    height: 44
                    name: "error"
                    color: Theme.error
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: page.controller.error
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.pixelSize: 15
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("purchase.pull_retry")
                    color: Theme.textMuted
                    font.pixelSize: 13
                }
            }

            Text {
                objectName: "noPlans"
                visible: page.controller.error === "" && page.controller.planCount === 0
                width: parent.width
                topPadding: 40
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("purchase.no_plans")
                color: Theme.textMuted
                font.pixelSize: 15
            }
        }
        footer: Item {
            width: 1
            height: page.bottomClearance + 20
        }
        model: page.controller.error === "" ? page.controller.shownPlans : []
        delegate: PlanCard {
            required property var modelData
            x: 20
            width: list.width - 40
            plan: modelData
            onBuyRequested: function (plan, periodKey, price) {
                BuySheets.showBuySheet(page, plan, price, periodKey, periodKey === "reset_price")
            }
        }
        onRefreshRequested: page.controller.fetchPlans()
    }
}
