"""Writes the package of a deck for measurements, and prints its catalogue card.

large: 20,000 entries without an index, and no other file.
heavy: 10,000 files of real MP3 data in a package of 300 MB.
"""

import argparse
import contextlib
import itertools
import json
import random
import sqlite3
import string
import zipfile
import zlib
from pathlib import Path

DECKS = {"large": (101, 20_000), "heavy": (102, 9_999)}  # id and entries
STAGES_PER_LEVEL = 50
WORDS_PER_STAGE = 20
HEAVY_BYTES = 300_000_000


def entries(count):
    chance = random.Random(1)

    def word():
        return "".join(chance.choices(string.ascii_lowercase, k=chance.randint(6, 10)))

    for index in range(count):
        level, stage = divmod(index // WORDS_PER_STAGE, STAGES_PER_LEVEL)
        synonyms = ", ".join(word() for _ in range(3))
        yield (index + 1, word(), f"ความหมายที่ {index + 1}", synonyms, "", level + 1, stage + 1, "")


def database(rows):
    with contextlib.closing(sqlite3.connect(":memory:")) as connection:
        connection.execute(
            "CREATE TABLE word_data (wid INTEGER, word TEXT, def, hint TEXT, mnemonics TEXT, "
            'level INTEGER, stage INTEGER, "groups" TEXT)')
        connection.executemany("INSERT INTO word_data VALUES (?, ?, ?, ?, ?, ?, ?, ?)", rows)
        connection.commit()
        return connection.serialize()


def sounds(sample_decks, packed_size):
    """Endless stretches of the sample speech, each of about `packed_size` once it is deflated."""
    with zipfile.ZipFile(sample_decks / "everyday_words.zip") as sample:
        speech = b"".join(sample.read(name) for name in sample.namelist() if name.endswith(".mp3"))
    size = packed_size * len(speech) // len(zlib.compress(speech))
    return itertools.cycle(speech[start:start + size] for start in range(0, len(speech) - size, size))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("name", choices=DECKS)
    parser.add_argument("sample_decks", type=Path)
    parser.add_argument("package", type=Path)
    arguments = parser.parse_args()

    name = arguments.name
    deck_id, count = DECKS[name]
    rows = list(entries(count))
    with zipfile.ZipFile(arguments.package, "w", zipfile.ZIP_DEFLATED) as package:
        package.writestr(f"{name}/deck.db", database(rows))
        if name == "heavy":
            for row, sound in zip(rows, sounds(arguments.sample_decks, HEAVY_BYTES // count)):
                package.writestr(f"{name}/sound/word_{row[1]}.mp3", sound)

    print(json.dumps({
        "fcd_id": deck_id, "fcd_title": name.capitalize(), "fcd_description": "", "fcd_type": "word",
        "fcd_folder": name, "fcd_db_path": "deck.db", "fcd_first_level": 1,
        "fcd_last_level": rows[-1][5], "fcd_show_image": 0, "fcd_convert": 0}))


if __name__ == "__main__":
    main()
