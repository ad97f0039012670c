"""The game's two typefaces, as plain TrueType files."""

import functools
import struct
import zlib
from pathlib import Path

from . import cache, packages

DISPLAY_FAMILY = "Lilita One"
_DISPLAY = "@fontsource/lilita-one/files/lilita-one-latin-400-normal.woff"
_FALLBACK = Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
_FONTCONFIG = '<fontconfig><dir prefix="relative">.</dir><cachedir prefix="xdg">skerrow/fonts</cachedir></fontconfig>'


def _unpack_woff(woff):
    flavour, _, count = struct.unpack_from(">4sIH", woff, 4)
    power = count.bit_length() - 1
    directory = struct.pack(">4sHHHH", flavour, count, 16 << power, power, 16 * count - (16 << power))
    tables = b""
    for index in range(count):
        tag, offset, packed_size, size, checksum = struct.unpack_from(">4sIIII", woff, 44 + 20 * index)
        table = woff[offset : offset + packed_size]
        if packed_size < size:
            table = zlib.decompress(table)
        directory += struct.pack(">4sIII", tag, checksum, 12 + 16 * count + len(tables), size)
        tables += table + bytes(-size % 4)
    return directory + tables


@functools.cache
def _display_folder():
    woff = (packages.folder() / _DISPLAY).read_bytes()

    def make(folder):
        (folder / "display.ttf").write_bytes(_unpack_woff(woff))
        (folder / "fonts.conf").write_text(_FONTCONFIG)

    return cache.entry("fonts", (cache.code_version(__file__), woff), make)


def files():
    return {"display": _display_folder() / "display.ttf", "fallback": _FALLBACK}


def fontconfig_file():
    """A configuration that offers the display face alone, so that lettering is the same on every machine."""
    return _display_folder() / "fonts.conf"
