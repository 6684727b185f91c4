#pragma once

#include "DeckTraits.h"

class QUrl;
class ShareData;

/// Where the files of a deck, and the learner's takes of it, lie. The names in these paths come
/// from the server and from decks: a path that would leave its folder is given as the empty text.
class DeckFiles
{
public:
    static constexpr auto recordingsName = "record";

    /// For the deck and the learner that are current at this moment.
    explicit DeckFiles(const ShareData &shareData);

    /// The folder of all deck folders and packages.
    static QString root(const ShareData &shareData);

    QString folder() const { return m_folder; }
    QString database() const { return m_database; }
    QString sound(const EntryName &entry) const;
    QString picture(const EntryName &entry) const;
    /// Empty if the picture is missing or damaged.
    QUrl pictureUrl(const EntryName &entry) const;

    QString take(const EntryName &entry) const;
    QString takeNamed(const QString &name) const;

private:
    const DeckTraits *m_traits;
    QString m_folder;
    QString m_database;
    QString m_takesFolder;
};
