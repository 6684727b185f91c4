#include "VocamoDownloadListViewController.h"

#include "ShareData.h"

#include <algorithm>

using Catalogue = VocamoDownloadListViewController;

void Catalogue::open(int row)
{
    if (!m_items.hasRow(row))
        return;
    shareData().CurrentDeckId = m_items.at(row).id;
    shareData().CurrentDeckName = m_items.at(row).name;
    navigator().pushView(ScreenId::VocamoLoadDeckView);
}

void Catalogue::closeError()
{
    change(m_isError, false, &Catalogue::isErrorChanged);
    back();
}

void Catalogue::componentComplete()
{
    change(m_isLoading, true, &Catalogue::isLoadingChanged);
    FlashcardApi(shareData(), this).deckList([this](const auto &offers) {
        change(m_isLoading, false, &Catalogue::isLoadingChanged);
        if (offers)
            list(*offers);
        else
            change(m_isError, true, &Catalogue::isErrorChanged);
    });
}

void Catalogue::list(const QList<OfferedDeck> &offers)
{
    const std::optional<QList<Deck>> loaded = UserDecks(shareData().sessionDBConn()).loaded();
    if (!loaded)
        return;

    QList<CatalogueItem> items;
    for (const OfferedDeck &offer : offers)
        items.append({offer.id, offer.name, std::ranges::count(*loaded, offer.id, &Deck::id) > 0});
    m_items.reset(std::move(items));
}
