"""Finds the sprites under sprites/: single drawings, collections of drawings, and rows naming ready-made pictures."""

from dataclasses import dataclass

from . import svg
from .common import SOURCES, BakeError, rows, settings

# Folders whose sprites are on screen together. Any other folder is an atlas of its own name.
_ATLAS_OF_FOLDER = {"ui": "shared", "icon": "shared", "inline": "shared", "fx": "shared"}


@dataclass(frozen=True)
class Sprite:
    """One picture to bake. Lengths are in canvas units, and `scale` is pixels to the unit."""

    key: str
    atlas: str
    document: str
    size: tuple
    pivot: tuple = (0.5, 0.5)
    border: tuple = (0, 0, 0, 0)
    scale: float = 1.0
    standing: bool = False  # Moved down onto a contact shadow at the pivot.


def _numbers(text):
    return tuple(float(word) for word in text.split())


def from_drawing(key, drawing, parts=None, **fields):
    """Makes the sprite of an <svg> element, reading its viewBox and data- attributes."""
    if "viewBox" not in drawing.attrib:
        raise BakeError(f"{key}: the drawing has no viewBox")
    folder = key.rpartition("/")[0]
    atlas = drawing.get("data-atlas", _ATLAS_OF_FOLDER.get(folder, folder))
    fields.setdefault("atlas", (key if atlas == "own" else atlas).replace("/", "-"))
    for name, read in (("pivot", _numbers), ("border", _numbers), ("scale", float)):
        if f"data-{name}" in drawing.attrib:
            fields[name] = read(drawing.get(f"data-{name}"))
    try:
        document = svg.document(drawing, parts)
    except BakeError as error:
        raise BakeError(f"{key}: {error}") from error
    return Sprite(key=key, document=document, size=_numbers(drawing.get("viewBox"))[2:], **fields)


def _from_file(path):
    key = path.relative_to(SOURCES / "sprites").with_suffix("").as_posix()
    root = svg.load(path)
    parts = svg.definitions(root)
    if "viewBox" in root.attrib:
        yield from_drawing(key, root, parts)
        return
    for drawing in root.findall("svg"):
        drawing.attrib = root.attrib | drawing.attrib
        yield from_drawing(f"{key.rpartition('/')[0]}/{drawing.get('id')}", drawing, parts)


def _from_row(key, picture, size, *options):
    edge = settings(options).get("outline")
    outline = f'outline="{edge} 1.1"' if edge else ""
    margin = float(size) * 0.03
    use = f'<use href="emoji:{picture}" x="{margin}" y="{margin}" width="{float(size) - 2 * margin}" {outline}/>'
    return from_drawing(key, svg.parse(f'<svg viewBox="0 0 {size} {size}">{use}</svg>'))


def find():
    for path in sorted((SOURCES / "sprites").rglob("*.svg")):
        yield from _from_file(path)
    for path in sorted((SOURCES / "sprites").rglob("*.txt")):
        yield from (_from_row(*row) for row in rows(path))
