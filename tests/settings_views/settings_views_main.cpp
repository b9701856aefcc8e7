/*
 * Hands Qt Quick Test a Setup object whose slots it calls by name: the test environment, the QML
 * registration and the English texts are in place before an engine loads QML, and the environment
 * is dropped after the last test.
 */
#include "settings_stand_in.h"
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
        ovelin::SettingsStandIn::registerForQml();
        ovelin::Localization::instance()->init();
        // A fixed locale keeps the shown texts independent of the machine's own language.
        ovelin::Localization::instance()->setLocale(QStringLiteral("en"));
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

QUICK_TEST_MAIN_WITH_SETUP(ovelin_settings_views, Setup)

#include "settings_views_main.moc"
