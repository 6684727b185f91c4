#pragma once

#include <QStringList>

/// The synonyms in an entry's hint. Empty ones are kept, and so keep their numbers.
QStringList synonymsOf(QString hint);

/// One line for each item, counted from 1.
QString numbered(const QStringList &items);

/// All synonyms of a hint under their heading, as they stand below a definition.
QString synonymList(const QString &hint);
