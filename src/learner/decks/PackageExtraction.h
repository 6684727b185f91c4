#pragma once

#include "DeckStore.h"

#include <QObject>

#include <memory>

class ZipManager;

/// Extracts a package aside, and moves the current deck's folder from there into the store; the
/// rest of the package is dropped. A package that does not give that folder with a database whose
/// entries can be read is discarded, so that the next load starts clean.
///
/// It ends with one finished() or failed(); destroying it first leaves only the package behind.
class PackageExtraction : public QObject
{
    Q_OBJECT

public:
    PackageExtraction(const ShareData &shareData, const QString &packageName);
    ~PackageExtraction() override;

signals:
    void finished();
    void failed();

private:
    void finish();
    void fail();
    void cleanUp();

    DeckStore m_store;
    QString m_packageName;
    QString m_folderName;
    QString m_databaseName;
    QString m_workFolder;
    std::unique_ptr<ZipManager> m_zip;
};
