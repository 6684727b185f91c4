#pragma once

#include "Readings.h"
#include "Rig.h"

/// Ratios to their floors, by the name of the figure.
using Figures = QMap<QString, double>;

// Each scenario takes turns between the app and its floor, so that both meet the same machine.

Figures measureProgram(Rig &rig, Readings &readings);
Figures measureScreens(Rig &rig, Readings &readings);
Figures measureSound(Rig &rig, Readings &readings);
Figures measureEncoding(Rig &rig, Readings &readings);
Figures measureLoad(Rig &rig, Readings &readings);
Figures measureEndurance(Rig &rig, Readings &readings);
