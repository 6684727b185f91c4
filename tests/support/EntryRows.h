#pragma once

#include "WindowDriver.h"

/// The row of a list of entries whose label is `label`.
QQuickItem *entryRow(const WindowDriver &app, const QString &label);

/// Taps a control of a row, and waits until the rows have stopped opening and closing.
void tapRow(const WindowDriver &app, const QString &label, const QString &control = "lblWord");

/// The labels of the rows in view, from the top. A "*" follows those that are shown as read.
QStringList rowLabels(const WindowDriver &app);
