"""Draws an island's body from its row of the table: lawn, turf, soil and tiers of rock.

The drawing is in SVG's sense, y downwards, with the middle of the lawn at the origin.
"""

import math
import random

from . import colours

WIDTH, ABOVE, BELOW = 1040, 350, 660
_RADIUS_X, _RADIUS_Y = 480, 245
_COLOURS = ("top", "turf", "soil", "rock", "path", "water", "plant")
_SAMPLES = 96
_TERRACE_HEIGHT = 46

# Each tier of rock: its size against the lawn's, where it starts and ends below it, its columns and its tone.
_TIERS = ((0.30, 250, 505, 3, -34), (0.56, 160, 365, 5, -22), (0.80, 80, 240, 7, -10), (0.975, 10, 135, 11, 6))


def _outline(radii, radius_x, radius_y):
    """Samples a smooth loop through the radii, which go clockwise from the right, so the near edge comes first."""
    points = []
    for sample in range(_SAMPLES):
        index, t = divmod(sample * len(radii) / _SAMPLES, 1)
        before, start, end, after = (radii[(int(index) + step) % len(radii)] for step in (-1, 0, 1, 2))
        cubic = 3 * (start - end) + after - before
        radius = start + t / 2 * (end - before + t * (2 * before - 5 * start + 4 * end - after + t * cubic))
        angle = math.tau * sample / _SAMPLES
        points.append((radius * radius_x * math.cos(angle), radius * radius_y * math.sin(angle)))
    return points


