/*
 * Keeps the current mode and changes it only to a name from its list, signalling real changes
 * alone.
 */
#include "mode_state.h"

#include <QString>

namespace fakecore {

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

ModeState::ModeState(std::vector<std::string> modeList, std::string mode, QObject* parent)
    : QObject(parent)
    , m_modeList(std::move(modeList))
    , m_mode(std::move(mode)) {}

bool ModeState::setMode(const std::string& requested) {
    const std::string* match = nullptr;
    for (const std::string& mode : m_modeList) {
        // An exact match wins over an earlier one that differs in case: with "rule" and "Rule"
        // listed, "Rule" picks the second and "RULE" the first.
        if (mode == requested) {
            match = &mode;
            break;
        }
        if (!match && equalsIgnoringCase(mode, requested))
            match = &mode;
    }
    if (!match)
        return false;
    if (*match != m_mode) {
        m_mode = *match;
        emit modeChanged();
    }
    return true;
}

} // namespace fakecore
