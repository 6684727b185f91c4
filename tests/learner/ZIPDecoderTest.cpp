/*
 * Checks the extraction of a ZIP file into a folder below the application's storage. A test writes
 * an archive, unzip() runs the decoder on it and collects the types of the events it sent, and the
 * test then looks at the files and at the values left in ShareData. The events are read as soon as
 * unzipFile() returns, so the extraction has to finish within that call.
 */
#include "ZIPDecoder.h"
#include "ShareData.h"
#include "TestPlatform.h"
#include "Testing.h"
#include "ZipFixture.h"

#include <QDir>

using testing::ElementsAre;

namespace {

class ZIPDecoderTest : public testing::Test
{
protected:
    QString path(const QString &name) const
    {
        return world.platform.folders.applicationStorage + u'/' + name;
    }

    /// The types of the events that the extraction sent.
    QStringList unzip(const QString &zipFile = "pack.zip", const QString &target = "out")
    {
        ZIPDecoder decoder(shareData);
        QStringList types;
        QObject::connect(&decoder, &ZIPDecoder::ended,
                         [&](const AListEvent &event) { types << event.type; });
        decoder.unzipFile(zipFile, target);
        return types;
    }

    TestPlatform world;
    ShareData shareData{world.platform};
    // 25 bytes of UTF-8 repeated 5000 times make 125,000 bytes, which deflate to a small fraction
    // of that.
    const QByteArray longText = QByteArray("ความหมาย ").repeated(5000);
};

} // namespace

TEST_F(ZIPDecoderTest, WritesStoredAndDeflatedEntriesInsideTheTarget)
{
    // The two names that lead out of the target are skipped without failing the archive, so "out"
    // ends up with just "d" and the Thai file.
    writeZip(path("pack.zip"), {{"d/", {}},
                                {.name = "d/long.txt", .content = longText, .isDeflated = true},
                                {"../escaped"},
                                {"/absolute"},
                                {"คำ.txt", "short"}});

    EXPECT_THAT(unzip(), ElementsAre("unzip_completed"));
    EXPECT_EQ(readFile(path("out/d/long.txt")), longText);
    EXPECT_EQ(readFile(path("out/คำ.txt")), "short");
    EXPECT_EQ(QDir(path("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
    EXPECT_FALSE(QFile::exists(path("escaped")));

    const QByteArray zip = readFile(path("pack.zip"));
    EXPECT_EQ(shareData.deckUnZip.value(), "Y");
    EXPECT_EQ(shareData.zipSize.value(), zip.size());
    // These four bytes start the ZIP central directory, so the position ends right behind the last
    // entry's data.
    EXPECT_EQ(shareData.zipPosition.value(), zip.indexOf("PK\x01\x02"));
}

TEST_F(ZIPDecoderTest, ReportsWhatItCannotExtract)
{
    writeZip(path("pack.zip"), {{.name = "a", .content = longText, .isDeflated = true}});
    const QByteArray zip = readFile(path("pack.zip"));
    writeFile(path("cut.zip"), zip.left(60));
    // A local header takes 30 bytes and the name "a" one more, so the compressed data starts at
    // 31. A first byte of 0xff announces a block type that deflate reserves, which makes the data
    // invalid.
    writeFile(path("damaged.zip"), QByteArray(zip).replace(31, 4, "\xff\xff\xff\xff"));

    for (const char *file : {"missing.zip", "cut.zip", "damaged.zip"})
        EXPECT_THAT(unzip(file), ElementsAre("unzip_failed")) << file;
    EXPECT_THAT(unzip("pack.zip", "../out"), ElementsAre("unzip_failed"));
    EXPECT_EQ(shareData.deckUnZip.value(), "N");
    // Neither damaged archive may leave a partly written file behind.
    EXPECT_FALSE(QFile::exists(path("out/a")));
}
