/*
 * Keeps a stack of screens and a live view for the top one only. Changes to the stack or to the
 * active state call renewLater(), which queues a single renew(); that destroys the old view and,
 * if active, creates the new one. Several changes in one turn therefore show only the final
 * screen.
 */
#include "Navigator.h"

#include "Bubbling.h"
#include "ScreenTable.h"

#include <QQmlComponent>
#include <QQmlEngine>

Navigator::Navigator(QQuickItem *parent)
    : QQuickItem(parent)
{
}

Navigator::~Navigator()
{
    delete m_item; // while this is still a navigator
}

Navigator *Navigator::around(const QObject *object)
{
    // The search starts outside the object, so a navigator passed in finds the one around it, not
    // itself.
    QObject *container = Bubbling::containerOf(object);
    while (container && !qobject_cast<Navigator *>(container))
        container = Bubbling::containerOf(container);
    return qobject_cast<Navigator *>(container);
}

void Navigator::pushView(ScreenId::Id screen, const QVariant &viewData)
{
    m_stack.append({screen, viewData});
    renewLater();
}

void Navigator::replaceView(ScreenId::Id screen, const QVariant &viewData)
{
    // Needs a screen on the stack, which componentComplete() provides.
    m_stack.last() = {screen, viewData};
    renewLater();
}

void Navigator::popView()
{
    popTo(m_stack.size() - 1);
}

void Navigator::popToFirstView()
{
    popTo(1);
}

void Navigator::setActive(bool active)
{
    if (std::exchange(m_isActive, active) == active)
        return;
    renewLater();
    emit activeChanged();
}

void Navigator::componentComplete()
{
    QQuickItem::componentComplete();
    pushView(m_firstView);
}

void Navigator::popTo(qsizetype length)
{
    // Refuses to empty the stack, and skips a needless renewal when the first screen is already on
    // top.
    if (length < 1 || length >= m_stack.size())
        return;
    m_stack.resize(length);
    renewLater();
}

void Navigator::renewLater()
{
    if (!std::exchange(m_isRenewalDue, true))
        QMetaObject::invokeMethod(this, &Navigator::renew, Qt::QueuedConnection);
}

void Navigator::renew()
{
    // Cleared first, so that a screen which navigates while it is being created queues another
    // renewal.
    m_isRenewalDue = false;

    // The old view goes first, so that its pop-ups and connections never meet the new one's.
    if (const std::unique_ptr<QQuickItem> old(std::exchange(m_item, nullptr)); old)
        emit currentItemChanged();

    if (m_isActive) {
        m_item = createView();
        emit currentItemChanged();
    }
}

QQuickItem *Navigator::createView()
{
    QQmlEngine *engine = qmlEngine(this);
    QQmlComponent *component = ScreenTable::of(engine)->component(currentScreen());
    // beginCreate() holds back componentComplete() until completeCreate(), which leaves time to
    // set the parents.
    auto *view = qobject_cast<QQuickItem *>(component->beginCreate(engine->rootContext()));
    if (!view) {
        qWarning() << "Cannot open" << currentScreen() << component->errorString();
        return nullptr;
    }

    // Placed before it is complete, so that its controller finds this navigator from the start.
    view->setParent(this);
    view->setParentItem(m_contentGroup);
    component->completeCreate();
    return view;
}
