/*
 * Offers QML an entry held by the base class, together with faces and a picture worked out once
 * per load. One signal, loaded(), renews what depends on the entry, while the side shown has its
 * own because it also changes without a load. The card loads the entry in focus on completion, so
 * the focus and the id range must be set in the shared data before the card is made.
 */
#pragma once

#include "EntryController.h"
#include "SQLiteManager.h"

/// Shows the entry in focus on two faces, and steps between `start_card` and `end_card`.
class CardController : public EntryController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentWord READ currentWord NOTIFY loaded)
    Q_PROPERTY(QString frontsyn READ frontsyn NOTIFY loaded)
    Q_PROPERTY(QString currentDef READ currentDef NOTIFY loaded)
    Q_PROPERTY(QString backsyn READ backsyn NOTIFY loaded)
    Q_PROPERTY(QUrl picture READ picture NOTIFY loaded)
    Q_PROPERTY(QString lblCardLev READ position NOTIFY loaded)
    Q_PROPERTY(bool hasPrev READ hasPrev NOTIFY loaded)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY loaded)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY showsBackChanged)

public:
    using EntryController::EntryController;

    QString currentWord() const { return entry().word; }
    QString frontsyn() const { return m_faces.frontsyn; }
    QString currentDef() const { return m_faces.currentDef; }
    QString backsyn() const { return m_faces.backsyn; }
    QUrl picture() const { return m_picture; }
    QString position() const;
    bool hasPrev() const;
    bool hasNext() const;
    bool showsBack() const { return m_showsBack; }

    /// Shows the front of the entry in focus, and asks for its sound.
    Q_INVOKABLE void loadFc();
    Q_INVOKABLE void loadPrev() { step(Backward); }
    Q_INVOKABLE void loadNext() { step(Forward); }
    Q_INVOKABLE void turn();

signals:
    void loaded();
    void showsBackChanged();

protected:
    void componentComplete() override { loadFc(); }

private:
    // The values are added to an id as they stand, so they must remain one down and one up.
    enum Direction { Backward = -1, Forward = 1 };

    void step(Direction direction);
    void load(int wid);
    std::optional<DeckEntry> search(int wid);
    // Gives nothing past either end of the range, which makes a step there do nothing.
    std::optional<int> following(int wid) const;
    QUrl pictureFor(CardFaces::Picture picture) const;

    SQLiteManager m_database{shareData()};
    // Kept rather than built on reading, because masks are partly random and the clues could
    // change while on show.
    CardFaces m_faces;
    QUrl m_picture;
    // Also the way loadFc() searches: before the first step, that is backward from the id in
    // focus.
    Direction m_direction = Backward;
    bool m_showsBack = false;
};
