"""Reads the note lists in sounds/ (README.md has the notation) and writes them as MIDI."""

import re
import struct
from dataclasses import dataclass, field
from fractions import Fraction

from .common import SOURCES, BakeError, rows, settings

_TICKS_PER_BEAT = 480
_DRUM_CHANNEL = 9
_SEMITONES = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))
_RING_OUT_BEATS = 8


@dataclass
class Voice:
    """One instrument's line. A step is the pitches that sound together and their length in beats."""

    options: dict
    steps: list = field(default_factory=list)

    @property
    def beats(self):
        return sum(length for _, length in self.steps)


@dataclass
class Clip:
    """One sound: instruments, and noises given as sox effects."""

    name: str
    options: dict
    voices: list = field(default_factory=list)
    noises: list = field(default_factory=list)

    @property
    def tempo(self):
        return int(self.options.get("tempo", 60))

    @property
    def loop_beats(self):
        return int(self.options.get("loop", 0))


def _pitch(word):
    if word.isdigit():
        return int(word)
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", word)
    if not match:
        raise BakeError(f"'{word}' is not a note")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + _SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def _add_notes(voice, words):
    for word in words:
        if word != "|":
            notes, _, length = word.partition(":")
            pitches = [] if notes == "-" else [_pitch(note) for note in notes.split("+")]
            voice.steps.append((pitches, Fraction(length) if length else voice.steps[-1][1]))


def read(path):
    clips = []
    for keyword, *words in rows(path):
        if keyword == "clip":
            clips.append(Clip(words[0], settings(words[1:])))
        elif keyword == "noise":
            clips[-1].noises.append(words)
        elif keyword == "voice":
            clips[-1].voices.append(Voice(settings(word for word in words if "=" in word)))
            _add_notes(clips[-1].voices[-1], [word for word in words if "=" not in word])
        else:
            _add_notes(clips[-1].voices[-1], [keyword, *words])
    return clips


def find():
    for path in sorted((SOURCES / "sounds").glob("*.txt")):
        yield from read(path)


def _events(clip, voice, channel):
    """Yields (beat, MIDI message). In a loop, a short voice repeats until the end."""
    if clip.loop_beats % voice.beats:
        raise BakeError(f"{clip.name}: a voice of {voice.beats} beats does not fill a loop of {clip.loop_beats}")
    if voice.options["program"] == "drums":
        channel = _DRUM_CHANNEL
    else:
        yield 0, bytes([0xC0 | channel, int(voice.options["program"])])
    yield 0, bytes([0xB0 | channel, 10, int(voice.options.get("pan", 64))])
    yield 0, bytes([0xB0 | channel, 91, int(clip.options.get("reverb", 30))])
    velocity = int(voice.options.get("velocity", 90))
    beat = Fraction(0)
    for pitches, length in voice.steps * max(1, clip.loop_beats // voice.beats):
        stressed = velocity if beat % 1 == 0 else velocity * 9 // 10
        for pitch in pitches:
            yield beat, bytes([0x90 | channel, pitch, stressed])
            yield beat + length * Fraction(19, 20), bytes([0x80 | channel, pitch, 0])
        beat += length


def _variable_length(number):
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, 0x80 | number & 0x7F)
    return bytes(encoded)


def midi(clip):
    events = [(0, b"\xff\x51\x03" + (60_000_000 // clip.tempo).to_bytes(3, "big"))]
    for channel, voice in enumerate(clip.voices):
        events += _events(clip, voice, channel)
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + _RING_OUT_BEATS, b"\xff\x2f\x00"))
    ticks = [round(beat * _TICKS_PER_BEAT) for beat, _ in events]
    gaps = [later - earlier for earlier, later in zip([0, *ticks], ticks)]
    track = b"".join(_variable_length(gap) + message for gap, (_, message) in zip(gaps, events))
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_BEAT, b"MTrk", len(track)) + track
