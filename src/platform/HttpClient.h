#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Clock;

using FormFields = QList<std::pair<QString, QString>>;

/// The body of a form POST. Unlike QUrlQuery it escapes "+".
QByteArray encodeForm(const FormFields &fields);

/// The fields of a form body or of a URL's variables. A "+" stands for a blank.
QMap<QString, QString> decodeForm(const QByteArray &body);

/// How fast a long reply must keep coming, for a post that waits for it as long as it does.
struct ReplyPace
{
    std::chrono::milliseconds grace = std::chrono::seconds(30); ///< from the call, with no pace
    std::chrono::milliseconds window = std::chrono::seconds(10);
    qint64 bytes = 16LL * 1024; ///< the least that arrives within every `window` after the grace
};

struct HttpRequest
{
    QString url; ///< http or https; any other scheme fails
    QMap<QByteArray, QByteArray> headers;
    std::chrono::milliseconds timeout = std::chrono::seconds(30); ///< the longest wait for a byte
    /// The longest a post waits for its whole answer, counted from the call. A GET has none: it
    /// may go on for as long as its bytes keep coming.
    std::chrono::milliseconds deadline = std::chrono::seconds(30);
    /// In place of `deadline`, for a post whose reply may be long: it waits for as long as the
    /// reply keeps this pace, and gives up when it falls behind.
    std::optional<ReplyPace> pace;
};

struct HttpResponse
{
    bool ok = false; ///< a 2xx status with its whole body
    int status = 0; ///< 0 if no answer came
    QByteArray body; ///< also that of an error status
};

/// A running GET. It ends with exactly one finished() or failed(); destroying it stops the
/// transfer silently, and may be done from any of its signals.
class HttpStream : public QObject
{
    Q_OBJECT

public:
    /// A header of the answer, from opened() on; empty if there is none of that name.
    virtual QByteArray header(const QByteArray & /*name*/) const { return {}; }

signals:
    /// The headers have arrived, whatever their status. `total` is 0 if they give no length.
    void opened(int status, qint64 total);
    /// The next piece of the body, of bounded size. The body of an error status is not passed on.
    void received(const QByteArray &chunk, qint64 loaded, qint64 total);
    void finished();
    /// No connection, a stall, a cut body, or a status other than 2xx.
    void failed(const QString &reason);
};

/// Answers always arrive later, from the event loop.
class HttpClient
{
public:
    using ResponseHandler = std::function<void(const HttpResponse &)>;
    /// Hears the size of each piece of a post's reply as it arrives, body and error body alike.
    using Arrival = std::function<void(qint64 bytes)>;

    /// The deadlines and paces of posts run on `clock`.
    explicit HttpClient(Clock &clock);
    virtual ~HttpClient() = default;
    Q_DISABLE_COPY_MOVE(HttpClient)

    /// Posts a form and calls `handler` once. Destroying `context` first aborts the request, and
    /// so does its deadline or a reply that falls behind its pace, which `handler` hears as a
    /// failure without a status, like a stall.
    void post(const HttpRequest &request, const FormFields &fields, QObject *context,
              ResponseHandler handler);

    [[nodiscard]] virtual std::unique_ptr<HttpStream> get(const HttpRequest &request) = 0;

protected:
    /// Sends a post, as post() says, but without its deadline or pace. It tells `arrived` of the
    /// reply's bytes while `context` lives, before `handler` hears the end.
    virtual void send(const HttpRequest &request, const FormFields &fields, QObject *context,
                      Arrival arrived, ResponseHandler handler) = 0;

private:
    Clock &m_clock;
};
