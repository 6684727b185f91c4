#pragma once

// What every test includes: GoogleTest, readable Qt values in its messages, and waiting.

#include <QByteArray>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>

class QVariant;

using namespace std::chrono_literals;

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QVariant &value, std::ostream *out);
std::ostream &operator<<(std::ostream &out, const QString &text);

/// Runs the event loop until `condition` holds. False if it does not within `patience`.
[[nodiscard]] bool eventually(const std::function<bool()> &condition,
                              std::chrono::milliseconds patience = 20s);

/// Delivers what is queued, and what that queues in turn, without waiting for anything.
void settle();

/// The content of a file; empty if it cannot be read.
QByteArray readFile(const QString &path);

/// Writes a file, making its folders.
void writeFile(const QString &path, const QByteArray &content);

/// From now on, a warning that comes from QML fails the running test.
void failTestsOnQmlWarnings();
