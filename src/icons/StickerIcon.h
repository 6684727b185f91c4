#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The addresses of the stickers, in the colours of the theme that is current when one is asked
/// for. A sticker that was taken stays as it is when the theme changes.
class StickerIcon : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl OK READ OK CONSTANT)
    Q_PROPERTY(QUrl ANNOUNCEMENT READ ANNOUNCEMENT CONSTANT)
    Q_PROPERTY(QUrl BAD READ BAD CONSTANT)
    Q_PROPERTY(QUrl CONGRATULATION READ CONGRATULATION CONSTANT)
    Q_PROPERTY(QUrl ERROR READ ERROR CONSTANT)
    Q_PROPERTY(QUrl GOOD READ GOOD CONSTANT)
    Q_PROPERTY(QUrl INFORMATION READ INFORMATION CONSTANT)
    Q_PROPERTY(QUrl YEAH READ YEAH CONSTANT)
    Q_PROPERTY(QUrl NO_PHOTO READ NO_PHOTO CONSTANT)

public:
    static QUrl OK() { return themed("ok"); }
    static QUrl ANNOUNCEMENT() { return themed("announcement"); }
    static QUrl BAD() { return themed("bad"); }
    static QUrl CONGRATULATION() { return themed("congratulation"); }
    static QUrl ERROR() { return themed("error"); }
    static QUrl GOOD() { return themed("good"); }
    static QUrl INFORMATION() { return themed("information"); }
    static QUrl YEAH() { return themed("yeah"); }
    static QUrl NO_PHOTO() { return themed("no_photo"); }

private:
    static QUrl themed(const QString &drawing);
};
