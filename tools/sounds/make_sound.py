#!/usr/bin/python3
"""Makes one of the app's sounds from its recipe.

Usage: make_sound.py <recipes.ini> <name> <output.mp3>
"""

import configparser
import math
import subprocess
import sys
import tempfile
import wave
from array import array
from pathlib import Path

RATE = 44100
ATTACK = 0.004  # seconds; a note that starts at once crackles
FADED = 6  # by its end a note has fallen to e^-6 of its start
TAIL = 0.06  # seconds of silence, since the encoder holds back the last frames

# The partials of each instrument: (multiple of the pitch, loudness, speed of fading).
INSTRUMENTS = {
    "bell": [(1, 1, 1), (2, 0.35, 1.5), (3, 0.12, 2.2), (4.2, 0.05, 3)],
    "marimba": [(1, 1, 1), (4, 0.22, 3), (9.2, 0.04, 6)],
    "bubble": [(1, 1, 1), (2, 0.25, 1.3), (3, 0.08, 2)],
}


def frequency(pitch):
    """Of a pitch such as "A4" or "F#5"."""
    semitone = "C C# D D# E F F# G G# A A# B".split().index(pitch[:-1])
    return 440 * 2 ** (int(pitch[-1]) - 4 + (semitone - 9) / 12)


def note(instrument, pitches, seconds):
    first, last = frequency(pitches[0]), frequency(pitches[-1])
    length, phase = int(seconds * RATE), 0
    for index in range(length):
        done = index / length
        phase += 2 * math.pi * first * (last / first) ** math.sqrt(done) / RATE
        yield min(index / (ATTACK * RATE), 1) * sum(
            loudness * math.exp(-FADED * fading * done) * math.sin(multiple * phase)
            for multiple, loudness, fading in INSTRUMENTS[instrument])


def tune(recipe):
    mix = []
    for line in recipe["notes"].strip().splitlines():
        start, seconds, instrument, *chord = line.split()
        offset = int(float(start) * RATE)
        for pitch in chord:
            samples = list(note(instrument, pitch.split(">"), float(seconds)))
            mix += [0] * (offset + len(samples) - len(mix))
            for index, sample in enumerate(samples, offset):
                mix[index] += sample
    return RATE, mix


def speech(recipe, scratch):
    path = scratch / "speech.wav"
    subprocess.run(["espeak-ng", "-z", "-s", "150", "-v", recipe["voice"], "-w", path,
                    recipe["say"]], check=True)
    with wave.open(str(path)) as spoken:
        rate = spoken.getframerate()
        samples = array("h", spoken.readframes(spoken.getnframes()))
    return rate, [0] * int(recipe.getfloat("pause") * rate) + list(samples)


def encode(rate, samples, peak, scratch, output):
    scale = peak * 32767 / max(map(abs, samples))
    pcm = array("h", [round(sample * scale) for sample in samples] + [0] * int(TAIL * rate))
    path = scratch / "sound.wav"
    with wave.open(str(path), "wb") as out:
        out.setparams((1, pcm.itemsize, rate, 0, "NONE", ""))
        out.writeframes(pcm.tobytes())
    bit_rate = 128 if rate == RATE else 64
    subprocess.run(["shineenc", "-q", "-b", str(bit_rate), path, output], check=True)


def main(recipes_file, name, output):
    recipes = configparser.ConfigParser()
    recipes.read(recipes_file, encoding="utf-8")
    recipe = recipes[name]
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        rate, samples = speech(recipe, scratch) if "say" in recipe else tune(recipe)
        encode(rate, samples, recipe.getfloat("peak"), scratch, output)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
