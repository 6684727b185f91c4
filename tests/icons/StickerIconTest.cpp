/*
 * Compares the sticker pictures of three themes by content, reading the files behind the addresses
 * that StickerIcon gives for the theme set in UIModelLocator.
 */
#include "StickerIcon.h"
#include "Testing.h"
#include "UIModelLocator.h"

#include <QScopedValueRollback>
#include <QSet>

namespace {

/// The content of the nine stickers of a theme.
QByteArrayList stickersOf(const QString &theme)
{
    // Puts the shared theme back on return.
    const QScopedValueRollback chosen(UIModelLocator::instance().theme, theme);
    QByteArrayList stickers;
    for (const QUrl &address :
         {StickerIcon::OK(), StickerIcon::ANNOUNCEMENT(), StickerIcon::BAD(),
          StickerIcon::CONGRATULATION(), StickerIcon::ERROR(), StickerIcon::GOOD(),
          StickerIcon::INFORMATION(), StickerIcon::YEAH(), StickerIcon::NO_PHOTO()})
        stickers << readFile(':' + address.path());
    return stickers;
}

TEST(StickerIcon, EveryThemeHasNinePicturesOfItsOwn)
{
    const QByteArrayList all = stickersOf("tarvik") + stickersOf("pindrel") + stickersOf("sorvath");
    // A single empty picture would still be distinct and count among the 27, so it is ruled out
    // separately.
    EXPECT_FALSE(all.contains(QByteArray()));
    EXPECT_EQ(QSet(all.begin(), all.end()).size(), 27);
}

TEST(StickerIcon, AnyOtherThemeNameGivesTheDefaultSet)
{
    // Names are matched by exact case: "Pindrel" gets the tarvik set, not pindrel's.
    for (const char *theme : {"", "Pindrel", "SORVATH", "winter"})
        EXPECT_TRUE(stickersOf(theme) == stickersOf("tarvik")) << theme;
}

} // namespace
