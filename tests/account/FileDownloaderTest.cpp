/*
 * Checks the downloader's queue, its order of signals and how it resumes a partial file. listen()
 * turns each signal into a word in a list, so a test can compare a whole run with the expected
 * sequence. The queue tests answer requests by hand through a fake HTTP layer; the resuming test
 * uses a real local server that can be told to fail once.
 */
#include "FileDownloader.h"
#include "TestPlatform.h"
#include "TestServer.h"
#include "Testing.h"

#include <QFile>

using testing::ElementsAre;

namespace {

/// Writes down the notices of `downloader`.
void listen(FileDownloader &downloader, QStringList &notices)
{
    const auto note = [&](auto signal, const QString &text) {
        // `text` is captured by value because the parameter refers to a temporary that is gone
        // when the signal comes; the list is shared by reference.
        QObject::connect(&downloader, signal, [&notices, text] { notices << text; });
    };
    note(&FileDownloader::opened, "open");
    note(&FileDownloader::dataWritten, "data");
    note(&FileDownloader::progress, "progress");
    note(&FileDownloader::completed, "complete");
    note(&FileDownloader::ioError, "error");
    QObject::connect(
        &downloader, &FileDownloader::downloadComplete,
        [&notices](const FileDownloaderEvent &event) { notices << "got " + event.url; });
}

} // namespace

class Downloads : public testing::Test
{
protected:
    Downloads() { listen(downloader, notices); }

    DownloadItem item(const QString &name) const
    {
        // The bare name serves as the address, under which the test later takes the request. The
        // folder "new" is not created here, so the downloader has to make it.
        return {name, world.home.filePath("new/" + name)};
    }

    TestPlatform world;
    FileDownloader downloader{world.http};
    QStringList notices;
};

TEST_F(Downloads, AQueueCompletesOnceForItsLastItem)
{
    downloader.multipleDownload({item("a"), item("b")});
    world.http.take("a").answer("first");
    world.http.take("b").answer("second");

    // "complete" comes once, after b, and the event carries the address of the last item.
    EXPECT_THAT(notices, ElementsAre("open", "data", "progress", "open", "data", "progress",
                                     "complete", "got b"));
    EXPECT_EQ(readFile(item("a").toFile) + readFile(item("b").toFile), "firstsecond");
}

TEST_F(Downloads, AnErrorEndsTheQueue)
{
    downloader.multipleDownload({item("a"), item("b")});
    world.http.take("a").fail();
    EXPECT_THAT(notices, ElementsAre("error"));

    notices.clear();
    // With a file in place of the folder, a's reply opens but cannot be written. The error drops
    // b, so no request is left waiting.
    writeFile(world.home.filePath("new"), "a file where the folder should be");
    downloader.multipleDownload({item("a"), item("b")});
    world.http.take("a").answer("first", 206);
    EXPECT_THAT(notices, ElementsAre("open", "error"));
    EXPECT_TRUE(world.http.isIdle());
}

TEST_F(Downloads, StoppingKeepsWhatHasArrived)
{
    // Connected after listen(), so "data" is noted before the stop. Neither progress nor
    // completion follows, and b is not started.
    QObject::connect(&downloader, &FileDownloader::dataWritten, &downloader, &FileDownloader::stop);
    downloader.multipleDownload({item("a"), item("b")});
    world.http.take("a").answer("first");

    EXPECT_THAT(notices, ElementsAre("open", "data"));
    EXPECT_EQ(readFile(item("a").toFile), "first");
}

TEST(Resuming, TheFileOnlyEverHoldsTheServersBytes)
{
    TestServer server;
    const TestPlatform world(server.settings());
    const QString url = world.platform.settings.apiBase + Accounts::picturePath;
    const QString name = url.section(u'/', -1);
    const QString file = world.home.filePath(name);
    FileDownloader downloader(world.platform.http);
    QStringList notices;
    listen(downloader, notices);
    const auto succeeds = [&] {
        notices.clear();
        downloader.download(url, file);
        // The wait ends when exactly one of the two words is there; a run that noted both would
        // time out.
        EXPECT_TRUE(
            eventually([&] { return notices.contains("complete") != notices.contains("error"); }));
        return notices.contains("complete");
    };

    ASSERT_TRUE(succeeds());
    const QByteArray whole = readFile(file);
    EXPECT_TRUE(succeeds()) << "it is whole already";
    EXPECT_EQ(readFile(file), whole);

    QFile::remove(file);
    // Leaves 40 bytes on disk. The error page of the next try must not be appended to them, which
    // the range "bytes=40-" of the third request proves.
    server.failOnce(name, Fault::cutAfter(40));
    EXPECT_FALSE(succeeds());
    server.failOnce(name, Fault::reply(500, "an error page"));
    EXPECT_FALSE(succeeds());
    EXPECT_TRUE(succeeds());
    EXPECT_EQ(server.requests(name).last().headers["range"], "bytes=40-");
    EXPECT_EQ(readFile(file), whole);

    writeFile(file, whole + "more");
    EXPECT_FALSE(succeeds()) << "it is longer than the server's";

    // A 200 reply carries the body from its beginning, so it has to replace the file and not
    // extend it.
    server.failOnce(name, Fault::reply(200, "the range was ignored"));
    EXPECT_TRUE(succeeds());
    EXPECT_EQ(readFile(file), "the range was ignored");
}
