#pragma once

#include "DeckChooserController.h"

/// "My Decks": opens decks, deletes them, and leads to the catalogue.
class VocamoDeckViewController : public DeckChooserController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool _isDelete READ isDelete NOTIFY isDeleteChanged)
    Q_PROPERTY(QString deleteQuestion MEMBER m_deleteQuestion NOTIFY isDeleteChanged)

public:
    explicit VocamoDeckViewController(QObject *parent = nullptr);

    bool isDelete() const { return m_deckToDelete.has_value(); }

    Q_INVOKABLE void addDeck();
    Q_INVOKABLE void askToDelete(int row);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();

signals:
    void isDeleteChanged();

protected:
    void componentComplete() override;

private:
    void setDeckToDelete(std::optional<Deck> deck);

    std::optional<Deck> m_deckToDelete;
    QString m_deleteQuestion;
};