def _data(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def _shape(points, colour, rounding=0, drop=0):
    lowered = [(x, y + drop) for x, y in points]
    return f'<path d="{_data(lowered)}" fill="{colour}" stroke="{colour}" stroke-width="{rounding}"/>'


def _ellipse(x, y, radius_x, radius_y, colour):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{radius_x:.1f}" ry="{radius_y:.1f}" fill="{colour}"/>'


def _part(name, x, y, scale):
    return f'<use href="#{name}" transform="translate({x:.1f} {y:.1f}) scale({scale:.2f})"/>'


def _rock(tone):
    return f"$rock{round(tone):+d}"


class _Painter:
    """Yields the SVG elements of each layer of one body."""

    def __init__(self, island, style):
        self._style = style
        self._chance = random.Random(island["id"])
        self._edge = _outline(style["outline"], _RADIUS_X, _RADIUS_Y)
        self._plots = [(slot["at"][0], -slot["at"][1], slot["size"] * 0.36) for slot in island["slots"]]
        self._pond = (style["pond"][0], -style["pond"][1], 84) if "pond" in style else None
        self._terrace = (style["terrace"][0], -style["terrace"][1], style["terrace"][2]) if "terrace" in style else None

    def layers(self):
        yield from self._loose_rocks()
        for tier in _TIERS:
            yield from self._tier(*tier)
        yield _shape(self._edge, "$soil-30", drop=74)
        yield _shape(self._edge, "$soil", drop=62)
        yield _shape(self._edge, "$soil", drop=30)
        yield from self._hangings()
        yield from self._turf()
        yield from self._lawn()
        yield from self._far_edge()
        if self._terrace:
            yield from self._raised_lawn(*self._terrace)
        yield from self._paths()
        if self._pond:
            yield from self._water(*self._pond)
        yield from self._scatter()

    def _between(self, low, high):
        return self._chance.uniform(low, high)

    def _loose_rocks(self):
        for side in (-1, 1):
            x, y, size = side * self._between(340, 420), self._between(370, 470), self._between(20, 34)
            yield _shape([(x - size, y), (x, y - size / 2), (x + size, y), (x, y + size * 1.4)], _rock(-18), 8)
            yield _shape([(x - size, y), (x, y - size / 2), (x + size, y), (x, y + size / 2)], _rock(18), 8)

    def _tier(self, size, top, bottom, columns, tone):
        half = _SAMPLES // 2
        cuts = [0, *(round(half * (cut + self._between(-0.25, 0.25)) / columns) for cut in range(1, columns)), half]
        lean = self._style.get("lean", 0) * (1 - size)
        rim = [(self._edge[cut][0] * size + lean, self._edge[cut][1] * size) for cut in cuts]
        yield _shape([(x, y + top) for x, y in rim] + [(lean, 0)], _rock(tone - 20))
        for (right_x, right_y), (left_x, left_y) in sorted(zip(rim, rim[1:]), key=lambda pair: pair[0][1] + pair[1][1]):
            depth = bottom + self._between(-22, 22)
            shade = tone - 20 * (left_x + right_x - 2 * lean) / (2 * _RADIUS_X * size) + self._between(-4, 4)
            taper = 0.62 + 0.28 * size
            left = (lean + (left_x - lean) * taper, left_y + depth - 16)
            right = (lean + (right_x - lean) * taper, right_y + depth - 16)
            tip = ((left[0] + right[0]) / 2, (left[1] + right[1]) / 2 + self._between(30, 58))
            crest = ((left_x + right_x) / 2, (left_y + right_y) / 2 + top)
            yield _shape([(left_x, left_y + top), (right_x, right_y + top), right, tip, left], _rock(shade), 10)
            yield _shape([crest, (right_x, right_y + top), right, tip], _rock(shade - 11), 8)

    def _hangings(self):
        for sample in range(6, _SAMPLES // 2 - 4, 7):
            x, y = self._edge[sample + self._chance.randint(-2, 2)]
            yield _part(self._style["hanging"], x, y + 34, self._between(0.8, 1.2))

    def _turf(self):
        """The lawn's thickness, spilling over the soil in scallops."""
        edge = self._edge
        near = edge[2 : _SAMPLES // 2 - 1 : 2]
        drips = [(x, y + 14, 16 + abs(y) * self._between(0.04, 0.085), self._between(20, 32)) for x, y in near]
        yield from (_ellipse(x, y + 9, width, height, "$soil-22") for x, y, width, height in drips)
        yield _shape(edge, "$turf", 6, drop=20)
        yield from (_ellipse(*drip, "$turf") for drip in drips)
        yield _shape(edge, "$top+30", 6)
        yield _shape([(x * 0.988, y * 0.985 - 3) for x, y in edge], "$top")

    def _lawn(self):
        for size, colour in ((0.84, "$top+8"), (0.56, "$top+15")):
            radii = [self._between(0.86, 1) * radius for radius in self._style["outline"]]
            yield _shape(_outline(radii, _RADIUS_X * size, _RADIUS_Y * size), colour)

    def _far_edge(self):
        samples = range(_SAMPLES // 2 + 3, _SAMPLES - 1, 4)
        for x, y in sorted((self._edge[sample] for sample in samples), key=lambda point: point[1]):
            if self._chance.random() < 0.75:
                yield _part(self._chance.choice(self._style["border"]), x * 0.94, y * 0.94, self._between(0.7, 1.1))

    def _raised_lawn(self, x, y, radius):
        radii = [self._between(0.9, 1.05) for _ in range(8)]
        edge = [(x + along, y + across) for along, across in _outline(radii, radius, radius * 0.42)]
        yield _shape(edge, "$top-14", 16, drop=_TERRACE_HEIGHT + 12)
        for drop, colour in ((_TERRACE_HEIGHT + 6, "$soil-14"), (_TERRACE_HEIGHT - 6, "$soil"), (20, "$soil")):
            yield _shape(edge, colour, drop=drop)
        yield _shape(edge, "$turf", 8, drop=14)
        near = edge[4 : _SAMPLES // 2 - 2 : 4]
        yield from (_ellipse(along, across + 14, 19, 14, "$turf") for along, across in near)
        yield _shape(edge, "$top+34", 8)
        yield _shape(edge, "$top+12", drop=-2)

    def _paths(self):
        """A bare plot under each decor, and stepping stones from each to the next one round."""
        ring = sorted(self._plots, key=lambda plot: math.atan2(plot[1], plot[0]))
        for (from_x, from_y, _), (to_x, to_y, _) in zip(ring, ring[1:] + ring[:1]):
            steps = round(math.hypot(to_x - from_x, (to_y - from_y) * 1.6) / 46)
            for step in range(1, steps):
                x, y = from_x + (to_x - from_x) * step / steps, from_y + (to_y - from_y) * step / steps
                if self._is_free(x, y):
                    y += self._between(-6, 6)
                    yield _ellipse(x, y + 3, 17, 9, "$path-18") + _ellipse(x, y, 17, 9, "$path")
        for x, y, radius in self._plots:
            yield f'<g opacity=".45">{_ellipse(x, y, radius, radius * 0.38, "$path")}</g>'

    def _water(self, x, y, radius):
        yield _ellipse(x, y, radius + 9, radius * 0.46 + 7, "$path+20")
        yield _ellipse(x, y, radius, radius * 0.46, "$water-18")
        if self._style.get("waterfall"):
            yield from self._waterfall(x, y)
        yield _ellipse(x, y + 4, radius - 4, radius * 0.46 - 5, "$water")
        yield f'<path d="M{x - 46} {y - 2}h34M{x + 4} {y + 14}h36" stroke="$water+60" stroke-width="5"/>'

    def _waterfall(self, x, y):
        brink = min(self._edge[: _SAMPLES // 2], key=lambda point: abs(point[0] - x))[1]
        course = f"M{x} {y}C{x + 26} {y + 50} {x} {brink - 50:.0f} {x} {brink:.0f}"
        yield f'<path d="{course}" fill="none" stroke="$water" stroke-width="62"/>'
        yield _part("waterfall", x, brink, 1)

    def _is_free(self, x, y):
        if self._pond and self._style.get("waterfall") and abs(x - self._pond[0]) < 60 and y > self._pond[1]:
            return False
        taken = self._plots + ([self._pond] if self._pond else [])
        if self._terrace:
            terrace_x, terrace_y, radius = self._terrace
            taken += [self._terrace, (terrace_x, terrace_y + _TERRACE_HEIGHT, radius)]
        return all(math.hypot(x - at_x, (y - at_y) / 0.46) > radius + 20 for at_x, at_y, radius in taken)

    def _scatter(self):
        for sample in range(0, _SAMPLES, 2):
            lines_near_edge = sample % 4 == 0 and sample < _SAMPLES // 2
            reach = self._between(0.84, 0.92) if lines_near_edge else self._between(0.15, 0.8)
            x, y = (length * reach for length in self._edge[sample])
            if self._is_free(x, y):
                yield _part(self._chance.choice(self._style["scatter"]), x, y, self._between(0.85, 1.2))


def drawing(island, ground):
    """Returns the body as SVG text. The island's "body" overrides the "ground" of its theme."""
    style = ground | island["body"]
    style.setdefault("turf", colours.tone(style["top"], -20))
    variables = " ".join(f"{name}={style[name]}" for name in _COLOURS)
    layers = "".join(_Painter(island, style).layers())
    return f'<svg viewBox="{-WIDTH / 2} {-ABOVE} {WIDTH} {ABOVE + BELOW}" vars="{variables}">{layers}</svg>'
