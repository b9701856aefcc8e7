import QtQuick
import Ovelin

// Tops up the balance in two steps: the amount (presets or typed, whole yuan 1–1000)
// ending in a deposit order, then the order with its bonus, the payment method and the
// payment. A successful payment closes the page and reloads the settings' account.
Rectangle {
    id: page
    // qmllint disable unqualified
    objectName: "depositPage"

    // The settings page whose account is reloaded after a payment; may be absent.
    property SettingsPageState settingsState: null
    // The page's controller; views' tests and screenshots hand in a stand-in.
    property DepositSheetState controller: ownController

    color: Theme.background

    DepositSheetState {
        id: ownController
    }

    Connections {
        target: page.controller
        function onCloseRequested() { Navigator.pop() }
        function onSucceeded() {
            if (page.settingsState)
                page.settingsState.reloadUser()
        }
    }

    CommercePageBar {
        id: bar
        title: qsTrId("deposit.title")
        onBackRequested: Navigator.pop()
    }

    StepMarks {
        id: indicator
        anchors.top: bar.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        labels: [qsTrId("deposit.amount_step"), qsTrId("purchase.order_info")]
        step: page.controller.step
    }

    Flickable {
        id: scroller
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: indicator.bottom
        anchors.topMargin: 16
        anchors.bottom: footer.top
        anchors.bottomMargin: 12
        contentWidth: width
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            x: 20
            width: scroller.width - 40

            // --- Step 1: the amount --------------------------------------------------------
            Column {
                objectName: "amountStep"
                visible: page.controller.step === 0
                width: parent.width
                spacing: 14

                PurchaseSection { text: qsTrId("deposit.amount_label") }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        objectName: "presetChips"
                        model: page.controller.presets

                        Pressable {
                            id: chip
                            required property int modelData
                            readonly property bool selected: modelData === page.controller.amount
                            objectName: "preset_" + modelData
                            width: (body.width - 16) / 3
                            height: 48
                            action: function () { page.controller.choosePreset(chip.modelData) }
                            Accessible.role: Accessible.RadioButton
                            Accessible.checkable: true
                            Accessible.checked: chip.selected

                            Rectangle {
                                anchors.fill: parent
                                radius: 12
                                color: chip.selected ? Theme.primarySoft : Theme.inputFill
                                border.width: chip.selected ? 1.5 : 0
                                border.color: Theme.primary
                            }

                            Text {
                                anchors.centerIn: parent
                                text: "¥" + chip.modelData
                                color: chip.selected ? Theme.primary : Theme.text
                                font.pixelSize: 16
                                font.weight: Font.Bold
                            }
                        }
                    }
                }

                PurchaseSection { text: qsTrId("deposit.custom_amount") }

                Item {
                    width: parent.width
                    height: 48

                    IosStyleInput {
                        id: amountField
                        objectName: "amountField"
                        anchors.fill: parent
                        hint: qsTrId("deposit.amount_hint")
                        inputHints: Qt.ImhFormattedNumbersOnly
                        text: page.controller.amountText
                        onTextChanged: page.controller.amountText = text
                        onSubmitted: if (page.controller.canSubmit) page.controller.submitOrder()
                        Component.onCompleted: {
                            field.maximumLength = page.controller.maxDigits
                            field.anchors.leftMargin = 40
                        }
                    }

                    Text {
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: "¥ "
                        color: Theme.text
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                    }
                }

                Text {
                    objectName: "amountHint"
                    width: parent.width
                    visible: text !== ""
                    text: page.controller.amountHint
                    wrapMode: Text.Wrap
                    color: Theme.error
                    font.pixelSize: 12
                }

                Text {
                    width: parent.width
                    text: qsTrId("deposit.amount_range")
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: 12
                }

                PurchaseSection { text: qsTrId("purchase.cost_detail") }

                AmountRow {
                    label: qsTrId("deposit.amount_label")
                    value: page.controller.amountFenText
                    bold: true
                }
            }

            // --- Step 2: the order ---------------------------------------------------------
            Column {
                objectName: "orderStep"
                visible: page.controller.step === 1
                width: parent.width
                spacing: 14

                Text {
                    width: parent.width
                    text: qsTrId("purchase.confirm_pay_title")
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.pixelSize: 20
                    font.weight: Font.Bold
                }

                PurchaseSection { text: qsTrId("purchase.cost_detail") }

                AmountRow {
                    label: qsTrId("deposit.amount_label")
                    value: page.controller.totalText
                }

                AmountRow {
                    objectName: "bonusRow"
                    visible: page.controller.hasBonus
                    label: qsTrId("deposit.bonus_amount")
                    value: page.controller.bonusText
                    highlighted: true
                }

                AmountRow {
                    objectName: "receivedRow"
                    visible: page.controller.hasBonus
                    label: qsTrId("deposit.actual_received")
                    value: page.controller.receivedText
                    bold: true
                }

                PurchaseSection { text: qsTrId("purchase.payment_method") }

                Text {
                    visible: page.controller.paymentMethods.length === 0
                    text: qsTrId("purchase.no_payment_method")
                    color: Theme.textMuted
                    font.pixelSize: 14
                }

                Repeater {
                    model: page.controller.paymentMethods

                    PaymentMethodRow {
                        required property var modelData
                        width: parent.width
                        name: modelData.name
                        note: modelData.feeText
                        selected: modelData.id === page.controller.methodId
                        action: function () { page.controller.selectMethod(modelData.id) }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 0.5
                    color: Theme.divider
                }

                AmountRow {
                    visible: page.controller.feeAmount > 0
                    label: qsTrId("purchase.fee")
                    value: page.controller.feeText
                }

                AmountRow {
                    label: qsTrId("purchase.actual_amount")
                    value: page.controller.payText
                    bold: true
                }

                Text {
                    visible: page.controller.feeAmount > 0
                    width: parent.width
                    text: visible ? qsTrId("purchase.includes_fee").arg(page.controller.feeText) : ""
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: 12
                }
            }
        }
    }

    Item {
        id: footer
        x: 20
        width: parent.width - 40
        height: 48
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20

        AppButton {
            objectName: "submitOrderButton"
            visible: page.controller.step === 0
            width: parent.width
            text: qsTrId("purchase.submit_order")
            busy: page.controller.submitting
            enabled: page.controller.canSubmit
            onClicked: page.controller.submitOrder()
        }

        AppButton {
            objectName: "payButton"
            visible: page.controller.step === 1
            width: parent.width
            text: page.controller.step === 1
                  ? qsTrId("purchase.pay_now").arg(page.controller.payText) : ""
            busy: page.controller.paying
            enabled: page.controller.canPay
            onClicked: page.controller.pay()
        }
    }
}
