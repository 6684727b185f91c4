/*
 * Holds the rows of a list screen and plays what is asked for around them. The selection and the
 * recorded words are remembered as entry ids, and rowOf() turns these into rows on use, because
 * drop() moves the rows that follow. Rows open through select() or toggle(), and PLAY events that
 * bubble up to the parent end in play().
 */
#include "EntryListController.h"

#include "Bubbling.h"
#include "EntryController.h"

#include <algorithm>

namespace {

constexpr std::chrono::seconds lockTime{3};

} // namespace

void EntryListController::componentComplete()
{
    connect(&m_lock, &Timer::timeout, this,
            [this] { change(m_isLocked, false, &EntryListController::lockedChanged); });
    m_lock.startOnce(lockTime);

    Bubbling::listen<AListEvent>(parent(), AListEvent::PLAY, this,
                                 [this](const AListEvent &event) { play(event); });
}

void EntryListController::select(int row)
{
    // A copy, because setExpanded() replaces rows in the model while the entry is still needed.
    const DeckEntry entry = m_rows.at(row).entry;
    // Selecting the same entry again reopens its row, but neither plays it nor moves the focus.
    if (m_selectedWid != entry.wid) {
        // The previous entry may have been dropped since. Its row is then -1, which setExpanded()
        // ignores.
        if (const std::optional<int> before = std::exchange(m_selectedWid, entry.wid))
            setExpanded(rowOf(*before), false);
        bringIntoFocus(shareData(), entry);
        m_player.playSound(entry.name());
    }
    setExpanded(row, true);
}

void EntryListController::toggle(int row)
{
    m_player.stopsound();
    setExpanded(row, !m_rows.at(row).isExpanded);
}

void EntryListController::prepareRecording(int row)
{
    const DeckEntry &entry = m_rows.at(row).entry;
    // If two entries share a word, the one prepared last gets the read mark.
    m_recordedWids[entry.word] = entry.wid;
    bringIntoFocus(shareData(), entry);
}

void EntryListController::setReadFlag(const QString &word)
{
    setReaded(rowOf(m_recordedWids.value(word)));
}

void EntryListController::show(const QList<DeckEntry> &entries)
{
    const DeckTraits &traits = DeckTraits::of(shareData().DeckType);
    QList<ListedEntry> rows;
    rows.reserve(entries.size());
    for (const DeckEntry &entry : entries)
        rows.append({entry, rowLabel(entry, traits)});
    // The new rows all start closed, whatever was open before.
    m_rows.reset(std::move(rows));
}

void EntryListController::drop(int wid)
{
    if (const int row = rowOf(wid); m_rows.hasRow(row))
        m_rows.remove(row);
}

/// The entry of an open row need not be the one in focus. That of a card is, but need not be
/// listed.
void EntryListController::play(const AListEvent &event)
{
    if (const int row = rowOf(event.data.toInt()); m_rows.hasRow(row))
        m_player.playSound(m_rows.at(row).entry.name());
    else
        m_player.playSound(event.vocab);
}

void EntryListController::setExpanded(int row, bool expanded)
{
    if (!m_rows.hasRow(row))
        return;
    // Edited as a copy and handed back through replace(), since listed() gives read-only access to
    // the records.
    ListedEntry changed = m_rows.at(row);
    changed.isExpanded = expanded;
    m_rows.replace(row, changed);
}

void EntryListController::setReaded(int row)
{
    if (!m_rows.hasRow(row))
        return;
    ListedEntry changed = m_rows.at(row);
    changed.entry.isRead = true;
    m_rows.replace(row, changed);
}

int EntryListController::rowOf(int wid) const
{
    const auto found =
        std::ranges::find(listed(), wid, [](const ListedEntry &row) { return row.entry.wid; });
    return found != listed().end() ? int(found - listed().begin()) : -1;
}
