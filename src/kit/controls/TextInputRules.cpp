/*
 * Filters what is typed or pasted into a text field, and maps setting names to Qt's keyboard
 * constants. validate() finds the new part of an edit by comparing with m_text, so adopt() must
 * follow each edit, or the next comparison starts from old text.
 */
#include "TextInputRules.h"

#include <QHash>

#include <algorithm>

QValidator::State TextInputRules::validate(QString &text, int &cursor) const
{
    // What was just entered lies between the unchanged start of the text and the cursor.
    const QString head = text.left(cursor);
    // With m_text "abc" and the edit "abXYc", cursor at 4, head is "abXY" and start is 2, so only
    // "XY" is filtered.
    const qsizetype start = std::ranges::mismatch(head, m_text).in1 - head.begin();
    const QString entered =
        head.mid(start).removeIf([this](QChar character) { return !allows(character); });
    text.replace(start, head.size() - start, entered);
    cursor = int(start + entered.size());
    return Acceptable;
}

bool TextInputRules::adopt(const QString &text)
{
    if (std::exchange(m_text, text) == text)
        return false;
    emit textChanged();
    return true;
}

bool TextInputRules::allows(QChar character) const
{
    // In "a-z0-9_" the first pass tests a to z and leaves index on the "z", so the next pass
    // starts at "0".
    for (qsizetype index = 0; index < m_allowed.size(); ++index) {
        const QChar first = m_allowed[index];
        if (index + 2 < m_allowed.size() && m_allowed[index + 1] == u'-')
            index += 2;
        if (first <= character && character <= m_allowed[index])
            return true;
    }
    return m_allowed.isEmpty();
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
