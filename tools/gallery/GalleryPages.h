#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The pages that are built into the gallery. "pages/TextFieldsPage.qml" is named "TextFields".
class GalleryPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList names READ names CONSTANT)

public:
    static QStringList names();

    Q_INVOKABLE static QUrl source(const QString &name);
    /// The name with a space between its words.
    Q_INVOKABLE static QString title(QString name);
};
