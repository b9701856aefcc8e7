import QtQuick
import Ovelin

// Text as a panel or a user wrote it (a node name, a notice title, a plan name, a ticket
// subject), with its flag emoji drawn as flag images (InlineFlags). Without flags it stays
// plain text, so markup in the data is never interpreted.
Text {
    property string plainText

    readonly property bool hasFlags: InlineFlags.has(plainText)

    text: hasFlags ? InlineFlags.styled(plainText, font.pixelSize) : plainText
    // Screen readers read the words, not the image markup.
    Accessible.name: plainText
    textFormat: hasFlags ? Text.StyledText : Text.PlainText
}
