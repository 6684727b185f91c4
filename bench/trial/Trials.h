#pragma once

#include <QString>

/// Hands a reading to the bench.
void report(const QString &name, double value);

/// Leaves a signed-in learner with one deck in the home folder, and my_decks.png, which shows what
/// the app then opens on.
void moveIn();
/// Loads the deck "Heavy".
void loadTrial();

void soundTrial();
void encodeTrial();

void sampleScreensTrial();
/// The same tour with the deck "Large" and a long history.
void largeScreensTrial();
void enduranceTrial();
