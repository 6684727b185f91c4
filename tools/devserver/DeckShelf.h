#pragma once

#include <QDir>
#include <QHash>
#include <QJsonObject>

#include <optional>

/// An entry of a deck, as far as the server needs it.
struct ShelvedEntry
{
    QString id;
    QString word;
    QString level;
    QString stage;
    QString group;
};

/// Finds the entries that uploads speak of.
class EntryIndex
{
public:
    void add(const ShelvedEntry &entry);
    std::optional<ShelvedEntry> byId(const QString &id) const;
    /// Disregards case, and takes a blank for an apostrophe, as the app's read marks do.
    std::optional<ShelvedEntry> byWord(const QString &word) const;

private:
    QHash<QString, ShelvedEntry> m_entries;
    QHash<QString, QString> m_idsByWord;
};

/// The folder of decks. Each is a package NAME.zip with its catalogue card NAME.json, which holds
/// the fcd_ members of the deck's detail. Decks may come and go while the server runs.
class DeckShelf
{
public:
    explicit DeckShelf(const QString &folder);

    /// The cards in the order of their ids, with "package" (the file name) and "fcd_size" added.
    QList<QJsonObject> cards() const;
    /// An empty card if there is no such deck.
    QJsonObject card(const QString &deckId) const;

    std::optional<QString> packageFile(const QString &fileName) const;

    /// Read from the package. Empty for an unknown or damaged deck.
    EntryIndex entries(const QString &deckId) const;

private:
    QDir m_folder;
};
