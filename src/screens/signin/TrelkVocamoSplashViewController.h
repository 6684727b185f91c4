#pragma once

#include "Controller.h"

#include <optional>

class HandOff;
struct LoginRecord;

/// Opens the session and decides where the learner goes.
class TrelkVocamoSplashViewController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    /// Empty unless the session could not be used.
    Q_PROPERTY(QString errorText MEMBER m_errorText NOTIFY errorTextChanged)

public:
    /// Runs by itself once; after an error the learner may run it again.
    Q_INVOKABLE void start();

signals:
    void errorTextChanged();

protected:
    void componentComplete() override;

private:
    /// Nothing if the session cannot be read or written.
    using Destination = std::optional<ScreenId::Id>;

    static Destination openSession();
    static Destination resume(const LoginRecord &record);
    static Destination receive(const HandOff &handOff, const LoginRecord &record);

    QString m_errorText;
};
