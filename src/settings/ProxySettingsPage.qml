import QtQuick
import QtQml.Models
import Ovelin

// Where other programs reach the core's mixed inbound, and the switch that opens it to the
// local network.
Rectangle {
    id: page
    objectName: "proxySettingsPage"

    property SettingsPageState settingsState: null
    // Handed in by tests and screenshot scenes; otherwise created here.
    property ProxySettingsState proxyState: null
    readonly property ProxySettingsState ps: proxyState

    color: Theme.background

    Component.onCompleted: {
        if (proxyState === null) {
            proxyState = stateComponent.createObject(page, { settingsState: page.settingsState })
            proxyState.start()
        }
    }

    Component {
        id: stateComponent
        ProxySettingsState {}
    }

    Connections {
        target: page.proxyState
        function onRefreshFinished() { list.finishRefresh(true) }
    }

    PageHeader {
        id: header
        width: parent.width
        title: qsTrId("settings.advanced")
    }

    RefreshListView {
        id: list
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        onRefreshRequested: if (page.ps) page.ps.refresh()

        model: ObjectModel {
            Column {
                x: 20
                width: list.width - 40

                SectionLabel { text: qsTrId("settings.proxy_port") }

                AppCard {
                    width: parent.width
                    padding: 4

                    Column {
                        width: parent.width

                        Pressable {
                            objectName: "addressRow"
                            width: parent.width
                            // The description wraps in longer languages; the row grows.
                            height: Math.max(64, addressTexts.implicitHeight + 24)
                            action: page.ps !== null && page.ps.running
                                    ? function () { page.ps.copyAddress() } : null

                            Item {
                                width: parent.width
                                height: parent.height

                                Column {
                                    id: addressTexts
                                    x: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 32 - trailing.width
                                    spacing: 3

                                    Text {
                                        text: qsTrId("settings.mixed_port")
                                        color: Theme.text
                                        font.pixelSize: 15
                                    }

                                    Text {
                                        width: parent.width
                                        text: qsTrId("settings.mixed_port_desc")
                                        color: Theme.textMuted
                                        font.pixelSize: 12
                                        wrapMode: Text.Wrap
                                    }
                                }

                                Row {
                                    id: trailing
                                    anchors.right: parent.right
                                    anchors.rightMargin: 14
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 6

                                    Text {
                                        objectName: "addressText"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: page.ps !== null && page.ps.running
                                              ? page.ps.address : qsTrId("settings.not_running")
                                        color: page.ps !== null && page.ps.running ? Theme.text
                                                                                     : Theme.textMuted
                                        font.family: "monospace"
                                        font.pixelSize: 13
                                    }

                                    SvgIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: page.ps !== null && page.ps.running
                                        width: 18
                                        height: 18
                                        name: "content_copy"
                                        color: Theme.primary
                                    }
                                }
                            }
                        }

                        TileDivider { x: 16; width: parent.width - 32 }

                        Item {
                            width: parent.width
                            height: 64

                            Column {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 32 - lanSwitch.width - 12
                                spacing: 3

                                Text {
                                    text: qsTrId("settings.allow_lan_connection")
                                    color: Theme.text
                                    font.pixelSize: 15
                                }

                                Text {
                                    width: parent.width
                                    text: qsTrId("settings.allow_lan_desc")
                                    color: Theme.textMuted
                                    font.pixelSize: 12
                                    wrapMode: Text.Wrap
                                }
                            }

                            ToggleSwitch {
                                id: lanSwitch
                                objectName: "lanSwitch"
                                anchors.right: parent.right
                                anchors.rightMargin: 14
                                anchors.verticalCenter: parent.verticalCenter
                                checked: page.ps !== null && page.ps.allowLan
                                onToggled: page.ps.setAllowLan(!page.ps.allowLan)
                                Accessible.name: qsTrId("settings.allow_lan_connection")
                                Accessible.description: qsTrId("settings.allow_lan_desc")
                            }
                        }
                    }
                }
            }
        }
    }
}
