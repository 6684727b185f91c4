#pragma once

#include "ZipJob.h"

#include <QFileInfo>

/// Reads one input in each step, and then writes them all, under their bare names, as an archive.
class ZipCreation final : public ZipJob
{
public:
    /// Folders among the `inputs` are passed over.
    ZipCreation(QFileInfoList inputs, QString output);

    Step step() override;

private:
    struct Entry
    {
        QByteArray name;
        QByteArray content;
    };

    Step readInput(const QFileInfo &input);
    bool writeArchive() const;

    QFileInfoList m_inputs;
    QString m_output;
    QList<Entry> m_entries;
    int m_position = -1;
};
