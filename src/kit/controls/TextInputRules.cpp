#include "TextInputRules.h"

#include <QHash>

QValidator::State TextInputRules::validate(QString &text, int &cursor) const
{
    if (m_allowed.isEmpty())
        return Acceptable;
    const auto isRefused = [this](QChar character) { return !m_allowed.contains(character); };
    cursor = int(text.left(cursor).removeIf(isRefused).size());
    text.removeIf(isRefused);
    return Acceptable;
}

int TextInputRules::enterKeyType(const QString &returnKeyLabel)
{
    static const QHash<QString, Qt::EnterKeyType> types{
        {"done", Qt::EnterKeyDone},
        {"go", Qt::EnterKeyGo},
        {"next", Qt::EnterKeyNext},
        {"search", Qt::EnterKeySearch},
    };
    return types.value(returnKeyLabel, Qt::EnterKeyDefault);
}

int TextInputRules::inputMethodHints(const QString &softKeyboardType)
{
    static const QHash<QString, Qt::InputMethodHint> hints{
        {"email", Qt::ImhEmailCharactersOnly},    {"number", Qt::ImhDigitsOnly},
        {"phone", Qt::ImhDialableCharactersOnly}, {"punctuation", Qt::ImhPreferNumbers},
        {"url", Qt::ImhUrlCharactersOnly},
    };
    return hints.value(softKeyboardType, Qt::ImhNone);
}
