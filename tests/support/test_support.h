#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace ovelin::test {

// Scales every timing by `factor` and points the preference store at a fresh INI file in
// a temporary folder for the life of the object, the login entries at a folder beside it;
// restores the timings afterwards.
class TestEnvironment {
public:
    explicit TestEnvironment(double timingFactor = 0.01);
    ~TestEnvironment();
    QString dir() const { return m_dir.path(); }
    // Where the login entries (XDG autostart) are written meanwhile.
    QString autostartDir() const;

private:
    QTemporaryDir m_dir;
};

// <build>/bin: where ovelin-tool, fake-panel and fake-core land.
QString binDir();
// The checkout root.
QString sourceDir();
// A free TCP port on 127.0.0.1.
quint16 freeLoopbackPort();

} // namespace ovelin::test
