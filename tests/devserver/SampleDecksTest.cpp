/*
 * Checks the sample decks themselves, without the app. Each package is unzipped into memory, its
 * database is copied to a scratch folder, and every entry is tested for a Thai definition and for
 * the files it needs. A file is taken out of the map when it is checked, so whatever is left at
 * the end belongs to no entry.
 */
#include "DeckShelf.h"
#include "Settings.h"
#include "Testing.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <zip.h>

namespace {

QMap<QString, QByteArray> unzip(const QString &package)
{
    QMap<QString, QByteArray> files;
    // Only reading is done, so zip_discard() closes the archive without writing. A unique_ptr does
    // not call its deleter on null, so a package that cannot be opened simply gives an empty map.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(package), ZIP_RDONLY, nullptr), zip_discard);
    zip_stat_t entry;
    // zip_stat_index() fails for the first index past the last entry, which ends the loop.
    for (int index = 0; archive && zip_stat_index(archive.get(), index, 0, &entry) == 0; ++index) {
        QByteArray content(qsizetype(entry.size), 0);
        zip_file_t *file = zip_fopen_index(archive.get(), index, 0);
        zip_fread(file, content.data(), entry.size);
        zip_fclose(file);
        files[entry.name] = content;
    }
    return files;
}

/// The files that the app looks for when it shows an entry.
QStringList mediaOf(const QJsonObject &card, const QString &id, const QString &word,
                    const QString &group)
{
    // The group is a folder and only the first letter is raised: "what's your name?" in Greetings
    // becomes sound/Greetings/What's your name?.mp3.
    if (card["fcd_type"] == "sentence")
        return {"sound/" + group + u'/' + word.left(1).toUpper() + word.mid(1) + ".mp3"};
    if (card["fcd_type"] == "socithai")
        return {"sound/" + id + ".mp3"};
    if (card["fcd_show_image"] == 1)
        return {"sound/word_" + word + ".mp3", "consolidated/" + word + ".jpg"};
    return {"sound/word_" + word + ".mp3"};
}

TEST(SampleDecksTest, EveryEntryHasItsMediaAndAThaiDefinition)
{
    const DeckShelf shelf(SAMPLE_DECKS_FOLDER);
    ASSERT_EQ(shelf.cards().size(), 4);
    const int shift = Settings::load()->definitionShift;
    // The anchors make the whole definition match, so one byte shifted wrongly is enough to fail
    // an entry.
    const QRegularExpression thai(R"(^\p{Thai}[\p{Thai} ,()]*$)");
    const QTemporaryDir scratch;

    for (const QJsonObject &card : shelf.cards()) {
        const QString folder = card["fcd_folder"].toString() + u'/';
        auto files = unzip(shelf.packageFile(card["package"].toString()).value());
        // take() also removes the database from the map, or it would be reported as a leftover at
        // the end.
        writeFile(scratch.filePath(folder + "copy"),
                  files.take(folder + card["fcd_db_path"].toString()));
        // The folder serves as the connection name, which keeps the decks' connections apart.
        // Adding a name twice would replace the earlier connection.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", folder);
        database.setDatabaseName(scratch.filePath(folder + "copy"));
        ASSERT_TRUE(database.open());

        QSqlQuery entry("SELECT wid, word, groups, def FROM word_data", database);
        const auto text = [&](int column) { return entry.value(column).toString(); };
        while (entry.next()) {
            // Stored bytes are raised by `shift` times `fcd_convert`. They are lowered again
            // before the text is read as UTF-8, and a deck with `fcd_convert` 0 is read as it
            // stands.
            QByteArray definition = entry.value(3).toByteArray();
            for (char &byte : definition)
                byte = char(byte - shift * card["fcd_convert"].toInt());
            EXPECT_TRUE(thai.match(QString::fromUtf8(definition)).hasMatch()) << text(1);
            // take() gives an empty array for a missing file, so the size check catches that too.
            // It would also fail for a file that two entries share, since the first one removes
            // it.
            for (const QString &name : mediaOf(card, text(0), text(1), text(2)))
                EXPECT_GT(files.take(folder + name).size(), 1000) << folder + name;
        }
        EXPECT_THAT(files.keys(), testing::IsEmpty());
    }
}

} // namespace
