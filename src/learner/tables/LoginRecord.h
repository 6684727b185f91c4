#pragma once

#include <QString>

/// Who is signed in, as table `user_data` keeps it from one start of the app to the next.
struct LoginRecord
{
    QString username;
    QString deviceId;
    int level = 0;
    int firstLevel = 0;
    int lastLevel = 0;
    QString deckName;
    QString operatingSystem;
    QString groups;
    QString userId;

    /// The fields joined with "|". There is no escape, and only the user name may hold a "|".
    QString text() const;
    static LoginRecord fromText(const QString &text);

    bool operator==(const LoginRecord &) const = default;
};
