#include "FavoritesController.h"

#include "Bubbling.h"
#include "Favorites.h"

void FavoritesController::componentComplete()
{
    EntryListController::componentComplete();

    Bubbling::listen<AListEvent>(parent(), AListEvent::REMOVE_FAV, this,
                                 [this](const AListEvent &event) {
                                     drop(event.data.toInt());
                                     count();
                                 });
    count();
    if (!m_isEmpty)
        show(deck().favorites());
}

void FavoritesController::count()
{
    const Favorites favorites(shareData().sessionDBConn(), shareData().CurrentDeckId);
    change(m_isEmpty, favorites.isEmpty().value_or(m_isEmpty), &FavoritesController::emptyChanged);
}
