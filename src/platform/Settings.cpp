/*
 * Loads the settings from an embedded INI file and an optional override, and gives them out only
 * if every value passes its check. Reader first merges the files into one table, where later
 * values replace earlier ones, and then hands out values through getters that check them. A failed
 * check does not stop the reading: the getter still returns the bad value and the complaint is
 * kept. So load() must look at the complaint before it returns the settings.
 */
#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

namespace {

/// Reads checked values and remembers the first complaint. No complaint quotes a value, since
/// some are secrets.
class Reader
{
public:
    void read(const QString &path)
    {
        const QSettings file(path, QSettings::IniFormat);
        // childKeys() gives top-level keys only, so keys in a named section are ignored.
        for (const QString &key : file.childKeys())
            m_values[key] = file.value(key).toStringList().join(u','); // QSettings splits at commas

        // QSettings reports no error for a file that does not exist, so its status alone would let
        // a wrong override path pass unnoticed.
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable() || file.status() != QSettings::NoError)
            complain("cannot read the settings file " + path);
    }

    QString matching(const QString &key, const QString &pattern, const QString &expected)
    {
        QString value = m_values.value(key);
        // Without the anchors a match anywhere in the value would do, and 33 hexadecimal digits
        // would pass a check for 32.
        const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
        require(whole.match(value).hasMatch(), key, expected);
        return value;
    }

    QString hex(const QString &key, int length)
    {
        return matching(key, QString("[0-9a-f]{%1}").arg(length),
                        QString("%1 lower-case hexadecimal characters").arg(length));
    }

    int byte(const QString &key)
    {
        bool isNumber = false;
        // A missing key reads as empty text, which toInt() refuses, so it draws the same complaint
        // as a malformed number.
        const int value = m_values.value(key).toInt(&isNumber);
        require(isNumber && value >= 0 && value <= 255, key, "a number from 0 to 255");
        return value;
    }

    QString base(const QString &key)
    {
        return address(key, {"http", "https"}, "an http or https address");
    }

    /// Passwords and tokens go to this base, so it must not be plain HTTP.
    QString secureBase(const QString &key) { return address(key, {"https"}, "an https address"); }

    QString certificateFile(const QString &key)
    {
        QString path = m_values.value(key);
        require(path.isEmpty() || holdsCertificate(path), key, "the path of a PEM certificate");
        return path;
    }

    StoreListing listing(const QString &app)
    {
        const auto id = [&](const char *key) {
            return matching(app + key, R"([\w.-]+)", "a bundle id");
        };
        const auto page = [&](const char *key) {
            return matching(app + key, R"(\w[\w+.-]*:\S+)", "a URL");
        };
        return {id("_ios_bundle_id"), id("_android_bundle_id"), page("_itunestore_url"),
                page("_googleplay_url")};
    }

    QString complaint() const { return m_complaint; }

private:
    QString address(const QString &key, const QStringList &schemes, const QString &expected)
    {
        const QString value = m_values.value(key);
        const QUrl url(value, QUrl::StrictMode);
        // Text appended to a base that has a query or a fragment would land in that part instead
        // of the path.
        require(url.isValid() && schemes.contains(url.scheme()) && !url.host().isEmpty()
                    && !url.hasQuery() && !url.hasFragment(),
                key, expected);
        return value.endsWith(u'/') ? value : value + u'/';
    }

    /// A look at the text is enough here, and spares every start the loading of the TLS library.
    static bool holdsCertificate(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("-BEGIN CERTIFICATE-");
    }

    void require(bool holds, const QString &key, const QString &expected)
    {
        if (!holds)
            complain(QString("the setting %1 must be %2").arg(key, expected));
    }

    void complain(const QString &text)
    {
        // The first complaint is the one nearest the cause: an unreadable embedded file also
        // leaves keys missing, and their complaints must not hide it.
        if (m_complaint.isEmpty())
            m_complaint = text;
    }

    QHash<QString, QString> m_values;
    QString m_complaint;
};

} // namespace

std::optional<Settings> Settings::load(const QString &overrideFile, QString *error)
{
    Reader reader;
    reader.read(":/settings.ini");
    if (!overrideFile.isEmpty())
        reader.read(overrideFile);

    // Braces evaluate their values in order, so if several are bad, the error names the first one
    // in this list.
    Settings settings{
        .authBase = reader.secureBase("auth_base"),
        .partnerBase = reader.base("partner_base"),
        .apiBase = reader.base("api_base"),
        .caFile = reader.certificateFile("ca_file"),
        .appSecret = reader.hex("app_secret", 32),
        .corePassword = reader.hex("core_password", 64),
        .definitionShift = reader.byte("definition_shift"),
        .vocamo = reader.listing("vocamo"),
        .orvane = reader.listing("orvane"),
    };
    if (reader.complaint().isEmpty())
        return settings;
    if (error)
        *error = reader.complaint();
    return std::nullopt;
}
