#pragma once

#include "MobileAppUI.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The app-wide choices about the look.
class UIModelLocator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString theme MEMBER theme NOTIFY themeChanged)
    Q_PROPERTY(bool backgroundVisible MEMBER backgroundVisible NOTIFY backgroundVisibleChanged)
    Q_PROPERTY(int applicationDPI MEMBER applicationDPI CONSTANT)

public:
    static UIModelLocator &instance();
    static UIModelLocator *create(QQmlEngine *, QJSEngine *);

    QString theme = MobileAppUI::THEME_DEFAULT;
    bool backgroundVisible = true;
    /// The screen's density class. The application sets it before it makes any view.
    int applicationDPI = 160;

signals:
    void themeChanged();
    void backgroundVisibleChanged();

private:
    UIModelLocator() = default;
};
