#pragma once

#include <QList>
#include <QString>

#include <optional>

/// An entry of a word deck as it is stored, but for its definition, which is unscrambled.
struct StageWord
{
    int wid = 0;
    QString word;
    QString def;
    QString hint;
    QString mnemonics;
};

/// The words of one stage. A deck may have no index, so they are read once and searched here.
class StageWords
{
public:
    explicit StageWords(QList<StageWord> words);

    /// In the deck's own order.
    const QList<StageWord> &all() const { return m_words; }

    std::optional<StageWord> withId(int wid) const;
    std::optional<StageWord> spelled(const QString &word) const;

    /// The lowest and the highest id.
    std::optional<int> firstId() const;
    std::optional<int> lastId() const;

private:
    QList<StageWord> m_words;
};
