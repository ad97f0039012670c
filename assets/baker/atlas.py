"""Packs pictures into an atlas that stays clean when it is filtered and mipmapped."""

import json

from PIL import Image, ImageFilter

from . import cache, render
from .common import BakeError

_VERSION = cache.code_version(__file__)
_PADDING = 4  # Also the grid that pictures sit on, so that the first two mipmap levels keep them apart.
_LARGEST = 4096


def _padded(length):
    return -(-length // _PADDING) * _PADDING + 2 * _PADDING


def _pack_into(width, sizes):
    """Drops each box, tallest first, onto the lowest stretch of the skyline. Returns the height and the corners."""
    skyline = [0] * (width // _PADDING)
    corners = {}
    for name, (box_width, box_height) in sorted(sizes.items(), key=lambda item: item[1][::-1], reverse=True):
        span = box_width // _PADDING
        steps = [x for x in range(len(skyline) - span + 1) if x == 0 or skyline[x] != skyline[x - 1]]
        top, left = min((max(skyline[x : x + span]), x) for x in steps)
        skyline[left : left + span] = [top + box_height] * span
        corners[name] = (left * _PADDING, top)
    return max(skyline), corners


def _pack(sizes):
    widest = max(width for width, _ in sizes.values())
    layouts = [(width, *_pack_into(width, sizes)) for width in range(widest, max(widest, 2048) + 1, 64)]
    layouts = [layout for layout in layouts if max(layout[:2]) <= _LARGEST]
    if not layouts:
        raise BakeError(f"the pictures do not fit into {_LARGEST} pixels square")
    return min(layouts, key=lambda layout: layout[0] * layout[1])


def _extrude(picture):
    """Surrounds a picture with copies of its edge pixels."""
    width, height = picture.size
    cell = Image.new("RGBA", (_padded(width), _padded(height)))
    cell.paste(picture, (_PADDING, _PADDING))
    for step in range(1, 2 * _PADDING):
        for x, outward in ((_PADDING, -step), (_PADDING + width - 1, step)):
            cell.paste(cell.crop((x, 0, x + 1, cell.height)), (x + outward, 0))
    for step in range(1, 2 * _PADDING):
        for y, outward in ((_PADDING, -step), (_PADDING + height - 1, step)):
            cell.paste(cell.crop((0, y, cell.width, y + 1)), (0, y + outward))
    return cell


def _bleed(picture):
    """Gives clear pixels the colour of their neighbours; left black, they would darken every filtered edge."""
    alpha = picture.getchannel("A")
    covered = alpha.point(lambda value: 255 if value else 0)
    solid = picture.copy()
    solid.putalpha(covered)
    result = solid.convert("RGBa").filter(ImageFilter.BoxBlur(_PADDING)).convert("RGBA")
    result.paste(picture, mask=covered)
    result.putalpha(alpha)
    return result


def _compose(pictures):
    if len(pictures) == 1:  # Alone and unpadded, a picture can be tiled.
        ((name, picture),) = pictures.items()
        return _bleed(picture), {name: [0, 0, *picture.size]}
    cells = {name: _bleed(_extrude(picture)) for name, picture in pictures.items()}
    width, height, corners = _pack({name: cell.size for name, cell in cells.items()})
    sheet = Image.new("RGBA", (width, height))
    for name, corner in corners.items():
        sheet.paste(cells[name], corner)
    return sheet, {name: [x + _PADDING, y + _PADDING, *pictures[name].size] for name, (x, y) in corners.items()}


def bake(sprites):
    """Returns the atlas's PNG file, its size, and the rectangle of each sprite key. Equal pictures are stored once."""
    distinct = {render.identity(sprite): sprite for sprite in sprites}

    def make(folder):
        sheet, rects = _compose({name: render.picture(distinct[name]) for name in sorted(distinct)})
        sheet.save(folder / "atlas.png")
        (folder / "layout.json").write_text(json.dumps([sheet.size, rects]))

    folder = cache.entry("atlases", (_VERSION, sorted(distinct)), make)
    size, rects = json.loads((folder / "layout.json").read_text())
    return folder / "atlas.png", size, {sprite.key: rects[render.identity(sprite)] for sprite in sprites}
