import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ovelin

// The modal sheet that BottomSheets.showAppBottomSheet opens: it rises from the bottom edge, grows with
// its content up to 85 % of the window, and can be dragged down or tapped away.
// Content calls `sheet.dismiss(result)` to close it with a result.
// A dialog (the template, without header or buttons) rather than a plain popup: assistive
// technology then meets it, where the keyboard lands on opening, as a dialog under the
// title its content gives in `Accessible.name`.
T.Dialog {
    id: sheet

    property Item content: null
    // The value `dismiss` was given (Dialog's own `result` is a fixed accept/reject code).
    property var outcome: undefined
    // 0 hidden below the window, 1 fully raised.
    property real raised: 0
    property real dragOffset: 0

    // The sheet has closed; `result` is undefined when it was dismissed without one.
    signal finished(var result)

    function dismiss(value) {
        outcome = value
        close()
    }

    title: content ? content.Accessible.name : ""
    parent: T.Overlay.overlay
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: 0
    width: parent ? parent.width : 0
    height: Math.min(holder.implicitHeight, (parent ? parent.height : 0) * 0.85)
    y: (parent ? parent.height : 0) - height * raised + dragOffset

    onContentChanged: {
        if (!content)
            return
        content.parent = holder
        content.width = Qt.binding(function () { return holder.width })
        content.height = Qt.binding(function () { return holder.height })
    }
    // BottomSheets deletes the sheet once `finished` has been handled.
    onClosed: finished(outcome)

    // Qt 6.4's qmllint takes this file's ids for unknown names inside a delegate or a
    // component, though they are created here.
    // qmllint disable unqualified
    T.Overlay.modal: Rectangle {
        color: Theme.scrim
        opacity: sheet.raised
    }
    // qmllint enable unqualified

    enter: Transition {
        NumberAnimation { property: "raised"; from: 0; to: 1; duration: 260; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "raised"; to: 0; duration: 200; easing.type: Easing.InCubic }
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Theme.sheet
        }
        // Square off the bottom corners: only the top ones are rounded.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 20
            color: Theme.sheet
        }
    }

    // The holder is reached by its id below, so Qt builds it at once instead of deferring it.
    contentItem: Item { // qmllint disable deferred-property-id
        id: holder
        implicitHeight: sheet.content ? sheet.content.implicitHeight : 0

        // The strip around the drag handle: pulling it down far enough closes the sheet.
        Item {
            z: 1
            width: parent.width
            height: 32
            DragHandler {
                target: null
                xAxis.enabled: false
                onTranslationChanged: sheet.dragOffset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (active)
                        return
                    if (sheet.dragOffset > sheet.height * 0.25)
                        sheet.dismiss(undefined)
                    else
                        snapBack.start()
                }
            }
        }
    }

    NumberAnimation {
        id: snapBack
        target: sheet
        property: "dragOffset"
        to: 0
        duration: 160
        easing.type: Easing.OutCubic
    }
}
