"""Turns a sprite's drawing into pixels."""

import io
import os

from PIL import Image, ImageDraw

from . import cache, fonts
from .common import BakeError, run

_VERSION = cache.code_version(__file__)
_SHADOW = (60, 40, 70, 52)


def rasterise(document, width, height):
    environment = os.environ | {"FONTCONFIG_FILE": str(fonts.fontconfig_file())}
    png = run("rsvg-convert", "-w", width, "-h", height, input=document.encode(), env=environment)
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _contact_shadow(width, height):
    oversized = Image.new("RGBA", (width * 4, height * 4))
    ImageDraw.Draw(oversized).ellipse((0, 0, width * 4 - 1, height * 4 - 1), _SHADOW)
    return oversized.reduce(4)


def _stand(figure, size, pivot):
    """Centres a figure over the pivot with its feet on a shadow, whatever margins it was drawn with."""
    figure = figure.crop(figure.getbbox())
    width, height = size
    ground = round(height * (1 - pivot[1]))
    left, _, right, _ = figure.crop((0, figure.height * 4 // 5, *figure.size)).getbbox()
    shadow_width = min(width - 2, round((right - left) * 0.85 + figure.width * 0.3))
    shadow = _contact_shadow(shadow_width, min(2 * (height - ground - 1), shadow_width // 4))
    picture = Image.new("RGBA", size)
    picture.alpha_composite(shadow, ((width - shadow.width) // 2, ground - shadow.height // 2))
    feet = ground + shadow.height // 4
    picture.alpha_composite(figure, ((width - figure.width) // 2, max(0, feet - figure.height)))
    return picture


def _draw(sprite):
    size = tuple(max(1, round(length * sprite.scale)) for length in sprite.size)
    if not sprite.standing:
        return rasterise(sprite.document, *size)
    figure = rasterise(sprite.document, *(round(length * (1 - sprite.pivot[1])) for length in size))
    return _stand(figure, size, sprite.pivot)


def identity(sprite):
    """Equal for sprites whose pixels are equal."""
    return cache.digest(_VERSION, sprite.document, sprite.scale, sprite.standing and sprite.pivot)


def picture(sprite):
    try:
        folder = cache.entry("pictures", identity(sprite), lambda draft: _draw(sprite).save(draft / "picture.png"))
    except BakeError as error:
        raise BakeError(f"{sprite.key}: {error}") from error
    return Image.open(folder / "picture.png").convert("RGBA")
