#pragma once

#include "ScreenId.h"

#include <QPointer>
#include <QQuickItem>

/// A stack of screens of which only the top one exists: a covered screen is destroyed, and made
/// anew with the same view data when it is on top again. ViewNavigator is its visible form.
///
/// The stack changes at once but the view only in the next turn of the event loop, so a screen
/// can move on from anywhere in its own code.
class Navigator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenId::Id firstView MEMBER m_firstView REQUIRED)
    /// An inactive navigator, such as that of a hidden tab, keeps its stack but has no view.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem *contentGroup MEMBER m_contentGroup)
    Q_PROPERTY(QQuickItem *currentItem READ currentItem NOTIFY currentItemChanged)

public:
    explicit Navigator(QQuickItem *parent = nullptr);
    ~Navigator() override;

    /// The nearest navigator that shows `object`, or null.
    static Navigator *around(const QObject *object);

    void pushView(ScreenId::Id screen, const QVariant &viewData = {});
    void replaceView(ScreenId::Id screen, const QVariant &viewData = {});
    /// Neither of these removes the first screen.
    void popView();
    void popToFirstView();

    ScreenId::Id currentScreen() const { return m_stack.last().screen; }
    QVariant viewData() const { return m_stack.last().viewData; }
    QQuickItem *currentItem() const { return m_item; }

    bool isActive() const { return m_isActive; }
    void setActive(bool active);

signals:
    void activeChanged();
    void currentItemChanged();

protected:
    void componentComplete() override;

private:
    struct Entry
    {
        ScreenId::Id screen;
        QVariant viewData;
    };

    void popTo(qsizetype length);
    void renewLater();
    void renew();
    QQuickItem *createView();

    ScreenId::Id m_firstView = {};
    QQuickItem *m_contentGroup = this;
    QList<Entry> m_stack;
    QPointer<QQuickItem> m_item;
    bool m_isActive = true;
    bool m_isRenewalDue = false;
};
