/*
 * Draws numbers from a generator seeded by the system or by the caller; uuid() ignores that seed.
 */
#include "Random.h"

#include <QUuid>

SystemRandom::SystemRandom()
    : m_generator(QRandomGenerator::securelySeeded())
{
}

SystemRandom::SystemRandom(quint32 seed)
    : m_generator(seed)
{
}

int SystemRandom::below(int bound)
{
    return m_generator.bounded(bound);
}

QString SystemRandom::uuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
