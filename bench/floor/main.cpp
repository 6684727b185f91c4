// The least that a Qt Quick program can be: the floor of the app's start and memory.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const QQmlApplicationEngine engine(QUrl("qrc:/qt/qml/Bare/Bare.qml"));
    return QGuiApplication::exec();
}
