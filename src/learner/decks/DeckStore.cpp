/*
 * Keeps deck folders and packages below one root and moves them in and out by renaming, so none is
 * ever seen half copied or half deleted. freshWorkFolder() gives an empty place to prepare a deck,
 * and admit() moves the result to its final name. Whatever is replaced or removed first gets a
 * trash name and is then left to FolderSweeper. Names that come from a deck pass through pathOf(),
 * whose empty text means that the name may not be used.
 */
#include "DeckStore.h"

#include "DeckEntries.h"
#include "DeckFiles.h"
#include "Files.h"
#include "FolderSweeper.h"
#include "SQLiteManager.h"
#include "ShareData.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace {

// The store's own entries are hidden, and no deck's entry is.
constexpr auto workName = ".incoming";
// tidy() finds leftovers by this prefix. Its dot makes pathOf() refuse such a name to a deck.
constexpr auto trashPrefix = ".trash-";

/// Unlike QFile::rename() it never falls back to copying, which could be stopped halfway.
bool move(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).data(), QFile::encodeName(to).data(), error);
    return !error;
}

} // namespace

DeckStore::DeckStore(const ShareData &shareData)
    : m_platform(shareData.platform())
    , m_root(DeckFiles::root(shareData))
    , m_sessionFile(shareData.sessionFile())
    , m_background(m_platform.background)
{
}

QString DeckStore::packageName(const QString &url)
{
    // "decks/animals.zip" gives "animals.zip", and an address that ends in "/" gives the empty
    // text.
    return url.section(u'/', -1);
}

QString DeckStore::pathOf(const QString &name) const
{
    // On iOS the decks share their folder with the recordings, the session file and its journal.
    const QString sessionName = QFileInfo(m_sessionFile).fileName();
    // The prefix test also covers files named after the session file, such as its "-journal" and
    // ".damaged" companions. Case is ignored because on some file systems "Record" and "record"
    // are the same folder.
    const bool isReserved = name.startsWith(u'.')
                            || name.compare(DeckFiles::recordingsName, Qt::CaseInsensitive) == 0
                            || name.startsWith(sessionName, Qt::CaseInsensitive);
    return isReserved ? QString() : Files::child(m_root, name).value_or(QString());
}

bool DeckStore::accepts(const Deck &deck) const
{
    return !databaseOf(deck).isEmpty() && !pathOf(packageName(deck.url)).isEmpty();
}

bool DeckStore::hasFolder(const Deck &deck) const
{
    return isReadable(databaseOf(deck));
}

bool DeckStore::hasPackage(const Deck &deck) const
{
    return QFileInfo(pathOf(packageName(deck.url))).isFile();
}

bool DeckStore::isInUse(const Deck &deck, const UserDecks &decks) const
{
    const QString folder = pathOf(deck.folder);
    const std::optional<QList<Deck>> listed = decks.loaded();
    // A list that cannot be read counts as in use, so that a folder is not taken for free by
    // mistake.
    return !listed || std::ranges::any_of(*listed, [&](const Deck &other) {
        return pathOf(other.folder) == folder;
    });
}

bool DeckStore::isReadable(const QString &databaseFile) const
{
    // open() attaches a deck only if the file exists, so a missing one has to be ruled out first.
    // The session file must open as well: while it is locked, no deck counts as readable.
    if (!QFileInfo(databaseFile).isFile())
        return false;
    SQLiteManager database(m_platform);
    return database.open(m_sessionFile, databaseFile) == SQLiteManager::Opening::Opened
           && DeckEntries::canRead(database);
}

QString DeckStore::freshWorkFolder() const
{
    tidy();
    const QString folder = workFolder();
    Files::excludeFromBackup(m_root);
    // If tidy() could not move the old work folder away, it still exists. Giving none is then
    // better than mixing its files with those of a new deck.
    const bool isMade =
        !folder.isEmpty() && !QFileInfo::exists(folder) && Files::makeFolder(folder);
    return isMade ? folder : QString();
}

bool DeckStore::admit(const QString &prepared, const QString &name) const
{
    // A rename cannot replace a folder that has content, so the old one is moved away first. An
    // old package needs no such step, since renaming a file replaces it.
    if (QFileInfo(prepared).isDir())
        discardFolder(name);

    const QString path = pathOf(name);
    // The prepared item must lie on the same file system as the root, as the work folder does,
    // because move() does not copy.
    if (path.isEmpty() || !move(prepared, path))
        return false;
    Files::excludeFromBackup(path);
    return true;
}

void DeckStore::discardPackage(const QString &name) const
{
    if (const QString path = pathOf(name); QFileInfo(path).isFile())
        discard(path);
}

void DeckStore::discardFolder(const QString &name) const
{
    if (const QString path = pathOf(name); QFileInfo(path).isDir())
        discard(path);
}

// Must not run while a deck is being prepared, because the work folder is discarded too.
void DeckStore::tidy() const
{
    if (m_root.isEmpty())
        return;
    if (QFileInfo::exists(workFolder()))
        discard(workFolder());

    // Without the Hidden flag, names that begin with a dot would be skipped on Unix, and the trash
    // with them.
    for (QDirIterator entries(m_root, QDir::AllEntries | QDir::Hidden); entries.hasNext();) {
        if (const QFileInfo entry = entries.nextFileInfo();
            entry.fileName().startsWith(trashPrefix))
            FolderSweeper::sweep(entry.filePath(), m_background);
    }
}

bool DeckStore::remove(const Deck &deck, UserDecks &decks) const
{
    // No listed deck needs its package. On a full disk this makes the room that removing the row
    // takes, if only for the next try.
    if (!pathOf(deck.folder).isEmpty())
        discardPackage(packageName(deck.url));
    // The row goes before the folder: if it cannot be removed, the deck stays listed and keeps its
    // files.
    if (!decks.remove(deck.id))
        return false;

    const std::optional<QList<Deck>> others = decks.loaded();
    // Decks may share a folder. The first of two to be removed leaves it in place, and the second
    // takes it along. If the list cannot be read, the folder stays.
    if (others && std::ranges::count(*others, deck.folder, &Deck::folder) == 0)
        discardFolder(deck.folder);
    return true;
}

QString DeckStore::databaseOf(const Deck &deck) const
{
    return Files::inside(pathOf(deck.folder), deck.database).value_or(QString());
}

QString DeckStore::workFolder() const
{
    return Files::child(m_root, workName).value_or(QString());
}

void DeckStore::discard(const QString &path) const
{
    QString trash;
    // Takes the first free number: beside ".trash-0" and ".trash-1" it is ".trash-2".
    for (int number = 0; trash.isEmpty() || QFileInfo::exists(trash); ++number)
        trash = m_root + u'/' + trashPrefix + QString::number(number);
    // After a failed rename the item stays whole under its old name, and callers are not told.
    if (move(path, trash))
        FolderSweeper::sweep(trash, m_background);
}
