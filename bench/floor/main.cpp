// The least that a Qt Quick program can be: the floor of the app's start. With "--shown" it also
// shows a rectangle, a text and a picture, and so loads what drawing them needs: the floor of the
// app's memory.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const bool isShown = QGuiApplication::arguments().contains("--shown");
    const QQmlApplicationEngine engine(
        QUrl(isShown ? "qrc:/qt/qml/Bare/Shown.qml" : "qrc:/qt/qml/Bare/Bare.qml"));
    return QGuiApplication::exec();
}
