"""What every stage of the bake needs: where the sources are, how tables are read and how tools are run."""

import subprocess
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent


class BakeError(Exception):
    """A fault in a source file or a tool, worded for whoever has to mend it."""


def rows(path):
    """Yields the words of each line of a table, leaving out blank lines and those that start with '#'."""
    for line in path.read_text().splitlines():
        words = line.split()
        if words and not words[0].startswith("#"):
            yield words


def settings(words):
    """Reads words of the form name=value."""
    return dict(word.split("=", 1) for word in words)


def run(*command, **options):
    """Runs a tool and returns what it printed."""
    try:
        result = subprocess.run([str(word) for word in command], capture_output=True, **options)
    except FileNotFoundError as error:
        raise BakeError(f"{command[0]} is not installed; scripts/setup installs it") from error
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
