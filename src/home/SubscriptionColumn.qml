import QtQuick
import Ovelin

// The subscription as three cards for wide windows: the plan, the expiry with the days
// left, and the usage ring. Loading, a failed first fetch and no plan fill the column.
Item {
    id: root

    required property HomePageState homeState
    property real uiScale: 1
    // A buy action: the purchase tab opens (until the buy sheet exists).
    signal purchaseRequested()

    readonly property var view: homeState !== null ? homeState.subscriptionView : ({})
    // The controller's connection state up to the plan: "loading", "failed",
    // "no_subscription", else "plan".
    readonly property string connection: homeState !== null ? homeState.connectionState
                                                            : "loading"
    readonly property string state_: connection === "loading" || connection === "failed"
                                     || connection === "no_subscription" ? connection : "plan"
    readonly property color levelColor: view.tone === "error" ? Theme.error
                                        : view.tone === "warning" ? Theme.warning : Theme.primary
    readonly property real gap: 8 * uiScale

    function buy() {
        purchaseRequested()
    }

    ActivityIndicator {
        anchors.centerIn: parent
        radius: 10 * root.uiScale
        color: Theme.primary
        running: visible
        visible: root.state_ === "loading"
    }

    Item {
        objectName: "columnFailed"
        anchors.fill: parent
        visible: root.state_ === "failed"
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("home.load_failed_retry")
        Accessible.onPressAction: root.homeState.fetchSubscribe()

        TapHandler {
            onTapped: root.homeState.fetchSubscribe()
        }

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("home.load_failed_retry")
            color: Theme.error
            font.pixelSize: 14 * root.uiScale
        }
    }

    Column {
        objectName: "columnNoPlan"
        anchors.centerIn: parent
        width: parent.width
        spacing: 12 * root.uiScale
        visible: root.state_ === "no_subscription"

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56 * root.uiScale
            height: width
            radius: 16 * root.uiScale
            color: Theme.primarySoft

            SvgIcon {
                anchors.centerIn: parent
                width: 30 * root.uiScale
                height: width
                name: "rocket"
                color: Theme.primary
            }
        }

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("home.no_subscription")
            color: Theme.text
            font.pixelSize: 16 * root.uiScale
            font.weight: Font.Bold
        }

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("home.buy_to_start")
            color: Theme.textMuted
            font.pixelSize: 13 * root.uiScale
        }

        AppButton {
            width: parent.width
            height: 42 * root.uiScale
            text: qsTrId("home.buy_now")
            onClicked: root.buy()
        }

        RecheckButton {
            width: parent.width
            height: 42 * root.uiScale
            homeState: root.homeState
            uiScale: root.uiScale
        }
    }

    Column {
        id: cards
        anchors.fill: parent
        spacing: root.gap
        visible: root.state_ === "plan"
        // Plan and expiry take one share each, the usage ring two.
        readonly property real share: (height - 2 * spacing) / 4

        AppCard {
            objectName: "planCard"
            width: parent.width
            height: cards.share
            padding: 14 * root.uiScale

            Item {
                width: parent.width
                height: cards.share - 28 * root.uiScale

                IconTile {
                    id: planTile
                    anchors.verticalCenter: parent.verticalCenter
                    uiScale: root.uiScale
                    icon: "workspace_premium"
                    tint: Theme.primary
                }

                Column {
                    anchors.left: planTile.right
                    anchors.leftMargin: 12 * root.uiScale
                    anchors.right: planRefresh.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: qsTrId("home.current_plan")
                        color: Theme.textMuted
                        font.pixelSize: 12 * root.uiScale
                    }

                    FlagText {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: plainText
                        width: parent.width
                        plainText: root.view.planName ? root.view.planName : qsTrId("home.unknown_plan")
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.text
                        font.pixelSize: 15 * root.uiScale
                        font.weight: Font.Bold
                    }
                }

                RefreshIcon {
                    id: planRefresh
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    homeState: root.homeState
                    uiScale: root.uiScale
                }
            }
        }

        AppCard {
            id: expiryCard
            objectName: "expiryCard"
            width: parent.width
            height: cards.share
            padding: 14 * root.uiScale
            readonly property bool warning: root.view.expiryWarning === true
            readonly property bool counting: root.view.daysLeft !== null
                                             && root.view.daysLeft !== undefined

            Item {
                width: parent.width
                height: cards.share - 28 * root.uiScale

                IconTile {
                    id: clockTile
                    anchors.verticalCenter: parent.verticalCenter
                    uiScale: root.uiScale
                    icon: "schedule"
                    tint: expiryCard.warning ? Theme.error : Theme.primary
                }

                Column {
                    anchors.left: clockTile.right
                    anchors.leftMargin: 12 * root.uiScale
                    anchors.right: days.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: qsTrId("traffic.expiry")
                        color: Theme.textMuted
                        font.pixelSize: 12 * root.uiScale
                    }

                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        objectName: "expiryText"
                        width: parent.width
                        elide: Text.ElideRight
                        text: !root.view.expiryDate ? qsTrId("home.unlimited")
                              : qsTrId(root.view.expired ? "home.expired_date" : "home.expire_date")
                                    .arg(root.view.expiryDate)
                        color: expiryCard.warning ? Theme.error : Theme.text
                        font.pixelSize: 14 * root.uiScale
                        font.weight: Font.DemiBold
                    }

                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        visible: root.view.resetDay !== null && root.view.resetDay !== undefined
                        text: visible ? qsTrId("traffic.reset_in_days").arg(root.view.resetDay) : ""
                        color: Theme.textMuted
                        font.pixelSize: 11 * root.uiScale
                    }
                }

                Column {
                    id: days
                    objectName: "daysLeft"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: expiryCard.counting
                    width: visible ? implicitWidth : 0

                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        objectName: "daysFigure"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: expiryCard.counting ? root.view.daysLeft : ""
                        color: root.view.daysTone === "error" ? Theme.error
                               : root.view.daysTone === "warning" ? Theme.warning : Theme.primary
                        font.pixelSize: (root.view.daysLeft < 1000 ? 24 : 18) * root.uiScale
                        font.weight: Font.Bold
                    }

                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTrId("home.days_unit")
                        color: Theme.textMuted
                        font.pixelSize: 11 * root.uiScale
                    }
                }
            }
        }

        AppCard {
            objectName: "usageCard"
            width: parent.width
            height: 2 * cards.share
            padding: 14 * root.uiScale

            Item {
                id: usageBody
                width: parent.width
                height: 2 * cards.share - 28 * root.uiScale

                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    id: usageCaption
                    text: qsTrId("home.traffic_usage")
                    color: Theme.textMuted
                    font.pixelSize: 12 * root.uiScale
                }

                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.right: parent.right
                    anchors.baseline: usageCaption.baseline
                    text: (root.view.used || "") + " / " + (root.view.total || "")
                    color: Theme.text
                    font.pixelSize: 12 * root.uiScale
                }

                UsageRing {
                    id: ring
                    objectName: "usageRing"
                    readonly property real room: Math.min(usageBody.width,
                                                          usageBody.height - usageCaption.height - 8)
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: usageCaption.bottom
                    anchors.topMargin: (usageBody.height - usageCaption.height - height) / 2
                    width: Math.max(60, Math.min(130, 0.75 * room))
                    height: width
                    progress: root.view.usage || 0
                    color: root.levelColor
                    trackColor: Theme.inputFill
                    strokeWidth: 6 * root.uiScale

                    Column {
                        anchors.centerIn: parent

                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.view.percent || 0
                            color: root.levelColor
                            font.pixelSize: 0.26 * ring.width
                            font.weight: Font.Bold
                        }

                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "%"
                            color: root.levelColor
                            font.pixelSize: 0.13 * ring.width
                        }
                    }
                }
            }
        }
    }
}
