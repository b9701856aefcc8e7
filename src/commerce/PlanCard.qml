import QtQuick
import Ovelin

// One plan of the catalogue: its name and quota, its description as the panel wrote it,
// and the price button (the cheapest period, "from" when there are several), or the free
// note without a buy action.
AppCard {
    id: card

    // A card's data from PurchasePageState.shownPlans.
    property var plan: ({})
    signal buyRequested(var plan, string periodKey, int price)

    objectName: "planCard_" + (plan.name || "")
    padding: 16

    Column {
        width: parent.width
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(nameText.implicitHeight, quota.height)

            FlagText {
                id: nameText
                Accessible.role: Accessible.StaticText
                Accessible.name: plainText
                anchors.left: parent.left
                anchors.right: quota.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                plainText: card.plan.name || ""
                elide: Text.ElideRight
                color: Theme.text
                font.pixelSize: 17
                font.weight: Font.Bold
            }

            Rectangle {
                id: quota
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: quotaText.implicitWidth + 16
                height: 24
                radius: 12
                color: Theme.primarySoft

                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    id: quotaText
                    anchors.centerIn: parent
                    text: (card.plan.transfer_enable || 0) + " GB"
                    color: Theme.onPrimarySoft
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }
        }

        RichContent {
            width: parent.width
            content: String(card.plan.content || "").trim()
            visible: content !== ""
        }

        Rectangle {
            width: parent.width
            height: 0.5
            color: Theme.divider
        }

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            objectName: "planFree"
            visible: card.plan.buyable !== true
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: card.plan.buyText || ""
            color: Theme.textMuted
            font.pixelSize: 15
        }

        AppButton {
            objectName: "planBuyButton"
            visible: card.plan.buyable === true
            width: parent.width
            text: card.plan.buyText || ""
            onClicked: card.buyRequested(card.plan, card.plan.offerKey, card.plan.offerPrice)
        }
    }
}
