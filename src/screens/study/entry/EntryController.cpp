/*
 * Keeps the entry that a row or a card works on, together with its star. setEntry() has to run
 * before the rest, since star, sound and picture all take their id or name from the entry it
 * stores. Requests to play and news of a removed star leave as bubbling events, so this code needs
 * no knowledge of who handles them.
 */
#include "EntryController.h"

#include "Bubbling.h"
#include "DeckFiles.h"
#include "Favorites.h"
#include "ShareData.h"

namespace {

// Built for each call, so that it concerns the deck that is current at that moment.
Favorites favoritesOf(const ShareData &shareData)
{
    return {shareData.sessionDBConn(), shareData.CurrentDeckId};
}

} // namespace

void bringIntoFocus(ShareData &shareData, const DeckEntry &entry)
{
    shareData.currentWid = QString::number(entry.wid);
    shareData.currentWord = entry.word;
    // Favourites come from all groups of their deck.
    if (!DeckTraits::of(shareData.DeckType).hasLevels)
        shareData.CurrentGroup = entry.group;
}

void EntryController::toggleFavorite()
{
    Favorites favorites = favoritesOf(shareData());
    // The star changes only after the store has accepted it, so a failure leaves it alone and
    // sends no event.
    if (!(m_isFavorite ? favorites.remove(m_entry.wid) : favorites.add(m_entry.wid)))
        return;

    change(m_isFavorite, !m_isFavorite, &EntryController::favoriteChanged);
    // The field already holds the new state, so false means the star has just been removed.
    if (!m_isFavorite)
        Bubbling::dispatch(this, AListEvent::bubbling(AListEvent::REMOVE_FAV, m_entry.name().wid));
}

void EntryController::playRepeated()
{
    m_player.playSoundRepeat(m_entry.name());
}

void EntryController::compare()
{
    AListEvent event = AListEvent::bubbling(AListEvent::PLAY, m_entry.name().wid);
    // The word lets a listener play the entry even if it lists no row with this id.
    event.vocab = m_entry.word;
    Bubbling::dispatch(this, event);
}

void EntryController::setEntry(const DeckEntry &entry)
{
    m_entry = entry;
    change(m_isFavorite, favoritesOf(shareData()).contains(entry.wid),
           &EntryController::favoriteChanged);
}

QUrl EntryController::placeholderPicture()
{
    return QUrl("qrc:/assets/images/no_pic.png");
}

QUrl EntryController::ownPicture() const
{
    const QUrl picture = DeckFiles(shareData()).pictureUrl(m_entry.name());
    return picture.isEmpty() ? placeholderPicture() : picture;
}
