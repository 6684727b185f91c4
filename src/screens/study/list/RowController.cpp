/*
 * Unpacks the given entry first, because the texts and the picture are both derived from it.
 */
#include "RowController.h"

void RowController::componentComplete()
{
    setEntry(m_givenEntry.value<DeckEntry>());
    const DeckStyle style = DeckStyle::of(shareData());
    m_texts = rowTexts(entry(), style);
    if (style.hasPictures)
        m_picture = ownPicture();
    emit loaded();
}
