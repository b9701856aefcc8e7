#include "support/test_support.h"

#include <QtQuickTest>

#include <memory>

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        m_env = std::make_unique<ovelin::test::TestEnvironment>(0.5);
    }

    void cleanupTestCase() { m_env.reset(); }

private:
    std::unique_ptr<ovelin::test::TestEnvironment> m_env;
};

QUICK_TEST_MAIN_WITH_SETUP(ovelin_home_views, Setup)

#include "home_views_main.moc"
