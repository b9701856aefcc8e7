import QtQuick
import Ovelin

// The user's subscription in one card: loading, the failed first fetch with a retry, no
// plan with the way to buy one, or the plan with its usage bar, traffic, expiry and, near
// the limits, the reset and renew offers.
AppCard {
    id: root

    required property HomePageState homeState
    property real uiScale: 1
    // "Buy a plan" without a plan: the purchase tab opens. Renewal and traffic reset open
    // the buy sheet for the current plan.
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

    function buy() {
        purchaseRequested()
    }

    padding: 16 * uiScale

    Item {
        width: parent.width
        height: root.state_ === "loading" ? 96 * root.uiScale
              : root.state_ === "failed" ? failed.implicitHeight
              : root.state_ === "no_subscription" ? noPlan.implicitHeight : plan.implicitHeight

        ActivityIndicator {
            objectName: "subscriptionSpinner"
            anchors.centerIn: parent
            radius: 10 * root.uiScale
            color: Theme.primary
            running: visible
            visible: root.state_ === "loading"
        }

        Column {
            id: failed
            objectName: "subscriptionFailed"
            width: parent.width
            spacing: 12 * root.uiScale
            visible: root.state_ === "failed"

            Row {
                width: parent.width
                spacing: 10 * root.uiScale

                SvgIcon {
                    id: warningIcon
                    width: 22 * root.uiScale
                    height: width
                    name: "error"
                    color: Theme.error
                }

                Text {
                    width: parent.width - warningIcon.width - parent.spacing
                    text: root.homeState !== null ? root.homeState.error : ""
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.text
                    font.pixelSize: 14 * root.uiScale
                }
            }

            AppButton {
                objectName: "retryButton"
                width: parent.width
                height: 40 * root.uiScale
                variant: "outlined"
                text: qsTrId("common.retry")
                onClicked: root.homeState.fetchSubscribe()
            }
        }

        Column {
            id: noPlan
            objectName: "subscriptionNoPlan"
            width: parent.width
            spacing: 14 * root.uiScale
            visible: root.state_ === "no_subscription"

            Row {
                spacing: 12 * root.uiScale

                Rectangle {
                    id: rocketTile
                    width: 44 * root.uiScale
                    height: width
                    radius: 12 * root.uiScale
                    color: Theme.primarySoft

                    SvgIcon {
                        anchors.centerIn: parent
                        width: 24 * root.uiScale
                        height: width
                        name: "rocket"
                        color: Theme.primary
                    }
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Text {
                        text: qsTrId("home.no_subscription")
                        color: Theme.text
                        font.pixelSize: 16 * root.uiScale
                        font.weight: Font.Bold
                    }

                    Text {
                        text: qsTrId("home.buy_to_start")
                        color: Theme.textMuted
                        font.pixelSize: 13 * root.uiScale
                    }
                }
            }

            Row {
                width: parent.width
                spacing: 8 * root.uiScale

                AppButton {
                    objectName: "buyNowButton"
                    width: (parent.width - parent.spacing) / 2
                    height: 42 * root.uiScale
                    text: qsTrId("home.buy_now")
                    onClicked: root.buy()
                }

                RecheckButton {
                    width: (parent.width - parent.spacing) / 2
                    height: 42 * root.uiScale
                    homeState: root.homeState
                    uiScale: root.uiScale
                }
            }
        }

        Column {
            id: plan
            objectName: "subscriptionPlan"
            width: parent.width
            spacing: 10 * root.uiScale
            visible: root.state_ === "plan"

            Item {
                width: parent.width
                height: badge.height

                Row {
                    anchors.left: parent.left
                    anchors.right: badge.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6 * root.uiScale

                    FlagText {
                        id: planName
                        Accessible.role: Accessible.StaticText
                        Accessible.name: plainText
                        objectName: "planName"
                        width: Math.min(implicitWidth, parent.width - refresh.width - parent.spacing)
                        anchors.verticalCenter: parent.verticalCenter
                        plainText: root.view.planName ? root.view.planName : qsTrId("home.unknown_plan")
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.text
                        font.pixelSize: 16 * root.uiScale
                        font.weight: Font.Bold
                    }

                    RefreshIcon {
                        id: refresh
                        anchors.verticalCenter: parent.verticalCenter
                        homeState: root.homeState
                        uiScale: root.uiScale
                    }
                }

                Rectangle {
                    id: badge
                    objectName: "planBadge"
                    anchors.right: parent.right
                    width: badgeText.implicitWidth + 16 * root.uiScale
                    height: 22 * root.uiScale
                    radius: height / 2
                    readonly property color ink: root.view.badge === "expired" ? Theme.error
                                                 : root.view.badge === "active" ? Theme.success
                                                 : Theme.primary
                    color: Qt.rgba(ink.r, ink.g, ink.b, 0.14)

                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        id: badgeText
                        anchors.centerIn: parent
                        text: root.view.badge === "expired" ? qsTrId("traffic.expired")
                              : root.view.badge === "active" ? qsTrId("home.active")
                              : qsTrId("purchase.traffic_pack")
                        color: badge.ink
                        font.pixelSize: 11 * root.uiScale
                        font.weight: Font.DemiBold
                    }
                }
            }

            // The usage bar: the used share of the width, from 70 % to full level colour.
            Rectangle {
                objectName: "usageBar"
                width: parent.width
                height: 7 * root.uiScale
                radius: height / 2
                color: Theme.inputFill

                Rectangle {
                    objectName: "usageFill"
                    width: parent.width * Math.max(0, Math.min(1, root.view.usage || 0))
                    height: parent.height
                    radius: parent.radius
                    visible: width > 0
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop {
                            position: 0
                            color: Qt.rgba(root.levelColor.r, root.levelColor.g,
                                           root.levelColor.b, 0.7)
                        }
                        GradientStop { position: 1; color: root.levelColor }
                    }
                }
            }

            Item {
                width: parent.width
                height: trafficText.implicitHeight

                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    id: trafficText
                    text: (root.view.used || "") + " / " + (root.view.total || "")
                    color: Theme.textMuted
                    font.pixelSize: 12 * root.uiScale
                }

                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: "usagePercent"
                    anchors.right: parent.right
                    text: (root.view.percent || 0) + "%"
                    color: root.levelColor
                    font.pixelSize: 12 * root.uiScale
                    font.weight: Font.DemiBold
                }
            }

            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                objectName: "expiryLine"
                width: parent.width
                elide: Text.ElideRight
                color: Theme.textMuted
                font.pixelSize: 12 * root.uiScale
                text: {
                    const v = root.view
                    let line = !v.expiry ? qsTrId("home.unlimited")
                             : qsTrId(v.expired ? "home.expired_date" : "home.expire_date")
                                   .arg(v.expiry)
                    if (v.resetDay !== null && v.resetDay !== undefined)
                        line += " · " + qsTrId("traffic.reset_in_days").arg(v.resetDay)
                    return line
                }
            }

            Row {
                objectName: "offerRow"
                width: parent.width
                spacing: 8 * root.uiScale
                visible: root.view.resetOffer === true || root.view.renewOffer === true
                readonly property int shown: (root.view.resetOffer ? 1 : 0)
                                             + (root.view.renewOffer ? 1 : 0)

                AppButton {
                    objectName: "resetTrafficButton"
                    visible: root.view.resetOffer === true
                    width: (parent.width - (parent.shown - 1) * parent.spacing) / parent.shown
                    height: 38 * root.uiScale
                    variant: "warning"
                    text: qsTrId("home.reset_traffic")
                    onClicked: BuySheets.showBuySheet(root, root.view.plan, root.view.resetPrice,
                                                      "reset_price", true)
                }

                AppButton {
                    objectName: "renewButton"
                    visible: root.view.renewOffer === true
                    width: (parent.width - (parent.shown - 1) * parent.spacing) / parent.shown
                    height: 38 * root.uiScale
                    text: qsTrId("home.renew_plan")
                    // A plan without any positive price has nothing to renew.
                    onClicked: {
                        if (root.view.renewKey)
                            BuySheets.showBuySheet(root, root.view.plan, root.view.renewPrice,
                                                   root.view.renewKey, false)
                    }
                }
            }
        }
    }
}
