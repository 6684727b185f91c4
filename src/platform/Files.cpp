#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QString> Files::inside(const QString &folder, const QString &relativePath)
{
    if (folder.isEmpty() || relativePath.startsWith(u'/') || relativePath.contains(u'\\')
        || relativePath.contains(QChar::Null))
        return std::nullopt;

    QStringList steps = relativePath.split(u'/', Qt::SkipEmptyParts);
    steps.removeAll(".");
    if (steps.isEmpty() || steps.contains(".."))
        return std::nullopt;
    return folder + u'/' + steps.join(u'/');
}

std::optional<QString> Files::child(const QString &folder, const QString &name)
{
    return name.contains(u'/') ? std::nullopt : inside(folder, name);
}

bool Files::writeWhole(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && file.write(content) == content.size() && file.flush() && file.commit();
}

bool Files::copyWhole(const QString &source, const QString &path)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    return file.error() == QFile::NoError && writeWhole(path, content);
}

void Files::excludeFromBackup(const QString &) { }
