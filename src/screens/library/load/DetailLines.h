#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct DeckDetail;

/// What the learner reads about a deck before loading it. A line that does not apply is empty.
struct DetailLines
{
    Q_GADGET
    QML_VALUE_TYPE(detailLines)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString levels MEMBER levels)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString size MEMBER size)

public:
    static DetailLines of(const DeckDetail &detail);

    QString name;
    QString description;
    QString levels;
    QString type;
    QString size;
};
