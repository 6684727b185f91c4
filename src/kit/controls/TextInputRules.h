#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

/// Turns the settings of an XTextInput into what its inner field needs. As the field's validator
/// it drops the characters that are not allowed, so the rest of a pasted text still arrives.
class TextInputRules : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    /// The characters that may be typed. Empty allows every character.
    Q_PROPERTY(QString allowed MEMBER m_allowed NOTIFY allowedChanged)

public:
    State validate(QString &text, int &cursor) const override;

    /// The Qt::EnterKeyType for "done", "go", "next" or "search".
    Q_INVOKABLE static int enterKeyType(const QString &returnKeyLabel);
    /// The Qt::InputMethodHints for "email", "number", "phone", "punctuation" or "url".
    Q_INVOKABLE static int inputMethodHints(const QString &softKeyboardType);

signals:
    void allowedChanged();

private:
    QString m_allowed;
};
