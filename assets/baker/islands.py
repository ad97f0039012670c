"""Makes the sprites that islands.json describes: each island's body, and three skins for each of its slots."""

import json

from . import island_body, svg
from .common import SOURCES
from .sprites import from_drawing

_SCALE = 0.6  # A little over the default window's, which keeps an island's atlas under 4 MB.
_DECOR_PIVOT = (0.5, 0.12)  # What lies below it is the contact shadow.


def _decor_drawing(skin, size):
    """A skin is "emoji:NAME", or the name of a part in decors.svg followed by its two colours."""
    name, *colours = skin.split()
    if name.startswith("emoji:"):
        figure = f'<use href="{name}" x="-100" y="-200" width="200"/>'
    else:
        figure = f'<use href="#{name}" y="-2" vars="a={colours[0]} b={colours[1]}"/>'
    fitted = f'<g transform="translate({size / 2} {size}) scale({size / 204})">{figure}</g>'
    return svg.parse(f'<svg viewBox="0 0 {size} {size}">{fitted}</svg>')


def _sprites_of(island, theme):
    folder, atlas = f"DecorAtlas{island['id']}", f"island-{island['id']}"
    body = svg.parse(island_body.drawing(island, theme["ground"]))
    pivot = (0.5, island_body.BELOW / (island_body.ABOVE + island_body.BELOW))
    yield from_drawing(f"{folder}/body", body, atlas=atlas, pivot=pivot, scale=_SCALE)
    for index, slot in enumerate(island["slots"]):
        for number, skin in enumerate(slot["skins"], start=1):
            key, drawing = f"{folder}/{index}.{number}", _decor_drawing(skin, slot["size"])
            yield from_drawing(key, drawing, atlas=atlas, pivot=_DECOR_PIVOT, scale=_SCALE, standing=True)


def find():
    table = json.loads((SOURCES / "islands.json").read_text())
    for island in table["islands"]:
        yield from _sprites_of(island, table["themes"][island["theme"] - 1])
