#pragma once

#include "FrameCounter.h"
#include "Testing.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

/// Uses a window as a person would: it sees only what is shown, and acts by taps and keys.
/// A `target` is an item's objectName, or else the text that an item shows.
class WindowDriver
{
public:
    QQuickWindow *window() const { return m_window; }
    /// The frames of the window.
    FrameCounter &frames() const { return *m_frames; }

    /// The visible items that match, in drawing order.
    QList<QQuickItem *> findAll(const QString &target, QQuickItem *within = nullptr) const;
    /// The topmost visible match, or null.
    QQuickItem *find(const QString &target, QQuickItem *within = nullptr) const;
    /// Waits for a visible match. Ends the test if none comes.
    QQuickItem *item(const QString &target, QQuickItem *within = nullptr) const;
    QVariant property(const QString &target, const char *name) const;

    /// Every text that is shown, in drawing order.
    QStringList texts(QQuickItem *within = nullptr) const;

    /// Wait until `target` is shown, or is gone.
    [[nodiscard]] testing::AssertionResult sees(const QString &target) const;
    [[nodiscard]] testing::AssertionResult seesNo(const QString &target) const;

    /// Scrolls the item into view and taps its middle. Whatever covers it gets the tap instead.
    void tap(const QString &target, QQuickItem *within = nullptr) const;
    void tap(QQuickItem *item) const;
    /// Drags from the item's middle by `distance`, in the item's units.
    void drag(QQuickItem *item, QPointF distance) const;
    void type(const QString &text) const;
    /// Taps a text field and types `text` in place of what it holds.
    void fillIn(const QString &target, const QString &text) const;
    void press(Qt::Key key) const;

    /// Saves `name`.png in the folder that VOCAMO_SCREENSHOTS names. Does nothing if it is not set.
    void screenshot(const QString &name) const;

protected:
    /// Waits until the window is on screen and has the keyboard focus.
    void attach(QQuickWindow *window);

private:
    void layOut() const;

    QPointer<QQuickWindow> m_window;
    QPointer<FrameCounter> m_frames; ///< the window's child
};
