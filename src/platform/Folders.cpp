/*
 * Looks up two writable locations, which need not exist yet.
 */
#include "Folders.h"

#include <QStandardPaths>

Folders Folders::standard()
{
    return {
        .applicationStorage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        .documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
    };
}
