#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The spinner's sizes that depend on the screen's density class.
class SpinnerDensity : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static int borderThickness(int density) { return density >= 320 ? 2 : 1; }

    /// 10 at the class 160, and in proportion at the others.
    Q_INVOKABLE static int minimumCellHeight(int density) { return qRound(density / 16.0); }
};
