/*
 * Reads and saves one note under the id and word captured at creation, while heading() asks the
 * shared data for deck type and group when read.
 */
#include "NotePopupBoxController.h"

#include "DeckTraits.h"

QString NotePopupBoxController::heading() const
{
    return DeckTraits::of(shareData().DeckType).hasLevels ? m_word
                                                          : shareData().CurrentGroup.value();
}

QString NotePopupBoxController::note() const
{
    return m_notes.find(m_wid).value_or(tr("กรุณาเพิ่มคำอธิบายของท่านเอง"));
}

void NotePopupBoxController::save(const QString &note)
{
    m_notes.save(m_wid, m_word, note);
}
