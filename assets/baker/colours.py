"""Named colours and their lighter and darker tones."""

import functools

from .common import SOURCES, rows

# Shadows lean towards violet, which keeps darker tones lively where plain black would muddy them.
_SHADOW = (0.14, 0.08, 0.30)


@functools.cache
def palette():
    return dict(rows(SOURCES / "palette.txt"))


def _darkest(channels):
    # The strongest channel fades least, so that yellow turns amber and not olive.
    strongest = max(channels) or 1
    kept = 0.4 * (strongest - min(channels)) / strongest
    return [value * (shadow + kept * (value / strongest) ** 8) for value, shadow in zip(channels, _SHADOW)]


def tone(colour, percent):
    """Lightens "#RRGGBB" by a positive percentage and darkens it by a negative one."""
    channels = bytes.fromhex(colour[1:])
    amount = abs(percent) / 100
    goals = [255] * 3 if percent > 0 else _darkest(channels)
    return "#" + bytes(round(start + (goal - start) * amount) for start, goal in zip(channels, goals)).hex()
