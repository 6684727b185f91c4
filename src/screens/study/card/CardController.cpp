/*
 * Moves one card through the id range held in the shared data. Each move ends in load(), which
 * turns to the front, searches for an entry, brings it into focus, builds its faces and only then
 * emits loaded(). step() stores the direction first, because following() and search() both travel
 * by it.
 */
#include "CardController.h"

#include "ShareData.h"

QString CardController::position() const
{
    const int first = shareData().start_card;
    // Counted from ids: with a range of 11 to 20, wid 13 shows as 3 / 10.
    return tr("%1 / %2").arg(entry().wid - first + 1).arg(shareData().end_card - first + 1);
}

bool CardController::hasPrev() const
{
    return entry().wid != shareData().start_card;
}

bool CardController::hasNext() const
{
    return entry().wid != shareData().end_card;
}

void CardController::loadFc()
{
    load(shareData().currentWid.value().toInt());
}

void CardController::turn()
{
    change(m_showsBack, !m_showsBack, &CardController::showsBackChanged);
    // Only a turn back to the front asks for the sound.
    if (!m_showsBack)
        compare();
}

void CardController::step(Direction direction)
{
    m_direction = direction;
    if (const std::optional<int> wid = following(entry().wid))
        load(*wid);
}

void CardController::load(int wid)
{
    change(m_showsBack, false, &CardController::showsBackChanged);
    const std::optional<DeckEntry> found = search(wid);
    // Without an entry, the old card and the focus stay, and loaded() is not emitted.
    if (!found)
        return;

    ShareData &shared = shareData();
    bringIntoFocus(shared, *found);
    setEntry(*found);
    m_faces =
        cardFaces(*found, DeckStyle::of(shared), shared.synonym_setting, shared.platform().random);
    // ownPicture() reads the entry kept by the base class, so setEntry() has to come first.
    m_picture = pictureFor(m_faces.picture);
    emit loaded();
    compare();
}

/// Passes over ids without an entry, in the direction of travel.
std::optional<DeckEntry> CardController::search(int wid)
{
    const DeckTraits &traits = DeckTraits::of(shareData().DeckType);
    const DeckEntries deck(m_database, shareData());
    for (std::optional<int> id = wid; id; id = following(*id)) {
        std::optional<DeckEntry> found =
            traits.hasLevels ? deck.findInStage(*id, shareData().userStage) : deck.find(*id);
        // A sentence deck does not pass over ids: its first lookup is the answer, found or not.
        if (found || traits.holdsSentences || *id == shareData().end_card)
            return found;
    }
    return std::nullopt;
}

/// The next id in the direction of travel, unless it lies outside the range.
std::optional<int> CardController::following(int wid) const
{
    // Added in 64 bits, so that a step from the largest int cannot overflow before the range
    // check.
    const qint64 next = qint64(wid) + m_direction;
    const bool isInRange = next >= shareData().start_card && next <= shareData().end_card;
    return isInRange ? std::optional(int(next)) : std::nullopt;
}

QUrl CardController::pictureFor(CardFaces::Picture picture) const
{
    using enum CardFaces::Picture;
    if (picture == None)
        return {};
    return picture == Own ? ownPicture() : placeholderPicture();
}
