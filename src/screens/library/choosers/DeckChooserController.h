#pragma once

#include "Controller.h"
#include "RecordModel.h"
#include "UserDecks.h"

struct DeckItem
{
    Q_GADGET
    Q_PROPERTY(QString deck_id MEMBER id)
    Q_PROPERTY(QString deck_name MEMBER name)
    Q_PROPERTY(QString deck_type MEMBER type)

public:
    QString id;
    QString name;
    QString type;
};

/// Lists the loaded decks and opens the one that the learner chooses.
class DeckChooserController : public Controller
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QAbstractItemModel *dpDeck READ dpDeck CONSTANT)
    /// The list was read and holds no deck.
    Q_PROPERTY(bool hasNoDecks MEMBER m_hasNoDecks NOTIFY hasNoDecksChanged)

public:
    QAbstractItemModel *dpDeck() { return &m_items; }

    Q_INVOKABLE void open(int row);

signals:
    void hasNoDecksChanged();

protected:
    /// `screens` gives the screen that opens a deck, by the deck's type.
    DeckChooserController(QHash<QString, ScreenId::Id> screens, QObject *parent);

    void componentComplete() override;

    /// On the connection without a deck, so that a damaged deck cannot hide the library.
    static UserDecks userDecks();
    void loadList();
    /// Makes the row's deck the current one.
    std::optional<Deck> choose(int row);

private:
    QHash<QString, ScreenId::Id> m_screens;
    RecordModel<DeckItem> m_items;
    bool m_hasNoDecks = false;
};
