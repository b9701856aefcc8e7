import QtQuick
import Ovelin

// Registration, shaped by the rules the panel announced: a user name and a domain chip
// when only some e-mail domains are allowed, the code row when a code is required, and
// the invitation field's hint telling whether the code is mandatory.
AuthFormLayout {
    id: screen

    readonly property alias controller: registration
    readonly property bool hasDomains: registration.domains.length > 0
    readonly property Component domainSheet: Component { EmailDomainSheet {} }

    function openDomainSheet() {
        Qt.inputMethod.hide() // qmllint disable type
        emailField.field.focus = false
        BottomSheets.showAppBottomSheet(screen, domainSheet, {
            domains: registration.domains,
            selected: registration.selectedDomain
        }).then(function (domain) {
            if (domain)
                registration.selectDomain(domain)
        })
    }

    title: qsTrId("auth.register_title")
    subtitle: qsTrId("auth.register_subtitle")
    buttonText: qsTrId("auth.register_button")
    showBack: true
    fieldSpacing: 12
    busy: registration.busy
    onSubmitted: registration.submit()

    RegisterController {
        id: registration
        email: emailField.text
        code: codeRow.text
        password: passwordField.text
        confirmation: confirmField.text
        inviteCode: inviteField.text
    }

    Item {
        width: parent.width
        height: 48

        IosStyleInput {
            id: emailField
            objectName: "emailField"
            anchors.left: parent.left
            anchors.right: screen.hasDomains ? chip.left : parent.right
            anchors.rightMargin: screen.hasDomains ? 10 : 0
            hint: screen.hasDomains ? qsTrId("auth.username_hint") : qsTrId("auth.email_hint")
            inputHints: screen.hasDomains ? Qt.ImhNoAutoUppercase
                                          : Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onSubmitted: (registration.codeRequired ? codeRow.field : passwordField).forceActiveFocus()
        }

        EmailDomainChip {
            id: chip
            objectName: "domainChip"
            anchors.right: parent.right
            visible: screen.hasDomains
            domain: registration.selectedDomain
            onClicked: screen.openDomainSheet()
        }
    }

    SendCodeRow {
        id: codeRow
        width: parent.width
        visible: registration.codeRequired
        form: registration
        onSubmitted: passwordField.forceActiveFocus()
    }

    IosStyleInput {
        id: passwordField
        objectName: "passwordField"
        width: parent.width
        hint: qsTrId("auth.new_password_hint")
        password: true
        onSubmitted: confirmField.forceActiveFocus()
    }

    IosStyleInput {
        id: confirmField
        objectName: "confirmField"
        width: parent.width
        hint: qsTrId("auth.confirm_password_hint")
        password: true
        onSubmitted: inviteField.forceActiveFocus()
    }

    IosStyleInput {
        id: inviteField
        objectName: "inviteField"
        width: parent.width
        hint: registration.inviteForced ? qsTrId("auth.invite_code_required") : qsTrId("auth.invite_code")
        onSubmitted: registration.submit()
    }
}
