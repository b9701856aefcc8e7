import QtQuick
import Ovelin

// The change-password sheet: current, new and repeated password behind "•" with an eye
// button each; closes when the panel took the new password.
BottomSheetWrapper {
    id: wrapper
    Accessible.name: qsTrId("settings.change_password")
    objectName: "changePasswordSheet"

    // Handed in by tests and screenshot scenes; otherwise created here.
    property ChangePasswordForm form: ownForm
    readonly property alias oldField: oldField
    readonly property alias newField: newField
    readonly property alias confirmField: confirmField

    keyboardAware: true

    ChangePasswordForm {
        id: ownForm
    }

    Connections {
        target: wrapper.form
        function onChanged() {
            if (wrapper.sheet)
                wrapper.sheet.dismiss(true)
        }
    }

    Text {
        text: qsTrId("settings.change_password")
        color: Theme.text
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }

    IosStyleInput {
        id: oldField
        objectName: "oldPassword"
        width: parent.width
        password: true
        hint: qsTrId("settings.old_password")
    }

    IosStyleInput {
        id: newField
        objectName: "newPassword"
        width: parent.width
        password: true
        hint: qsTrId("settings.new_password")
    }

    IosStyleInput {
        id: confirmField
        objectName: "confirmPassword"
        width: parent.width
        password: true
        hint: qsTrId("settings.confirm_new_password")
        onSubmitted: submitButton.clicked()
    }

    AppButton {
        id: submitButton
        objectName: "submitPassword"
        width: parent.width
        text: wrapper.form.submitting ? qsTrId("settings.submitting")
                                      : qsTrId("settings.confirm_change")
        enabled: !wrapper.form.submitting
        onClicked: wrapper.form.submit(oldField.text, newField.text, confirmField.text)
    }
}
