#pragma once

#include "EntryController.h"

/// The part of a row that shows while it is open. It takes its entry once, when it is made.
class RowController : public EntryController
{
    Q_OBJECT
    QML_ELEMENT
    /// A DeckEntry.
    Q_PROPERTY(QVariant entry MEMBER m_givenEntry NOTIFY entryChanged REQUIRED)
    Q_PROPERTY(QString def READ def NOTIFY loaded)
    Q_PROPERTY(QString syn READ syn NOTIFY loaded)
    /// Empty in a deck without pictures.
    Q_PROPERTY(QUrl picture READ picture NOTIFY loaded)

public:
    using EntryController::EntryController;

    QString def() const { return m_texts.def; }
    QString syn() const { return m_texts.syn; }
    QUrl picture() const { return m_picture; }

signals:
    void entryChanged();
    void loaded();

protected:
    void componentComplete() override;

private:
    QVariant m_givenEntry;
    RowTexts m_texts;
    QUrl m_picture;
};
