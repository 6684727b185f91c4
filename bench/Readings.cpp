/*
 * Collects repeated measurements under their names and reduces them to medians, on which the
 * ratios rest.
 */
#include "Readings.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

void Readings::addReport(const QByteArray &report, const QString &prefix)
{
    // With the prefix "large_", the line "hub_ms 12.5" adds 12.5 to large_hub_ms.
    for (const QString &line : QString::fromUtf8(report).split(u'\n', Qt::SkipEmptyParts))
        add(prefix + line.section(u' ', 0, 0), line.section(u' ', 1).toDouble());
}

double Readings::median(const QString &name) const
{
    // A copy, so sorting leaves the readings in their order; an unknown name gives an empty list.
    QList<double> values = m_values[name];
    if (values.isEmpty())
        throw std::runtime_error("There is no reading of " + name.toStdString());
    std::ranges::sort(values);
    // Of 4 values this averages the second and the third; of 3 it takes the middle one twice.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

double Readings::ratio(const QString &name, const QString &floor) const
{
    return median(name) / median(floor);
}

void Readings::print() const
{
    for (const auto &[name, values] : m_values.asKeyValueRange()) {
        const auto [least, most] = std::ranges::minmax(values);
        std::fprintf(stderr, "  %-28s %8.1f  (%.1f to %.1f in %lld)\n", qPrintable(name),
                     median(name), least, most, values.size());
    }
}
