#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

/// Turns the settings of an XTextInput into what its inner field needs. As the field's validator
/// it drops the entered characters that are not allowed, so the rest of a pasted text arrives.
class TextInputRules : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    /// The text before the next edit. What it holds is never dropped, so code may set any text.
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    /// The characters that may be entered, singly or in ranges: "a-z0-9_". A hyphen at either end
    /// stands for itself. Empty allows every character.
    Q_PROPERTY(QString allowed MEMBER m_allowed NOTIFY allowedChanged)

public:
    State validate(QString &text, int &cursor) const override;

    /// Takes over the inner field's text and keeps any binding of `text`. False if it is the same.
    Q_INVOKABLE bool adopt(const QString &text);

    /// The Qt::EnterKeyType for "done", "go", "next" or "search".
    Q_INVOKABLE static int enterKeyType(const QString &returnKeyLabel);
    /// The Qt::InputMethodHints for "email", "number", "phone", "punctuation" or "url".
    Q_INVOKABLE static int inputMethodHints(const QString &softKeyboardType);

signals:
    void textChanged();
    void allowedChanged();

private:
    bool allows(QChar character) const;

    QString m_text;
    QString m_allowed;
};
