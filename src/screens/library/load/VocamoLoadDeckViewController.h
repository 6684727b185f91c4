#pragma once

#include "Controller.h"
#include "DetailLines.h"
#include "FlashcardApi.h"
#include "PackageDownload.h"

/// "Load Deck": describes a deck of the catalogue and brings it onto the device. The deck is
/// listed only once its folder is whole, so a load that ends anywhere leaves a working deck or
/// none.
class VocamoLoadDeckViewController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Stage stage MEMBER m_stage NOTIFY stageChanged)
    /// From the tap on Load on, Back no longer leaves the screen.
    Q_PROPERTY(bool hasStarted READ hasStarted NOTIFY stageChanged)
    /// Only while no deck is listed yet: leaving later would just drop the learner's lists.
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY stageChanged)
    Q_PROPERTY(DetailLines lines READ lines NOTIFY detailChanged)
    Q_PROPERTY(QString deckType READ deckType NOTIFY detailChanged)
    Q_PROPERTY(QString packageName READ packageName NOTIFY detailChanged)
    Q_PROPERTY(QString busyText MEMBER m_busyText NOTIFY busyTextChanged)
    Q_PROPERTY(QString status MEMBER m_status NOTIFY statusChanged)
    Q_PROPERTY(int percent MEMBER m_percent NOTIFY percentChanged)
    /// The text of the message box; empty while there is none.
    Q_PROPERTY(QString alert MEMBER m_alert NOTIFY alertChanged)

public:
    enum Stage { AwaitingDetail, NoDetail, Described, Downloading, Extracting, Restoring, Failed };
    Q_ENUM(Stage)

    bool hasStarted() const { return m_stage > Described; }
    bool canCancel() const { return m_stage == Downloading || m_stage == Failed; }
    DetailLines lines() const { return m_lines; }
    QString deckType() const { return m_deck.type; }
    QString packageName() const { return DeckStore::packageName(m_deck.url); }

    Q_INVOKABLE void load();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void closeAlert();

    // The loader's reports
    Q_INVOKABLE bool registerDeck();
    Q_INVOKABLE void failLoad();
    Q_INVOKABLE void showMyDecks();

signals:
    void stageChanged();
    void detailChanged();
    void busyTextChanged();
    void statusChanged();
    void percentChanged();
    void alertChanged();

protected:
    void componentComplete() override;

private:
    void describe(const DeckDetail &detail);
    void download();
    void extract();
    void restore();

    void enter(Stage stage);
    void showStatus(const QString &status);
    void showPercent(int percent);
    void showAlert(const QString &alert);

    Deck m_deck;
    DetailLines m_lines;
    Stage m_stage = AwaitingDetail;
    QString m_busyText = tr("Vocamo connecting to server. Plaese wait..");
    QString m_status;
    int m_percent = 0;
    QString m_alert;
    std::unique_ptr<PackageDownload> m_download;
};
