/*
 * Makes folders and writes files so that whatever lies in a registered private folder is open to
 * its owner alone. A PrivateFolder adds its path to a shared list and narrows the folders already
 * below it. The functions that make or write look paths up in that list to choose the mode, so the
 * object must exist before anything is made there. inside() and child() only vet and join text,
 * without touching the disk.
 */
#include "Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

constexpr mode_t privateFolderMode = S_IRWXU;
constexpr mode_t privateFileMode = S_IRUSR | S_IWUSR;
constexpr auto privateFilePermissions = QFile::ReadOwner | QFile::WriteOwner;

/// The folders that PrivateFolder objects keep. Files are only ever made on one thread.
QStringList &privateFolders()
{
    static QStringList folders;
    return folders;
}

// Compares cleaned text and resolves no links. The added slash keeps "/a/bc" from counting as part
// of "/a/b".
bool isPrivate(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    return std::ranges::any_of(privateFolders(), [&clean](const QString &folder) {
        return clean == folder || clean.startsWith(folder + u'/');
    });
}

/// Sets the mode of a file that has just been opened, before anything is written to it.
bool keepOpenFileToOwner(const QFileDevice &file)
{
    // Working on the open descriptor sets the exact mode whatever the umask, and also narrows a
    // file that existed before with a wider one.
    return !isPrivate(file.fileName()) || ::fchmod(file.handle(), privateFileMode) == 0;
}

void tighten(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat status = {};
    // Bits are only taken away, so 0755 becomes 0700 and 0550 becomes 0500.
    if (::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(name.constData(), status.st_mode & S_IRWXU);
}

} // namespace

std::optional<QString> Files::inside(const QString &folder, const QString &relativePath)
{
    if (folder.isEmpty() || relativePath.startsWith(u'/') || relativePath.contains(u'\\')
        || relativePath.contains(QChar::Null))
        return std::nullopt;

    // Empty and "." steps drop out, so "a//./b" gives "a/b", while "." alone leaves no step and is
    // refused. A name such as "..a" passes, as only whole steps are compared.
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

bool Files::makeFolder(const QString &path)
{
    // The path is not cleaned: the folder before a ".." step must be there too.
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).path();
    // The recursion stops at a folder that exists, or at a path that is its own parent, such as
    // "/".
    if (parent == path || !makeFolder(parent))
        return false;
    // mkdir also fails if another process has just made the folder, hence the second look.
    if (!isPrivate(path))
        return QDir().mkdir(path) || QFileInfo(path).isDir();

    // The mode is set again, as the umask may have taken from it what the owner needs.
    const QByteArray name = QFile::encodeName(path);
    return (::mkdir(name.constData(), privateFolderMode) == 0 || errno == EEXIST)
           && QFileInfo(path).isDir() && ::chmod(name.constData(), privateFolderMode) == 0;
}

bool Files::openToWrite(QFile &file, QIODevice::OpenMode mode)
{
    const auto open = [&file, mode] {
        return isPrivate(file.fileName()) ? file.open(mode, privateFilePermissions)
                                          : file.open(mode);
    };
    // Most files go into a folder that is there already, so the folder is made second.
    if (!open() && !(makeFolder(QFileInfo(file.fileName()).path()) && open()))
        return false;
    if (keepOpenFileToOwner(file))
        return true;
    // The caller must not get an open file whose mode could not be narrowed.
    file.close();
    return false;
}

bool Files::writeWhole(const QString &path, const QByteArray &content)
{
    // fileName() is the target's path but handle() is the temporary file's, so the mode is set on
    // the file that the rename puts in place. A failure before commit() leaves the target
    // untouched.
    QSaveFile file(path);
    return makeFolder(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && keepOpenFileToOwner(file) && file.write(content) == content.size() && file.flush()
           && file.commit();
}

bool Files::copyWhole(const QString &source, const QString &path)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    // readAll() gives what it got before an error, so without this check a partial copy could
    // replace the target.
    return file.error() == QFile::NoError && writeWhole(path, content);
}

void Files::excludeFromBackup(const QString &) { }

void Files::keepToOwner(const QString &path)
{
    if (isPrivate(path))
        ::chmod(QFile::encodeName(path).constData(), privateFileMode);
}

Files::PrivateFolder::PrivateFolder(const QString &path)
    : m_path(QDir::cleanPath(path))
{
    if (m_path.isEmpty())
        return;
    privateFolders() << m_path;

    tighten(m_path);
    constexpr auto folders = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    // Links are left out, so that nothing outside the folder is changed through them.
    for (QDirIterator below(m_path, folders, QDirIterator::Subdirectories); below.hasNext();)
        tighten(below.next());
}

Files::PrivateFolder::~PrivateFolder()
{
    // Only one entry goes, so a second object for the same path keeps the folder private.
    if (!m_path.isEmpty())
        privateFolders().removeOne(m_path);
}
