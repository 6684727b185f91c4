/*
 * Runs a NetworkHttpClient against a TestServer on real sockets, with its time limits counted on a
 * FakeClock. As a rule a test arms the server with a fault, sends, waits in real time until the
 * request or the bytes have arrived, and only then moves the clock. Posts gather in the fixture's
 * responses and are read through answer(); a stream is wrapped in a Download, whose end() names
 * how it closed.
 */
#include "NetworkHttpClient.h"

#include "FakeClock.h"
#include "TestServer.h"
#include "Testing.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

namespace {

/// Notes down what a stream reports.
struct Download
{
    // The lambdas keep this, so a Download must stay where it was built. They are connected after
    // get() has returned, so a signal emitted inside get() would be lost and end() would wait in
    // vain.
    explicit Download(std::unique_ptr<HttpStream> started)
        : stream(std::move(started))
    {
        QObject::connect(stream.get(), &HttpStream::opened, [this](int code, qint64 length) {
            status = code;
            total = length;
        });
        QObject::connect(stream.get(), &HttpStream::received,
                         [this](const QByteArray &chunk, qint64 loaded) {
                             body += chunk;
                             largestChunk = std::max(largestChunk, chunk.size());
                             EXPECT_EQ(loaded, body.size());
                         });
        QObject::connect(stream.get(), &HttpStream::finished, [this] { ends << "finished"; });
        QObject::connect(stream.get(), &HttpStream::failed, [this] { ends << "failed"; });
    }

    /// Waits for the end, and names it.
    QString end() const
    {
        EXPECT_TRUE(eventually([this] { return !ends.isEmpty(); }));
        // A second end that comes in while things settle is joined to the first, as in
        // "finished,failed", and fails the caller's comparison.
        settle();
        return ends.join(u',');
    }

    std::unique_ptr<HttpStream> stream;
    int status = 0;
    qint64 total = 0;
    qsizetype largestChunk = 0;
    QByteArray body;
    QStringList ends;
};

/// Answers every request with fewer bytes than its headers announce, and ends the body properly
/// all the same: in chunks, as a proxy may pass on an answer that was cut before it reached it.
class ShortAnswerServer
{
public:
    ShortAnswerServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [socket, request = QByteArray()]() mutable {
                                 request += socket->readAll();
                                 if (isWhole(request))
                                     answer(*socket);
                             });
        });
    }

    QString url() const { return QString("http://127.0.0.1:%1/short").arg(m_server.serverPort()); }

private:
    // With the head ending at 120 and a Content-Length of 30, a request is whole at 120 + 4 + 30 =
    // 154 bytes. Without that header the capture is empty and reads as 0, so the blank line is
    // enough.
    static bool isWhole(const QByteArray &request)
    {
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        const QRegularExpressionMatch length =
            QRegularExpression("content-length: *(\\d+)", QRegularExpression::CaseInsensitiveOption)
                .match(QString::fromLatin1(request));
        return headEnd >= 0 && request.size() >= headEnd + 4 + length.captured(1).toLongLong();
    }

    static void answer(QTcpSocket &socket)
    {
        // The headers promise 100 bytes, but the only chunk holds a, hexadecimal for 10, and the 0
        // chunk closes the body correctly. Only a comparison with Content-Length can tell that 90
        // bytes are missing.
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nTransfer-Encoding: chunked\r\n"
                     "Connection: close\r\n\r\n"
                     "a\r\n0123456789\r\n0\r\n\r\n");
        socket.disconnectFromHost();
    }

    QTcpServer m_server;
};

