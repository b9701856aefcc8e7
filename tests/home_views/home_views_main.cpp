#include "home_stand_in.h"
#include "shell/localization.h"
#include "support/test_support.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        m_env = std::make_unique<ovelin::test::TestEnvironment>(0.5);
        ovelin::HomeStandIn::registerForQml();
        // The views print translated texts with their arguments.
        ovelin::Localization::instance()->init();
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        // `import Ovelin` finds the module's qmldir at qrc:/Ovelin/; Qt 6.4 does not search qrc:/
        // by itself.
        engine->addImportPath(QStringLiteral("qrc:/"));
    }

    void cleanupTestCase() { m_env.reset(); }

private:
    std::unique_ptr<ovelin::test::TestEnvironment> m_env;
};

QUICK_TEST_MAIN_WITH_SETUP(ovelin_home_views, Setup)

#include "home_views_main.moc"
