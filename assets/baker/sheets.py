"""Contact sheets, drawn from the baked folder so that they show just what the game gets."""

import functools
import json
from collections import defaultdict

from PIL import Image, ImageDraw, ImageFont

_ZOOM = 0.5  # Pixels to the canvas unit in the default window.
_WIDTH = 1800
_GAP = 12
_LAWN_Y = 140
_BACKGROUND = "#6F86B3"


class _Baked:
    """Cuts sprites out of a baked folder."""

    def __init__(self, folder):
        self.manifest = json.loads((folder / "manifest.json").read_text())
        self.table = json.loads((folder / "islands.json").read_text())
        self.font = ImageFont.truetype(str(folder / self.manifest["fonts"]["fallback"]), 11)
        self._atlas = functools.cache(lambda name: Image.open(folder / self.manifest["atlases"][name]["file"]))

    def sprite(self, key, zoom=_ZOOM):
        entry = self.manifest["sprites"][key]
        x, y, width, height = entry["rect"]
        size = [max(1, round(length * zoom)) for length in entry["size"]]
        return self._atlas(entry["atlas"]).crop((x, y, x + width, y + height)).resize(size, Image.LANCZOS)

    def place(self, canvas, key, x, y, zoom):
        """Puts a sprite's pivot at a point given in canvas units from the middle, y upwards."""
        picture = self.sprite(key, zoom)
        pivot_x, pivot_y = self.manifest["sprites"][key]["pivot"]
        left = canvas.width / 2 + x * zoom - picture.width * pivot_x
        top = canvas.height / 2 - y * zoom - picture.height * (1 - pivot_y)
        canvas.alpha_composite(picture, (round(left), round(top)))


def _lay_out(pictures, font):
    placed = []
    x = y = bottom = _GAP
    for label, picture in pictures.items():
        width = max(picture.width, round(font.getlength(label)))
        if x + width > _WIDTH:
            x, y = _GAP, bottom
        placed.append((label, picture, x, y))
        x += width + _GAP
        bottom = max(bottom, y + picture.height + font.size + 2 * _GAP)
    sheet = Image.new("RGBA", (_WIDTH, bottom), _BACKGROUND)
    for label, picture, x, y in placed:
        sheet.alpha_composite(picture, (x, y))
        ImageDraw.Draw(sheet).text((x, y + picture.height + 3), label, "white", font)
    return sheet


def _built_island(baked, island, skin, zoom=0.4):
    theme = baked.table["themes"][island["theme"] - 1]
    canvas = Image.new("RGBA", (round(1080 * zoom), round(1920 * zoom)))
    for part, y in (("backdrop", 0), ("top", 960), ("bottom", -960)):
        baked.place(canvas, theme[part], 0, y, zoom)
    baked.place(canvas, f"DecorAtlas{island['id']}/body", 0, _LAWN_Y, zoom)
    for index, slot in sorted(enumerate(island["slots"]), key=lambda item: -item[1]["at"][1]):
        x, y = slot["at"]
        baked.place(canvas, f"DecorAtlas{island['id']}/{index}.{skin}", x, y + _LAWN_Y, zoom)
    return canvas


def draw(folder, prefixes):
    """Writes a sheet for each folder of sprites and for each theme's built islands, and yields their paths."""
    baked = _Baked(folder)
    sheets = defaultdict(dict)

    def wanted(key):
        return not prefixes or key.startswith(tuple(prefixes))

    for key in filter(wanted, baked.manifest["sprites"]):
        if not key.startswith("DecorAtlas"):
            sheets[key.partition("/")[0]][key] = baked.sprite(key)
    for skin in (1, 2, 3):
        for island in baked.table["islands"]:
            if wanted(key := f"DecorAtlas{island['id']}/*.{skin}"):
                sheets[f"islands-{island['theme']}"][key] = _built_island(baked, island, skin)

    (folder / "sheets").mkdir(exist_ok=True)
    for name, pictures in sheets.items():
        path = folder / "sheets" / f"{name}.png"
        _lay_out(pictures, baked.font).save(path)
        yield path
