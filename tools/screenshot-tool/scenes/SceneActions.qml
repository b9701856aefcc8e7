import QtQuick
import Ovelin

// Actions the screenshot tool runs inside a rendered screen.
QtObject {
    function openSheet(context) {
        BottomSheets.showAppBottomSheet(context, Qt.resolvedUrl("SheetDemo.qml"), {})
    }
}
