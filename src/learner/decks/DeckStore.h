#pragma once

#include "UserDecks.h"

class QObject;
struct Platform;

/// The deck folders and packages on the device. Each comes and goes by one rename, so whatever
/// bears the name of one is whole, wherever the app was stopped.
class DeckStore
{
public:
    explicit DeckStore(const ShareData &shareData);

    /// The name under which the package at `url` is kept.
    static QString packageName(const QString &url);

    /// The path of a deck folder or package. It is empty for a name that would leave the store, or
    /// that belongs to something else that may lie there, such as the learner's recordings.
    QString pathOf(const QString &name) const;

    /// Whether all the names in `deck`, which come from the server, are safe to use.
    bool accepts(const Deck &deck) const;
    /// Whether the deck's folder is there with a database that can be read.
    bool hasFolder(const Deck &deck) const;
    bool hasPackage(const Deck &deck) const;
    /// Whether a listed deck uses the folder that `deck` names, which a load must then leave
    /// alone. True as well if the list cannot be read.
    bool isInUse(const Deck &deck, const UserDecks &decks) const;
    /// Whether `databaseFile` holds a deck whose entries can all be read.
    bool isReadable(const QString &databaseFile) const;

    /// An empty folder in which to prepare a deck folder or package, or the empty text.
    /// There is one such folder, so there is one load at a time.
    QString freshWorkFolder() const;
    /// Moves what was prepared into place. A folder replaces a remnant of its name.
    [[nodiscard]] bool admit(const QString &prepared, const QString &name) const;

    /// These free the name at once, and the space in the background.
    void discardPackage(const QString &name) const;
    void discardFolder(const QString &name) const;

    /// Discards the work folder, and whatever an earlier run had no time to delete.
    void tidy() const;

    /// Takes a deck off the list and the device. False if it is still listed, and then it works.
    [[nodiscard]] bool remove(const Deck &deck, UserDecks &decks) const;

private:
    QString databaseOf(const Deck &deck) const;
    QString workFolder() const;
    void discard(const QString &path) const;

    const Platform &m_platform;
    QString m_root;
    QString m_sessionFile;
    QObject &m_background;
};
