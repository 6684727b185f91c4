"""Makes the fonts that the app embeds from the ones that Debian ships.

    make_font.py glyphs <icon font> <list of glyphs> <output>
    make_font.py text <Latin font> <Thai font> <style> <output>
"""

import io
import sys
from pathlib import Path

from fontTools import subset
from fontTools.merge import Merger
from fontTools.ttLib import TTFont
from fontTools.ttLib.scaleUpem import scale_upem

FIRST_GLYPH = 0xE600
MARK_TO_BASE = 4  # a lookup type of OpenType

# Latin with its accents and the phonetic alphabet, punctuation, and a few signs.
LATIN = "20-7E,A0-17F,250-2FF,300-30C,3B8,2010-2027,2039-203A,20AC,2122,2212"
THAI = "E01-E5B,200B-200D,25CC"
LATIN_FEATURES = ["ccmp", "kern", "mark", "mkmk"]

# In ems: room for a tone mark above a vowel, with Latin capitals in the middle of the line.
ASCENT = 1.14
DESCENT = 0.36


def cut_down(font, characters, features):
    options = subset.Options(layout_features=features, hinting=False, notdef_outline=True)
    options.name_IDs = [0, 13, 14]  # the copyright and the licence
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters)
    subsetter.subset(font)


def rename(font, family, style):
    names = {1: family, 2: style, 4: f"{family} {style}", 6: f"{family}-{style}"}
    for name_id, name in names.items():
        font["name"].setName(name, name_id, 3, 1, 0x409)


def icons_by_name(font):
    """The icon font spells each icon's name as a ligature."""
    letters = {glyph: chr(code).lower() for code, glyph in font.getBestCmap().items()}
    return {
        "".join(letters[glyph] for glyph in [first, *ligature.Component]): ligature.LigGlyph
        for lookup in font["GSUB"].table.LookupList.Lookup
        for table in lookup.SubTable
        for first, ligatures in table.ligatures.items()
        for ligature in ligatures
    }


def listed_icons(path):
    for line in Path(path).read_text().splitlines():
        if not line.startswith("#"):
            name, _, stand_in = line.partition(" ")
            yield stand_in or name.partition("_")[2].lower()


def make_glyphs(source, glyph_list, output):
    font = TTFont(source, recalcTimestamp=False)
    icons = icons_by_name(font)
    glyphs = {code: icons[name] for code, name in enumerate(listed_icons(glyph_list), FIRST_GLYPH)}
    for table in font["cmap"].tables:
        table.cmap = dict(glyphs) if table.isUnicode() else {}
    cut_down(font, glyphs, [])
    rename(font, "GLYPH_MATERIAL", "Regular")
    font.save(output)


def in_memory(font):
    file = io.BytesIO()
    font.save(file)
    return file


def set_line_height(font):
    em = font["head"].unitsPerEm
    ascent, descent = round(ASCENT * em), round(DESCENT * em)
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent = os2.sTypoAscender = os2.usWinAscent = ascent
    hhea.descent = os2.sTypoDescender = -descent
    os2.usWinDescent = descent
    hhea.lineGap = os2.sTypoLineGap = 0


def lift_stacked_marks(thai):
    """A tone mark above a vowel is drawn high enough, but Debian's release of the font then
    attaches it to the consonant by an anchor that pulls it down into the vowel."""
    for lookup in thai["GPOS"].table.LookupList.Lookup:
        if lookup.LookupType == MARK_TO_BASE:
            for table in lookup.SubTable:
                marks = dict(zip(table.MarkCoverage.glyphs, table.MarkArray.MarkRecord))
                for name, mark in marks.items():
                    if name.endswith(".small") and mark.MarkAnchor.YCoordinate > 0:
                        plain = marks[name.removesuffix(".small")]
                        mark.MarkAnchor.YCoordinate = plain.MarkAnchor.YCoordinate


def make_text(latin_source, thai_source, style, output):
    """Joins the two scripts in one face, as a QML font names only one family."""
    latin, thai = TTFont(latin_source), TTFont(thai_source)
    lift_stacked_marks(thai)
    cut_down(latin, subset.parse_unicodes(LATIN), LATIN_FEATURES)
    cut_down(thai, set(subset.parse_unicodes(THAI)) - set(latin.getBestCmap()), ["*"])
    scale_upem(thai, latin["head"].unitsPerEm)

    font = Merger().merge([in_memory(latin), in_memory(thai)])
    for table, fields in {
        "head": ["created", "modified", "macStyle"],
        "OS/2": ["usWeightClass", "fsSelection"],
    }.items():
        for field in fields:
            setattr(font[table], field, getattr(latin[table], field))
    set_line_height(font)
    rename(font, "DEFAULT_FONT", style)
    font.recalcTimestamp = False
    font.save(output)


if __name__ == "__main__":
    {"glyphs": make_glyphs, "text": make_text}[sys.argv[1]](*sys.argv[2:])
