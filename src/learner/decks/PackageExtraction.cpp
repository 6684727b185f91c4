/*
 * Has ZipManager unpack a package into the work folder, then checks the deck's database and lets
 * the store take its folder in. Both outcomes drop the ZipManager and the work folder before they
 * emit; if m_zip is still set, the destructor does so instead.
 */
#include "PackageExtraction.h"

#include "Files.h"
#include "ShareData.h"
#include "ZipManager.h"

PackageExtraction::PackageExtraction(const ShareData &shareData, const QString &packageName)
    : m_store(shareData)
    , m_packageName(packageName)
    , m_folderName(shareData.DeckFolder)
    , m_databaseName(shareData.DeckDBName)
    , m_workFolder(m_store.freshWorkFolder())
    , m_zip(std::make_unique<ZipManager>())
{
    connect(m_zip.get(), &ZipManager::extractComplete, this, &PackageExtraction::finish);
    connect(m_zip.get(), &ZipManager::extractError, this, &PackageExtraction::fail);
    if (!m_zip->extract(m_store.pathOf(packageName), m_workFolder))
        QMetaObject::invokeMethod(this, &PackageExtraction::fail, Qt::QueuedConnection);
}

PackageExtraction::~PackageExtraction()
{
    if (m_zip)
        cleanUp();
}

void PackageExtraction::finish()
{
    const QString folder = Files::child(m_workFolder, m_folderName).value_or(QString());
    const QString database = Files::inside(folder, m_databaseName).value_or(QString());
    // The check comes first, so that a deck that cannot be read never takes the folder's name.
    if (!m_store.isReadable(database) || !m_store.admit(folder, m_folderName))
        return fail();
    cleanUp();
    emit finished();
}

void PackageExtraction::fail()
{
    // This ends the ZipManager before the package it was given is discarded.
    cleanUp();
    m_store.discardPackage(m_packageName);
    emit failed();
}

void PackageExtraction::cleanUp()
{
    m_zip.reset();
    m_store.tidy();
}
