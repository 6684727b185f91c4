#pragma once

#include "UserDecks.h"

/// An entry of the server's catalogue.
struct OfferedDeck
{
    QString id;
    QString name;
};

struct DeckDetail
{
    Deck deck;
    QString description;
};

struct DeckDetailReply
{
    std::optional<DeckDetail> detail; ///< nothing if the answer describes no deck
};
