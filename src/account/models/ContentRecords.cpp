/*
 * Derives display texts and file flags for the course records. The flags are a snapshot, so
 * checkTunelet() must run again after files or paths change.
 */
#include "ContentRecords.h"

#include "Files.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace {

QString durationText(double seconds)
{
    const auto part = [](double value) {
        return (value < 10 ? "0" : "")
               + QString::number(value, 'f', QLocale::FloatingPointShortest);
    };
    // The seconds keep their fraction: 3725.5 gives 1, 2 and 5.5, so "01:02:05.5".
    return part(std::floor(seconds / 3600)) + u':' + part(std::floor(std::fmod(seconds, 3600) / 60))
           + u':' + part(std::fmod(seconds, 60));
}

bool hasContent(const QString &folder, const QString &relativePath)
{
    // If Files::inside() gives no path, the empty name matches no file and the answer is false.
    const QFileInfo file(Files::inside(folder, relativePath).value_or(QString()));
    return file.isFile() && file.size() > 0;
}

} // namespace

QString Course::ucm_time_string() const
{
    return durationText(ucm_time);
}

QString Course::ucm_time_received_string() const
{
    return durationText(ucm_time_received);
}

void Tunelet::checkTunelet(const QString &mediaFolder, const QString &subtitleFolder)
{
    tnl_exist = hasContent(mediaFolder, tnl_url);
    subtitle_exist = hasContent(subtitleFolder, tnl_subtitles);
}
