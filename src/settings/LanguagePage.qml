import QtQuick
import Ovelin

// The six locales with their flags; a tap switches the language of every screen and the
// tray at once and closes the page.
Rectangle {
    id: page
    objectName: "languagePage"

    property SettingsPageState settingsState: null

    color: Theme.background

    PageHeader {
        id: header
        width: parent.width
        title: qsTrId("settings.language")
    }

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: rows.implicitHeight + 24
        clip: true

        Column {
            id: rows
            x: 20
            y: 8
            width: page.width - 40
            spacing: 10

            // qmllint disable unqualified
            Repeater {
                model: SettingsFormat.locales()

                AppCard {
                    id: row
                    required property string modelData
                    readonly property bool current: modelData === Localization.locale
                    objectName: "locale_" + modelData
                    width: rows.width
                    padding: 0

                    Pressable {
                        width: parent.width
                        height: 56
                        action: function () {
                            if (page.settingsState)
                                page.settingsState.chooseLocale(row.modelData)
                            Navigator.pop()
                        }

                        Item {
                            width: parent.width
                            height: 56

                            LocaleFlag {
                                id: flag
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                locale: row.modelData
                                size: 24
                            }

                            Text {
                                anchors.left: flag.right
                                anchors.leftMargin: 14
                                anchors.verticalCenter: parent.verticalCenter
                                text: SettingsFormat.localeName(row.modelData)
                                color: row.current ? Theme.primary : Theme.text
                                font.pixelSize: 15
                                font.weight: row.current ? Font.DemiBold : Font.Normal
                            }

                            SvgIcon {
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                visible: row.current
                                name: "done"
                                color: Theme.primary
                            }
                        }
                    }
                }
            }
        }
    }
}
