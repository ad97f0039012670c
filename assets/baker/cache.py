"""A store of finished work, addressed by what it was made from and shared by all of a user's checkouts."""

import hashlib
import os
import tempfile
from pathlib import Path

ROOT = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "skerrow" / "assets"


def digest(*inputs):
    return hashlib.sha256(repr(inputs).encode()).hexdigest()[:32]


def code_version(*module_files):
    """An input that changes whenever the code that does the work does."""
    return digest(*(Path(file).read_bytes() for file in module_files))


def entry(kind, inputs, make):
    """Returns the folder that make(folder) fills for these inputs, calling it only if nobody has yet."""
    folder = ROOT / kind / digest(inputs)
    if folder.is_dir():
        return folder
    folder.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=folder.parent, prefix=".") as scratch:
        draft = Path(scratch) / "draft"
        draft.mkdir()
        make(draft)
        try:
            draft.rename(folder)
        except OSError:
            if not folder.is_dir():  # Otherwise another bake made the same thing first.
                raise
    return folder
