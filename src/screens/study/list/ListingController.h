#pragma once

#include "EntryListController.h"

/// The entries of the chosen stage or group, as a list or as a card.
class ListingController : public EntryListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY hasEntriesChanged)
    Q_PROPERTY(bool showsCard READ showsCard NOTIFY showsCardChanged)

public:
    using EntryListController::EntryListController;

    static QString title();
    bool hasEntries() const { return !listed().isEmpty(); }
    bool showsCard() const { return m_showsCard; }

    /// The card starts at the entry in focus, which is the first until a row has been selected.
    Q_INVOKABLE void showCard();
    Q_INVOKABLE void showList();

signals:
    void hasEntriesChanged();
    void showsCardChanged();

protected:
    void componentComplete() override;

private:
    bool m_showsCard = false;
};
