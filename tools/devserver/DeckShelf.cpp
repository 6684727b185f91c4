#include "DeckShelf.h"

#include "Files.h"
#include "Json.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <zip.h>

#include <array>
#include <memory>

namespace {

QString markForm(const QString &word)
{
    return word.toLower().replace(u'\'', u' ');
}

bool extract(const QString &package, const QString &entryName, QFile &target)
{
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(package), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive)
        return false;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen(archive.get(), entryName.toUtf8(), 0), zip_fclose);
    if (!entry)
        return false;

    std::array<char, 64UL * 1024> buffer;
    zip_int64_t size = 0;
    while ((size = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0)
        target.write(buffer.data(), size);
    return size == 0 && target.flush();
}

EntryIndex readEntries(const QString &databaseFile)
{
    const auto removal = qScopeGuard([&] { QSqlDatabase::removeDatabase(databaseFile); });
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", databaseFile);
    database.setDatabaseName(databaseFile);
    database.open();

    EntryIndex index;
    QSqlQuery query("SELECT wid, word, level, stage, groups FROM word_data ORDER BY wid", database);
    const auto text = [&](int column) { return query.value(column).toString(); };
    while (query.next())
        index.add({text(0), text(1), text(2), text(3), text(4)});
    return index;
}

} // namespace

void EntryIndex::add(const ShelvedEntry &entry)
{
    m_entries[entry.id] = entry;
    if (!m_idsByWord.contains(markForm(entry.word)))
        m_idsByWord[markForm(entry.word)] = entry.id;
}

std::optional<ShelvedEntry> EntryIndex::byId(const QString &id) const
{
    return m_entries.contains(id) ? std::optional(m_entries[id]) : std::nullopt;
}

std::optional<ShelvedEntry> EntryIndex::byWord(const QString &word) const
{
    return byId(m_idsByWord.value(markForm(word)));
}

DeckShelf::DeckShelf(const QString &folder)
    : m_folder(folder)
{
}

QList<QJsonObject> DeckShelf::cards() const
{
    QList<QJsonObject> cards;
    for (const QFileInfo &info : m_folder.entryInfoList({"*.json"}, QDir::Files)) {
        QFile file(info.filePath());
        auto card = Json::parseObject(file.open(QIODevice::ReadOnly) ? file.readAll() : "");
        if (!card)
            continue;
        const QFileInfo package(m_folder, info.completeBaseName() + ".zip");
        card->insert("package", package.fileName());
        if (!card->contains("fcd_size"))
            card->insert("fcd_size", package.size());
        cards << *card;
    }
    std::ranges::sort(cards, {},
                      [](const QJsonObject &card) { return Json::number(card["fcd_id"]); });
    return cards;
}

QJsonObject DeckShelf::card(const QString &deckId) const
{
    for (const QJsonObject &card : cards()) {
        if (Json::text(card["fcd_id"]) == deckId)
            return card;
    }
    return {};
}

std::optional<QString> DeckShelf::packageFile(const QString &fileName) const
{
    return Files::child(m_folder.path(), fileName);
}

EntryIndex DeckShelf::entries(const QString &deckId) const
{
    const QJsonObject deck = card(deckId);
    const auto package = packageFile(deck["package"].toString());
    const QString entryName = deck["fcd_folder"].toString() + u'/' + deck["fcd_db_path"].toString();

    QTemporaryFile copy;
    if (!package || !copy.open() || !extract(*package, entryName, copy))
        return {};
    return readEntries(copy.fileName());
}
