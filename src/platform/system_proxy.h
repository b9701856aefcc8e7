#pragma once

#include "platform/system_proxy_backend.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace ovelin {

// Points the current user's system proxy at the core and back, crash-safely.
//
// Before the first change the user's previous setting and the one about to be written are
// recorded in a journal file in the application-support directory. Clearing restores the
// previous setting (not merely "off") while the current setting is still the one written
// here, then drops the journal; a setting the user changed since is left alone. A journal
// left by a run that ended without clearing is replayed the same way at start-up.
// Operations run one after another even when callers overlap.
class SystemProxy {
public:
    // Sets an HTTP(S) proxy 127.0.0.1:port with the loopback bypass. false when nothing
    // was changed (no desktop proxy to set, journal not writable, backend failure).
    static QCoro::Task<bool> enable(quint16 port);
    // Restores what was there before `enable`; true when the setting is now as it was or
    // was not ours to touch (nothing recorded, or changed by the user since).
    static QCoro::Task<bool> clear();
    // Replays a journal left by an earlier run; call before anything else touches the proxy.
    static QCoro::Task<> recoverFromJournal();
    // Whether the setting was pointed at the core and not yet restored (a journal exists).
    static bool pointsAtCore();

    static SystemProxyBackend& backend();
    // Installs a backend (owned); nullptr returns to the platform's backend.
    static void setBackendForTest(std::unique_ptr<SystemProxyBackend> backend);
    // Path of the journal of the current backend.
    static QString journalPath();
};

} // namespace ovelin
