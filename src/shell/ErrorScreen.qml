import QtQuick
import Ovelin

// Shown when no panel endpoint answered: what went wrong, what to try, and the way out.
Rectangle {
    id: screen

    property string errorKey: StartupApp.errorKey
    property bool chatEnabled: StartupApp.chatEnabled

    color: Theme.background

    ScrollShadow {
        anchors.fill: parent
        flickable: scroller
        color: Theme.background

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: Math.max(height, body.implicitHeight + 40)
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: body
                x: 24
                width: scroller.width - 48
                y: Math.max(20, (scroller.height - implicitHeight) / 2)
                spacing: 0

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64
                    height: 64
                    radius: 32
                    color: Theme.errorSoft

                    SvgIcon {
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        name: "wifi_off"
                        color: Theme.error
                    }
                }

                Item { width: 1; height: 14 }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("error_page.title")
                    color: Theme.text
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }

                Item { width: 1; height: 6 }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.errorKey !== "" ? qsTrId(screen.errorKey) : ""
                    color: Theme.textMuted
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }

                Item { width: 1; height: 18 }

                AppCard {
                    width: parent.width
                    padding: 14

                    Column {
                        width: parent.width
                        spacing: 6

                        Text {
                            text: qsTrId("error_page.try_following")
                            color: Theme.text
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                        }

                        Repeater {
                            model: {
                                const tips = [QT_TRID_NOOP("error_page.tip_wifi"),
                                              QT_TRID_NOOP("error_page.tip_browser"),
                                              QT_TRID_NOOP("error_page.tip_vpn")]
                                if (screen.chatEnabled)
                                    tips.push(QT_TRID_NOOP("error_page.tip_contact"))
                                return tips
                            }

                            Row {
                                id: tip
                                required property string modelData
                                width: parent.width
                                spacing: 10

                                Rectangle {
                                    y: 7
                                    width: 5
                                    height: 5
                                    radius: 2.5
                                    color: Theme.primary
                                }

                                Text {
                                    width: parent.width - 15
                                    text: qsTrId(tip.modelData)
                                    color: Theme.textMuted
                                    font.pixelSize: 13
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }

                Item { width: 1; height: 18 }

                Column {
                    width: parent.width
                    spacing: 8

                    AppButton {
                        width: parent.width
                        text: qsTrId("common.retry")
                        icon: "refresh"
                        busy: StartupApp.busy
                        onClicked: StartupApp.retry()
                    }

                    AppButton {
                        objectName: "contactSupportButton"
                        width: parent.width
                        visible: screen.chatEnabled
                        variant: "outlined"
                        text: qsTrId("error_page.contact_support")
                        icon: "support_agent"
                        onClicked: StartupApp.contactSupport()
                    }

                    AppButton {
                        width: parent.width
                        variant: "outlined"
                        text: qsTrId("error_page.copy_log")
                        icon: "content_copy"
                        onClicked: StartupApp.copyLog()
                    }

                    AppButton {
                        width: parent.width
                        variant: "danger"
                        text: qsTrId("error_page.close_app")
                        icon: "power"
                        onClicked: StartupApp.closeApp()
                    }
                }
            }
        }
    }
}
