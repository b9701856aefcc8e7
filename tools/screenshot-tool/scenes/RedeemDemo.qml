import QtQuick
import Ovelin

// The gift-card page with a code typed.
RedeemPage {
    Component.onCompleted: controller.code = "GIFT-1050"
}
