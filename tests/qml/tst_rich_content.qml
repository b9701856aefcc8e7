import QtQuick
import Ovelin
import QtTest

Item {
    width: 400
    height: 600

    Column {
        id: column
        width: 300

        RichContent {
            id: content
            width: parent.width
        }

        Rectangle {
            id: below
            width: 10
            height: 10
        }
    }

    TestCase {
        name: "RichContent"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            content.content = ""
        }

        function test_forms_data() {
            return [
                { tag: "empty", content: " \n ", kind: "empty" },
                { tag: "features", kind: "features",
                  content: '[{"feature": "A", "support": true}, {"feature": "B", "support": 1}]' },
                { tag: "html", kind: "html",
                  content: "<p>Read <a href=\"https://example.com\">this</a></p><img src=\"http://x.test/a.png\">" },
                { tag: "markdown", kind: "markdown",
                  content: "## Title\n\n- **bold** item\n- *italic*\n  plain line" },
                { tag: "plain", kind: "plain", content: "Just a sentence." }
            ]
        }

        // Every form draws without a warning and takes room below it in a column; empty
        // content takes none.
        function test_forms(data) {
            content.content = data.content
            waitForRendering(content)
            compare(content.kind, data.kind)
            if (data.kind === "empty") {
                compare(content.implicitHeight, 0)
                compare(content.visible, false)
                compare(below.y, 0)
            } else {
                verify(content.implicitHeight > 10, "height " + content.implicitHeight)
                compare(below.y, content.height)
            }
        }

        // More lines, more height: the view can sit in a scrolling column.
        function test_grows_with_content() {
            content.content = "- one"
            waitForRendering(content)
            const one = content.implicitHeight
            content.content = "- one\n- two\n- three"
            waitForRendering(content)
            verify(content.implicitHeight > 2 * one, one + " → " + content.implicitHeight)
        }

        function test_refuses_links_that_are_not_web_addresses_data() {
            return [
                { tag: "file", url: "file:///etc/passwd" },
                { tag: "javascript", url: "javascript:alert(1)" },
                { tag: "no host", url: "https:///x" },
                { tag: "relative", url: "/plans" }
            ]
        }

        function test_refuses_links_that_are_not_web_addresses(data) {
            compare(ExternalLinks.open(data.url), false)
        }
    }
}
