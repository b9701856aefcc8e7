#include "support/test_support.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

namespace {

// Timings run at half speed: toasts last 1.5 s and 2 s, far enough apart to tell them
// apart on a busy machine, short enough for the suite.
constexpr double kTimingScale = 0.5;

} // namespace

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        m_env = std::make_unique<ovelin::test::TestEnvironment>(kTimingScale);
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        // `import Ovelin` finds the module's qmldir at qrc:/Ovelin/; Qt 6.4 does not search qrc:/
        // by itself.
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("timingScale"), kTimingScale);
    }

    void cleanupTestCase() { m_env.reset(); }

private:
    std::unique_ptr<ovelin::test::TestEnvironment> m_env;
};

QUICK_TEST_MAIN_WITH_SETUP(ovelin_components, Setup)

#include "qml_test_main.moc"
