import QtQuick
import QtWebEngine
import Ovelin

// The chat's web view, the one place that imports the web engine: CrispChatPage loads this
// file only when it opens, so the engine costs nothing before. Its profile keeps the
// conversation on disk between openings of the page (CrispHelper.reset drops it at
// sign-out).
Item {
    id: root

    property CrispChatState chat: null

    // qmllint disable unqualified
    Component {
        id: viewComponent

        WebEngineView {
            objectName: "chatWebView"
            profile: WebEngineProfile {
                storageName: "chat"
                offTheRecord: false
                persistentStoragePath: root.chat.storagePath
                cachePath: root.chat.cachePath
                httpCacheType: WebEngineProfile.DiskHttpCache
                persistentCookiesPolicy: WebEngineProfile.AllowPersistentCookies
            }
            url: root.chat.chatUrl
            onLoadingChanged: function (request) {
                if (request.status === WebEngineView.LoadSucceededStatus) {
                    const script = root.chat.navigationCompleted()
                    if (script !== "")
                        runJavaScript(script)
                } else if (request.status === WebEngineView.LoadFailedStatus) {
                    root.chat.loadFailed(request.errorString)
                }
            }
            onRenderProcessTerminated: function (status, exitCode) {
                if (status !== WebEngineView.NormalTerminationStatus)
                    root.chat.loadFailed(qsTrId("chat.engine_stopped"))
            }
        }
    }

    // qmllint enable unqualified

    // Nothing is created before the page hands its state over.
    Loader {
        anchors.fill: parent
        active: root.chat !== null && root.chat.chatUrl !== ""
        sourceComponent: viewComponent
    }
}
