"""Plays a clip on the sound font, and finishes it as a seamless loop or a short effect at an even loudness."""

import math
import tempfile
from array import array
from pathlib import Path

from . import cache, score
from .common import BakeError, run

_VERSION = cache.code_version(__file__, score.__file__)
_SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
_RATE = 44100
_FORMAT = ("-r", _RATE, "-c", 2, "-e", "float", "-b", 32)

# Loudness is the RMS of the loudest twentieth of a second. Music stays under the effects.
_WINDOW = 2 * _RATE // 20
_EFFECT_LOUDNESS = 0.16
_MUSIC_LOUDNESS = 0.13
_HIGHEST_PEAK = 0.85


def _sox(*arguments):
    return run("sox", "-R", *arguments)  # -R makes noise and dither the same on every run.


def _perform(clip, scratch):
    """Returns the files of the clip's layers: its instruments together, and each of its noises."""
    layers = []
    if clip.voices:
        notes, played = scratch / "notes.mid", scratch / "played.wav"
        notes.write_bytes(score.midi(clip))
        options = ("-o", "synth.dynamic-sample-loading=1", "-g", 0.5, "-r", _RATE, "-O", "float", "-C", 0)
        run("fluidsynth", "-niq", *options, "-F", played, _SOUND_FONT, notes)
        layers.append(played)
    for index, effects in enumerate(clip.noises):
        layers.append(scratch / f"noise-{index}.wav")
        _sox("-n", *_FORMAT, layers[-1], *effects)
    return layers


def _mix(layers, target, *effects):
    inputs = [word for layer in layers for word in ("-v", 1, layer)]
    _sox(*(["-m"] if len(layers) > 1 else []), *inputs, *_FORMAT, target, *effects)


def _close_loop(clip, layers, scratch, target):
    """Lays what rings on after the last beat under the first one, so that the end runs into the start."""
    length = f"{round(clip.loop_beats * 60 / clip.tempo * _RATE)}s"
    body, tail = scratch / "body.wav", scratch / "tail.wav"
    _mix(layers, body, "trim", 0, length)
    _mix(layers, tail, "trim", length)
    _mix([body, tail], target)


def _cut_effect(clip, layers, target):
    length = float(clip.options["length"])
    _mix(layers, target, "highpass", 40, "pad", 0, length, "fade", "h", 0.002, length, length / 3)


def _gain(clip, file, loudness):
    samples = array("f", _sox(file, "-t", "f32", "-"))
    starts = range(0, len(samples), _WINDOW // 2)
    loudest = max(math.hypot(*samples[start : start + _WINDOW]) for start in starts) / math.sqrt(_WINDOW)
    if loudest < 1e-4:
        raise BakeError(f"{clip.name} is silent")
    return min(loudness / loudest, _HIGHEST_PEAK / max(map(abs, samples)))


def bake(clip):
    """Returns the clip's audio file."""
    name = "clip.ogg" if clip.loop_beats else "clip.wav"

    def make(folder):
        with tempfile.TemporaryDirectory() as path:
            scratch = Path(path)
            layers, mixed = _perform(clip, scratch), scratch / "mixed.wav"
            if clip.loop_beats:
                _close_loop(clip, layers, scratch, mixed)
                _sox(mixed, "-C", 4, folder / name, "vol", _gain(clip, mixed, _MUSIC_LOUDNESS))
            else:
                _cut_effect(clip, layers, mixed)
                _sox(mixed, "-e", "signed", "-b", 16, folder / name, "vol", _gain(clip, mixed, _EFFECT_LOUDNESS))

    return cache.entry("sounds", (_VERSION, clip), make) / name
