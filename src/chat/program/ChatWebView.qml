import QtQuick
import QtQuick.Window
import QtWebEngine

// The chat's web view in a window of the chat program. The window is shown once the page
// has loaded, so the client's spinner stays in sight until then. Its profile keeps the
// conversation on disk between openings of the chat (the client's sign-out drops it).
Window {
    id: root

    required property string chatUrl
    required property string sessionScript
    required property string storagePath
    required property string cachePath

    // Every completed navigation (the session script has been run in it by then).
    signal loaded
    signal failed(string text)
    // The page's renderer ended abnormally.
    signal stopped

    color: "white"

    WebEngineView {
        objectName: "chatWebView"
        anchors.fill: parent
        profile: WebEngineProfile {
            storageName: "chat"
            offTheRecord: false
            persistentStoragePath: root.storagePath
            cachePath: root.cachePath
            httpCacheType: WebEngineProfile.DiskHttpCache
            persistentCookiesPolicy: WebEngineProfile.AllowPersistentCookies
        }
        url: root.chatUrl
        onLoadingChanged: function (request) {
            if (request.status === WebEngineView.LoadSucceededStatus) {
                if (root.sessionScript !== "")
                    runJavaScript(root.sessionScript)
                root.loaded()
            } else if (request.status === WebEngineView.LoadFailedStatus) {
                root.failed(request.errorString)
            }
        }
        onRenderProcessTerminated: function (status, exitCode) {
            if (status !== WebEngineView.NormalTerminationStatus)
                root.stopped()
        }
    }
}
