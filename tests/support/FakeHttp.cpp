/*
 * Records each request as a Call, which a test takes by the end of its address and then answers by
 * hand. A POST is answered through its handler, a GET through the signals of its stream. Both
 * paths check the guarded context first, so an answer to a sender that has gone does nothing.
 */
#include "FakeHttp.h"

#include "Testing.h"

void FakeHttp::Call::answer(const QByteArray &body, int status) const
{
    const bool ok = status >= 200 && status < 300;
    if (handler && context)
        handler({.ok = ok, .status = status, .body = body});

    // Each signal's listener may destroy the stream.
    if (stream() && status != 0)
        emit stream()->opened(status, body.size());
    if (stream() && ok && !body.isEmpty())
        emit stream()->received(body, body.size(), body.size());
    if (stream())
        ok ? emit stream()->finished() : emit stream()->failed("The transfer failed");
    settle();
}

void FakeHttp::Call::receive(qint64 bytes) const
{
    if (arrival && context)
        arrival(bytes);
    settle();
}

FakeHttp::~FakeHttp()
{
    for (const Call &call : std::as_const(m_calls))
        ADD_FAILURE() << "Nobody expected a request to " << call.request.url;
}

void FakeHttp::send(const HttpRequest &request, const FormFields &fields, QObject *context,
                    Arrival arrived, ResponseHandler handler)
{
    // The round trip through the form encoding shows the test the fields as a server would decode
    // them.
    m_calls << Call{request, decodeForm(encodeForm(fields)), context, std::move(handler),
                    std::move(arrived)};
}

std::unique_ptr<HttpStream> FakeHttp::get(const HttpRequest &request)
{
    auto stream = std::make_unique<HttpStream>();
    // The stream is its own context, so destroying it also makes the call's stream() null.
    m_calls << Call{.request = request, .context = stream.get()};
    return stream;
}

FakeHttp::Call FakeHttp::take(const QString &path)
{
    settle();
    for (qsizetype index = 0; index < m_calls.size(); ++index) {
        if (m_calls.at(index).request.url.endsWith(path))
            return m_calls.takeAt(index);
    }
    ADD_FAILURE() << "No request was sent to " << path;
    return {};
}
