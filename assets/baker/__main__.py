"""python3 -m baker OUTPUT [--sheets [PREFIX...]]"""

import argparse
import sys
from pathlib import Path

from . import sheets
from .bake import bake
from .common import BakeError


def main():
    parser = argparse.ArgumentParser(prog="baker", description="Bakes Skerrow's pictures, fonts and sounds.")
    parser.add_argument("output", type=Path, help="the folder to bake into")
    parser.add_argument("--sheets", nargs="*", metavar="PREFIX", help="also draw contact sheets of these keys, or all")
    arguments = parser.parse_args()
    try:
        bake(arguments.output)
    except BakeError as error:
        sys.exit(f"error: {error}")
    if arguments.sheets is not None:
        for path in sheets.draw(arguments.output, arguments.sheets):
            print(path)


main()
