#include "VocamoLoadDeckViewController.h"

#include "ShareData.h"

using LoadDeck = VocamoLoadDeckViewController;

namespace {

QString downloadError()
{
    return LoadDeck::tr("Download Error : Please check network connection and try again.");
}

} // namespace

void LoadDeck::load()
{
    const DeckStore store(shareData());
    if (!store.accepts(m_deck))
        showAlert(downloadError());
    else if (store.hasFolder(m_deck))
        restore();
    // Its own folder would replace the one of a listed deck, which would then open to nothing.
    else if (store.isInUse(m_deck, UserDecks(shareData().sessionDBConn())))
        showAlert(downloadError());
    else if (store.hasPackage(m_deck))
        extract();
    else
        download();
}

void LoadDeck::cancel()
{
    m_download.reset();
    showMyDecks();
}

void LoadDeck::closeAlert()
{
    showAlert({});
}

bool LoadDeck::registerDeck()
{
    showStatus(tr("Saving File...\n"));
    if (!UserDecks(shareData().sessionDBConn()).save(m_deck)) {
        enter(Failed);
        showAlert(tr("Error : Cannot write local content."));
        return false;
    }
    change(m_busyText, tr("Please wait while Vocamo download deck files"),
           &LoadDeck::busyTextChanged);
    return true;
}

void LoadDeck::failLoad()
{
    enter(Failed);
    showAlert(downloadError());
}

void LoadDeck::showMyDecks()
{
    navigator().pushView(ScreenId::VocamoDeckView);
}

void LoadDeck::componentComplete()
{
    const OfferedDeck offer{shareData().CurrentDeckId, shareData().CurrentDeckName};
    FlashcardApi(shareData(), this).deckDetail(offer, [this](const auto &reply) {
        if (!reply) {
            enter(NoDetail);
            showAlert(tr("Error : Please check network connection."));
        } else if (reply->detail) {
            describe(*reply->detail);
        }
    });
}

void LoadDeck::describe(const DeckDetail &detail)
{
    m_deck = detail.deck;
    shareData().CurrentDeckId = m_deck.id;
    shareData().CurrentDeckName = m_deck.name;
    shareData().DeckFolder = m_deck.folder;
    shareData().DeckDBName = m_deck.database;

    m_lines = DetailLines::of(detail);
    emit detailChanged();
    enter(Described);
}

void LoadDeck::download()
{
    showStatus(tr("Downloading...\n"));
    enter(Downloading);

    m_download = std::make_unique<PackageDownload>(shareData(), m_deck.url);
    connect(m_download.get(), &PackageDownload::progress, this, &LoadDeck::showPercent);
    connect(m_download.get(), &PackageDownload::failed, this, &LoadDeck::failLoad);
    connect(m_download.get(), &PackageDownload::finished, this, [this] {
        showStatus(tr("Download complete\n"));
        extract();
    });
}

void LoadDeck::extract()
{
    showStatus(tr("Extract file...\n"));
    enter(Extracting);
}

void LoadDeck::restore()
{
    enter(Restoring);
    if (registerDeck())
        TrainingRestore::run(shareData(), this, [this] { showMyDecks(); });
}

void LoadDeck::enter(Stage stage)
{
    change(m_stage, stage, &LoadDeck::stageChanged);
}

void LoadDeck::showStatus(const QString &status)
{
    change(m_status, status, &LoadDeck::statusChanged);
}

void LoadDeck::showPercent(int percent)
{
    change(m_percent, percent, &LoadDeck::percentChanged);
}

void LoadDeck::showAlert(const QString &alert)
{
    change(m_alert, alert, &LoadDeck::alertChanged);
}
