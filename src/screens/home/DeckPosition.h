#pragma once

#include <QStringList>

class ShareData;

/// A copy of the current deck and of the position inside it. All tabs use the same fields of
/// ShareData for these, so a hidden tab keeps its own here.
class DeckPosition
{
public:
    explicit DeckPosition(const ShareData &shareData);

    void restore(ShareData &shareData) const;

private:
    QStringList m_texts;
    QList<int> m_numbers;
};
