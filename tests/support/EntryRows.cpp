/*
 * Finds the rows of an entry list through their headers and reads their state from QML properties,
 * so that tests can address a row by its label.
 */
#include "EntryRows.h"

#include <algorithm>
#include <stdexcept>

namespace {

QList<QQuickItem *> rowsInView(const WindowDriver &app)
{
    QList<QQuickItem *> rows;
    for (const QQuickItem *header : app.findAll("headerGroup"))
        rows << header->parentItem();
    // Sorted by position, so that neither the labels nor the choice between equal labels depends
    // on the order of findAll().
    std::ranges::sort(rows, {}, &QQuickItem::y);
    return rows;
}

bool isAtRest(const QQuickItem *row)
{
    constexpr int closedHeight = 80;
    const bool isOpen = row->property("expanded").toBool();
    // A row in motion has a height between the two: a closing one at 81 is not yet at rest.
    return row->height() == (isOpen ? row->property("openHeight").toInt() : closedHeight);
}

} // namespace

QQuickItem *entryRow(const WindowDriver &app, const QString &label)
{
    for (QQuickItem *row : rowsInView(app)) {
        if (row->property("word") == label)
            return row;
    }
    throw std::runtime_error("No row is labelled " + label.toStdString());
}

void tapRow(const WindowDriver &app, const QString &label, const QString &control)
{
    app.tap(control, entryRow(app, label));
    ASSERT_TRUE(eventually([&] { return std::ranges::all_of(rowsInView(app), isAtRest); }));
}

QStringList rowLabels(const WindowDriver &app)
{
    QStringList labels;
    for (QQuickItem *row : rowsInView(app))
        labels << row->property("word").toString() + (app.find("bg", row) ? "*" : "");
    return labels;
}
