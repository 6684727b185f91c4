/*
 * Starts the QML engine, holds the launch image for a minimum time and passes hand-off URLs on to
 * the screens. The constructor loads the main window and waits for its first frame with the launch
 * image; a timer then sets m_isCreated. That flag decides whether a hand-off is only stored or
 * also restarts the splash, and whether the Back key is swallowed.
 */
#include "Vocamo_ios2.h"

#include "Clock.h"
#include "DPISetter.h"
#include "HandOffUrl.h"
#include "Navigator.h"
#include "ScreenTable.h"
#include "Screens.h"
#include "UIModelLocator.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QQuickWindow>

namespace {

constexpr std::chrono::milliseconds launchImageTime{1000};

} // namespace

Vocamo_ios2::Vocamo_ios2(const Platform &platform)
    : m_storage(platform.folders.applicationStorage)
    , m_model(platform)
    , m_extension(platform)
{
    QGuiApplication::setApplicationVersion(VOCAMO_VERSION);
    // This has to precede load(), because QML sees applicationDPI as a constant and is not told of
    // a later change.
    UIModelLocator::instance().applicationDPI = DPISetter::runtimeDPI(platform.device);

    new ScreenTable(screenFiles(), &m_engine);
    m_engine.addImportPath("qrc:/qt/qml");
    // Initial properties reach only root objects that are created afterwards, so they too are set
    // before load().
    m_engine.setInitialProperties({{"application", QVariant::fromValue(this)}});
    m_engine.load(QUrl("qrc:/qt/qml/Vocamo/App/Main.qml"));

    // There is no window if Main.qml failed to load; main() then ends with a failure.
    if (window()) {
        window()->installEventFilter(this);
        connect(window(), &QQuickWindow::frameSwapped, this, &Vocamo_ios2::onFrameShown);
    }
}

void Vocamo_ios2::invoke(const QStringList &arguments)
{
    const std::optional<QJsonObject> handOff = parseHandOffUrl(arguments.value(0));
    if (!handOff)
        return;

    m_model.shareData.externalObject = handOff;
    // Before creation the stored object is enough. Afterwards the splash is shown anew and the
    // window brought forward.
    if (m_isCreated) {
        navigator()->replaceView(ScreenId::TrelkVocamoSplashView);
        window()->requestActivate();
    }
}

QQuickWindow *Vocamo_ios2::window() const
{
    return qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
}

Navigator *Vocamo_ios2::navigator() const
{
    // Needs a window, which is certain once m_isCreated is set, as only a frame of that window
    // leads there.
    return window()->findChild<Navigator *>("navigator");
}

/// Swallows the Back key, with which a phone would otherwise leave the app.
bool Vocamo_ios2::eventFilter(QObject *, QEvent *event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!m_isCreated || !isKey || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Back)
        return false;
    event->accept();
    return true;
}

/// Starts the time of the launch image with the first frame that has it.
void Vocamo_ios2::onFrameShown()
{
    // Frames may be signalled from the render thread and queue up here. Only the first call finds
    // a connection to cut, so later ones return and the timer starts once.
    if (!window()->property("hasLaunchImage").toBool()
        || !disconnect(window(), &QQuickWindow::frameSwapped, this, nullptr)) {
        return;
    }
    // Not before, since the first icon loads the plug-ins of every picture format.
    QGuiApplication::setWindowIcon(QIcon(":/assets/images/vocamo.png"));
    m_model.shareData.platform().clock.after(launchImageTime, this, [this] {
        // Set before the signal, so that whoever handles it already reads true.
        m_isCreated = true;
        emit createdChanged();
    });
}
