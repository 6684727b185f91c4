/*
 * Works out where a deck's files and the learner's takes lie, from what ShareData holds at
 * construction. Later changes there do not reach an existing object. Paths are built step by step,
 * and a refused step leaves the rest of the path empty.
 */
#include "DeckFiles.h"

#include "Files.h"
#include "ShareData.h"

#include <QImageReader>
#include <QUrl>

namespace {

// Both give the empty text for an empty `folder`, so a refusal carries down a chain of them.

QString child(const QString &folder, const QString &name)
{
    return Files::child(folder, name).value_or(QString());
}

QString inside(const QString &folder, const QString &path)
{
    return Files::inside(folder, path).value_or(QString());
}

QString takesFolder(const ShareData &shareData)
{
    const QString recordings =
        shareData.platform().folders.applicationStorage + "/vocamo/" + DeckFiles::recordingsName;
    // Takes are kept by learner and then by deck, as in "record/learner1/animals".
    return child(child(recordings, shareData.userUsername), shareData.DeckFolder);
}

} // namespace

// The database path is derived from m_folder, which must therefore stay declared before
// m_database.
DeckFiles::DeckFiles(const ShareData &shareData)
    : m_traits(&DeckTraits::of(shareData.DeckType))
    , m_folder(child(root(shareData), shareData.DeckFolder))
    , m_database(inside(m_folder, shareData.DeckDBName))
    , m_takesFolder(takesFolder(shareData))
{
}

QString DeckFiles::root(const ShareData &shareData)
{
    return child(shareData.contentFolder, "vocamo");
}

QString DeckFiles::sound(const EntryName &entry) const
{
    return inside(child(m_folder, "sound"), m_traits->soundName(entry) + ".mp3");
}

QString DeckFiles::picture(const EntryName &entry) const
{
    return inside(child(m_folder, "consolidated"), m_traits->pictureName(entry) + ".jpg");
}

QUrl DeckFiles::pictureUrl(const EntryName &entry) const
{
    const QString file = picture(entry);
    // canRead() is a quick test of the image data and does not decode the whole picture.
    return QImageReader(file).canRead() ? QUrl::fromLocalFile(file) : QUrl();
}

QString DeckFiles::take(const EntryName &entry) const
{
    return takeNamed(m_traits->takeName(entry));
}

QString DeckFiles::takeNamed(const QString &name) const
{
    // "Cat" and "cat" share the take "cat.mp3", so a recording must be written under the path
    // given here to be found again.
    return inside(m_takesFolder, name.toLower() + ".mp3");
}
