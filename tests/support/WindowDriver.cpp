/*
 * Finds items in a Qt Quick window by walking the tree of visible items, and acts on them with
 * synthetic mouse and key events. A lookup first brings the layout up to date, then collects
 * matches in drawing order, so the last match is the one on top. Waiting lookups repeat this
 * through `eventually`. Taps, drags and key presses end with `settle`, so that what they queued is
 * delivered before the caller looks again. `attach` has to come first, as it stores the window
 * that the rest works on.
 */
#include "WindowDriver.h"

#include <QDir>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

// Goes depth first: an item before its children, and siblings by rising z. The sort must be
// stable, because siblings of equal z are painted in the order of `childItems`.
void visitVisible(QQuickItem *item, const std::function<void(QQuickItem *)> &visit)
{
    // An invisible item cuts off its whole subtree. Opacity plays no part in `isVisible`, so an
    // item with opacity 0 is still visited.
    if (!item->isVisible())
        return;
    visit(item);
    QList<QQuickItem *> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem *child : std::as_const(children))
        visitVisible(child, visit);
}

QString shownText(const QQuickItem *item)
{
    // Matched by class name and not by the `text` property alone, since a button has that property
    // too and its label would count twice.
    const bool showsText = item->inherits("QQuickText") || item->inherits("QQuickTextInput")
                           || item->inherits("QQuickTextEdit");
    return showsText ? item->property("text").toString() : QString();
}

QPointF middleOf(const QQuickItem *item)
{
    return {item->width() / 2, item->height() / 2};
}

void scrollIntoView(const QQuickItem *item)
{
    // Does not stop at the first flickable: with nested ones, each may have to move.
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const qreal y = item->mapToItem(view, middleOf(item)).y();
        // At most half the view's height, so the lower bound of the clamp below cannot exceed the
        // upper one, even for an item taller than the view.
        const qreal margin = std::min(item->height(), view->height()) / 2;
        // For a view 400 high and an item 50 high whose middle is at 460, the margin is 25, y is
        // clamped to 375 and the excess is 85. Scrolling by 85 puts the item's lower edge on the
        // view's.
        const qreal excess = y - std::clamp(y, margin, view->height() - margin);
        // An item that is cut off but has its middle in view stays where it is, as the middle is
        // what gets tapped.
        if (y < 0 || y >= view->height())
            view->setProperty("contentY", view->property("contentY").toReal() + excess);
    }
}

} // namespace

QList<QQuickItem *> WindowDriver::findAll(const QString &target, QQuickItem *within) const
{
    layOut();
    QList<QQuickItem *> named;
    QList<QQuickItem *> showing;
    visitVisible(within ? within : m_window->contentItem(), [&](QQuickItem *item) {
        if (item->objectName() == target)
            named << item;
        else if (shownText(item) == target)
            showing << item;
    });
    // Texts count only when no item has the name, so an objectName hides equal texts elsewhere.
    return named.isEmpty() ? showing : named;
}

QQuickItem *WindowDriver::find(const QString &target, QQuickItem *within) const
{
    const QList<QQuickItem *> matches = findAll(target, within);
    return matches.isEmpty() ? nullptr : matches.last();
}

QQuickItem *WindowDriver::item(const QString &target, QQuickItem *within) const
{
    if (!eventually([&] { return find(target, within) != nullptr; })) {
        const QString message = target + " is not shown among: " + texts().join(" | ");
        // GoogleTest reports the exception as a failure of the running test, so callers can use
        // the result without a null check.
        throw std::runtime_error(message.toStdString());
    }
    return find(target, within);
}

QVariant WindowDriver::property(const QString &target, const char *name) const
{
    return item(target)->property(name);
}

QStringList WindowDriver::texts(QQuickItem *within) const
{
    layOut();
    QStringList texts;
    visitVisible(within ? within : m_window->contentItem(), [&](QQuickItem *item) {
        if (const QString text = shownText(item); !text.isEmpty())
            texts << text;
    });
    return texts;
}

testing::AssertionResult WindowDriver::sees(const QString &target) const
{
    if (eventually([&] { return find(target) != nullptr; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << target << " is not shown among: " << texts().join(" | ");
}

testing::AssertionResult WindowDriver::seesNo(const QString &target) const
{
    // Passes as soon as the target is absent, hence also when it has not appeared yet.
    if (eventually([&] { return find(target) == nullptr; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << target << " is still shown";
}

void WindowDriver::tap(const QString &target, QQuickItem *within) const
{
    tap(item(target, within));
}

void WindowDriver::tap(QQuickItem *item) const
{
    layOut();
    scrollIntoView(item);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, item->mapToScene(middleOf(item)).toPoint());
    settle();
}

void WindowDriver::drag(QQuickItem *item, QPointF distance) const
{
    constexpr int steps = 10;
    constexpr int stepMs = 20;
    layOut();
    scrollIntoView(item);
    const QPoint from = item->mapToScene(middleOf(item)).toPoint();
    // The distance is added before mapping, so the item's scale and rotation apply to it.
    const QPoint to = item->mapToScene(middleOf(item) + distance).toPoint();
    QTest::mousePress(m_window, Qt::LeftButton, {}, from);
    // Moves in ten equal parts, 20 ms apart: a drag of 200 pixels advances by 20 each time, and
    // the tenth move lands on `to`.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(m_window, from + (to - from) * step / steps, stepMs);
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, to, steps * stepMs); // at rest: no flick
    settle();
}

void WindowDriver::type(const QString &text) const
{
    // The characters travel as the text of the key event, whatever the keyboard layout; the item
    // with the focus receives them.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, m_window, Qt::Key_unknown, QString(character), {});
    settle();
}

void WindowDriver::fillIn(const QString &target, const QString &text) const
{
    tap(target);
    QTest::keySequence(m_window, QKeySequence::SelectAll);
    // Clears the field even if `text` is empty, when typing would replace nothing.
    press(Qt::Key_Backspace);
    type(text);
}

void WindowDriver::press(Qt::Key key) const
{
    QTest::sendKeyEvent(QTest::Click, m_window, key, QString(), {});
    settle();
}

void WindowDriver::screenshot(const QString &name) const
{
    const QString folder = qEnvironmentVariable("VOCAMO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(450); // lets transitions end
    EXPECT_TRUE(QDir().mkpath(folder) && m_window->grabWindow().save(folder + '/' + name + ".png"));
}

void WindowDriver::attach(QQuickWindow *window)
{
    m_window = window;
    m_frames = new FrameCounter(window);
    // A failed ASSERT leaves only this function. The caller goes on, with the window already
    // stored.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 20'000));
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 20'000));
}

/// Lists and layouts place their items just before a frame is drawn; this does not wait for one.
void WindowDriver::layOut() const
{
    // Polishing a view can create or resize items that need polishing themselves, so each pass
    // collects the tree anew.
    constexpr int deepestNesting = 3;
    for (int pass = 0; pass < deepestNesting; ++pass) {
        // Polishing one item may delete others in the list; the guarded pointers then turn null
        // and are skipped.
        QList<QPointer<QQuickItem>> items;
        visitVisible(m_window->contentItem(), [&](QQuickItem *item) { items << item; });
        for (const QPointer<QQuickItem> &item : std::as_const(items)) {
            if (item)
                item->ensurePolished();
        }
    }
}
