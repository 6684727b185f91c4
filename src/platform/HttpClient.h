#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class Clock;

using FormFields = QList<std::pair<QString, QString>>;

/// The body of a form POST. Unlike QUrlQuery it escapes "+".
QByteArray encodeForm(const FormFields &fields);

/// The fields of a form body or of a URL's variables. A "+" stands for a blank.
QMap<QString, QString> decodeForm(const QByteArray &body);

struct HttpRequest
{
    QString url; ///< http or https; any other scheme fails
    QMap<QByteArray, QByteArray> headers;
    std::chrono::milliseconds timeout = std::chrono::seconds(30); ///< the longest wait for a byte
    /// The longest a post waits for its whole answer, counted from the call. A GET has none: it
    /// may go on for as long as its bytes keep coming.
    std::chrono::milliseconds deadline = std::chrono::seconds(30);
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

    /// The deadlines of posts run on `clock`.
    explicit HttpClient(Clock &clock);
    virtual ~HttpClient() = default;
    Q_DISABLE_COPY_MOVE(HttpClient)

    /// Posts a form and calls `handler` once. Destroying `context` first aborts the request, and
    /// so does its deadline, which `handler` hears as a failure without a status, like a stall.
    void post(const HttpRequest &request, const FormFields &fields, QObject *context,
              ResponseHandler handler);

    [[nodiscard]] virtual std::unique_ptr<HttpStream> get(const HttpRequest &request) = 0;

protected:
    /// Sends a post, as post() says, but without its deadline.
    virtual void send(const HttpRequest &request, const FormFields &fields, QObject *context,
                      ResponseHandler handler) = 0;

private:
    Clock &m_clock;
};
