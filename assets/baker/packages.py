"""The npm packages that hold the ready-made pictures and the display font."""

import functools
import json
import re

from . import cache
from .common import SOURCES, BakeError, run


@functools.cache
def folder():
    """Returns the node_modules folder of the locked versions, installing them on first use."""
    files = {name: (SOURCES / name).read_bytes() for name in ("package.json", "package-lock.json")}

    def install(target):
        for name, content in files.items():
            (target / name).write_bytes(content)
        run("npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", cwd=target)

    return cache.entry("packages", files, install) / "node_modules"


@functools.cache
def _emoji_set():
    return json.loads((folder() / "@iconify-json/fluent-emoji-flat/icons.json").read_text())["icons"]


def emoji(name):
    """Returns the SVG elements of a ready-made picture, which fill a square of 32 units."""
    if name not in _emoji_set():
        raise BakeError(f"there is no ready-made picture named '{name}'")
    # Some are clipped to their own square, which would also cut off an outline.
    return re.sub(r' clip-path="[^"]*"', "", _emoji_set()[name]["body"], count=1)
