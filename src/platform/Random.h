#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QString>

/// The app's only source of chance, so that a test can repeat or script it.
class Random
{
public:
    virtual ~Random() = default;

    /// A uniform number from 0 up to, but not including, `bound`, which must be positive.
    virtual int below(int bound) = 0;

    /// A new identifier of 36 characters.
    virtual QString uuid() = 0;

    /// One of `items`, which must not be empty.
    template<typename T>
    T pick(const QList<T> &items)
    {
        return items.at(below(int(items.size())));
    }

    template<typename T>
    QList<T> shuffled(QList<T> items)
    {
        for (int count = int(items.size()); count > 1; --count)
            items.swapItemsAt(count - 1, below(count));
        return items;
    }
};

class SystemRandom : public Random
{
public:
    SystemRandom();
    /// below() gives the same numbers for the same seed.
    explicit SystemRandom(quint32 seed);

    int below(int bound) override;
    QString uuid() override;

private:
    QRandomGenerator m_generator;
};
