import QtQuick
import QtTest
import Ovelin
import OvelinStandIns

Item {
    id: root
    width: 400
    height: 700

    // The home state the views get: it shows what a test gives it and records what the
    // views ask for.
    HomeStandIn {
        id: fixture

        function reset() {
            show({ loading: false, subscribe: { plan_id: 1, plan: { name: "Pro" } },
                   coreRunning: true, notices: [], coreProblem: "", coreCanRetry: false,
                   systemProxy: false, tunEnabled: false, latencyLoading: false,
                   nodes: ["香港 01", "日本 02", "美国 03"], currentNode: "香港 01",
                   latencies: { "香港 01": 120, "日本 02": 640 }, panelMeta: {} })
            if (sheetOpen)
                closeNodeSheet()
            show({ sheetTesting: false })
            clearActions()
            resumeCarousel()
            root.sheetShownAtSelect = true
        }
    }

    // Whether the sheet was still on screen when the page asked to switch nodes.
    property bool sheetShownAtSelect: true
    Connections {
        target: fixture
        function onNodeSelected() {
            root.sheetShownAtSelect = page.nodeSheet !== null && page.nodeSheet.sheet.visible
        }
    }

    HomePage {
        id: page
        anchors.fill: parent
        homeState: fixture
    }

    SignalBars {
        id: bars
        x: 10
        y: 10
    }

    TestCase {
        name: "HomeViews"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            fixture.reset()
            bars.testing = false
            bars.latency = null
        }

        function cleanup() {
            if (page.nodeSheet !== null) {
                page.nodeSheet.sheet.dismiss(undefined)
                tryCompare(page, "nodeSheet", null)
            }
        }

        function openSheet() {
            mouseClick(page.nodeRow)
            tryVerify(function () { return page.nodeSheet !== null && page.nodeSheet.sheet.opened })
            return page.nodeSheet
        }

        function test_viewsLoad_data() {
            return [
                { tag: "HomePage", props: { homeState: fixture } },
                { tag: "ConnectCard", props: { homeState: fixture, width: 360 } },
                { tag: "NodeRow", props: { homeState: fixture, width: 360 } },
                { tag: "NodeSelectorSheet", props: { homeState: fixture, width: 360 } },
                { tag: "SignalBars", props: { latency: 300, testing: true } }
            ]
        }

        // A core that is not running for a reason says so under the switches; the retry is
        // offered only where pressing it is up to the user, and a running core hides it all.
        function test_coreProblem_data() {
            return [
                { tag: "restarting", problem: "The core stopped (signal 9 (SIGKILL)). Restarting…",
                  retry: false },
                { tag: "given up", problem: "The core keeps stopping (exit code 1); automatic restarts are paused.",
                  retry: true },
                { tag: "start failed", problem: "Start failed: config.json.tmp: Is a directory",
                  retry: true }
            ]
        }

        function test_coreProblem(data) {
            fixture.show({ coreRunning: false, coreProblem: data.problem, coreCanRetry: data.retry })
            const status = findChild(page.connectCard, "coreProblem")
            const retry = findChild(page.connectCard, "coreRetryButton")
            verify(status.visible)
            compare(status.children[0].text, data.problem)
            compare(retry.visible, data.retry)
            verify(page.connectCard.height >= status.y + status.height)
            if (data.retry) {
                mouseClick(retry)
                verify(fixture.calls.indexOf("retryCore") >= 0)
            }
            fixture.show({ coreRunning: true })
            verify(!status.visible)
        }

        function test_viewsLoad(data) {
            const component = Qt.createComponent("qrc:/Ovelin/" + data.tag + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const view = createTemporaryObject(component, root, data.props)
            verify(view !== null)
            wait(50)
        }

        // The row and both switches only react once the core runs (the row also needs the
        // node names); the row is dimmed to half until then.
        function test_inactiveUntilReady_data() {
            return [
                { tag: "core stopped", running: false, names: ["香港 01"], active: false,
                  label: "home.preparing" },
                { tag: "fetching nodes", running: true, names: [], active: false,
                  label: "home.fetching_nodes" },
                { tag: "ready", running: true, names: ["香港 01"], active: true,
                  label: "" }
            ]
        }

        function test_inactiveUntilReady(data) {
            fixture.show({ coreRunning: data.running, nodes: data.names })
            compare(page.nodeRow.opacity, data.active ? 1 : 0.5)
            const label = findChild(page.nodeRow, "nodeLabel")
            compare(label.text, data.label === "" ? "香港 01" : qsTrId(data.label))

            mouseClick(page.connectCard.systemProxyButton)
            mouseClick(page.connectCard.enhancedModeButton)
            compare(fixture.proxyToggles, data.running ? 1 : 0)
            compare(fixture.tunToggles, data.running ? 1 : 0)

            mouseClick(page.nodeRow)
            wait(100)
            compare(page.nodeSheet !== null, data.active)
        }

        function test_tapOnLineClosesThenSelects() {
            const sheet = openSheet()
            // The sheet shows the copy it opened with, whatever arrives later.
            fixture.show({ nodes: ["香港 01"] })
            compare(findChild(sheet, "countBadge").text, "3")
            compare(sheet.list.count, 3)

            const line = sheet.list.itemAtIndex(1)
            mouseClick(line)
            tryCompare(fixture, "calls", ["open", "close", "select 日本 02"])
            compare(root.sheetShownAtSelect, false)
            tryCompare(page, "nodeSheet", null)
        }

        // Each result reaches its line as it arrives, and the node row shows the current
        // node's latency.
        function test_latenciesReachTheirLines() {
            const rowBars = findChild(page.nodeRow, "rowSignal")
            compare(rowBars.latency, 120)
            const sheet = openSheet()
            const lineBars = findChild(sheet, "lineSignal") // the first line: 香港 01
            compare(lineBars.level, 5)
            fixture.sheetNodes.setLatencyOf("香港 01", 1800)
            compare(lineBars.level, 1)
            compare(findChild(sheet, "countBadge").text, "3")
            fixture.show({ latencies: { "香港 01": 1800 } })
            compare(rowBars.latency, 1800)
            fixture.show({ currentNode: "美国 03" })
            compare(rowBars.latency, null)
            // The check mark follows the group's choice into the open sheet.
            compare(sheet.list.itemAtIndex(0).selected, false)
            compare(sheet.list.itemAtIndex(2).selected, true)
        }

        function lineNames(sheet) {
            const names = []
            for (let i = 0; i < sheet.list.count; ++i)
                names.push(sheet.list.itemAtIndex(i).name)
            return names
        }

        // The list lays its lines out at its next polish.
        function expectLines(sheet, names) {
            tryVerify(function () { return JSON.stringify(lineNames(sheet)) === JSON.stringify(names) },
                      1000, JSON.stringify(lineNames(sheet)))
        }

        // Typed text filters the lines (Latin in any case, CJK as typed); the first Esc
        // clears the field, the next closes the sheet.
        function test_searchAsYouType() {
            fixture.show({ nodes: ["HK 01 香港", "日本 02", "hk 03 IPLC", "美国 04"] })
            let sheet = openSheet()
            // The list has the keyboard first; a letter typed there starts the search.
            tryVerify(function () { return sheet.list.activeFocus })
            keyClick(Qt.Key_H)
            compare(sheet.searchField.text, "h")
            verify(sheet.searchField.field.activeFocus)
            sheet.searchField.text = ""
            // Escape on the list is the sheet's, not a letter for the search.
            sheet.list.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(page, "nodeSheet", null)
            sheet = openSheet()
            mouseClick(sheet.searchField)
            keyClick(Qt.Key_H)
            keyClick(Qt.Key_K)
            expectLines(sheet, ["HK 01 香港", "hk 03 IPLC"])
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_I)
            expectLines(sheet, ["hk 03 IPLC"])
            sheet.searchField.text = "日本"
            expectLines(sheet, ["日本 02"])
            sheet.searchField.text = "法国"
            compare(sheet.list.count, 0)
            verify(findChild(sheet, "noMatch").visible)
            compare(findChild(sheet, "countBadge").text, "4")

            keyClick(Qt.Key_Escape)
            compare(sheet.searchField.text, "")
            compare(sheet.list.count, 4)
            verify(sheet.sheet.opened)
            keyClick(Qt.Key_Escape)
            tryCompare(page, "nodeSheet", null)
        }

        // The panel's badges on their lines; offline nodes greyed and after the others.
        function test_badgesAndOfflineLast() {
            fixture.show({ panelMeta: { "香港 01": { rate: 2, online: true },
                                        "日本 02": { rate: 0.5, online: false },
                                        "美国 03": { rate: 1 } } })
            const sheet = openSheet()
            expectLines(sheet, ["香港 01", "美国 03", "日本 02"])
            const first = sheet.list.itemAtIndex(0)
            compare(first.rateText, "×2")
            verify(findChild(first, "rateBadge").visible)
            verify(!findChild(first, "offlineBadge").visible)
            verify(!findChild(sheet.list.itemAtIndex(1), "rateBadge").visible)
            const last = sheet.list.itemAtIndex(2)
            verify(last.offline)
            verify(findChild(last, "offlineBadge").visible)
            compare(findChild(last, "rateBadge").visible, true)
            verify(last.Accessible.description.endsWith(", 流量倍率 ×0.5, 离线"),
                   last.Accessible.description)
        }

        // The order switch by mouse and by keyboard.
        function test_sortSwitch() {
            fixture.show({ latencies: { "美国 03": 50 } })
            const sheet = openSheet()
            expectLines(sheet, ["香港 01", "日本 02", "美国 03"])
            mouseClick(findChild(sheet, "sortFastest"))
            expectLines(sheet, ["美国 03", "香港 01", "日本 02"])
            sheet.sortSwitch.forceActiveFocus()
            keyClick(Qt.Key_Space)
            expectLines(sheet, ["香港 01", "日本 02", "美国 03"])
            keyClick(Qt.Key_Right)
            compare(sheet.shown.fastestFirst, true)
            keyClick(Qt.Key_Left)
            compare(sheet.shown.fastestFirst, false)
        }

        // A long list moves under the mouse wheel.
        function test_longListScrollsWithTheWheel() {
            const many = []
            for (let i = 0; i < 200; ++i)
                many.push("节点 " + i)
            fixture.show({ nodes: many })
            const sheet = openSheet()
            compare(sheet.list.contentY, 0)
            mouseWheel(sheet.list, sheet.list.width / 2, sheet.list.height / 2, 0, -360)
            tryVerify(function () { return sheet.list.contentY > 0 })
        }

        function test_closingDuringSpeedTest() {
            const sheet = openSheet()
            mouseClick(sheet.speedTestButton)
            compare(fixture.speedTests, 1)
            tryVerify(function () { return findChild(sheet, "speedTestSpinner").opacity === 1 })
            // A second tap while the test runs starts nothing.
            mouseClick(sheet.speedTestButton)
            compare(fixture.speedTests, 1)

            // A tap above the sheet closes it.
            mouseClick(root, root.width / 2, 20)
            tryCompare(page, "nodeSheet", null)
            // Results of the run still arrive; nothing may reach the sheet that is gone.
            fixture.sheetNodes.setLatencyOf("香港 01", 90)
            fixture.sheetNodes.setLatencyOf("日本 02", null)
            fixture.show({ latencies: { "香港 01": 90 }, sheetTesting: false })
            wait(100)
            compare(fixture.calls, ["open", "close"])
        }

        // The layout follows the window's shape, and a resize keeps the state it shows.
        function test_layoutChoice_data() {
            return [
                { tag: "800 x 600", w: 800, h: 600, layout: "landscape_tablet", scale: 1.15,
                  cards: "subscriptionColumn" },
                { tag: "800 x 599", w: 800, h: 599, layout: "landscape_phone", scale: 1.15,
                  cards: "subscriptionCard" },
                { tag: "500 x 900", w: 500, h: 900, layout: "portrait", scale: 1.15,
                  cards: "subscriptionCard" },
                { tag: "380 x 700", w: 380, h: 700, layout: "portrait", scale: 1.0,
                  cards: "subscriptionCard" }
            ]
        }

        function test_layoutChoice(data) {
            const component = Qt.createComponent("qrc:/Ovelin/HomePage.qml")
            const home = createTemporaryObject(component, root,
                                               { homeState: fixture, width: data.w, height: data.h })
            compare(home.layout, data.layout)
            compare(home.uiScale, data.scale)
            verify(findChild(home, data.cards) !== null, data.cards)
            // No notices: no carousel in any layout; with notices it shows.
            compare(home.noticeCarousel.visible, false)
            fixture.show({ notices: [{ title: "t", content: "" }] })
            compare(home.noticeCarousel.visible, true)
            fixture.show({ notices: [] })

            home.width = 380
            home.height = 700
            compare(home.layout, "portrait")
            compare(home.nodeRow.label, "香港 01")
            verify(findChild(home, "subscriptionCard") !== null)
        }

        // Wide and low, both columns end on one line: the card reaches the map's bottom.
        function test_landscapePhoneColumnsEndTogether() {
            const component = Qt.createComponent("qrc:/Ovelin/HomePage.qml")
            const home = createTemporaryObject(component, root,
                                               { homeState: fixture, width: 800, height: 450 })
            compare(home.layout, "landscape_phone")
            const map = findChild(home, "mapCard")
            const card = findChild(home, "subscriptionCard")
            waitForRendering(home)
            const mapBottom = map.mapToItem(home, 0, map.height).y
            const cardBottom = card.mapToItem(home, 0, card.height).y
            fuzzyCompare(cardBottom, mapBottom, 0.5)
        }

        // The pointer on the carousel holds it; it moves on again a while after it left.
        function test_carouselHoverPauses() {
            fixture.show({ notices: [{ title: "a", content: "" }, { title: "b", content: "" }] })
            const carousel = page.noticeCarousel
            verify(carousel.visible)
            compare(fixture.noticePaused, false)
            mouseMove(carousel, carousel.width / 2, 20)
            tryCompare(fixture, "noticePaused", true)
            mouseMove(root, root.width / 2, root.height - 10)
            compare(fixture.noticePaused, true)
            tryCompare(fixture, "noticePaused", false, 5000)
            fixture.show({ notices: [] })
        }

        // A swipe moves the carousel's page, and the timer carries on from there.
        function test_swipeThenTimer() {
            fixture.show({ notices: [{ title: "a", content: "" }, { title: "b", content: "" },
                                     { title: "c", content: "" }] })
            const pages = page.noticeCarousel.pages
            tryCompare(pages, "count", 3)
            pages.currentIndex = 2 // where a swipe settles
            compare(fixture.noticeIndex, 2)
            // The next tick (every 2 s here) goes round to the first page, on screen too.
            tryCompare(fixture, "noticeIndex", 0, 5000)
            tryCompare(pages, "currentIndex", 0)
            fixture.noticeIndex = 1 // a dot
            compare(pages.currentIndex, 1)
            fixture.show({ notices: [] })
        }

        // A tap on a page opens that notice in a sheet; the title and its divider only
        // when there is a title.
        function test_noticeSheet() {
            fixture.show({ notices: [{ title: "", content: "正文" },
                                     { title: "标题", content: "" }] })
            page._showNoticeDetail(0)
            let sheet = null
            tryVerify(function () {
                sheet = findChild(root.Window.contentItem, "noticeSheetContent")
                return sheet !== null && sheet.visible
            })
            verify(!findChild(root.Window.contentItem, "noticeSheetTitle").parent.visible)
            const notice = findChild(root.Window.contentItem, "noticeSheet")
            notice.sheet.dismiss(undefined)
            tryVerify(function () { return findChild(root.Window.contentItem, "noticeSheet") === null })
            fixture.show({ notices: [] })
        }

        function test_subscriptionCardStates_data() {
            const now = Math.floor(Date.now() / 1000)
            const plan = { name: "Pro", renew: 1, month_price: 100, reset_price: 10 }
            return [
                { tag: "no plan", subscribe: { plan_id: null }, shown: "subscriptionNoPlan",
                  offers: [] },
                { tag: "active", subscribe: { plan_id: 1, expired_at: now + 40 * 86400, d: 10,
                                              transfer_enable: 100, plan: plan },
                  shown: "subscriptionPlan", offers: [] },
                { tag: "expiring", subscribe: { plan_id: 1, expired_at: now + 3600, d: 10,
                                                transfer_enable: 100, plan: plan },
                  shown: "subscriptionPlan", offers: ["renewButton"] },
                { tag: "over quota", subscribe: { plan_id: 1, expired_at: now + 3600, d: 96,
                                                  transfer_enable: 100, plan: plan },
                  shown: "subscriptionPlan", offers: ["resetTrafficButton", "renewButton"] }
            ]
        }

        function test_subscriptionCardStates(data) {
            fixture.show({ subscribe: data.subscribe })
            const card = findChild(page, "subscriptionCard")
            for (const name of ["subscriptionNoPlan", "subscriptionPlan"])
                compare(findChild(card, name).visible, name === data.shown, name)
            for (const name of ["resetTrafficButton", "renewButton"])
                compare(findChild(card, name).visible, data.offers.indexOf(name) >= 0, name)
            if (data.shown === "subscriptionNoPlan") {
                mouseClick(findChild(card, "recheckButton"))
                compare(fixture.calls, ["recheck"])
            }
        }

        function test_signalLevels_data() {
            return [
                { tag: "no answer", latency: null, lit: 0, color: Theme.success },
                { tag: "199 ms", latency: 199, lit: 5, color: Theme.success },
                { tag: "200 ms", latency: 200, lit: 4, color: Theme.success },
                { tag: "1499 ms", latency: 1499, lit: 2, color: Theme.warning },
                { tag: "1500 ms", latency: 1500, lit: 1, color: Theme.error }
            ]
        }

        function test_signalLevels(data) {
            bars.latency = data.latency
            for (let i = 0; i < 5; ++i) {
                const bar = findChild(bars, "bar" + i)
                const lit = i < data.lit
                compare(bar.opacity, lit ? 1 : 0.25, "bar " + i)
                if (lit)
                    verify(Qt.colorEqual(bar.color, data.color), "bar " + i)
            }
        }

        // While testing, two neighbouring bars (wrapping round) are lit in the primary
        // colour and the pair moves on; afterwards the level shows again.
        function test_runningPair() {
            bars.latency = 1500
            bars.testing = true
            const seen = {}
            for (let sample = 0; sample < 40; ++sample) {
                const lit = []
                for (let i = 0; i < 5; ++i) {
                    const bar = findChild(bars, "bar" + i)
                    if (bar.opacity === 1) {
                        lit.push(i)
                        verify(Qt.colorEqual(bar.color, Theme.primary))
                    }
                }
                compare(lit.length, 2)
                const first = lit[0] === 0 && lit[1] === 4 ? 4 : lit[0]
                compare((first + 1) % 5, lit[0] === first ? lit[1] : lit[0])
                seen[first] = true
                wait(25)
            }
            verify(Object.keys(seen).length >= 3, JSON.stringify(seen))

            bars.testing = false
            compare(findChild(bars, "bar0").opacity, 1)
            compare(findChild(bars, "bar1").opacity, 0.25)
            verify(Qt.colorEqual(findChild(bars, "bar0").color, Theme.error))
        }
    }
}
