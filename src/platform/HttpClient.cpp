#include "HttpClient.h"

#include "Clock.h"
#include "Timer.h"

#include <QByteArrayList>

#include <deque>

namespace {

/// Gives up an exchange once its grace has passed and fewer than the pace's bytes arrived within
/// the last window.
class PaceWatch final : public QObject
{
public:
    PaceWatch(Clock &clock, const ReplyPace &pace, QObject *exchange, std::function<void()> giveUp)
        : QObject(exchange)
        , m_clock(clock)
        , m_pace(pace)
        , m_graceEnd(clock.uptime() + pace.grace)
        , m_timer(clock)
    {
        connect(&m_timer, &Timer::timeout, this, std::move(giveUp));
        m_arrivals.push_back({clock.uptime(), 0});
        rewind();
    }

    void arrived(qint64 bytes)
    {
        m_received += bytes;
        m_arrivals.push_back({m_clock.uptime(), m_received});
        rewind();
    }

private:
    struct Piece
    {
        std::chrono::milliseconds at;
        qint64 received; ///< in all, up to and with this piece
    };

    /// Sets the timer to the moment at which the window would hold too little, if nothing more
    /// came: when it has slid past the oldest piece without which the pace is not met.
    void rewind()
    {
        while (m_arrivals.front().received <= m_received - m_pace.bytes)
            m_arrivals.pop_front(); // the newest piece always stays, as the pace is above 0
        const auto end = std::max(m_graceEnd, m_arrivals.front().at + m_pace.window);
        m_timer.startOnce(std::max(end - m_clock.uptime(), std::chrono::milliseconds(0)));
    }

    Clock &m_clock;
    const ReplyPace m_pace;
    const std::chrono::milliseconds m_graceEnd;
    Timer m_timer;
    std::deque<Piece> m_arrivals; ///< the pieces that the window may still need
    qint64 m_received = 0;
};

} // namespace

QByteArray encodeForm(const FormFields &fields)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : fields)
        pairs << name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
    return pairs.join('&');
}

QMap<QString, QString> decodeForm(const QByteArray &body)
{
    const auto decode = [](QByteArray text) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
    };

    QMap<QString, QString> fields;
    for (const QByteArray &pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            fields.insert(decode(pair.left(equals)), decode(pair.mid(equals + 1)));
    }
    return fields;
}

HttpClient::HttpClient(Clock &clock)
    : m_clock(clock)
{
}

void HttpClient::post(const HttpRequest &request, const FormFields &fields, QObject *context,
                      ResponseHandler handler)
{
    // The request lives as long as its exchange, which ends at the answer, or at the deadline or
    // when the reply falls behind its pace, whichever comes first. A reply that keeps dripping
    // would otherwise hold its sender for as long as the server likes.
    auto *exchange = new QObject(context);
    auto end = std::make_shared<ResponseHandler>(std::move(handler));
    const auto giveUp = [exchange, end] {
        delete exchange;
        (*end)({});
    };
    Arrival arrived = [](qint64) {};
    if (request.pace) {
        auto *watch = new PaceWatch(m_clock, *request.pace, exchange, giveUp);
        arrived = [watch](qint64 bytes) { watch->arrived(bytes); };
    } else {
        m_clock.after(request.deadline, exchange, giveUp);
    }
    send(request, fields, exchange, std::move(arrived),
         [exchange, end](const HttpResponse &response) {
             delete exchange;
             (*end)(response);
         });
}
