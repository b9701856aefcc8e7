import QtQuick
import Ovelin

// The four forms of panel-written text, each in a card as a plan description shows it.
Rectangle {
    color: Theme.background

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 40

        Column {
            id: column
            x: 16
            y: 20
            width: parent.width - 32
            spacing: 14

            Repeater {
                model: [
                    { title: "Feature list",
                      content: '[{"feature": "Unlimited devices", "support": true},'
                               + ' {"feature": "Streaming unlock in 12 regions", "support": true},'
                               + ' {"feature": "Dedicated line", "support": 1},'
                               + ' {"feature": "Game acceleration", "support": false}]' },
                    { title: "HTML",
                      content: "<p><b>Pro plan</b> for heavy users.<br>Read the"
                               + " <a href=\"https://example.com/terms\">terms of service</a>"
                               + " first.</p><ul><li>No logs</li><li><font color=\"#e53935\">"
                               + "Limited offer</font></li></ul><img src=\"http://example.com/x.png\">" },
                    { title: "Markdown",
                      content: "## Standard plan\n\n- **200 GB** monthly traffic\n- Up to *3* devices\n"
                               + "* Resets on the 1st\n\n#### not a heading\n  indented **note** here" },
                    { title: "Plain text",
                      content: "Traffic resets every month. Unused traffic does not carry over;"
                               + " 3 * 4 * 5 stays as written." }
                ]

                Column {
                    id: section
                    required property var modelData
                    width: column.width
                    spacing: 6

                    Text {
                        text: section.modelData.title
                        color: Theme.textMuted
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        leftPadding: 4
                    }

                    AppCard {
                        width: parent.width
                        RichContent {
                            width: parent.width
                            content: section.modelData.content
                        }
                    }
                }
            }

            // Empty content takes no room: the two labels sit together.
            Text { text: "Empty content below"; color: Theme.textFaint; font.pixelSize: 11 }
            RichContent { width: parent.width; content: "  \n " }
            Text { text: "Empty content above"; color: Theme.textFaint; font.pixelSize: 11 }
        }
    }
}
