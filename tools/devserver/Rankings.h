#pragma once

#include <QDate>
#include <QJsonObject>

class Accounts;
class Progress;

/// A deck's rankings for the calendar week (from Monday), the calendar month and all time: every
/// account that has points in the period, among a few made-up rivals.
QJsonObject rankings(const Accounts &accounts, const Progress &progress, const QString &userId,
                     const QString &deckId, QDate today);
