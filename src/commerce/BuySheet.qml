import QtQuick
import QtQuick.Window
import Ovelin

// The buy sheet in two steps: the plan (period, coupon, price preview) ending in the
// order, then the order (the panel's amounts, payment method, fee) ending in the payment.
Item {
    id: root
    // Qt 6.4's qmllint takes the ids of this file for unknown names inside delegates,
    // though they are in scope there.
    // qmllint disable unqualified
    objectName: "buySheet"

    // The inputs of showBuySheet.
    property var plan: ({})
    property int price: 0
    property string periodKey: ""
    property bool showResetPrice: false
    // The sheet's controller; views' tests and screenshots hand in a stand-in.
    property BuySheetState controller: ownController

    // Set by showAppBottomSheet.
    property AppBottomSheet sheet: null

    Accessible.role: Accessible.Dialog
    Accessible.name: root.controller !== null ? root.controller.planName : ""

    // As tall as the sheet may grow (85 % of the window), so that the step's button and
    // total stay inside it; its bottom follows the on-screen keyboard.
    readonly property real maxHeight: (Window.height > 0 ? Window.height : 647) * 0.85
    readonly property real _keyboard: Qt.inputMethod.visible // qmllint disable type
                                      ? Qt.inputMethod.keyboardRectangle.height : 0

    implicitWidth: parent ? parent.width : 400
    implicitHeight: Math.min(maxHeight, indicator.y + indicator.height + 12 + body.implicitHeight
                                        + 12 + footer.height + 20 + _keyboard)

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 40
        height: 4
        radius: 2
        color: Theme.textFaint
    }

    BuySheetState {
        id: ownController
    }

    Component.onCompleted: {
        if (controller === ownController)
            controller.start(plan, periodKey, price, showResetPrice)
    }

    Connections {
        target: root.controller
        function onCloseRequested() {
            if (root.sheet)
                root.sheet.dismiss(true)
        }
    }

    StepMarks {
        id: indicator
        y: 32
        anchors.horizontalCenter: parent.horizontalCenter
        labels: [qsTrId("purchase.plan_info"), qsTrId("purchase.order_info")]
        step: root.controller.step
    }

    // The content of the current step scrolls; its button stays at the bottom.
    ScrollShadow {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: indicator.bottom
        anchors.topMargin: 12
        anchors.bottom: footer.top
        anchors.bottomMargin: 12
        flickable: scroller
        color: Theme.sheet

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: body.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: body
                x: 20
                width: scroller.width - 40

            // --- Step 1: plan information ---------------------------------------------------
            Column {
                objectName: "planStep"
                visible: root.controller.step === 0
                width: parent.width
                spacing: 14

                FlagText {
                    width: parent.width
                    plainText: root.controller.planName
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.pixelSize: 20
                    font.weight: Font.Bold
                }

                PurchaseSection { text: qsTrId("purchase.billing_period") }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        objectName: "periodChips"
                        model: root.controller.periods

                        Pressable {
                            id: chip
                            required property var modelData
                            readonly property bool selected: modelData.key === root.controller.periodKey
                            objectName: "periodChip_" + modelData.key
                            width: chipColumn.implicitWidth + 28
                            height: 56
                            action: function () { root.controller.selectPeriod(chip.modelData.key) }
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

                            Column {
                                id: chipColumn
                                anchors.centerIn: parent
                                spacing: 2

                                Text {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: chip.modelData.label
                                    color: chip.selected ? Theme.onPrimarySoft : Theme.text
                                    font.pixelSize: 13
                                }

                                Text {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: chip.modelData.priceText
                                    color: chip.selected ? Theme.primary : Theme.textMuted
                                    font.pixelSize: 15
                                    font.weight: Font.Bold
                                }
                            }
                        }
                    }
                }

                PurchaseSection { text: qsTrId("purchase.coupon") }

                Item {
                    width: parent.width
                    height: 48

                    IosStyleInput {
                        id: couponField
                        objectName: "couponField"
                        anchors.left: parent.left
                        anchors.right: verify.left
                        anchors.rightMargin: 10
                        hint: qsTrId("purchase.coupon_hint")
                        text: root.controller.couponText
                        onTextChanged: root.controller.couponText = text
                        onSubmitted: root.controller.validateCoupon()
                    }

                    SvgIcon {
                        anchors.right: couponField.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.controller.couponApplied
                        width: 20
                        height: 20
                        name: "check_circle"
                        color: Theme.success
                    }

                    AppButton {
                        id: verify
                        objectName: "verifyButton"
                        anchors.right: parent.right
                        width: 88
                        height: 48
                        variant: "tinted"
                        text: qsTrId("purchase.verify")
                        busy: root.controller.checkingCoupon
                        enabled: !root.controller.checkingCoupon
                        onClicked: root.controller.validateCoupon()
                    }
                }

                Text {
                    objectName: "couponMessage"
                    visible: text !== ""
                    width: parent.width
                    text: root.controller.couponMessage
                    wrapMode: Text.Wrap
                    color: Theme.error
                    font.pixelSize: 13
                }

                PurchaseSection { text: qsTrId("purchase.cost_detail") }

                AmountRow {
                    label: qsTrId("purchase.plan_amount")
                    value: root.controller.periodText
                }

                AmountRow {
                    visible: root.controller.couponApplied
                    label: qsTrId("purchase.discount")
                    value: "− " + root.controller.discountText
                    highlighted: true
                }

                Rectangle {
                    width: parent.width
                    height: 0.5
                    color: Theme.divider
                }

                AmountRow {
                    label: qsTrId("purchase.total")
                    value: root.controller.finalText
                    bold: true
                }

            }

            // --- Step 2: order information --------------------------------------------------
            Column {
                objectName: "orderStep"
                visible: root.controller.step === 1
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

                Repeater {
                    model: root.controller.deductions

                    AmountRow {
                        required property var modelData
                        label: modelData.label
                        value: modelData.value
                        highlighted: true
                    }
                }

                AmountRow {
                    label: qsTrId("purchase.order_amount")
                    value: root.controller.totalText
                }

                PurchaseSection { text: qsTrId("purchase.payment_method") }

                Text {
                    objectName: "noPaymentMethod"
                    visible: root.controller.paymentMethods.length === 0
                    text: qsTrId("purchase.no_payment_method")
                    color: Theme.textMuted
                    font.pixelSize: 14
                }

                Repeater {
                    model: root.controller.paymentMethods

                    PaymentMethodRow {
                        required property var modelData
                        // A closing sheet takes the rows' column away before the rows.
                        width: parent ? parent.width : 0
                        name: modelData.name
                        note: modelData.feeText
                        selected: modelData.id === root.controller.methodId
                        action: function () { root.controller.selectMethod(modelData.id) }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 0.5
                    color: Theme.divider
                }

                AmountRow {
                    visible: root.controller.feeAmount > 0
                    label: qsTrId("purchase.fee")
                    value: root.controller.feeText
                }

                AmountRow {
                    label: qsTrId("purchase.actual_amount")
                    value: root.controller.payText
                    bold: true
                }

                Text {
                    visible: root.controller.feeAmount > 0
                    width: parent.width
                    text: visible ? qsTrId("purchase.includes_fee").arg(root.controller.feeText) : ""
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: 12
                }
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
        anchors.bottomMargin: 20 + root._keyboard

        AppButton {
            objectName: "submitOrderButton"
            visible: root.controller.step === 0
            width: parent.width
            text: qsTrId("purchase.submit_order")
            busy: root.controller.submitting
            enabled: !root.controller.submitting
            onClicked: root.controller.submitOrder()
        }

        AppButton {
            objectName: "payButton"
            visible: root.controller.step === 1
            width: parent.width
            text: root.controller.step === 1
                  ? qsTrId("purchase.pay_now").arg(root.controller.payText) : ""
            busy: root.controller.paying
            enabled: root.controller.canPay
            onClicked: root.controller.pay()
        }
    }
}
