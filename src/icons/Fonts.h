#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The families of the embedded fonts. Making the first object registers them with the application.
class Fonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString textFamily READ textFamily CONSTANT)
    Q_PROPERTY(QString glyphFamily READ glyphFamily CONSTANT)

public:
    explicit Fonts(QObject *parent = nullptr);

    /// Latin and Thai, in normal, medium and bold weight, upright and italic.
    static QString textFamily() { return QStringLiteral("DEFAULT_FONT"); }
    /// The glyphs that Glyphicon names.
    static QString glyphFamily() { return QStringLiteral("GLYPH_MATERIAL"); }
};
