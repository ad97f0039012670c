"""Expands the few shorthands that our drawings add to SVG (see README.md) into a plain, self-contained document."""

import functools
import re
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from . import cache, colours, fonts, packages
from .common import SOURCES, BakeError, settings

_VARIABLE = re.compile(r"\$([a-z]\w*)([+-]\d+)?")
_REFERENCE = re.compile(r"url\(#([\w-]+)\)")
_NAMESPACE = "http://www.w3.org/2000/svg"


def parse(text):
    root = ElementTree.fromstring(text)
    for element in root.iter():
        element.tag = element.tag.removeprefix(f"{{{_NAMESPACE}}}")
    return root


def load(path):
    try:
        return parse(path.read_text())
    except ElementTree.ParseError as error:
        raise BakeError(f"{path}: {error}") from error


def definitions(root):
    """The parts that a file offers by id. The id of an <svg> names a sprite instead."""
    return {element.get("id"): element for element in root.iter() if element.get("id") and element.tag != "svg"}


@functools.cache
def shared_parts():
    parts = {}
    for path in sorted((SOURCES / "parts").glob("*.svg")):
        offered = definitions(load(path))
        if taken := offered.keys() & parts.keys():
            raise BakeError(f"{path}: another file of parts already has {', '.join(sorted(taken))}")
        parts |= offered
    return parts


def _substitute(text, variables):
    def value(match):
        name, percent = match.groups()
        if name not in variables:
            raise BakeError(f"${name} has no value")
        return colours.tone(variables[name], int(percent)) if percent else variables[name]

    return _VARIABLE.sub(value, text)


def _silhouette(element, colour, grow, stroke=0.0):
    """Paints a copy of an element in one colour, grown on every side."""
    shape = Element(element.tag, element.attrib)
    shape.text = element.text
    if "stroke" in shape.attrib or "stroke-width" in shape.attrib:
        stroke = float(shape.get("stroke-width", stroke))
    if shape.get("fill") not in (None, "none"):
        shape.set("fill", colour)
    shape.attrib |= {"stroke": colour, "stroke-width": str(stroke + 2 * grow), "stroke-linejoin": "round"}
    for child in element:
        # What is clipped or see-through is shading inside the shape, and adds nothing to its edge.
        if not {"clip-path", "opacity"} & child.attrib.keys():
            shape.append(_silhouette(child, colour, grow, stroke))
    return shape


class _Expander:
    """Expands one drawing, and collects the gradients, clips and filters that it refers to."""

    def __init__(self, parts):
        self._parts = parts
        self.defs = {}

    def expand(self, source, variables):
        variables = variables | settings(_substitute(source.get("vars", ""), variables).split())
        element = Element(source.tag)
        element.text = _substitute((source.text or "").strip(), variables)
        for name, value in source.attrib.items():
            if name not in ("id", "vars"):
                value = _substitute(value, variables)
                element.set(name, _REFERENCE.sub(lambda match: self._define(match[1], variables), value))
        if source.tag == "use":
            element = self._inline(element, variables)
        element.extend([self.expand(child, variables) for child in source if child.tag != "defs"])
        return self._outline(element) if "outline" in element.attrib else element

    def _part(self, name):
        if name not in self._parts:
            raise BakeError(f"#{name} is not defined")
        return self._parts[name]

    def _define(self, name, variables):
        # One definition may be used with several sets of colours, so each result is named by its content.
        definition = self.expand(self._part(name), variables)
        unique = f"{name}-{cache.digest(ElementTree.tostring(definition))[:8]}"
        definition.set("id", unique)
        self.defs[unique] = definition
        return f"url(#{unique})"

    def _inline(self, use, variables):
        target, x, y = use.attrib.pop("href"), use.attrib.pop("x", 0), use.attrib.pop("y", 0)
        transform = f"{use.get('transform', '')} translate({x} {y})"
        if target.startswith("emoji:"):
            transform += f" scale({float(use.attrib.pop('width', 32)) / 32})"
            content = parse(f"<g>{packages.emoji(target.removeprefix('emoji:'))}</g>")
        else:
            content = self.expand(self._part(target.removeprefix("#")), variables)
        if not use.attrib.keys() - {"transform"} and transform == " translate(0 0)":
            return content  # Left bare, a shape can also serve inside a clipPath.
        group = Element("g", use.attrib | {"transform": transform})
        group.append(content)
        return group

    @staticmethod
    def _outline(element):
        colour, width = element.attrib.pop("outline").split()
        group = Element("g")
        group.extend([_silhouette(element, colour, float(width)), element])
        return group


def document(drawing, parts=None):
    """Returns a drawing as the text of a plain SVG file. `parts` are definitions beside the shared ones."""
    expander = _Expander(shared_parts() | (parts or {}))
    root = expander.expand(drawing, colours.palette())
    defs = Element("defs")
    defs.extend(expander.defs.values())
    root.insert(0, defs)
    defaults = {"font-family": fonts.DISPLAY_FAMILY, "stroke-linecap": "round", "stroke-linejoin": "round"}
    root.attrib = defaults | root.attrib | {"xmlns": _NAMESPACE}
    return ElementTree.tostring(root, encoding="unicode")
