#include "AppDriver.h"

#include <stdexcept>

AppDriver::AppDriver(TestPlatform &world)
    : m_world(world)
{
}

void AppDriver::launch(const QStringList &arguments)
{
    quit();
    m_application = std::make_unique<Vocamo_ios2>(m_world.platform);
    m_application->invoke(arguments);
    if (!m_application->window())
        throw std::runtime_error("The app has no window");

    const QStringList size = qEnvironmentVariable("VOCAMO_WINDOW").split(u'x');
    if (size.size() == 2)
        m_application->window()->resize(size.first().toInt(), size.last().toInt());
    attach(m_application->window());
}

void AppDriver::start(const QStringList &arguments)
{
    launch(arguments);
    // The launch image's time counts from the first frame.
    ASSERT_TRUE(eventually([this] { return m_world.clock.isAwaited(m_application.get()); }));
    wait(1s);
}

void AppDriver::quit()
{
    m_application.reset();
    settle();
}

void AppDriver::open(ScreenId::Id screen, const QVariant &viewData) const
{
    m_application->navigator()->pushView(screen, viewData);
    settle();
}

void AppDriver::wait(std::chrono::milliseconds duration) const
{
    m_world.clock.advance(duration);
    settle();
}
