"""Runs every stage and writes the baked folder with its manifest."""

import json
import os
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

from . import atlas, fonts, islands, score, sounds, sprites
from .common import SOURCES, BakeError


def _write(path, content):
    """Replaces a file in one step and only if it differs, so that a running game never reads half of it."""
    if path.exists() and path.read_bytes() == content:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_suffix(".draft")
    draft.write_bytes(content)
    draft.replace(path)


def _publish(output, folder, files):
    """Makes a subfolder hold just these files, and returns each one's path inside the baked folder."""
    paths = {name: f"{folder}/{name}{file.suffix}" for name, file in files.items()}
    for name, file in files.items():
        _write(output / paths[name], file.read_bytes())
    for stale in set((output / folder).glob("*")) - {output / path for path in paths.values()}:
        stale.unlink()
    return paths


def _group_by_atlas(all_sprites):
    groups = defaultdict(list)
    keys = set()
    for sprite in all_sprites:
        if sprite.key in keys:
            raise BakeError(f"two sprites are named {sprite.key}")
        keys.add(sprite.key)
        groups[sprite.atlas].append(sprite)
    return groups


def _bake_pictures(output, pool):
    groups = _group_by_atlas([*sprites.find(), *islands.find()])
    baked = dict(zip(groups, pool.map(atlas.bake, groups.values())))
    paths = _publish(output, "atlases", {name: file for name, (file, _, _) in baked.items()})
    manifest = {"atlases": {}, "sprites": {}}
    for name, (_, (width, height), rects) in baked.items():
        manifest["atlases"][name] = {"file": paths[name], "width": width, "height": height}
        for sprite in groups[name]:
            layout = {"size": sprite.size, "pivot": sprite.pivot, "border": sprite.border}
            manifest["sprites"][sprite.key] = {"atlas": name, "rect": rects[sprite.key], **layout}
    return manifest


def bake(output):
    font_paths = _publish(output, "fonts", fonts.files())
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        manifest = _bake_pictures(output, pool)
        clips = list(score.find())
        sound_files = {clip.name: file for clip, file in zip(clips, pool.map(sounds.bake, clips))}
    manifest |= {"fonts": font_paths, "sounds": _publish(output, "sounds", sound_files)}
    _write(output / "islands.json", (SOURCES / "islands.json").read_bytes())
    _write(output / "manifest.json", json.dumps(manifest, sort_keys=True).encode())
