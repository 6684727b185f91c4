"""Builds a deck's package NAME.zip and catalogue card NAME.json from its source NAME.txt.

README.md describes the source format.
"""

import argparse
import configparser
import contextlib
import json
import sqlite3
import subprocess
import tempfile
import zipfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from fontTools.ttLib import TTFont

DATABASE_NAME = "deck.db"
BACKGROUNDS = ["#E3F1E7", "#FCF0D2", "#DFEDF8", "#FBE4EB", "#F2E8DC"]


@dataclass
class Entry:
    wid: int
    section: str
    word: str
    definition: str
    hint: str
    mnemonics: str
    emoji: str


class Deck:
    def __init__(self, source):
        self.folder = source.stem
        head, body = source.read_text(encoding="utf-8").split("\n\n", 1)
        self.facts = dict(line.split(": ", 1) for line in head.splitlines())
        self.type = self.facts["type"]
        self.is_scrambled = self.facts.get("scrambled") == "yes"
        self.columns = cells(self.facts["columns"])
        self.entries = list(self.read_entries(body))

    def read_entries(self, body):
        wid = int(self.facts["first entry"])
        for line in filter(None, body.splitlines()):
            if line.startswith("["):
                section = line.strip("[]")
                continue
            row = dict(zip(self.columns, cells(line)))
            optional = (row.get(name, "") for name in ("hint", "mnemonics", "emoji"))
            yield Entry(wid, section, row["word"].lower(), row["def"], *optional)
            wid += 1

    def place(self, entry):
        """The entry's level, stage and group."""
        if self.type == "word":
            return (*map(int, entry.section.split(".")), "")
        return (0, 0, entry.section)

    def sound_name(self, entry):
        return {
            "word": f"sound/word_{entry.word}.mp3",
            "sentence": f"sound/{entry.section}/{entry.word.capitalize()}.mp3",
            "socithai": f"sound/{entry.wid}.mp3",
        }[self.type]

    def picture_name(self, entry):
        return f"consolidated/{entry.wid if self.type == 'socithai' else entry.word}.jpg"

    def card(self):
        levels = [self.place(entry)[0] for entry in self.entries]
        return {
            "fcd_id": self.facts["id"],
            "fcd_title": self.facts["title"],
            "fcd_description": self.facts["description"],
            "fcd_type": self.type,
            "fcd_folder": self.folder,
            "fcd_db_path": DATABASE_NAME,
            "fcd_first_level": min(levels),
            "fcd_last_level": max(levels),
            "fcd_show_image": int("emoji" in self.columns),
            "fcd_convert": int(self.is_scrambled),
        }


def cells(line):
    return [cell.strip() for cell in line.split("|")]


def run(*command, stdin=b""):
    return subprocess.run(command, input=stdin, stdout=subprocess.PIPE, check=True).stdout


def database(deck, shift, scratch):
    def stored(definition):
        if not deck.is_scrambled:
            return definition
        return bytes((byte + shift) % 256 for byte in definition.encode())

    # Letter ranges select a socithai deck's groups with BETWEEN, which must compare numbers.
    group_type = "INTEGER" if deck.type == "socithai" else "TEXT"
    path = scratch / DATABASE_NAME
    with contextlib.closing(sqlite3.connect(path)) as connection, connection:
        connection.execute(
            "CREATE TABLE word_data (wid INTEGER PRIMARY KEY, word TEXT, def, hint TEXT, "
            f'mnemonics TEXT, level INTEGER, stage INTEGER, "groups" {group_type})')
        connection.executemany(
            "INSERT INTO word_data VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            [(entry.wid, entry.word, stored(entry.definition), entry.hint, entry.mnemonics,
              *deck.place(entry)) for entry in deck.entries])
    return path.read_bytes()


def speech(entry, scratch):
    wave, mp3 = scratch / f"{entry.wid}.wav", scratch / f"{entry.wid}.mp3"
    run("espeak-ng", "-v", "en-us", "-s", "140", "-w", wave, stdin=entry.word.encode())
    run("shineenc", "-q", "-b", "64", wave, mp3)
    return mp3.read_bytes()


def emoji_bitmaps(font_file, characters):
    """The PNG of each character, from a colour bitmap font."""
    font = TTFont(font_file)
    glyph_names, bitmaps = font.getBestCmap(), font["CBDT"].strikeData[0]
    return {each: bitmaps[glyph_names[ord(each)]].imageData for each in characters}


def picture(bitmap, background):
    return run("convert", "-limit", "thread", "1", "-size", "500x500", "xc:white",
               "-fill", background, "-draw", "roundrectangle 0,0 499,499 32,32",
               "-fill", "#FFFFFFA0", "-draw", "circle 250,250 250,40",
               "(", "png:-", "-filter", "Lanczos", "-resize", "290x290", ")",
               "-gravity", "center", "-composite", "-strip", "-quality", "90", "jpg:-",
               stdin=bitmap)


def package_files(deck, shift, emoji_font):
    """The content of each file of the deck folder, by its name."""
    pictured = [entry for entry in deck.entries if entry.emoji]
    bitmaps = emoji_bitmaps(emoji_font, {entry.emoji for entry in pictured}) if pictured else {}

    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(4) as pool:
        scratch = Path(folder)
        jobs = {DATABASE_NAME: pool.submit(database, deck, shift, scratch)}
        for entry in deck.entries:
            jobs[deck.sound_name(entry)] = pool.submit(speech, entry, scratch)
        for entry in pictured:
            background = BACKGROUNDS[entry.wid % len(BACKGROUNDS)]
            jobs[deck.picture_name(entry)] = pool.submit(picture, bitmaps[entry.emoji], background)
        return {name: job.result() for name, job in jobs.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output_folder", type=Path)
    parser.add_argument("--settings", required=True, help="the app's, for definition_shift")
    parser.add_argument("--emoji-font", required=True)
    arguments = parser.parse_args()

    settings = configparser.ConfigParser(interpolation=None)
    settings.read(arguments.settings, encoding="utf-8")
    deck = Deck(arguments.source)
    files = package_files(deck, settings.getint("General", "definition_shift"), arguments.emoji_font)

    stem = arguments.output_folder / deck.folder
    stem.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(stem.with_suffix(".zip"), "w") as package:
        for name, content in files.items():
            # A ZipInfo carries a fixed date, so the same source gives the same package.
            info = zipfile.ZipInfo(f"{deck.folder}/{name}")
            info.external_attr = 0o644 << 16
            package.writestr(info, content, zipfile.ZIP_DEFLATED)
    card = json.dumps(deck.card(), ensure_ascii=False, indent=4)
    stem.with_suffix(".json").write_text(card + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
