#include "FakeClock.h"
#include "FakeHttp.h"
#include "Testing.h"

#include <optional>

using std::chrono::milliseconds;

namespace {

/// `bytes` of a reply that arrive `at` a moment after the post.
struct Piece
{
    milliseconds at;
    qint64 bytes;
};

/// A piece of `bytes` each `interval`, from `interval` up to `until`.
QList<Piece> steady(qint64 bytes, milliseconds interval, milliseconds until)
{
    QList<Piece> pieces;
    for (milliseconds at = interval; at <= until; at += interval)
        pieces.append({at, bytes});
    return pieces;
}

/// When a post gives up while its reply arrives in `pieces`; nothing if it is still waiting five
/// minutes after it was sent, and then takes its answer.
std::optional<milliseconds> givenUpAt(const HttpRequest &request, const QList<Piece> &pieces)
{
    FakeClock clock;
    FakeHttp http(clock);
    QObject context;
    std::optional<HttpResponse> response;
    std::optional<milliseconds> end;
    http.post(request, {}, &context, [&](const HttpResponse &answer) {
        response = answer;
        end = clock.uptime();
    });

    const FakeHttp::Call call = http.take(request.url);
    for (const auto &[at, bytes] : pieces) {
        clock.advance(at - clock.uptime());
        call.receive(bytes);
    }
    clock.advance(5min - clock.uptime());
    if (end) {
        EXPECT_EQ(response->status, 0);
        return end;
    }
    call.answer("{}");
    EXPECT_TRUE(response && response->ok);
    return std::nullopt;
}

TEST(HttpClientTest, APacedPostWaitsWhileItsReplyKeepsComingAndNoLonger)
{
    const HttpRequest paced{.url = "http://host/history", .pace = ReplyPace()};
    const HttpRequest whole{.url = "http://host/detail"};
    const qint64 pace = 16 * 1024;
    const struct
    {
        const char *name;
        HttpRequest request;
        QList<Piece> pieces;
        std::optional<milliseconds> end;
    } cases[] = {
        {"silence", paced, {}, 30s},
        {"all of it early", paced, {{1s, 10 * pace}}, 30s},
        {"a byte short of the pace", paced, {{21s, pace - 1}}, 30s},
        {"the pace, late in the grace", paced, {{21s, pace}}, 31s},
        {"2 kB/s", paced, steady(1024, 500ms, 5min), std::nullopt},
        {"2 kB/s for a minute", paced, steady(1024, 500ms, 1min), 62'500ms},
        {"1.4 kB/s", paced, steady(1024, 700ms, 5min), 30s},
        {"2 kB/s without a pace", whole, steady(1024, 500ms, 5min), 30s},
    };
    for (const auto &[name, request, pieces, end] : cases)
        EXPECT_EQ(givenUpAt(request, pieces), end) << name;
}

} // namespace
