/*
 * Defines the events for the clicks in a dialog's panel, and the QML singleton that sends them.
 * The event types are strings kept as constants in the structs, so a sender names a constant
 * instead of repeating its text.
 */
#pragma once

#include "Event.h"

#include <QQuickItem>

struct InformationDialogEvent : Event
{
    // Being inline, the constant is one object shared by the source files that include this
    // header.
    static inline const QString CLOSE_CLICK = QStringLiteral("closeClick");

    explicit InformationDialogEvent(QString type = {})
        : Event(std::move(type), true)
    {
    }
};

struct ConfirmDialogEvent : Event
{
    static inline const QString CONFIRM_CLICK = QStringLiteral("confirmClick");
    static inline const QString CANCEL_CLICK = QStringLiteral("cancelClick");

    explicit ConfirmDialogEvent(QString type = {})
        : Event(std::move(type), true)
    {
    }
};

/// Sends a panel's clicks up through the containers that hold it.
class DialogEvents : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static void dispatchCloseClick(QQuickItem *panel);
    Q_INVOKABLE static void dispatchConfirmClick(QQuickItem *panel);
    Q_INVOKABLE static void dispatchCancelClick(QQuickItem *panel);
};
