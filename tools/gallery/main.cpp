/*
 * Shows the gallery's root QML page in a window that resizes it, or exits with a failure status if
 * the page cannot be loaded.
 */
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);

    QQuickView view;
    view.engine()->addImportPath("qrc:/qt/qml");
    view.setTitle("Vocamo gallery");
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl("qrc:/qt/qml/Vocamo/Gallery/Gallery.qml"));
    if (view.status() != QQuickView::Ready)
        return EXIT_FAILURE;

    view.show();
    return QGuiApplication::exec();
}
