import QtQuick

// Panel answers the commerce scenes show: the catalogue, payment methods and orders.
QtObject {
    readonly property int now: Math.floor(Date.now() / 1000)
    readonly property var pro: ({
        id: 1, name: "Pro 月付", transfer_enable: 100, renew: 1,
        content: "<ul><li>100 GB monthly data</li><li>Every region</li><li>Unlimited devices</li></ul>",
        month_price: 1500, quarter_price: 4000, half_year_price: 7500, year_price: 14000,
        reset_price: 1000 })
    readonly property var plans: [
        pro,
        { id: 3, name: "Lite", transfer_enable: 50, month_price: 800, quarter_price: 2200,
          content: '[{"feature":"50 GB monthly data","support":true},{"feature":"Hong Kong and Japan","support":true},{"feature":"Streaming","support":false}]' },
        { id: 4, name: "Max", transfer_enable: 500, year_price: 36000,
          content: "## Flagship\n- **500 GB** monthly data\n- Dedicated relays" },
        { id: 2, name: "Traffic pack 200G", transfer_enable: 200, onetime_price: 5000,
          content: "200 GB that never expire" },
        { id: 5, name: "Trial", transfer_enable: 5, month_price: 0, content: "5 GB a month" }
    ]
    readonly property var methods: [
        { id: 1, name: "Alipay", handling_fee_percent: 1 },
        { id: 2, name: "USDT", handling_fee_fixed: 100 },
        { id: 3, name: "Balance" }
    ]
    readonly property var orders: [
        { trade_no: "2026121600012345678", status: 0, period: "year_price", total_amount: 14000,
          created_at: now - 2 * 86400, plan: pro },
        { trade_no: "2026120500012345677", status: 4, period: "onetime_price",
          total_amount: 5000, created_at: now - 10 * 86400 },
        { trade_no: "2026112600012345676", status: 1, period: "month_price", total_amount: 1500,
          created_at: now - 20 * 86400 },
        { trade_no: "2026111600012345675", status: 2, period: "month_price", total_amount: 800,
          created_at: now - 30 * 86400 },
        { trade_no: "2026110100012345674", status: 3, period: "quarter_price",
          total_amount: 3500, discount_amount: 500, created_at: now - 45 * 86400 },
        { trade_no: "2026101700012345673", status: 3, period: "deposit", total_amount: 10000,
          bounus: 1000, get_amount: 11000, created_at: now - 60 * 86400 }
    ]
}
