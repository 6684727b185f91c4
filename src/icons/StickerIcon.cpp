/*
 * Puts together a sticker's address from the theme's palette folder: "ok" in the pindrel theme is
 * qrc:/assets/stickers/pdl/ok.png.
 */
#include "StickerIcon.h"

#include "UIModelLocator.h"

namespace {

QString paletteOf(const QString &theme)
{
    if (theme == MobileAppUI::THEME_PINDREL)
        return "pdl";
    if (theme == MobileAppUI::THEME_SORVATH)
        return "svt";
    // Any other theme name ends here as well.
    return "tvk";
}

} // namespace

QUrl StickerIcon::themed(const QString &drawing)
{
    const QString palette = paletteOf(UIModelLocator::instance().theme);
    return QUrl(QString("qrc:/assets/stickers/%1/%2.png").arg(palette, drawing));
}
