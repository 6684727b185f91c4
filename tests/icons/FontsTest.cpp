/*
 * Checks the app's fonts by shaping text and reading glyphs, outlines and font tables. The icon
 * tests tie Glyphicon's constants to code points and drawn glyphs; the text tests look for
 * fallback fonts, shared faces and colliding Thai marks. A Fonts object is created before a family
 * is asked for by name.
 */
#include "Fonts.h"
#include "Glyphicon.h"
#include "QmlScene.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMetaProperty>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace {

// Lays the text out as a single line and returns its glyph runs. A run holds glyphs of one font,
// so text that needs a fallback font comes back as several runs.
QList<QGlyphRun> shape(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

/// Where each glyph of the run leaves ink, measured from the top of the line.
QList<QRectF> inkOf(const QGlyphRun &run)
{
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
        const QPainterPath outline = run.rawFont().pathForGlyph(run.glyphIndexes().at(i));
        boxes << outline.boundingRect().translated(run.positions().at(i));
    }
    return boxes;
}

} // namespace

TEST(Glyphicon, NamesAnUnbrokenRangeThatTheIconFontDraws)
{
    const Fonts fonts;
    const QRawFont font = QRawFont::fromFont(QFont("GLYPH_MATERIAL"));
    // Qt quietly substitutes another font for an unknown family, so the name is checked before any
    // glyph is.
    ASSERT_EQ(font.familyName(), "GLYPH_MATERIAL");

    const Glyphicon glyphs;
    const QMetaObject &table = Glyphicon::staticMetaObject;
    ASSERT_EQ(table.propertyCount() - table.propertyOffset(), 741);
    for (int i = 0; i < 741; ++i) {
        const QMetaProperty constant = table.property(table.propertyOffset() + i);
        SCOPED_TRACE(constant.name());
        const QString text = constant.read(&glyphs).toString();
        // The order of declaration fixes the code point: index 0 is U+E600 and the last, 740, is
        // U+E8E4. A constant inserted or left out shifts the ones after it and fails here.
        ASSERT_EQ(text, QString(QChar(0xE600 + i)));
        const quint32 glyph = font.glyphIndexesForString(text).first();
        // Glyph 0 is what a font draws for a character it lacks.
        EXPECT_NE(glyph, 0U);
        EXPECT_FALSE(font.pathForGlyph(glyph).isEmpty());
    }
}

TEST(Glyphicon, GivesTheSameTextsToCppAndQml)
{
    const QmlScene scene(R"(
        import QtQuick
        import Vocamo.Icons
        Item {
            property string glyphs: Glyphicon.ACTION_3D_ROTATION + Glyphicon.AV_TIMER
                + Glyphicon.IMAGE_CROP_16_9 + Glyphicon.TOGGLE_RADIO_BUTTON_ON
        })");

    EXPECT_EQ(scene.root()->property("glyphs").toString(), "\uE600\uE6A3\uE7F3\uE8E4");
    EXPECT_EQ(QString(Glyphicon::NAVIGATION_CLOSE), "\uE89C");
}

TEST(Fonts, EveryFaceDrawsLatinAndThaiWithoutASystemFont)
{
    const Fonts fonts;
    for (const char *family :
         {"DEFAULT_FONT", "DEFAULT_FONT_NO_CFF", "RobotoRegular", "RobotoBold"}) {
        for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::Bold}) {
            for (const bool italic : {false, true}) {
                SCOPED_TRACE(testing::Message() << family << ' ' << weight << ' ' << italic);
                for (const QGlyphRun &run :
                     shape("Brave /breɪv/ กล้าหาญ", QFont(family, 20, weight, italic))) {
                    EXPECT_EQ(run.rawFont().familyName().toUpper(), "DEFAULT_FONT");
                    EXPECT_THAT(run.glyphIndexes(), testing::Not(testing::Contains(0U)));
                }
            }
        }
    }
}

TEST(Fonts, EachWeightAndSlantHasAFaceOfItsOwn)
{
    const Fonts fonts;
    QSet<QByteArray> outlines;
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::Bold}) {
        for (const bool italic : {false, true}) {
            const QFont font(Fonts::textFamily(), 20, weight, italic);
            outlines << QRawFont::fromFont(font).fontTable("glyf");
        }
    }
    // Three weights times two slants. Two styles served by the same face would give equal outline
    // tables, which the set merges.
    EXPECT_EQ(outlines.size(), 6);
}

TEST(Fonts, ThaiMarksStackInsideTheLine)
{
    const Fonts fonts;
    QFont font(Fonts::textFamily());
    font.setPixelSize(100);

    const QList<QRectF> ink = inkOf(shape("ที่ปู", font).first());

    // The first run must hold the whole word. ink[3] is the second consonant, which carries the
    // low vowel and isn't measured.
    ASSERT_EQ(ink.size(), 5);
    const QRectF consonant = ink[0], vowel = ink[1], tone = ink[2], lowVowel = ink[4];
    // y grows downwards, so a mark sits above another when its bottom is the smaller number.
    EXPECT_LT(vowel.bottom(), consonant.top());
    EXPECT_LT(tone.bottom(), vowel.top());
    EXPECT_GE(tone.top(), 0);
    EXPECT_LE(lowVowel.bottom(), QFontMetricsF(font).height());
}
