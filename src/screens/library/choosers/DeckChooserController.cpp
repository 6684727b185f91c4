#include "DeckChooserController.h"

#include "ShareData.h"

DeckChooserController::DeckChooserController(QHash<QString, ScreenId::Id> screens, QObject *parent)
    : Controller(parent)
    , m_screens(std::move(screens))
{
}

void DeckChooserController::open(int row)
{
    if (const std::optional<Deck> deck = choose(row); deck && m_screens.contains(deck->type))
        navigator().pushView(m_screens.value(deck->type));
}

void DeckChooserController::componentComplete()
{
    loadList();
}

UserDecks DeckChooserController::userDecks()
{
    return UserDecks(shareData().sessionDBConn());
}

void DeckChooserController::loadList()
{
    const std::optional<QList<Deck>> decks = userDecks().loaded();
    QList<DeckItem> items;
    for (const Deck &deck : decks.value_or(QList<Deck>()))
        items.append({deck.id, deck.name, deck.type});
    m_items.reset(std::move(items));
    change(m_hasNoDecks, decks && decks->isEmpty(), &DeckChooserController::hasNoDecksChanged);
}

std::optional<Deck> DeckChooserController::choose(int row)
{
    if (!m_items.hasRow(row))
        return std::nullopt;
    return userDecks().choose(m_items.at(row).id, m_items.at(row).name, shareData());
}
