import QtQuick
import QtQml.Models
import Ovelin

// The settings tab: the account, entries to the account's pages, appearance, the routing
// mode, links, the sign-out and the version line. The dashboard calls _loadClashMode()
// each time the tab is selected. Entries whose page this build lacks are not shown.
Item {
    id: page

    // The controller, created here unless one is handed in (the views' tests and the
    // screenshot scenes hand in a stand-in derived from it).
    property SettingsPageState settingsState: null
    // Room the dashboard's tab bar covers at the bottom.
    property real bottomClearance: 90
    readonly property SettingsPageState st: settingsState
    // The "import on the phone" card's controller when handed in (a stand-in).
    property SubscriptionQrState subscriptionQrController: null
    readonly property alias subscriptionQrCard: subscriptionQr
    readonly property alias listView: list

    function _loadClashMode() { if (settingsState) settingsState.loadClashMode() }

    function _openLanguage() { Navigator.push("LanguagePage", { settingsState: page.settingsState }) }
    function _openProxySettings() {
        Navigator.push("ProxySettingsPage", { settingsState: page.settingsState })
    }
    function _openChangePassword() {
        BottomSheets.showAppBottomSheet(page, passwordSheetComponent, {})
    }
    function _openLogout() {
        BottomSheets.showAppBottomSheet(page, logoutSheetComponent, {}).then(function (confirmed) {
            if (confirmed === true && page.settingsState)
                page.settingsState.signOut()
        })
    }

    Component.onCompleted: {
        if (settingsState === null) {
            settingsState = stateComponent.createObject(page)
            settingsState.start()
        }
    }

    Component {
        id: stateComponent
        SettingsPageState {}
    }

    // qmllint disable unqualified
    Component {
        id: passwordSheetComponent
        ChangePasswordSheet {}
    }

    Component {
        id: logoutSheetComponent
        LogoutSheet {}
    }
    // qmllint enable unqualified

    Connections {
        target: page.settingsState
        function onRefreshFinished(ok) { list.finishRefresh(ok) }
    }

    RefreshListView {
        id: list
        objectName: "settingsList"
        anchors.fill: parent
        onRefreshRequested: if (page.st) page.st.refresh()

        model: ObjectModel {
            Column {
                id: content
                x: 20
                width: list.width - 40
                bottomPadding: page.bottomClearance

                Item { width: 1; height: 18 }

                Text {
                    text: qsTrId("settings.title")
                    color: Theme.text
                    font.pixelSize: 26
                    font.weight: Font.Bold
                }

                Text {
                    topPadding: 4
                    text: qsTrId("settings.subtitle")
                    color: Theme.textMuted
                    font.pixelSize: 13
                }

                // --- Account ---------------------------------------------------------
                SectionLabel { text: qsTrId("settings.account_info") }

                AppCard {
                    width: content.width
                    padding: 4

                    Column {
                        width: parent.width

                        SettingsInfoTile {
                            objectName: "emailTile"
                            icon: "mail"
                            label: qsTrId("auth.email")
                            value: page.st ? page.st.email : ""
                        }

                        TileDivider {}

                        Item {
                            objectName: "balanceRow"
                            width: parent.width
                            height: 52

                            SettingsInfoTile {
                                objectName: "balanceTile"
                                width: parent.width - (depositButton.visible ? depositButton.width + 10 : 0)
                                icon: "wallet"
                                label: qsTrId("settings.balance")
                                value: page.st ? page.st.balanceText : ""
                            }

                            AppButton {
                                id: depositButton
                                objectName: "depositButton"
                                anchors.right: parent.right
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                visible: page.st !== null && page.st.showDeposit
                                implicitWidth: 72
                                height: 30
                                variant: "tinted"
                                text: qsTrId("deposit.action")
                                onClicked: Navigator.push("DepositPage", { settingsState: page.settingsState })
                            }
                        }

                        TileDivider { visible: page.st !== null && page.st.showRedeem }
                        SettingsActionTile {
                            id: redeemTile
                            objectName: "redeemTile"
                            visible: page.st !== null && page.st.showRedeem
                            icon: "card_giftcard"
                            label: qsTrId("redeem.title")
                            action: function () { Navigator.push("RedeemPage", { settingsState: page.settingsState }) }
                        }

                        TileDivider { visible: page.st !== null && page.st.showAutoRenewal }
                        Item {
                            id: autoRenewalRow
                            objectName: "autoRenewalRow"
                            visible: page.st !== null && page.st.showAutoRenewal
                            width: parent.width
                            height: 52

                            SvgIcon {
                                id: renewIcon
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                name: "autorenew"
                                color: Theme.primary
                            }

                            Text {
                                anchors.left: renewIcon.right
                                anchors.leftMargin: 14
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("settings.auto_renewal")
                                color: Theme.text
                                font.pixelSize: 15
                            }

                            ToggleSwitch {
                                objectName: "autoRenewalToggle"
                                anchors.right: parent.right
                                anchors.rightMargin: 14
                                anchors.verticalCenter: parent.verticalCenter
                                checked: page.st !== null && page.st.autoRenewal
                                busy: page.st !== null && page.st.autoRenewalSaving
                                interactive: page.st !== null && page.st.autoRenewalKnown
                                onToggled: page.st.toggleAutoRenewal()
                                Accessible.name: qsTrId("settings.auto_renewal")
                            }
                        }

                        TileDivider { visible: page.st !== null && page.st.showOrders }
                        SettingsActionTile {
                            id: ordersTile
                            objectName: "ordersTile"
                            visible: page.st !== null && page.st.showOrders
                            icon: "receipt"
                            label: qsTrId("settings.my_orders")
                            action: function () { Navigator.push("OrdersPage") }
                        }

                        TileDivider { visible: page.st !== null && page.st.showTrafficLog }
                        SettingsActionTile {
                            id: trafficTile
                            objectName: "trafficLogTile"
                            visible: page.st !== null && page.st.showTrafficLog
                            icon: "bar_chart"
                            label: qsTrId("settings.traffic_log")
                            action: function () { Navigator.push("TrafficLogPage") }
                        }

                        TileDivider { visible: page.st !== null && page.st.showTickets }
                        SettingsActionTile {
                            id: ticketsTile
                            objectName: "ticketsTile"
                            visible: page.st !== null && page.st.showTickets
                            icon: "ticket"
                            label: qsTrId("settings.my_tickets")
                            action: function () { Navigator.push("TicketPage") }
                        }

                        TileDivider { visible: page.st !== null && page.st.showInvite }
                        SettingsActionTile {
                            id: inviteTile
                            objectName: "inviteTile"
                            visible: page.st !== null && page.st.showInvite
                            icon: "person_add"
                            label: qsTrId("settings.invite")
                            action: function () { Navigator.push("InvitePage") }
                        }

                        TileDivider {}
                        SettingsActionTile {
                            objectName: "changePasswordTile"
                            icon: "key"
                            label: qsTrId("settings.change_password")
                            action: function () { page._openChangePassword() }
                        }
                    }
                }

                Text {
                    objectName: "reloadHint"
                    visible: page.st !== null && page.st.accountIncomplete
                    width: content.width
                    topPadding: 8
                    leftPadding: 6
                    text: qsTrId("settings.pull_reload_account")
                    color: Theme.textFaint
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }

                Item { width: 1; height: 12 }

                SubscriptionQrCard {
                    id: subscriptionQr
                    objectName: "subscriptionQrCard"
                    width: content.width
                    given: page.subscriptionQrController
                }

                Item { width: 1; height: 12 }

                PlanRemindersCard {
                    objectName: "planRemindersCard"
                    width: content.width
                }

                // --- Appearance -------------------------------------------------------
                SectionLabel { text: qsTrId("settings.appearance") }

                AppCard {
                    width: content.width
                    padding: 4

                    Column {
                        width: parent.width

                        Item {
                            width: parent.width
                            height: 52

                            SvgIcon {
                                id: themeIcon
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                name: "palette"
                                color: Theme.primary
                            }

                            Text {
                                anchors.left: themeIcon.right
                                anchors.leftMargin: 14
                                anchors.right: themePicker.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("settings.theme_mode")
                                color: Theme.text
                                font.pixelSize: 15
                                elide: Text.ElideRight
                            }

                            SegmentedPicker {
                                id: themePicker
                                objectName: "themePicker"
                                anchors.right: parent.right
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                segmentWidth: 48
                                labels: [qsTrId("settings.follow_system"), qsTrId("settings.light"),
                                         qsTrId("settings.dark")]
                                currentIndex: ThemePrefs.themeNotifier === ThemePrefs.Light ? 1
                                              : ThemePrefs.themeNotifier === ThemePrefs.Dark ? 2 : 0
                                onChosen: function (index) {
                                    ThemePrefs.set(index === 1 ? ThemePrefs.Light
                                                   : index === 2 ? ThemePrefs.Dark : ThemePrefs.System)
                                }
                            }
                        }

                        TileDivider {}

                        Pressable {
                            objectName: "languageTile"
                            width: parent.width
                            height: 52
                            action: function () { page._openLanguage() }

                            Item {
                                width: parent.width
                                height: 52

                                SvgIcon {
                                    id: langIcon
                                    x: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 20
                                    height: 20
                                    name: "language"
                                    color: Theme.primary
                                }

                                Text {
                                    anchors.left: langIcon.right
                                    anchors.leftMargin: 14
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTrId("settings.language")
                                    color: Theme.text
                                    font.pixelSize: 15
                                }

                                Row {
                                    anchors.right: parent.right
                                    anchors.rightMargin: 14
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 6

                                    LocaleFlag {
                                        anchors.verticalCenter: parent.verticalCenter
                                        locale: Localization.locale
                                        size: 18
                                    }

                                    Text {
                                        objectName: "languageName"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: SettingsFormat.localeName(Localization.locale)
                                        color: Theme.textMuted
                                        font.pixelSize: 14
                                    }

                                    SvgIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 20
                                        height: 20
                                        name: "chevron_right"
                                        color: Theme.textFaint
                                    }
                                }
                            }
                        }
                    }
                }

                // --- Proxy ------------------------------------------------------------
                SectionLabel { text: qsTrId("settings.proxy_preference") }

                AppCard {
                    width: content.width
                    padding: 4

                    Column {
                        width: parent.width

                        Item {
                            width: parent.width
                            height: 52

                            SvgIcon {
                                id: routeIcon
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                name: "route"
                                color: Theme.primary
                            }

                            Text {
                                anchors.left: routeIcon.right
                                anchors.leftMargin: 14
                                anchors.right: modePicker.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("settings.routing_rules")
                                color: Theme.text
                                font.pixelSize: 15
                                elide: Text.ElideRight
                            }

                            SegmentedPicker {
                                id: modePicker
                                objectName: "modePicker"
                                anchors.right: parent.right
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                readonly property var modes: page.st ? page.st.modeList : []
                                // Retranslated with the page: the labels are read again on a
                                // language change.
                                labels: {
                                    const out = []
                                    for (let i = 0; i < modes.length; ++i)
                                        out.push(modes[i] === "rule" || modes[i] === "Rule"
                                                 ? qsTrId("settings.rule_mode")
                                                 : modes[i] === "global" || modes[i] === "Global"
                                                   ? qsTrId("settings.global_mode")
                                                   : SettingsFormat.modeLabel(modes[i]))
                                    return out
                                }
                                icons: modes.map(function (m) { return SettingsFormat.modeIcon(m) })
                                currentIndex: page.st ? page.st.modeIndex : 0
                                busy: page.st !== null && page.st.modeSaving
                                onChosen: function (index) { page.st.setClashMode(modes[index]) }
                            }
                        }

                        TileDivider {}

                        Item {
                            objectName: "launchAtLoginRow"
                            width: parent.width
                            height: 52

                            SvgIcon {
                                id: loginIcon
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                name: "power"
                                color: Theme.primary
                            }

                            Text {
                                anchors.left: loginIcon.right
                                anchors.leftMargin: 14
                                anchors.right: loginSwitch.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("settings.launch_at_login")
                                color: Theme.text
                                font.pixelSize: 15
                                elide: Text.ElideRight
                            }

                            ToggleSwitch {
                                id: loginSwitch
                                objectName: "launchAtLoginToggle"
                                anchors.right: parent.right
                                anchors.rightMargin: 14
                                anchors.verticalCenter: parent.verticalCenter
                                checked: page.st !== null && page.st.launchAtLogin
                                Accessible.role: Accessible.CheckBox
                                Accessible.name: qsTrId("settings.launch_at_login")
                                Accessible.description: qsTrId("settings.launch_at_login_desc")
                                Accessible.checkable: true
                                Accessible.checked: checked
                                onToggled: page.st.setLaunchAtLogin(!page.st.launchAtLogin)
                            }
                        }

                        TileDivider {}

                        SettingsActionTile {
                            objectName: "advancedTile"
                            icon: "tune"
                            label: qsTrId("settings.advanced")
                            action: function () { page._openProxySettings() }
                        }
                    }
                }

                // --- More -------------------------------------------------------------
                SectionLabel { text: qsTrId("settings.more_info") }

                AppCard {
                    width: content.width
                    padding: 4

                    Column {
                        width: parent.width

                        SettingsActionTile {
                            objectName: "websiteTile"
                            icon: "public"
                            label: qsTrId("settings.official_website")
                            busy: page.st !== null && page.st.busyAction === "website"
                            action: function () { page.st.openWebsite() }
                        }

                        TileDivider { visible: page.st !== null && page.st.showSupport }
                        SettingsActionTile {
                            id: supportTile
                            objectName: "supportTile"
                            visible: page.st !== null && page.st.showSupport
                            icon: "support_agent"
                            label: qsTrId("settings.support")
                            action: function () { page.st.openSupport() }
                        }

                        TileDivider { visible: page.st !== null && page.st.showUpdateCheck }
                        SettingsActionTile {
                            id: updateTile
                            objectName: "updateTile"
                            visible: page.st !== null && page.st.showUpdateCheck
                            icon: "system_update"
                            label: qsTrId("settings.check_update")
                            busy: UpdateChecker.checking
                            action: function () { UpdateChecker.manualCheck(page) }
                        }

                        TileDivider { visible: page.st !== null && page.st.showDebugLog }
                        SettingsActionTile {
                            id: debugTile
                            objectName: "debugLogTile"
                            visible: page.st !== null && page.st.showDebugLog
                            icon: "bug_report"
                            label: qsTrId("settings.debug_log")
                            action: function () { Navigator.push("LogPage") }
                        }
                    }
                }

                Item { width: 1; height: 14 }

                AppCard {
                    width: content.width
                    padding: 4

                    SettingsActionTile {
                        objectName: "logoutTile"
                        width: parent.width
                        icon: "logout"
                        label: qsTrId("auth.logout")
                        destructive: true
                        busy: page.st !== null && page.st.signingOut
                        action: function () { page._openLogout() }
                    }
                }

                Text {
                    objectName: "versionLine"
                    width: content.width
                    topPadding: 16
                    horizontalAlignment: Text.AlignHCenter
                    text: page.st ? page.st.versionLine : ""
                    color: Theme.textFaint
                    font.pixelSize: 12

                    MouseArea {
                        anchors.fill: parent
                        enabled: page.st !== null && !page.st.debugUnlocked
                        onClicked: page.st.tapVersion()
                    }
                }
            }
        }
    }
}
