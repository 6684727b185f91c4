#pragma once

#include "ScreenId.h"

#include <QHash>
#include <QUrl>

/// The QML file of every screen.
QHash<ScreenId::Id, QUrl> screenFiles();
