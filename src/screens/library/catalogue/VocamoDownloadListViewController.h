#pragma once

#include "Controller.h"
#include "FlashcardApi.h"
#include "RecordModel.h"

struct CatalogueItem
{
    Q_GADGET
    Q_PROPERTY(QString deck_id MEMBER id)
    Q_PROPERTY(QString deck_name MEMBER name)
    Q_PROPERTY(QString deckLoad_flag READ loadFlag)

public:
    QString loadFlag() const { return isLoaded ? "Y" : "N"; }

    QString id;
    QString name;
    bool isLoaded = false;
};

/// "Add New Decks": the decks that the server offers to the learner.
class VocamoDownloadListViewController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *dpDeckLoad READ dpDeckLoad CONSTANT)
    Q_PROPERTY(bool _isLoading MEMBER m_isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool _isError MEMBER m_isError NOTIFY isErrorChanged)

public:
    QAbstractItemModel *dpDeckLoad() { return &m_items; }

    Q_INVOKABLE void open(int row);
    Q_INVOKABLE void closeError();

signals:
    void isLoadingChanged();
    void isErrorChanged();

protected:
    void componentComplete() override;

private:
    void list(const QList<OfferedDeck> &offers);

    RecordModel<CatalogueItem> m_items;
    bool m_isLoading = false;
    bool m_isError = false;
};
