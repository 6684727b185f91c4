#include "VocamoDeckViewController.h"

#include "DeckStore.h"
#include "DeckTraits.h"
#include "ShareData.h"

VocamoDeckViewController::VocamoDeckViewController(QObject *parent)
    : DeckChooserController({{DeckTraits::word, ScreenId::VocamoModePage},
                             {DeckTraits::sentence, ScreenId::SentenceGroupPage},
                             {DeckTraits::socithai, ScreenId::SociGroupPage}},
                            parent)
{
}

void VocamoDeckViewController::addDeck()
{
    navigator().pushView(ScreenId::VocamoDownloadListView);
}

void VocamoDeckViewController::askToDelete(int row)
{
    std::optional<Deck> deck = choose(row);
    m_deleteQuestion = tr("ต้องการลบ Deck นี้ใช่หรือไม่\n%1").arg(shareData().CurrentDeckName);
    setDeckToDelete(std::move(deck));
}

void VocamoDeckViewController::confirmDelete()
{
    UserDecks decks = userDecks();
    if (!m_deckToDelete || !DeckStore(shareData()).remove(*m_deckToDelete, decks))
        return;
    loadList();
    setDeckToDelete(std::nullopt);
}

void VocamoDeckViewController::cancelDelete()
{
    setDeckToDelete(std::nullopt);
}

void VocamoDeckViewController::componentComplete()
{
    DeckChooserController::componentComplete();
    // A load ends with its screen, so none is under way here.
    DeckStore(shareData()).tidy();
}

void VocamoDeckViewController::setDeckToDelete(std::optional<Deck> deck)
{
    m_deckToDelete = std::move(deck);
    emit isDeleteChanged();
}
