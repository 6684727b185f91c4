// Makes the empty core database that is embedded in the app, encrypted with the build's key.

#include "EncryptedDatabase.h"
#include "EncryptionKeyGenerator.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

// Returns the exit code, so that `main` can report and leave in one statement.
int fail(const QString &reason)
{
    QTextStream(stderr) << "make_core_db: " << reason << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name is the first of the three.
    if (arguments.size() != 3)
        return fail("usage: make_core_db <schema.sql> <output.db>");

    QString error;
    const std::optional<Settings> settings = Settings::load({}, &error);
    if (!settings)
        return fail(error);

    QFile schema(arguments.at(1));
    if (!schema.open(QIODevice::ReadOnly))
        return fail("cannot read " + schema.fileName());

    const QString &output = arguments.at(2);
    // An old file would make the schema run on top of existing tables. That there may be none is
    // no error, so the result is ignored.
    QFile::remove(output);
    EncryptedDatabase database(
        output, EncryptionKeyGenerator::generateEncryptionKey(settings->corePassword),
        EncryptedDatabase::Mode::Create);
    // One transaction holds the whole schema, which therefore must end its last statement with a
    // semicolon and bring no BEGIN or COMMIT of its own.
    if (!database.executeScript("BEGIN;" + QString::fromUtf8(schema.readAll()) + "COMMIT;"))
        return fail("cannot apply " + schema.fileName());
    return EXIT_SUCCESS;
}
