#pragma once

#include <QMap>
#include <QString>

/// Raw measurements by name, each taken several times.
class Readings
{
public:
    void add(const QString &name, double value) { m_values[name] << value; }
    /// Adds the lines "name value" that a trial has printed, with `prefix` before each name.
    void addReport(const QByteArray &report, const QString &prefix = {});

    double median(const QString &name) const;
    /// The median of `name` over that of `floor`.
    double ratio(const QString &name, const QString &floor) const;

    /// Writes the median and the range of each to the error output.
    void print() const;

private:
    QMap<QString, QList<double>> m_values;
};
