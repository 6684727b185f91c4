#include "HttpClient.h"

#include "Clock.h"

#include <QByteArrayList>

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
    // The request lives as long as its exchange, which ends at the answer or at the deadline,
    // whichever comes first. A reply that keeps dripping would otherwise hold its sender for as
    // long as the server likes.
    auto *exchange = new QObject(context);
    auto end = std::make_shared<ResponseHandler>(std::move(handler));
    m_clock.after(request.deadline, exchange, [exchange, end] {
        delete exchange;
        (*end)({});
    });
    send(request, fields, exchange, [exchange, end](const HttpResponse &response) {
        delete exchange;
        (*end)(response);
    });
}
