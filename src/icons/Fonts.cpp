#include "Fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

#include <mutex>

namespace {

void registerFonts()
{
    // The files are embedded uncompressed, so the font database can read them where they lie.
    for (QDirIterator files(":/fonts"); files.hasNext();)
        QFontDatabase::addApplicationFontFromData(QResource(files.next()).uncompressedData());

    for (const char *alias : {"DEFAULT_FONT_NO_CFF", "RobotoRegular", "RobotoBold"})
        QFont::insertSubstitution(alias, Fonts::textFamily());
}

} // namespace

Fonts::Fonts(QObject *parent)
    : QObject(parent)
{
    static std::once_flag registered;
    std::call_once(registered, registerFonts);
}
