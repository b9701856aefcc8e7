import QtQuick
import Ovelin
import OvelinStandIns

// The traffic-log page with a week of records at several rates.
TrafficLogPage {
    trafficState: TrafficLogStandIn {
        Component.onCompleted: show({ records: [
            { u: 12345678, d: 456789012, server_rate: "1.00", record_at: 1765843200 },
            { u: 3221225, d: 1288490188, server_rate: 0.8, record_at: 1765756800 },
            { u: 524288, d: 73400320, server_rate: "2.00", record_at: 1765584000 },
            { u: 104857600, d: 3221225472, server_rate: 1, record_at: 1765411200 },
            { u: 0, d: 9437184 }
        ] })
    }
}
