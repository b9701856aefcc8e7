#include "app/qml_types.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ovelin::registerQmlTypes();
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/Ovelin/Main.qml")));
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
