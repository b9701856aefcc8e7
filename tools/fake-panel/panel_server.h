#pragma once

#include "panel_call.h"
#include "panel_state.h"

#include <QHttpServer>
#include <QObject>

#include <map>
#include <utility>

class QHttpServerResponder;

namespace fakepanel {

// The HTTP face of the fake panel. Panel API routes live below the API prefix and pass
// the fault switches and the encrypted gateway; plain routes (discovery sources, the
// subscription, test controls) are answered as they are.
class PanelServer : public QObject {
    Q_OBJECT
public:
    explicit PanelServer(PanelSwitches switches, QObject* parent = nullptr);

    // Listens on 127.0.0.1 only; `port` 0 picks a free one. Returns the port, 0 on failure.
    quint16 listen(quint16 port);
    PanelState& state() { return m_state; }

    // A route below the API prefix ("user/info").
    void api(const QByteArray& method, const QString& route, Handler handler);
    // A route on a full path; a path ending in "/" takes every path below it.
    void plain(const QByteArray& method, const QString& path, Handler handler);

private:
    struct Match {
        const Handler* handler = nullptr;
        bool api = false;
        bool methodMismatch = false;
    };

    void dispatch(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    Match find(const QByteArray& method, const QString& path, QString& route) const;
    Reply answer(Call& call, const Match& match);
    bool openBody(Call& call, bool api) const;
    void sealAnswer(Reply& reply) const;
    int delayFor(const Call& call, bool api) const;

    QHttpServer m_server;
    PanelState m_state;
    std::map<std::pair<QByteArray, QString>, Handler> m_api;
    std::map<std::pair<QByteArray, QString>, Handler> m_plain;
};

} // namespace fakepanel
