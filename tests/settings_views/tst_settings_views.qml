import QtQuick
import QtTest
import Ovelin
import OvelinStandIns

Item {
    id: root
    width: 400
    height: 1700

    SettingsStandIn {
        id: fixture
    }

    SubscriptionQrStandIn {
        id: qrFixture
        givenLink: "https://panel.example.com/api/v1/client/subscribe?token=abc"
    }

    SettingsPage {
        id: page
        anchors.fill: parent
        settingsState: fixture
        subscriptionQrController: qrFixture
        bottomClearance: 0
    }

    Component {
        id: languagePage
        LanguagePage { width: 400; height: 647 }
    }

    property int pops: 0
    Connections {
        target: Navigator
        function onPopRequested() { root.pops += 1 }
    }

    TestCase {
        name: "SettingsViews"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            fixture.show({ loading: false, email: "demo@ovelin.test", balance: 12345,
                           autoRenewal: false, autoRenewalSaving: false, modeSaving: false,
                           mode: "Rule", modes: ["Rule", "Global"], backendType: "XiaoV2Board",
                           debugUnlocked: false })
            fixture.clearActions()
        }

        function item(name) {
            const found = findChild(page, name)
            verify(found !== null, name)
            return found
        }

        // The link is drawn only after the reveal tap (Space works too), and gone once hidden;
        // the warning is there all the time.
        function test_subscriptionQrReveal() {
            qrFixture.hide()
            const reveal = item("revealSubscription")
            const qr = item("subscriptionQr")
            verify(item("subscriptionWarning").visible)
            verify(reveal.visible)
            verify(!qr.visible)
            compare(qr.modules, 0)
            page.listView.positionViewAtBeginning()
            mouseClick(reveal)
            compare(qrFixture.reveals, 1)
            verify(qr.visible)
            compare(qr.text, qrFixture.givenLink)
            verify(qr.modules >= 21)
            verify(item("copySubscription").visible)
            mouseClick(item("hideSubscription"))
            verify(!qr.visible)
            compare(qr.text, "")
            reveal.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(qrFixture.reveals, 2)
            verify(qr.visible)
            qrFixture.hide()
        }

        // The rows a panel family shows; pages this build lacks keep theirs hidden.
        function test_rowsByFamily_data() {
            return [
                { tag: "XiaoV2Board", backend: "XiaoV2Board", renewal: true },
                { tag: "XBoard", backend: "XBoard", renewal: false },
                { tag: "V2Board", backend: "V2Board", renewal: false },
            ]
        }

        function test_rowsByFamily(data) {
            fixture.show({ backendType: data.backend })
            compare(item("autoRenewalRow").visible, data.renewal)
            compare(item("depositButton").visible, fixture.showDeposit)
            compare(item("redeemTile").visible, fixture.showRedeem)
            compare(item("supportTile").visible, fixture.showSupport)
            verify(item("inviteTile").visible)
            verify(item("ordersTile").visible)
            verify(item("ticketsTile").visible) // the brand turns "show_ticket" on
            verify(item("updateTile").visible)
            verify(item("changePasswordTile").visible)
            verify(item("logoutTile").visible)
        }

        function test_account_data() {
            return [
                { tag: "balance", state: { balance: 12345 }, text: "¥123.45", hint: false },
                { tag: "no balance", state: { balance: null }, text: "—", hint: true },
                { tag: "loading", state: { loading: true }, text: qsTrId("common.loading"),
                  hint: false },
            ]
        }

        function test_account(data) {
            fixture.show(data.state)
            compare(item("balanceTile").value, data.text)
            compare(item("reloadHint").visible, data.hint)
        }

        // The development brand has a chat site: the support entry shows and asks the state
        // to open the chat.
        function test_supportEntry() {
            verify(fixture.showSupport)
            verify(item("supportTile").visible)
            mouseClick(item("supportTile"))
            compare(fixture.calls, ["openSupport"])
        }

        // The toggle shows the account's value, asks the state to change it, and does not
        // react before the value is known.
        // Covered by a pushed page, the list keeps its length: nothing in it follows the
        // page's own visibility, so coming back it shows the same place (no 56 px jump).
        function test_hiddenPageKeepsItsLength() {
            const list = item("settingsList")
            waitForRendering(page)
            const length = list.contentHeight
            page.visible = false
            wait(50)
            const hidden = list.contentHeight
            page.visible = true
            wait(50)
            compare(hidden, length)
            compare(list.contentHeight, length)
        }

        function test_autoRenewalToggle() {
            const toggle = item("autoRenewalToggle")
            verify(!toggle.checked)
            mouseClick(toggle)
            compare(fixture.calls, ["toggleAutoRenewal"])
            fixture.show({ autoRenewal: true })
            verify(toggle.checked)
            fixture.show({ autoRenewal: null })
            mouseClick(toggle)
            compare(fixture.calls, ["toggleAutoRenewal"])
        }

        // Capitalised modes select the right segment; other modes show as sent.
        function test_modePicker() {
            const picker = item("modePicker")
            fixture.show({ mode: "global", modes: ["Rule", "Global", "Direct"] })
            compare(picker.currentIndex, 1)
            compare(picker.labels, [qsTrId("settings.rule_mode"), qsTrId("settings.global_mode"),
                                    "Direct"])
            compare(picker.icons, ["route", "public", "help_outline"])
            tryCompare(findChild(picker, "segmentHighlight"), "x", 1 * 76 + 3)
            mouseClick(picker, 2 * 76 + 3 + 38, 16)
            compare(fixture.calls, ["setClashMode Direct"])
            fixture.show({ modeSaving: true })
            mouseClick(picker, 3 + 38, 16)
            compare(fixture.calls, ["setClashMode Direct"])
        }

        // The ninth tap shows nothing; the tenth shows the debug-log entry.
        function test_versionTaps() {
            const line = item("versionLine")
            verify(!item("debugLogTile").visible)
            for (let i = 0; i < 9; ++i)
                mouseClick(line)
            verify(!item("debugLogTile").visible)
            mouseClick(line)
            verify(item("debugLogTile").visible)
        }

        function test_logoutSheet_data() {
            return [ { tag: "confirmed", button: "confirmLogout", calls: ["signOut"] },
                     { tag: "cancelled", button: "cancelLogout", calls: [] } ]
        }

        function test_logoutSheet(data) {
            page._openLogout()
            let sheet = null
            tryVerify(function () { sheet = findChild(root.Window.contentItem, "logoutSheet")
                                    return sheet !== null && sheet.sheet.opened })
            mouseClick(findChild(sheet, data.button))
            tryVerify(function () { return findChild(root.Window.contentItem, "logoutSheet") === null })
            compare(fixture.calls, data.calls)
        }

        // Six rows with flags; a tap asks for that locale and closes the page, also for the
        // locale in use.
        function test_languagePage() {
            const language = createTemporaryObject(languagePage, root, { settingsState: fixture })
            const pops = root.pops
            for (const locale of ["zh-CN", "zh-HK", "en", "ja", "ko", "vi"])
                verify(findChild(language, "locale_" + locale) !== null, locale)
            mouseClick(findChild(language, "locale_ja"))
            compare(fixture.calls, ["chooseLocale ja"])
            compare(root.pops, pops + 1)
        }
    }
}
