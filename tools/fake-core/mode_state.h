#pragma once

#include <QObject>

#include <string>
#include <vector>

namespace fakecore {

// The routing mode the control API reports and sets. A requested mode is matched against
// the list ignoring case and takes the list's spelling; a mode not in the list is ignored,
// as the core does.
class ModeState : public QObject {
    Q_OBJECT
public:
    ModeState(std::vector<std::string> modeList, std::string mode, QObject* parent = nullptr);

    const std::vector<std::string>& modeList() const { return m_modeList; }
    const std::string& mode() const { return m_mode; }
    // Returns whether the name matched a mode of the list.
    bool setMode(const std::string& requested);

signals:
    void modeChanged();

private:
    std::vector<std::string> m_modeList;
    std::string m_mode;
};

bool equalsIgnoringCase(const std::string& a, const std::string& b);

} // namespace fakecore
