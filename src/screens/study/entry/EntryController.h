#pragma once

#include "Controller.h"
#include "EntryTexts.h"
#include "SoundManager.h"

#include <QUrl>

/// Makes `entry` the one that cards show and recordings are about.
void bringIntoFocus(ShareData &shareData, const DeckEntry &entry);

/// What an open row and a card both do with their entry. They ask whatever lies around them to
/// play it, and tell it of a removed star, by bubbling events whose `data` is the entry's id.
class EntryController : public Controller
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool favorite READ isFavorite NOTIFY favoriteChanged)

public:
    using Controller::Controller;

    bool isFavorite() const { return m_isFavorite; }

    Q_INVOKABLE void toggleFavorite();
    /// Plays the deck's sound as often as the learner has set.
    Q_INVOKABLE void playRepeated();
    /// Asks for the deck's sound, followed by the learner's take if there is one.
    Q_INVOKABLE void compare();

signals:
    void favoriteChanged();

protected:
    const DeckEntry &entry() const { return m_entry; }
    void setEntry(const DeckEntry &entry);

    static QUrl placeholderPicture();
    /// The placeholder stands in for a picture that is missing or damaged.
    QUrl ownPicture() const;

private:
    DeckEntry m_entry;
    SoundManager m_player{shareData()};
    bool m_isFavorite = false;
};
