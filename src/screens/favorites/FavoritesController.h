#pragma once

#include "EntryListController.h"

/// The starred entries of the current deck. An entry leaves the list with its star.
class FavoritesController : public EntryListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool empty READ isEmpty NOTIFY emptyChanged)

public:
    using EntryListController::EntryListController;

    bool isEmpty() const { return m_isEmpty; }

signals:
    void emptyChanged();

protected:
    void componentComplete() override;

private:
    void count();

    bool m_isEmpty = false;
};
