/*
 * Searches a stage's words in memory, by linear scans over a list that is fixed at construction.
 * Results are copies; an empty optional means no match, or no words at all.
 */
#include "StageWords.h"

#include <algorithm>

namespace {

template<typename T>
std::optional<StageWord> firstWith(const QList<StageWord> &words, T StageWord::*field,
                                   const T &value)
{
    // If a value occurs twice, the first in the deck's order wins. Words must match in case too.
    const auto found = std::ranges::find(words, value, field);
    return found != words.end() ? std::optional(*found) : std::nullopt;
}

} // namespace

StageWords::StageWords(QList<StageWord> words)
    : m_words(std::move(words))
{
}

std::optional<StageWord> StageWords::withId(int wid) const
{
    return firstWith(m_words, &StageWord::wid, wid);
}

std::optional<StageWord> StageWords::spelled(const QString &word) const
{
    return firstWith(m_words, &StageWord::word, word);
}

std::optional<int> StageWords::firstId() const
{
    // std::ranges::min() has no defined result for an empty list.
    if (m_words.isEmpty())
        return std::nullopt;
    return std::ranges::min(m_words, {}, &StageWord::wid).wid;
}

std::optional<int> StageWords::lastId() const
{
    if (m_words.isEmpty())
        return std::nullopt;
    return std::ranges::max(m_words, {}, &StageWord::wid).wid;
}
