#pragma once

#include <QString>

/// Where the app may write. What ships with the app is embedded, under ":/".
struct Folders
{
    QString applicationStorage;
    QString documents;

    /// Qt's standard locations, which follow HOME and the XDG variables on a desktop.
    static Folders standard();
};
