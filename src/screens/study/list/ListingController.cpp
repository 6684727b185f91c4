/*
 * Fills the list from the chosen stage or group and sets the id range that a card steps through.
 * The base class completes first, then the range is stored before the rows are shown, so it is in
 * place once there are entries for showCard().
 */
#include "ListingController.h"

#include "EntryController.h"

void ListingController::componentComplete()
{
    EntryListController::componentComplete();

    ShareData &shared = shareData();
    const QList<DeckEntry> entries = DeckTraits::of(shared.DeckType).hasLevels
                                         ? deck().ofStage(shared.userLevel, shared.userStage)
                                         : deck().ofGroup(shared.CurrentGroup);
    // An empty result leaves the shared range untouched, and first() below needs at least one
    // entry.
    if (entries.isEmpty())
        return;

    // The ids of a stage or group are consecutive.
    shared.start_card = entries.first().wid;
    // Ten entries from id 41 on give the range 41 to 50.
    shared.end_card = int(entries.first().wid + entries.size() - 1);
    show(entries);
    emit hasEntriesChanged();
}

QString ListingController::title()
{
    const ShareData &shared = shareData();
    const DeckTraits &traits = DeckTraits::of(shared.DeckType);
    return traits.hasLevels ? tr("level %1.%2").arg(shared.userLevel).arg(shared.userStage)
                            : traits.groupHeading + shared.CurrentGroup.value();
}

void ListingController::showCard()
{
    if (!hasEntries())
        return;
    // Until a row is selected, the shared focus may still be an entry from elsewhere, and the card
    // loads whatever is in focus.
    if (!hasSelection())
        bringIntoFocus(shareData(), listed().first().entry);
    change(m_showsCard, true, &ListingController::showsCardChanged);
}

void ListingController::showList()
{
    change(m_showsCard, false, &ListingController::showsCardChanged);
}
