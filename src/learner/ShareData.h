#pragma once

#include "Events.h"
#include "Platform.h"

#include <QJsonObject>
#include <QObject>
#include <QProperty>

#include <memory>
#include <optional>

class SQLiteManager;

/// All state that outlives a screen. A screen writes its choice here before it opens the next one,
/// which reads it back. Nothing resets the fields, not even a sign-out.
///
/// It also keeps the session file, which lives from a sign-in to the sign-out.
class ShareData : public QObject
{
    Q_OBJECT

public:
    explicit ShareData(const Platform &platform);
    ~ShareData() override;

    const Platform &platform() const { return m_platform; }

    /// Opens the session file, copying the template first if it is missing. A file that is no
    /// session is kept beside under another name and replaced by the template, as on a first start.
    /// Announces complete() and gives true, or announces copy() and gives false.
    bool init();
    /// Closes and deletes the session file, and announces deleted().
    void logout();
    /// Starts over with a fresh copy of the template.
    bool db_del();

    QString sessionFile() const;
    /// The connection that init() opened, without a deck. While it is closed its statements fail.
    SQLiteManager &sessionDBConn() const { return *m_sessionDBConn; }

    /// The owner of work that must outlive its screen, such as an upload, but never the learner
    /// who started it. logout() and endSessionWork() destroy it with its children.
    QObject *sessionWork() const { return m_sessionWork.get(); }
    void endSessionWork();

signals:
    void copy();
    void complete();
    void deleted(const VocamoEvents &event);

private:
    /// Announces copy() and copies the template to the session file.
    void copyTemplate();
    /// Moves a session file that cannot be opened to a name that is free. SQLite has already
    /// dealt with its journal.
    bool keepDamagedFile();
    void deleteSessionFile();

    const Platform &m_platform;
    const QString SSL_SERVICE_BASE_URL = m_platform.settings.authBase;

    QString flashcardUrl(const QString &request) const;
    static QString authenticationUrl(const QString &base, const QString &request);

public:
    // Credentials and addresses
    const QString APP_ID = "14886";
    const QString APP_SECRET = m_platform.settings.appSecret;
    const QString SERVICE_PHP_BASE_URL = m_platform.settings.apiBase;
    QProperty<QString> SERVICE_BASE_URL{m_platform.settings.partnerBase};

    QProperty<QString> SSL_SERVICE_LOGIN_URL{authenticationUrl(SSL_SERVICE_BASE_URL, "signin")};
    QProperty<QString> SSL_SERVICE_SIGNIN_BY_TOKEN{
        authenticationUrl(SSL_SERVICE_BASE_URL, "signin_by_token")};
    QProperty<QString> SSL_SERVICE_REFRESH_TOKEN{
        authenticationUrl(SSL_SERVICE_BASE_URL, "refresh_token")};
    const QString SERVICE_VALIDATE_OSTEL_USER =
        authenticationUrl(SERVICE_BASE_URL, "validate_ostel_user");
    const QString SERVICE_SIGN_IN = authenticationUrl(SERVICE_BASE_URL, "signin");

    const QString SERVICE_DECK_LIST = flashcardUrl("deck_list");
    const QString SERVICE_DECK_DETAIL = flashcardUrl("deck_detail");
    const QString SERVICE_GET_QST_AND_LRN = flashcardUrl("getQstAndLrn");
    const QString SERVICE_GET_HISTORY_ALL = flashcardUrl("getHistoryAll");
    const QString SERVICE_GET_HISTORY = flashcardUrl("getHistory");
    const QString SERVICE_SAVE_HISTORY = flashcardUrl("saveHistory");
    const QString SERVICE_UN_SYNC_HISTORY = flashcardUrl("unsynHistory");
    const QString SERVICE_SAVE_RESULT_NEW = flashcardUrl("saveResult_new");
    const QString SERVICE_GET_RANK_NEW = flashcardUrl("getRank_new");

    // The learner
    QProperty<QString> userUsername;
    QProperty<QString> userID;
    QProperty<QString> userGroup; ///< the account's group ids, joined by ","
    QProperty<QString> user_display_name;
    QProperty<QString> userUID; ///< the device's identifier
    QProperty<QString> deviceOs;
    QProperty<QString> deck_name; ///< carried from one login record to the next
    QProperty<bool> syncDB{true};
    QProperty<bool> isLogout;

    /// What another app handed over. It waits here until the sign-in screen takes it.
    QProperty<std::optional<QJsonObject>> externalObject;
    /// Decks lie in its sub-folder "vocamo". The splash sets it.
    QProperty<QString> contentFolder;

    // The current deck
    QProperty<QString> CurrentDeckId;
    QProperty<QString> CurrentDeckName;
    QProperty<QString> DeckType; ///< see DeckTraits
    QProperty<QString> DeckFolder;
    QProperty<QString> DeckDBName;
    QProperty<int> DeckShowImage; ///< 1 if entries have a picture and an example, not synonyms
    QProperty<int> Deckconvert; ///< 1 if definitions are stored scrambled
    QProperty<int> first_lv;
    QProperty<int> last_lv;

    // The position inside the deck
    QProperty<int> userLevel;
    QProperty<QString> userStage;
    QProperty<QString> CurrentStage; ///< "boss" or "midboss"
    QProperty<QString> CurrentGroup;
    QProperty<QString> first_charecter; ///< the chosen range of a socithai deck's groups
    QProperty<QString> last_charecter;
    QProperty<QString> currentWid; ///< the entry in focus
    QProperty<QString> currentWord;
    QProperty<int> start_card; ///< the entry ids between which the cards step
    QProperty<int> end_card;

    // The learner's settings
    static constexpr int defaultLevelUp = 20;
    static constexpr int defaultSynonyms = 3;
    static constexpr int defaultRepeats = 2;
    QProperty<int> uplv_setting{defaultLevelUp}; ///< the percent to read before the next row opens
    QProperty<int> synonym_setting{defaultSynonyms}; ///< synonyms on a card's front
    QProperty<int> repeat_setting{defaultRepeats}; ///< plays of a repeated sound
    QProperty<bool> deactive_back_key;

    // The running quiz or learn round
    QProperty<int> CurrentScore;
    QProperty<int> CorrectScore;
    QProperty<int> NumofQuestion;
    QProperty<int> NofLearnQst;
    QProperty<QString> Gamemode;
    QProperty<QList<int>> AllLearnlist;
    QProperty<QList<int>> LastLearnlist;

    // The progress of a ZIPDecoder
    QProperty<QString> deckUnZip{"N"};
    QProperty<int> zipPosition;
    QProperty<int> zipSize;

    // The device
    QProperty<bool> isIOS{m_platform.device.runtimeVersion.startsWith("IOS")};
    QProperty<double> screenX{double(m_platform.device.screenSize.width())};
    QProperty<double> screenDPI{m_platform.device.screenDpi};

    // Reserved: no screen sets or reads these
    QProperty<QString> SERVICE_HOSTNAME;
    QProperty<QString> SERVICE_PORT;
    QProperty<QString> currentHint;
    QProperty<QString> CurrentLV;
    QProperty<QString> deckUnZipFlag;

private:
    // Last, so that session work ends while the connection and the fields are still there.
    std::unique_ptr<SQLiteManager> m_sessionDBConn;
    std::unique_ptr<QObject> m_sessionWork;
};
