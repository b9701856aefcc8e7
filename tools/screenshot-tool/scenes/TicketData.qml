import QtQuick

// The tickets the ticket scenes show: one waiting for staff, one answered, one closed,
// times relative to now so that the pictures look current.
QtObject {
    readonly property real now: Math.floor(Date.now() / 1000)

    readonly property var conversation: ({
        id: 3, subject: "香港节点无法连接", status: 0, reply_status: 0,
        updated_at: now - 1800,
        message: [
            { message: "Hong Kong 01 and 02 have been timing out since last night; the other regions are fine.",
              is_me: true, updated_at: now - 3 * 3600 },
            { message: "Hello, the Hong Kong site is under maintenance and should be back before 18:00 today.",
              is_me: false, updated_at: now - 2 * 3600 },
            { message: "Thanks. Do I need to update the subscription afterwards?",
              is_me: true, updated_at: now - 40 * 60 },
            { message: "No, the nodes keep their addresses. <b>Tags</b> like this one are shown as they are.",
              is_me: false, updated_at: now - 30 * 60 }
        ]
    })

    readonly property var tickets: [
        { id: 3, subject: "香港节点无法连接", status: 0, reply_status: 1, updated_at: now - 1800 },
        { id: 2, subject: "Invoice for the yearly plan", status: 0, reply_status: 0,
          updated_at: now - 2 * 86400 },
        { id: 1, subject: "Traffic counted twice this month, please check my account usage",
          status: 1, reply_status: 0, updated_at: now - 8 * 86400 }
    ]
}
