#include "DeckPosition.h"

#include "ShareData.h"

#include <array>

namespace {

constexpr std::array textFields{
    &ShareData::CurrentDeckId,  &ShareData::CurrentDeckName, &ShareData::DeckType,
    &ShareData::DeckFolder,     &ShareData::DeckDBName,      &ShareData::userStage,
    &ShareData::CurrentStage,   &ShareData::CurrentGroup,    &ShareData::first_charecter,
    &ShareData::last_charecter, &ShareData::currentWid,      &ShareData::currentWord,
};

constexpr std::array numberFields{
    &ShareData::DeckShowImage, &ShareData::Deckconvert, &ShareData::first_lv, &ShareData::last_lv,
    &ShareData::userLevel,     &ShareData::start_card,  &ShareData::end_card,
};

} // namespace

DeckPosition::DeckPosition(const ShareData &shareData)
{
    for (const auto field : textFields)
        m_texts << shareData.*field;
    for (const auto field : numberFields)
        m_numbers << shareData.*field;
}

void DeckPosition::restore(ShareData &shareData) const
{
    for (qsizetype index = 0; const auto field : textFields)
        shareData.*field = m_texts[index++];
    for (qsizetype index = 0; const auto field : numberFields)
        shareData.*field = m_numbers[index++];
}
