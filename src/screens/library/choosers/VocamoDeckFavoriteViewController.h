#pragma once

#include "DeckChooserController.h"
#include "DeckTraits.h"

/// Leads to the favourites of a deck.
class VocamoDeckFavoriteViewController : public DeckChooserController
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VocamoDeckFavoriteViewController(QObject *parent = nullptr)
        : DeckChooserController({{DeckTraits::word, ScreenId::PageFavorite},
                                 {DeckTraits::sentence, ScreenId::PageFavorite_sen},
                                 {DeckTraits::socithai, ScreenId::PageFavorite_soci}},
                                parent)
    {
    }
};
