import QtQuick
import OvelinStandIns

// A settings state for the screenshots: a loaded account of the panel family `backend`
// with a balance, auto-renewal on, and the core's two modes with global chosen.
SettingsStandIn {
    property string backend: "XiaoV2Board"

    Component.onCompleted: show({ loading: false, email: "demo@ovelin.test", balance: 12345,
                                  autoRenewal: true, mode: "global", modes: ["Rule", "global"],
                                  backendType: backend })
}
