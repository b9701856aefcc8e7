import QtQuick
import QtQuick.Controls.Basic
import Ovelin

// The rounded, borderless text field of every form. With `password` on, the text starts
// hidden and the eye at the right shows or hides it.
Rectangle {
    id: root

    property alias text: field.text
    property alias hint: field.placeholderText
    property bool password: false
    // Extra input-method hints for the kind of text (Qt.ImhEmailCharactersOnly, …).
    property int inputHints: Qt.ImhNone
    property alias displayText: field.displayText
    property alias field: field
    readonly property bool hidden: password && !revealed
    property bool revealed: false

    // The keyboard's action key (Enter) was pressed.
    signal submitted()

    implicitWidth: parent ? parent.width : 240
    implicitHeight: 48
    radius: 24
    color: Theme.inputFill

    function forceActiveFocus() { field.forceActiveFocus() }

    TextField {
        id: field
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: eye.visible ? eye.left : parent.right
        anchors.rightMargin: eye.visible ? 4 : 20
        anchors.verticalCenter: parent.verticalCenter
        background: null
        padding: 0
        color: Theme.text
        placeholderTextColor: Theme.textFaint
        selectionColor: Theme.primarySoft
        selectedTextColor: Theme.text
        font.pixelSize: 15
        // The CJK typeface gives "•" a wide advance; pull hidden dots together.
        font.letterSpacing: root.hidden && length > 0 ? -3 : 0
        echoMode: root.hidden ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        // Hidden text must not reach prediction or learning.
        inputMethodHints: root.inputHints
                          | (root.hidden ? (Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                            | Qt.ImhNoAutoUppercase) : Qt.ImhNone)
        onAccepted: root.submitted()
        // Qt reads no name for a password edit to assistive technology; the hint reaches
        // it as the field's description as well.
        Accessible.name: root.hint
        Accessible.description: root.hint
    }

    // Keyboard focus shows as a ring around the whole field.
    border.width: field.activeFocus ? 2 : 0
    border.color: Theme.primary

    Pressable {
        id: eye
        objectName: "eye"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        visible: root.password
        action: function () { root.revealed = !root.revealed }
        focusRadius: 18
        Accessible.name: qsTrId(root.revealed ? "a11y.hide_password" : "a11y.show_password")

        SvgIcon {
            anchors.centerIn: parent
            width: 20
            height: 20
            name: root.revealed ? "visibility" : "visibility_off"
            color: Theme.textMuted
        }
    }
}
