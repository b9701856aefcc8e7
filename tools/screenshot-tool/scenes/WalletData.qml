import QtQuick

// Panel answers the wallet scenes show: invitation statistics, codes, commission records
// and the commission configuration.
QtObject {
    readonly property int now: Math.floor(Date.now() / 1000)
    readonly property var stat: [3, 12345, 600, 20, 8800]
    readonly property var codes: [
        { id: 1, code: "OVELIN2024", pv: 12 },
        { id: 2, code: "K7Q2M9XP", pv: 0 }
    ]
    readonly property var details: [
        { get_amount: 1234, created_at: now - 7 * 86400 },
        { get_amount: 3000, created_at: now - 14 * 86400 - 3671 },
        { get_amount: 8111, created_at: now - 21 * 86400 - 7342 }
    ]
    readonly property var config: ({ withdraw_close: 0, withdraw_methods: ["Alipay", "USDT"] })
}
