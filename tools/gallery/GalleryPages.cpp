/*
 * Derives the gallery's page names from the QML files in its resource folder and turns a name back
 * into a source URL or a readable title.
 */
#include "GalleryPages.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr QLatin1StringView folder(":/qt/qml/Vocamo/Gallery/");
constexpr QLatin1StringView suffix("Page.qml");

} // namespace

QStringList GalleryPages::names()
{
    QStringList files = QDir(folder).entryList({QString("*") + suffix});
    files.removeOne("GalleryPage.qml"); // their common base
    return files.replaceInStrings(QString(suffix), QString());
}

QUrl GalleryPages::source(const QString &name)
{
    return QUrl(QString("qrc") + folder + name + suffix);
}

QString GalleryPages::title(QString name)
{
    // Matches a position, not a letter, so nothing is lost: "TextFields" becomes "Text Fields".
    static const QRegularExpression wordBoundary("(?<=[a-z])(?=[A-Z])");
    return name.replace(wordBoundary, " ");
}