class NetworkHttpClientTest : public testing::Test
{
protected:
    NetworkHttpClientTest()
    {
        // Gives 2,688,890 bytes in which no two lines are alike, so a lost, doubled or swapped
        // piece changes the content.
        for (int line = 0; line < 400'000; ++line)
            package += QByteArray::number(line) + '\n';
        writeFile(folder.filePath("big.zip"), package);
        server.addDeck({}, folder.filePath("big.zip"));
    }

    void send(HttpClient &client, const HttpRequest &request, FormFields fields = {})
    {
        responses.clear();
        fields << FormFields{{"app_id", "14886"}, {"app_secret", settings.appSecret}};
        client.post(request, fields, context.get(),
                    [this](const HttpResponse &response) { responses << response; });
    }

    HttpResponse answer()
    {
        EXPECT_TRUE(eventually([this] { return !responses.isEmpty(); }));
        // Leaves time for a second callback, which would break the rule of one answer for each
        // post. If none came, value(0) gives a default response.
        settle();
        EXPECT_EQ(responses.size(), 1);
        return responses.value(0);
    }

    HttpResponse post(const QString &url, const FormFields &fields = {})
    {
        send(http, {url}, fields);
        return answer();
    }

    bool arrived(const QString &name, int count = 1)
    {
        return eventually([&] { return server.requests(name).size() == count; });
    }

    /// Posts to a server that answers with `fault`, and tells whether the post reached it.
    bool postMeeting(const Fault &fault, const std::optional<ReplyPace> &pace = {})
    {
        // Requests add up over a test, so a second post must wait for a count of 2, not 1.
        // Returning only once the server has the post lets the caller move the clock with the post
        // under way.
        const qsizetype earlier = server.requests("deck_detail").size();
        server.failOnce("deck_detail", fault);
        send(http, {.url = plainUrl, .pace = pace});
        return arrived("deck_detail", int(earlier) + 1);
    }

    /// Lets the server send `bytes` more of the reply that it holds back, and the app hear them.
    void sendMore(qint64 bytes)
    {
        ASSERT_TRUE(server.sendMore(bytes));
        QTest::qWait(20);
    }

    /// A post that this side gave up fails without a status, whatever the server was doing.
    void expectGivenUp()
    {
        const HttpResponse response = answer();
        EXPECT_FALSE(response.ok);
        EXPECT_EQ(response.status, 0);
    }

    // The members are built in this order and need it: settings come from server, the URLs from
    // settings, and http takes clock and caFile.
    QTemporaryDir folder;
    QByteArray package;
    TestServer server;
    const Settings settings = server.settings();
    const QString secureUrl = settings.authBase + "authentication/authentication_api/check_signin";
    const QString plainUrl = settings.apiBase + "flashcard/vocamo_api/deck_detail";
    const QString packageUrl = settings.apiBase + "decks/big.zip";
    FakeClock clock;
    NetworkHttpClient http{clock, settings.caFile};
    QList<HttpResponse> responses;
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
};

TEST_F(NetworkHttpClientTest, FormArrivesUnchanged)
{
    // These values would suffer from careless encoding: a bare + turns into a space, & and = split
    // fields, %41 decodes to A, and the list runs to 200,000 characters.
    const FormFields fields{{"password", "a+b c&d=%41"},
                            {"word", "กล้าหาญ"},
                            {"empty", ""},
                            {"list", QString("word|").repeated(40'000)}};
    for (const QString &url : {plainUrl, secureUrl}) {
        const HttpResponse response = post(url, fields);
        EXPECT_TRUE(response.ok);
        EXPECT_TRUE(response.body.contains("\"code\":200"));

        const ServerRequest request = server.requests().last();
        EXPECT_EQ(request.headers["content-type"], "application/x-www-form-urlencoded");
        // The fallback "missing" tells a field that was dropped from one that arrived empty.
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(request.fields.value(name, "missing") == value) << name;
    }
}

TEST_F(NetworkHttpClientTest, ErrorStatusComesWithItsBodyButIsNeverStreamed)
{
    // Only opened sets the status of a Download, so an error must still be reported through opened
    // before the stream fails, with its body held back.
    for (const int status : {401, 404, 419, 500}) {
        server.failOnce("check_signin", Fault::reply(status, "the reason"));
        const HttpResponse response = post(secureUrl);
        EXPECT_FALSE(response.ok);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "the reason") << status;

        server.failOnce("big.zip", Fault::reply(status, "the reason"));
        const Download download(http.get({packageUrl}));
        EXPECT_EQ(download.end(), "failed");
        EXPECT_EQ(download.status, status);
        EXPECT_EQ(download.body, "");
    }
}

TEST_F(NetworkHttpClientTest, SendsNothingToAnUntrustedServer)
{
    const TestServer stranger;
    // One client gets no CA file and the other gets that of a second server, so neither can verify
    // this one. send() puts app_secret into the form, hence the check that no request arrived.
    for (const QString &caFile : {QString(), stranger.settings().caFile}) {
        NetworkHttpClient client(clock, caFile);
        send(client, {secureUrl});
        EXPECT_FALSE(answer().ok);
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(NetworkHttpClientTest, RefusesOtherSchemes)
{
    // Qt's network classes can read file, qrc and data URLs themselves. The file named here really
    // exists, so a client that let it through would deliver its bytes.
    const QString file = QUrl::fromLocalFile(folder.filePath("big.zip")).toString();
    for (const QString &url : QStringList{file, "qrc:/settings.ini", "data:,text", ""}) {
        const Download download(http.get({url}));
        EXPECT_EQ(download.end(), "failed") << url;
        EXPECT_EQ(download.body, "");
        EXPECT_FALSE(post(url).ok);
    }
}

TEST_F(NetworkHttpClientTest, BrokenPostFailsAndIsNotSentAgain)
{
    int sent = 0;
    for (const Fault &fault : {Fault::loseReply(), Fault::cutAfter(0), Fault::cutAfter(5)}) {
        for (const QString &url : {plainUrl, secureUrl}) {
            // The fault goes by the last part of the path, such as deck_detail, and holds for one
            // request. A resend would meet a normal reply and turn ok true, besides raising the
            // request count.
            server.failOnce(url.section(u'/', -1), fault);
            EXPECT_FALSE(post(url).ok) << url;
            EXPECT_EQ(server.requests().size(), ++sent);
        }
    }

    server.goDown();
    EXPECT_EQ(post(plainUrl).status, 0);
    server.goUp();
    EXPECT_TRUE(post(plainUrl).ok);
}

TEST_F(NetworkHttpClientTest, PostFailsAfterThirtySilentSeconds)
{
    ASSERT_TRUE(postMeeting(Fault::stall()));
    clock.advance(29s);
    EXPECT_TRUE(responses.isEmpty());
    clock.advance(1s);
    expectGivenUp();
}

TEST_F(NetworkHttpClientTest, PostGivesUpThirtySecondsAfterItWasSentThoughBytesKeepComing)
{
    // A drip is far below the pace of a long reply too.
    for (const std::optional<ReplyPace> &pace : {std::optional<ReplyPace>(), {ReplyPace()}}) {
        ASSERT_TRUE(postMeeting(Fault::drip(), pace));
        // Bytes arrive between the steps of the clock, so the line is never silent for long.
        for (int step = 0; step < 3; ++step) {
            EXPECT_TRUE(responses.isEmpty()) << step;
            const qint64 dripped = server.dripped();
            // The clock moves only after the count has grown by two or more in real time. The post
            // still waits at 20 s and must end at 3 x 10 = 30 s.
            ASSERT_TRUE(eventually([&] { return server.dripped() > dripped + 1; }));
            clock.advance(10s);
        }
        expectGivenUp();
    }
}

TEST_F(NetworkHttpClientTest, PacedPostWaitsForAsLongAsItsReplyKeepsItsPace)
{
    // 20 kB each 5 s, with room for a piece that the app hears a step late.
    const QByteArray body = QByteArray(300 * 1024, ' ') + R"({"code": 200})";
    ASSERT_TRUE(postMeeting(Fault::stallAfter(0, body), ReplyPace()));
    // Ten steps bring 200 kB over 50 s, well past the 30 s that end a post without a pace.
    for (int step = 0; step < 10; ++step) {
        sendMore(20 * 1024);
        clock.advance(5s);
        ASSERT_TRUE(responses.isEmpty()) << step;
    }
    server.release();
    const HttpResponse response = answer();
    EXPECT_TRUE(response.ok);
    EXPECT_TRUE(response.body == body);

    // Once its grace is over, a reply that slows to 4 kB each 5 s is given up within a window.
    ASSERT_TRUE(postMeeting(Fault::stallAfter(0, body), ReplyPace()));
    for (int step = 0; step < 6; ++step) {
        sendMore(20 * 1024);
        clock.advance(5s);
    }
    EXPECT_TRUE(responses.isEmpty());
    // The steps above end at 30 s, with the last 20 kB sent at 25 s. From 35 s on, ten seconds
    // hold 8 kB at most, short of the 16 kB that the pace asks for. The third step allows for a
    // piece heard late.
    for (int step = 0; step < 3 && responses.isEmpty(); ++step) {
        sendMore(4 * 1024);
        clock.advance(5s);
    }
    expectGivenUp();
}

TEST_F(NetworkHttpClientTest, DownloadGoesOnForAsLongAsBytesKeepComing)
{
    server.failOnce("big.zip", Fault::drip());
    const Download download(http.get({packageUrl}));
    // Each byte must be heard before the clock moves. Four steps make 80 s in all, yet no gap
    // reaches 30 s, so the stream lives on.
    for (qsizetype bytes = 1; bytes <= 4; ++bytes) {
        ASSERT_TRUE(eventually([&] { return download.body.size() >= bytes; }));
        clock.advance(20s);
    }
    EXPECT_TRUE(download.ends.isEmpty());

    server.release();
    EXPECT_EQ(download.end(), "finished");
    EXPECT_TRUE(download.body == package);
}

TEST_F(NetworkHttpClientTest, DownloadWaitsThirtySecondsFromItsLastByte)
{
    server.failOnce("big.zip", Fault::stallAfter(1000));
    const Download download(http.get({packageUrl}));
    // The 1000 bytes are heard at 20 s, which moves the deadline from 30 s to 50 s: the stream
    // still waits at 49 s and fails at 50 s.
    clock.advance(20s);
    ASSERT_TRUE(eventually([&] { return download.body.size() == 1000; }));

    clock.advance(29s);
    EXPECT_TRUE(download.ends.isEmpty());
    clock.advance(1s);
    EXPECT_EQ(download.end(), "failed");
}

TEST_F(NetworkHttpClientTest, DownloadArrivesInBoundedPieces)
{
    server.failOnce("big.zip", Fault::stallAfter(1000));
    const Download download(http.get({packageUrl}));
    ASSERT_TRUE(eventually([&] { return download.body.size() == 1000; }));
    EXPECT_EQ(download.status, 200);
    EXPECT_EQ(download.total, package.size());

    server.release();
    EXPECT_EQ(download.end(), "finished");
    EXPECT_TRUE(download.body == package);
    EXPECT_LE(download.largestChunk, 256 * 1024);
}

TEST_F(NetworkHttpClientTest, CutDownloadFails)
{
    for (const qint64 bytes : {qint64(0), qint64(1000), qint64(package.size() - 1)}) {
        server.failAlways("big.zip", Fault::cutAfter(bytes)); // Qt may try an early cut again
        const Download download(http.get({packageUrl}));
        EXPECT_EQ(download.end(), "failed") << bytes;
        // Bytes passed on before the cut are a true beginning of the package, so a reader may take
        // a body as whole only after finished.
        EXPECT_TRUE(package.startsWith(download.body));
    }
}

TEST_F(NetworkHttpClientTest, AnswerThatFallsShortOfItsLengthFails)
{
    const ShortAnswerServer proxy;
    EXPECT_FALSE(post(proxy.url()).ok);

    const Download download(http.get({proxy.url()}));
    EXPECT_EQ(download.end(), "failed");
    EXPECT_EQ(download.total, 100);
}

TEST_F(NetworkHttpClientTest, DestroyedContextHearsNothing)
{
    ASSERT_TRUE(postMeeting(Fault::stall()));
    // Destroys the old context while its post waits. Neither the late reply nor the time limit,
    // both brought about next, may then reach responses.
    context = std::make_unique<QObject>();
    server.release();
    clock.advance(1min);
    EXPECT_TRUE(responses.isEmpty());
    EXPECT_TRUE(post(plainUrl).ok); // and it is the only answer
}

TEST_F(NetworkHttpClientTest, StreamMayBeDestroyedFromItsOwnSignals)
{
    const auto destroyOn = [&](auto signal) {
        Download download(http.get({packageUrl}));
        // Qt calls slots in the order they were connected, so the Download notes the signal before
        // the stream is destroyed. Hence finished and failed leave their names, while opened and
        // received leave nothing.
        QObject::connect(download.stream.get(), signal, [&] { download.stream.reset(); });
        EXPECT_TRUE(eventually([&] { return !download.stream; }));
        clock.advance(1min);
        return download.ends.join(u',');
    };
    EXPECT_EQ(destroyOn(&HttpStream::opened), "");
    EXPECT_EQ(destroyOn(&HttpStream::received), "");
    EXPECT_EQ(destroyOn(&HttpStream::finished), "finished");
    server.failOnce("big.zip", Fault::cutAfter(10));
    EXPECT_EQ(destroyOn(&HttpStream::failed), "failed");
}

} // namespace
