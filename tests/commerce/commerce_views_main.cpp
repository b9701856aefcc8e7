#include "commerce_stand_ins.h"
#include "home_stand_in.h"
#include "shell/localization.h"
#include "support/test_support.h"
#include "wallet_stand_ins.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        m_env = std::make_unique<ovelin::test::TestEnvironment>(0.5);
        ovelin::registerCommerceStandIns();
        ovelin::registerWalletStandIns();
        ovelin::HomeStandIn::registerForQml();
        ovelin::Localization::instance()->init();
    }

    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }

    // The environment is released while the application object still exists; left to the
    // destructor of Setup, it would go after it.
    void cleanupTestCase() { m_env.reset(); }

private:
    std::unique_ptr<ovelin::test::TestEnvironment> m_env;
};

QUICK_TEST_MAIN_WITH_SETUP(ovelin_commerce_views, Setup)

#include "commerce_views_main.moc"
