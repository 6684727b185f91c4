/*
 * Reads a result row's values by column name and converts them to int.
 */
#include "SqlRow.h"

#include <algorithm>
#include <cmath>
#include <limits>

int toInteger(const QVariant &value)
{
    using Limits = std::numeric_limits<int>;
    // 3e9 is clamped to 2147483647, since casting an out-of-range double to int is undefined.
    const double number = value.toDouble();
    return std::isfinite(number) ? int(std::clamp<double>(number, Limits::min(), Limits::max()))
                                 : 0;
}

SqlRow::SqlRow(QStringList columns, QVariantList values)
    : m_columns(std::move(columns))
    , m_values(std::move(values))
{
}

QVariant SqlRow::value(const char *column) const
{
    // An unknown column has index -1 and so gives an invalid QVariant, just like NULL.
    return m_values.value(m_columns.indexOf(QLatin1String(column)));
}
