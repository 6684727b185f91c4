#pragma once

#include "Controller.h"
#include "ReadMarks.h"
#include "UserSettings.h"

class MarkUpload;

/// The learner's three settings, the upload of marks that were saved offline, and the sign-out.
class PageSettingController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int synonyms READ synonyms WRITE setSynonyms NOTIFY settingsChanged)
    Q_PROPERTY(int repeats READ repeats WRITE setRepeats NOTIFY settingsChanged)
    Q_PROPERTY(int levelUp READ levelUp WRITE setLevelUp NOTIFY settingsChanged)
    /// The number of marks that wait for the server.
    Q_PROPERTY(int cUnsyn READ cUnsyn NOTIFY waitingChanged)
    Q_PROPERTY(QString logoutQuestion READ logoutQuestion NOTIFY waitingChanged)
    Q_PROPERTY(QString _version READ version CONSTANT)
    Q_PROPERTY(bool isUploading MEMBER m_isUploading NOTIFY isUploadingChanged)
    Q_PROPERTY(bool _isAlert MEMBER m_isAlert NOTIFY isAlertChanged)
    Q_PROPERTY(QString _alertMessage MEMBER m_alertMessage NOTIFY alertMessageChanged)
    Q_PROPERTY(bool _isLogout MEMBER m_isLogout NOTIFY isLogoutChanged)

public:
    int synonyms() const;
    void setSynonyms(int count);
    int repeats() const;
    void setRepeats(int count);
    int levelUp() const;
    void setLevelUp(int percent);

    int cUnsyn() const { return int(m_waiting.size()); }
    QString logoutQuestion() const;
    QString version() const;

    Q_INVOKABLE void upload();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void logout();

signals:
    void settingsChanged();
    void waitingChanged();
    void isUploadingChanged();
    void isAlertChanged();
    void alertMessageChanged();
    void isLogoutChanged();

protected:
    void componentComplete() override;

private:
    void changeSetting(UserSettings::Field field, int value);
    void follow(const MarkUpload *upload);
    void endUpload(const QString &message);
    void alert(const QString &message);

    QList<ReadMark> m_waiting;
    bool m_isUploading = false;
    bool m_isAlert = false;
    QString m_alertMessage;
    bool m_isLogout = false;
};
