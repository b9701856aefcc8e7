import QtQuick
import Ovelin

// "Already purchased": fetches the subscription again; a spinner stands in for the text
// and taps are ignored until that ends.
AppButton {
    id: root

    required property HomePageState homeState
    property real uiScale: 1

    objectName: "recheckButton"
    variant: "tinted"
    text: qsTrId("home.already_purchased")
    busy: homeState !== null && homeState.checkingPurchase
    onClicked: homeState.recheckPurchase()
}
