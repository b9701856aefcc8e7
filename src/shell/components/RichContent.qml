import QtQuick
import Ovelin

// Panel-written text (a notice body, a plan description) drawn in the form the panel
// wrote it: a feature list, HTML, a small Markdown subset or plain text. RichContentFormat
// decides the form and makes HTML safe; this file only draws. Zero height when empty.
Item {
    id: root

    property string content

    readonly property var parsed: RichContentFormat.parse(content)
    readonly property string kind: parsed.kind
    // Body text is 12 px on lines one and a half times as high. Rich text honours only
    // fixed line heights, so every text uses one.
    readonly property real bodyLineHeight: 18

    implicitWidth: parent ? parent.width : 0
    implicitHeight: kind === "empty" ? 0 : body.implicitHeight
    visible: kind !== "empty"

    Column {
        id: body
        width: root.width

        // The delegates reach root and body by id (Qt 6.4's qmllint takes them for unknown
        // names).
        // qmllint disable unqualified
        Repeater {
            model: root.kind === "features" ? root.parsed.features : []

            Item {
                id: feature
                required property var modelData
                readonly property bool supported: modelData.supported

                width: body.width
                height: Math.max(featureIcon.height, featureText.implicitHeight) + 6

                SvgIcon {
                    id: featureIcon
                    y: 3 + Math.max(0, (featureText.implicitHeight - height) / 2)
                    width: 16
                    height: 16
                    name: feature.supported ? "check_circle" : "close"
                    color: feature.supported ? Theme.success : Theme.textFaint
                }

                FlagText {
                    id: featureText
                    x: featureIcon.width + 8
                    y: 3
                    width: feature.width - x
                    plainText: feature.modelData.text
                    color: feature.supported ? Theme.text : Theme.textFaint
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }
            }
        }

        Text {
            visible: root.kind === "html"
            width: body.width
            // Rich text takes its link colour from a style sheet, not from linkColor.
            text: visible ? "<style>a { color: " + Theme.primary + "; }</style>"
                            + InlineFlags.html(root.parsed.html, font.pixelSize) : ""
            textFormat: Text.RichText
            color: Theme.textMuted
            font.pixelSize: 12
            lineHeightMode: Text.FixedHeight
            lineHeight: root.bodyLineHeight
            wrapMode: Text.Wrap
            onLinkActivated: link => ExternalLinks.open(link)

            HoverHandler {
                cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        Repeater {
            model: root.kind === "markdown" ? root.parsed.blocks : []

            Item {
                id: block
                required property var modelData
                readonly property string type: modelData.type

                width: body.width
                height: type === "gap" ? 4 : blockText.implicitHeight

                Text {
                    id: dot
                    visible: block.type === "bullet"
                    text: "• "
                    textFormat: Text.PlainText
                    color: Theme.textMuted
                    font.pixelSize: 12
                    lineHeightMode: Text.FixedHeight
                    lineHeight: root.bodyLineHeight
                }

                Text {
                    id: blockText
                    visible: block.type !== "gap"
                    x: block.type === "bullet" ? dot.implicitWidth : 0
                    width: block.width - x
                    readonly property bool rich: block.modelData.rich
                    readonly property bool flags: InlineFlags.has(block.modelData.text)
                    text: rich ? InlineFlags.html(block.modelData.text, font.pixelSize)
                               : flags ? InlineFlags.styled(block.modelData.text, font.pixelSize)
                                       : block.modelData.text
                    textFormat: rich ? Text.RichText : flags ? Text.StyledText : Text.PlainText
                    color: block.type === "heading" ? Theme.text : Theme.textMuted
                    font.pixelSize: block.type === "heading" ? 13 : 12
                    font.bold: block.type === "heading"
                    lineHeightMode: Text.FixedHeight
                    lineHeight: block.type === "heading" ? 20 : root.bodyLineHeight
                    wrapMode: Text.Wrap
                }
            }
        }
        // qmllint enable unqualified

        FlagText {
            visible: root.kind === "plain"
            width: body.width
            plainText: visible ? root.parsed.text : ""
            color: Theme.textMuted
            font.pixelSize: 12
            lineHeightMode: Text.FixedHeight
            lineHeight: root.bodyLineHeight
            wrapMode: Text.Wrap
        }
    }
}
