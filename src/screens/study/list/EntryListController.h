#pragma once

#include "Controller.h"
#include "DeckEntries.h"
#include "RecordModel.h"
#include "SQLiteManager.h"
#include "ShareData.h"
#include "SoundManager.h"
#include "Timer.h"

/// An entry in a list. Only the rows in view exist, so this holds all that a row must not forget.
struct ListedEntry
{
    Q_GADGET
    Q_PROPERTY(QVariant entry READ packedEntry CONSTANT)
    Q_PROPERTY(QString word MEMBER label CONSTANT)
    Q_PROPERTY(bool read READ isRead CONSTANT)
    Q_PROPERTY(bool expanded MEMBER isExpanded CONSTANT)

public:
    QVariant packedEntry() const { return QVariant::fromValue(entry); }
    bool isRead() const { return entry.isRead; }

    DeckEntry entry;
    QString label;
    bool isExpanded = false;
};

/// The base of the screens that list entries as rows. It keeps the screen locked for a while after
/// it has opened, and plays whatever the rows or a card on the screen ask for.
class EntryListController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is a base class")
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)

public:
    using Controller::Controller;

    QAbstractItemModel *rows() { return &m_rows; }
    bool isLocked() const { return m_isLocked; }

    /// Opens the row in place of the one selected before, and plays its entry.
    Q_INVOKABLE void select(int row);
    /// Opens or closes the row by itself, in silence.
    Q_INVOKABLE void toggle(int row);

    /// Makes the row's entry the one that the recording pop-up takes.
    Q_INVOKABLE void prepareRecording(int row);
    /// Shows the row as read whose recording of `word` has ended.
    Q_INVOKABLE void setReadFlag(const QString &word);

signals:
    void lockedChanged();

protected:
    void componentComplete() override;

    DeckEntries deck() { return {m_database, shareData()}; }
    void show(const QList<DeckEntry> &entries);
    void drop(int wid);

    const QList<ListedEntry> &listed() const { return m_rows.records(); }
    bool hasSelection() const { return m_selectedWid.has_value(); }

private:
    void play(const AListEvent &event);
    void setExpanded(int row, bool expanded);
    void setReaded(int row);
    /// Gives -1 for an entry that is not listed.
    int rowOf(int wid) const;

    SQLiteManager m_database{shareData()};
    SoundManager m_player{shareData()};
    Timer m_lock{shareData().platform().clock};
    RecordModel<ListedEntry> m_rows;
    std::optional<int> m_selectedWid;
    QHash<QString, int> m_recordedWids; ///< by word, which two entries may share
    bool m_isLocked = true;
};
