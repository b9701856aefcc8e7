import QtQuick
import Ovelin

// Invitations and commission: the commission balance with transfer and withdrawal, the
// referral statistics, the invitation codes (copy, generate) and the commission records.
Rectangle {
    id: page
    // qmllint disable unqualified
    objectName: "invitePage"

    property InvitePageState controller: ownController

    color: Theme.background

    function openWithdraw() {
        if (page.controller.canOpenWithdraw())
            BottomSheets.showAppBottomSheet(page, Qt.resolvedUrl("WithdrawSheet.qml"),
                                            { invite: page.controller })
    }
    function openTransfer() {
        BottomSheets.showAppBottomSheet(page, Qt.resolvedUrl("TransferSheet.qml"),
                                        { invite: page.controller })
    }

    InvitePageState {
        id: ownController
    }

    Component.onCompleted: if (controller === ownController) controller.load()

    Connections {
        target: page.controller
        function onLoadFinished(ok) { list.finishRefresh(ok) }
        // The header grows with what arrives; the list would keep its first record in place
        // and push the balance card out of sight.
        function onStateChanged() {
            if (!list.refreshing)
                toTop.restart()
        }
    }

    Timer {
        id: toTop
        interval: 0
        onTriggered: list.contentY = list.originY - list.topMargin
    }

    CommercePageBar {
        id: bar
        title: qsTrId("invite.title")
        onBackRequested: Navigator.pop()
    }

    ActivityIndicator {
        objectName: "inviteSpinner"
        anchors.centerIn: parent
        radius: 12
        color: Theme.primary
        visible: page.controller.loading && !list.refreshing
        running: visible
    }

    RefreshListView {
        id: list
        objectName: "inviteList"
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
            bottomPadding: 10
            spacing: 14
            onImplicitHeightChanged: if (!list.refreshing) toTop.restart()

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

            Column {
                visible: page.controller.error === ""
                width: parent.width
                spacing: 14

                // The commission balance and what can be done with it.
                Rectangle {
                    objectName: "balanceCard"
                    width: parent.width
                    height: balanceColumn.implicitHeight + 36
                    radius: 16
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.primary }
                        GradientStop { position: 1; color: Qt.darker(Theme.primary, 1.25) }
                    }

                    Column {
                        id: balanceColumn
                        x: 18
                        y: 18
                        width: parent.width - 36
                        spacing: 6

                        Text {
                            text: qsTrId("invite.commission_balance")
                            color: Theme.onPrimary
                            opacity: 0.85
                            font.pixelSize: 13
                        }

                        Text {
                            objectName: "commissionBalance"
                            text: page.controller.balanceText
                            color: Theme.onPrimary
                            font.pixelSize: 30
                            font.weight: Font.Bold
                        }

                        Item { width: 1; height: 6 }

                        Row {
                            width: parent.width
                            spacing: 10

                            AppButton {
                                objectName: "transferButton"
                                width: (parent.width - 10) / 2
                                height: 38
                                variant: "tinted"
                                text: qsTrId("invite.transfer")
                                onClicked: page.openTransfer()
                            }

                            AppButton {
                                objectName: "withdrawButton"
                                width: (parent.width - 10) / 2
                                height: 38
                                variant: "tinted"
                                text: qsTrId("invite.withdraw")
                                onClicked: page.openWithdraw()
                            }
                        }
                    }
                }

                // The statistics, two by two.
                Grid {
                    objectName: "statsGrid"
                    width: parent.width
                    columns: 2
                    columnSpacing: 10
                    rowSpacing: 10

                    Repeater {
                        model: [
                            { value: page.controller.totalText, label: qsTrId("invite.total_commission") },
                            { value: page.controller.confirmingText, label: qsTrId("invite.confirming") },
                            { value: page.controller.invitedUsers, label: qsTrId("invite.invited_users") },
                            { value: page.controller.rateText, label: qsTrId("invite.commission_rate") }
                        ]

                        AppCard {
                            id: cell
                            required property var modelData
                            width: (list.width - 50) / 2
                            padding: 14

                            Column {
                                width: parent.width
                                spacing: 4

                                Text {
                                    text: cell.modelData.value
                                    color: Theme.text
                                    font.pixelSize: 18
                                    font.weight: Font.Bold
                                }

                                Text {
                                    width: parent.width
                                    text: cell.modelData.label
                                    elide: Text.ElideRight
                                    color: Theme.textMuted
                                    font.pixelSize: 12
                                }
                            }
                        }
                    }
                }

                // The codes.
                AppCard {
                    width: parent.width
                    padding: 14

                    Column {
                        width: parent.width
                        spacing: 10

                        Item {
                            width: parent.width
                            height: 32

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("invite.invite_code")
                                color: Theme.text
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                            }

                            AppButton {
                                objectName: "generateButton"
                                anchors.right: parent.right
                                width: 112
                                height: 32
                                variant: "tinted"
                                text: qsTrId("invite.generate")
                                busy: page.controller.generating
                                enabled: !page.controller.generating
                                onClicked: page.controller.generateCode()
                            }
                        }

                        Text {
                            objectName: "noCodeHint"
                            visible: page.controller.codes.length === 0
                            width: parent.width
                            text: qsTrId("invite.no_code_hint")
                            wrapMode: Text.Wrap
                            color: Theme.textMuted
                            font.pixelSize: 13
                        }

                        Repeater {
                            objectName: "codeRows"
                            model: page.controller.codes

                            Rectangle {
                                id: codeRow
                                required property string modelData
                                width: parent.width
                                height: 44
                                radius: 10
                                color: Theme.inputFill

                                Text {
                                    x: 14
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: codeRow.modelData
                                    color: Theme.text
                                    font.pixelSize: 16
                                    font.weight: Font.DemiBold
                                    font.letterSpacing: 1
                                }

                                Pressable {
                                    objectName: "copy_" + codeRow.modelData
                                    anchors.right: parent.right
                                    anchors.rightMargin: 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 40
                                    height: 40
                                    action: function () { page.controller.copyCode(codeRow.modelData) }
                                    focusRadius: 20
                                    Accessible.name: qsTrId("a11y.copy") + " " + codeRow.modelData

                                    SvgIcon {
                                        anchors.centerIn: parent
                                        width: 20
                                        height: 20
                                        name: "content_copy"
                                        color: Theme.primary
                                    }
                                }
                            }
                        }
                    }
                }

                Text {
                    visible: page.controller.records.length > 0
                    text: qsTrId("invite.commission_detail")
                    color: Theme.textMuted
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
            }
        }
        model: page.controller.error === "" ? page.controller.records : []
        delegate: AppCard {
            id: record
            required property var modelData
            x: 20
            width: list.width - 40
            padding: 14

            Item {
                width: parent.width
                height: 22

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: record.modelData.time
                    color: Theme.textMuted
                    font.pixelSize: 13
                }

                Text {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: record.modelData.amount
                    color: Theme.success
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
            }
        }
        onRefreshRequested: page.controller.load()
    }
}
