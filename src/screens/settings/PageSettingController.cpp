#include "PageSettingController.h"

#include "Bubbling.h"
#include "MarkUpload.h"
#include "ShareData.h"

#include <QCoreApplication>
#include <QSet>

int PageSettingController::synonyms() const
{
    return shareData().synonym_setting;
}

void PageSettingController::setSynonyms(int count)
{
    changeSetting(&ShareData::synonym_setting, count);
}

int PageSettingController::repeats() const
{
    return shareData().repeat_setting;
}

void PageSettingController::setRepeats(int count)
{
    changeSetting(&ShareData::repeat_setting, count);
}

int PageSettingController::levelUp() const
{
    return shareData().uplv_setting;
}

void PageSettingController::setLevelUp(int percent)
{
    changeSetting(&ShareData::uplv_setting, percent);
}

QString PageSettingController::logoutQuestion() const
{
    QStringList lines{tr("Do you want to sign out?")};
    if (!m_waiting.isEmpty()) {
        lines << (cUnsyn() == 1 ? tr("1 word is still waiting to sync.")
                                : tr("%1 words are still waiting to sync.").arg(cUnsyn()))
              << tr("What is not synced will be lost.");
    }
    return lines.join(u'\n');
}

QString PageSettingController::version() const
{
    return QCoreApplication::applicationVersion();
}

void PageSettingController::upload()
{
    if (m_isUploading)
        return;
    if (m_waiting.isEmpty())
        alert(tr("Don't have data to sync"));
    else
        follow(MarkUpload::start(shareData(), m_waiting));
}

void PageSettingController::openHelp()
{
    navigator().pushView(ScreenId::Helplist);
}

void PageSettingController::logout()
{
    Bubbling::dispatch(parent(), VocamoEvents(VocamoEvents::LOGOUT, true));
}

void PageSettingController::componentComplete()
{
    m_waiting = ReadMarks(shareData().sessionDBConn()).waiting();
    emit waitingChanged();

    if (const MarkUpload *upload = MarkUpload::running(shareData()))
        follow(upload);
}

void PageSettingController::changeSetting(UserSettings::Field field, int value)
{
    if (shareData().*field == value)
        return;
    UserSettings(shareData()).change(field, value);
    emit settingsChanged();
}

void PageSettingController::follow(const MarkUpload *upload)
{
    change(m_isUploading, true, &PageSettingController::isUploadingChanged);

    connect(upload, &MarkUpload::accepted, this, [this](const QList<qint64> &ids) {
        const QSet<qint64> synced(ids.begin(), ids.end());
        m_waiting.removeIf([&](const ReadMark &mark) { return synced.contains(mark.id); });
        emit waitingChanged();
        endUpload(tr("Synchronize complete"));
    });
    connect(upload, &MarkUpload::failed, this,
            [this] { endUpload(tr("Error : Please check network connection.")); });
}

void PageSettingController::endUpload(const QString &message)
{
    change(m_isUploading, false, &PageSettingController::isUploadingChanged);
    alert(message);
}

void PageSettingController::alert(const QString &message)
{
    change(m_alertMessage, message, &PageSettingController::alertMessageChanged);
    change(m_isAlert, true, &PageSettingController::isAlertChanged);
}
