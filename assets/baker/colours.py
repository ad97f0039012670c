"""Named colours and their lighter and darker tones."""

import functools

from .common import SOURCES, rows

# Shadows lean towards violet, which keeps darker tones lively where plain black would muddy them.
_SHADOW = (0.16, 0.10, 0.36)


@functools.cache
def palette():
    return dict(rows(SOURCES / "palette.txt"))


def tone(colour, percent):
    """Lightens "#RRGGBB" by a positive percentage and darkens it by a negative one."""
    channels = bytes.fromhex(colour[1:])
    amount = abs(percent) / 100
    goals = [255] * 3 if percent > 0 else [channel * shadow for channel, shadow in zip(channels, _SHADOW)]
    return "#" + bytes(round(start + (goal - start) * amount) for start, goal in zip(channels, goals)).hex()
