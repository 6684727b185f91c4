/*
 * Splits a hint at commas and semicolons and numbers the parts for display.
 */
#include "Synonyms.h"

QStringList synonymsOf(QString hint)
{
    // From "a; b,,c" come "a", "b", "" and "c"; an empty hint gives one empty item.
    QStringList synonyms = hint.replace(u';', u',').split(u',');
    for (QString &synonym : synonyms)
        synonym = synonym.trimmed();
    return synonyms;
}

QString numbered(const QStringList &items)
{
    QString lines;
    for (qsizetype index = 0; index < items.size(); ++index)
        lines += QString::number(index + 1) + ". " + items.at(index) + u'\n';
    return lines;
}

QString synonymList(const QString &hint)
{
    return "\nSynonym  : \n" + numbered(synonymsOf(hint));
}
