#pragma once

#include "Navigator.h"

#include <QQmlParserStatus>

class ShareData;

/// The base of the C++ half of a screen, panel or pop-up. It is declared as a child of the QML
/// half, and does its opening work in componentComplete().
class Controller : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    using QObject::QObject;

    /// Returns to the screen below.
    Q_INVOKABLE virtual void back();

protected:
    void classBegin() override { }
    void componentComplete() override { }

    static ShareData &shareData();

    /// The navigator that shows this screen. A pop-up has none.
    Navigator &navigator() const;

    /// Stores `value` and emits the parameterless signal `changed`, if the value is a new one.
    template<typename Self, typename T>
    void change(T &field, const std::type_identity_t<T> &value, void (Self::*changed)())
    {
        if (field == value)
            return;
        field = value;
        emit(static_cast<Self *>(this)->*changed)();
    }
};
