#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zembrolle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the game's pictures as SVG files into art/svg/.

The pictures are plain SVG Tiny 1.2 (shapes, gradients, transforms), which is
what Qt SVG draws; clip paths, masks, filters and text are avoided on purpose.
Letters are drawn as rounded strokes from the small glyph table below, so no
picture depends on the fonts of the machine.

Run it again after changing it:  python3 art/tools/draw_art.py
Check that svg/ holds its current output:  python3 art/tools/draw_art.py --check
The output is the same on every run (the lit windows come from a fixed seed).
"""

import math
import pathlib
import random
import sys

OUT = pathlib.Path(__file__).resolve().parent.parent / "svg"


def num(v):
    """Short, stable number text."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg(width, height, body, title):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<!-- Drawn by art/tools/draw_art.py: edit the script, not this file. -->\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" '
        f'xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f"<title>{title}</title>\n{body}</svg>\n"
    )


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(
        f'<stop offset="{num(o)}" stop-color="{c}"'
        + (f' stop-opacity="{num(a)}"' if a < 1 else "")
        + "/>"
        for o, c, a in stops
    )
    return (
        f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" '
        f'x2="{num(x2)}" y2="{num(y2)}">{s}</linearGradient>\n'
    )


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(
        f'<stop offset="{num(o)}" stop-color="{c}"'
        + (f' stop-opacity="{num(a)}"' if a < 1 else "")
        + "/>"
        for o, c, a in stops
    )
    return (
        f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}">'
        f"{s}</radialGradient>\n"
    )


def rect(x, y, w, h, fill, rx=0, extra=""):
    r = f' rx="{num(rx)}"' if rx else ""
    return (
        f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r} '
        f'fill="{fill}"{extra}/>\n'
    )


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{fill}"{extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return (
        f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
        f'fill="{fill}"{extra}/>\n'
    )


def path(d, fill="none", extra=""):
    return f'<path d="{d}" fill="{fill}"{extra}/>\n'


def stroke(colour, width, cap="round", join="round"):
    return (
        f' stroke="{colour}" stroke-width="{num(width)}" '
        f'stroke-linecap="{cap}" stroke-linejoin="{join}"'
    )


def poly(points):
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points) + " Z"


# --------------------------------------------------------------------------
# Letters: strokes in a box 10 units high (capital height), baseline at 10.
# Each entry is (advance, path data).

GLYPHS = {
    "A": (7.6, "M0.4,10 L3.8,0.3 L7.2,10 M1.7,6.6 L5.9,6.6"),
    "B": (6.8, "M0.6,10 V0.3 H3.4 C6.3,0.3 6.3,4.9 3.4,4.9 H0.6 M3.4,4.9 H3.9 "
               "C7,4.9 7,10 3.9,10 H0.6"),
    "S": (6.4, "M5.6,1.7 C4.6,-0.2 0.8,0 0.8,2.6 C0.8,5.2 5.8,4.4 5.8,7.4 "
               "C5.8,10.4 1.4,10.6 0.4,8.3"),
    "T": (6.8, "M0.4,0.5 H6.4 M3.4,0.5 V10"),
    "O": (7.6, "M3.8,0.3 C8.2,0.3 8.2,10 3.8,10 C-0.6,10 -0.6,0.3 3.8,0.3 Z"),
    "P": (6.4, "M0.6,10 V0.3 H3.4 C6.6,0.3 6.6,5.6 3.4,5.6 H0.6"),
    "t": (4.2, "M1.6,1.2 V8.2 C1.6,10 3,10.2 3.9,9.7 M0.2,4 H3.6"),
    "a": (5.8, "M4.9,4.3 V10 M4.9,7.1 C4.9,2.8 0.4,3.4 0.4,7.1 C0.4,10.9 4.9,10.9 4.9,7.1"),
    "r": (4.2, "M0.6,4.2 V10 M0.6,6.9 C0.9,4.7 2.5,3.8 4,4.1"),
}


def text_path(text, spacing=0.8):
    """Path data of a word, starting at x=0, and its total width."""
    x = 0.0
    parts = []
    for ch in text:
        adv, d = GLYPHS[ch]
        parts.append(shift_path(d, x, 0))
        x += adv + spacing
    return " ".join(parts), x - spacing


def shift_path(d, dx, dy):
    """Moves absolute path data (M L H V C Z only) by dx, dy."""
    out = []
    tokens = d.replace(",", " ").split()
    cmd = None
    i = 0
    coord_index = 0
    while i < len(tokens):
        t = tokens[i]
        if t[0].isalpha():
            cmd = t[0]
            out.append(cmd)
            coord_index = 0
            rest = t[1:]
            i += 1
            if not rest:
                continue
            t = rest
        else:
            i += 1
        v = float(t)
        if cmd == "H":
            v += dx
        elif cmd == "V":
            v += dy
        else:
            v += dx if coord_index % 2 == 0 else dy
        coord_index += 1
        out.append(num(v))
    return " ".join(out)


def lettering(text, x, y, height, colour, weight, outline=None, outline_weight=0,
              spacing=0.8):
    """A word drawn with rounded strokes, its capitals `height` high, top-left at x, y."""
    d, _ = text_path(text, spacing)
    scale = height / 10.0
    g = f'<g transform="translate({num(x)},{num(y)}) scale({num(scale)})">\n'
    if outline:
        g += path(d, extra=stroke(outline, (weight + 2 * outline_weight) / scale))
    g += path(d, extra=stroke(colour, weight / scale))
    return g + "</g>\n"


def word_width(text, height, spacing=0.8):
    return text_path(text, spacing)[1] * height / 10.0


# --------------------------------------------------------------------------
# The night city, 760 x 460.

CITY_W, CITY_H = 760, 460
GROUND = 378          # foot of the buildings, top of the pavement
ROAD_TOP = 396        # kerb: the road starts below it
LANE_LINE = 426       # centre line; cars drive above it, and the near lane
                      # below it stays clear: that is where the items land
MOON = (604, 58)      # right of the title lines, clear of the tall tower


def city():
    rnd = random.Random(2006)
    defs = "<defs>\n"
    defs += linear("sky", [(0, "#060a22", 1), (0.55, "#10183f", 1), (1, "#2a2860", 1)])
    defs += radial("moonGlow", [(0, "#b8c0ff", 0.16), (0.45, "#a8b0f0", 0.06),
                                (1, "#a8b0f0", 0)])
    defs += linear("moon", [(0, "#7a80a0", 1), (1, "#646a8c", 1)], 0.2, 0, 0.8, 1)
    defs += linear("milkyWay", [(0, "#8890d0", 0), (0.5, "#8890d0", 0.09),
                                (1, "#8890d0", 0)], 0, 0, 0, 1)
    defs += linear("road", [(0, "#5f6480", 1), (1, "#51566d", 1)])
    defs += linear("pavement", [(0, "#4a5070", 1), (1, "#575d7c", 1)])
    defs += radial("lampGlow", [(0, "#ffe7a0", 0.55), (0.35, "#ffd27a", 0.18),
                                (1, "#ffd27a", 0)])
    defs += linear("beam", [(0, "#fff2b0", 0.5), (1, "#fff2b0", 0)], 0, 0, 1, 0)
    defs += linear("beamLeft", [(0, "#fff2b0", 0), (1, "#fff2b0", 0.5)], 0, 0, 1, 0)
    defs += linear("leftTower", [(0, "#332b5e", 1), (1, "#251f49", 1)], 0, 0, 1, 0)
    defs += linear("midHouse", [(0, "#24355c", 1), (1, "#1b2848", 1)], 0, 0, 1, 0)
    defs += linear("rightTower", [(0, "#2b2150", 1), (1, "#3a2a5f", 1)], 0, 0, 1, 0)
    defs += "</defs>\n"

    body = rect(0, 0, CITY_W, CITY_H, "url(#sky)")
    body += milky_way()
    body += moon(*MOON)
    body += cloud(150, 112, 0.9, "#27305d", "#3a4680")
    body += cloud(560, 175, 0.8, "#252d59", "#37437c")
    body += cloud(395, 44, 0.55, "#1d2550", "#2d3870")
    body += cloud(725, 232, 0.6, "#262e5b", "#36427b")

    body += left_tower(rnd)
    body += middle_house(rnd)
    body += right_tower(rnd)

    for x, y, s in [(232, GROUND, 1.0), (268, GROUND, 0.75), (500, GROUND, 0.9),
                    (18, GROUND, 0.7), (742, GROUND, 0.8)]:
        body += round_tree(x, y, s)
    body += pine(530, GROUND, 0.9)
    body += pine(286, GROUND, 0.7)

    body += street(rnd)
    return svg(CITY_W, CITY_H, defs + body, "Night city")


def milky_way():
    """A faint band of haze across the sky instead of stars: the items fall
    over the whole sky, and a star next to a letter reads as an accent, a
    dot or a ";". The band is wide and soft, so nothing in it looks like a
    mark of writing."""
    return rect(-120, -60, 1000, 120, "url(#milkyWay)",
                extra=' transform="translate(380,150) rotate(-14) translate(-380,0)"')


def moon(cx, cy):
    """A pale grey-blue moon, bright against the night but dark enough for
    white letters to read over it; its craters are soft and large."""
    out = circle(cx, cy, 78, "url(#moonGlow)")
    out += circle(cx, cy, 30, "url(#moon)")
    for dx, dy, r in [(-9, -7, 7), (9, 7, 6), (-5, 13, 4.5)]:
        out += circle(cx + dx, cy + dy, r, "#5c6284", ' fill-opacity="0.6"')
    return out


def cloud(x, y, s, body, rim):
    """A soft cloud: a flat-bottomed bunch of puffs, its top lit by the moon."""
    puffs = [(-46, 0, 20), (-20, -14, 27), (14, -18, 30), (44, -4, 22), (0, 2, 24)]
    lit = "".join(circle(x + dx * s, y + dy * s - 2.5 * s, r * s, rim) for dx, dy, r in puffs)
    shade = "".join(circle(x + dx * s, y + dy * s, r * s, body) for dx, dy, r in puffs)
    base = rect(x - 62 * s, y, 124 * s, 18 * s, body, 9 * s)
    return lit + shade + base


def windows(rnd, x0, y0, cols, rows, w, h, gx, gy, lit_share, lit_colour, dark_colour,
            lit=None):
    """A grid of windows, lit at random, or as `lit` says (rows of 0 and 1)."""
    out = ""
    for r in range(rows):
        for c in range(cols):
            x = x0 + c * (w + gx)
            y = y0 + r * (h + gy)
            on = lit[r][c] if lit else rnd.random() < lit_share
            if on:
                # Now and then a room lit by a television instead of a lamp.
                out += rect(x, y, w, h, TV_LIT if rnd.random() < 0.12 else lit_colour, 2)
                out += rect(x + 1.5, y + h * 0.55, w - 3, 1.6, "#a8793a", 0.8,
                            ' fill-opacity="0.6"')
            else:
                out += rect(x, y, w, h, dark_colour, 2)
    return out


LIT = "#e3b35a"
GLASS = "#6f86ad"     # car windows at night: dim, so white letters read over them
TV_LIT = "#8cc0e0"
DARK_WINDOW = "#151935"


def left_tower(rnd):
    x, top, w = 34, 140, 150
    # Water tank on stilts, with a pointed lid.
    out = path(f"M{x+30},{top} L{x+34},{top-16} M{x+56},{top} L{x+52},{top-16} "
               f"M{x+31},{top-4} L{x+55},{top-12}", extra=stroke("#211b40", 3))
    out += rect(x + 28, top - 44, 30, 30, "#2e2756", 4)
    out += rect(x + 28, top - 34, 30, 3, "#3d3470")
    out += rect(x + 28, top - 24, 30, 3, "#3d3470")
    out += path(poly([(x + 25, top - 43), (x + 43, top - 56), (x + 61, top - 43)]),
                "#3d3470", stroke("#3d3470", 3))
    out += rect(x, top, w, GROUND - top, "url(#leftTower)", 4)
    out += rect(x - 5, top - 4, w + 10, 10, "#3d3470", 4)          # roof ledge
    out += rect(x + w - 6, top + 6, 6, GROUND - top - 6, "#3a3269")  # moonlit edge
    out += windows(rnd, x + 16, top + 22, 4, 5, 18, 20, 12, 12, 0.45, LIT, DARK_WINDOW)
    out += cat(x + 118, top - 4)
    out += rect(x + 58, GROUND - 34, 34, 34, "#1a1636", 4)          # door
    out += rect(x + 62, GROUND - 30, 26, 30, "#f0c76a", 3, ' fill-opacity="0.75"')
    out += rect(x + 52, GROUND - 40, 46, 7, "#c0584f", 3)           # awning
    return out


def cat(x, ledge):
    """A cat sitting on a roof ledge, seen from behind, looking at the moon."""
    ink = "#17122e"
    out = path(f"M{x+9},{ledge-2} C{x+20},{ledge-2} {x+22},{ledge-14} {x+17},{ledge-18}",
               extra=stroke(ink, 3))                                     # tail
    out += ellipse(x, ledge - 9, 9, 10, ink)                           # body
    out += circle(x + 1, ledge - 22, 6.5, ink)                         # head
    out += path(poly([(x - 5, ledge - 24), (x - 4, ledge - 32), (x + 1, ledge - 27)]), ink)
    out += path(poly([(x + 2, ledge - 27), (x + 7, ledge - 32), (x + 7, ledge - 24)]), ink)
    return out


def middle_house(rnd):
    x, top, w = 318, 232, 128
    roof = poly([(x - 10, top + 2), (x + w / 2, top - 46), (x + w + 10, top + 2)])
    out = rect(x + 90, top - 46, 14, 30, "#3a2f52", 2)               # chimney
    out += rect(x, top, w, GROUND - top, "url(#midHouse)", 3)
    out += path(roof, "#50335a", stroke("#5f3d69", 4))
    out += circle(x + w / 2, top - 18, 9, "#f0c76a", ' fill-opacity="0.55"')  # round window
    out += circle(x + w / 2, top - 18, 9, "none", stroke("#2a1f3a", 2.5))
    # The text of the instructions runs over this house: its lit windows are
    # placed by hand, never side by side, so no bright band forms behind a line.
    out += windows(rnd, x + 16, top + 18, 3, 3, 22, 20, 16, 14, 0, LIT, DARK_WINDOW,
                   lit=[(0, 0, 1), (1, 0, 0), (0, 1, 0)])
    out += rect(x + w / 2 - 14, GROUND - 36, 28, 36, "#1a2238", 12)   # arched door
    out += rect(x + w / 2 - 10, GROUND - 32, 20, 32, "#d9a24c", 9, ' fill-opacity="0.6"')
    return out


def right_tower(rnd):
    x, top, w = 566, 112, 158
    ax = x + w - 34                                                   # antenna
    out = path(f"M{ax},{top-12} V{top-64}", extra=stroke("#3a2c60", 4))
    out += path(f"M{ax-12},{top-40} H{ax+12}", extra=stroke("#3a2c60", 3))
    out += rect(ax - 4, top - 72, 8, 9, "#4a3a78", 2)                # mast top
    out += rect(x + 24, top - 14, w - 48, 16, "#3b2c62", 4)           # roof house
    out += rect(x, top, w, GROUND - top, "url(#rightTower)", 4)
    out += rect(x - 5, top - 4, w + 10, 10, "#47377a", 4)
    out += rect(x, top + 6, 6, GROUND - top - 6, "#43336f")           # moonlit edge
    out += windows(rnd, x + 18, top + 22, 5, 7, 16, 19, 10, 11, 0.4, LIT, DARK_WINDOW)
    out += rect(x + 14, GROUND - 34, 38, 34, "#1c1534", 4)            # glass entrance
    out += rect(x + 18, GROUND - 30, 30, 30, "#8fd0c8", 3, ' fill-opacity="0.5"')
    out += rect(x + 32, GROUND - 30, 2, 30, "#1c1534")
    out += rect(x + 10, GROUND - 40, 46, 7, "#3f8f86", 3)             # canopy
    return out


def round_tree(x, ground, s):
    out = rect(x - 4 * s, ground - 40 * s, 8 * s, 40 * s, "#4a3226", 3 * s)
    out += circle(x, ground - 58 * s, 26 * s, "#1f4d3d")
    out += circle(x - 14 * s, ground - 46 * s, 17 * s, "#1f4d3d")
    out += circle(x + 15 * s, ground - 47 * s, 16 * s, "#1f4d3d")
    out += circle(x + 7 * s, ground - 66 * s, 13 * s, "#2c6a52")   # moonlit top
    out += circle(x + 16 * s, ground - 52 * s, 8 * s, "#2c6a52")
    return out


def pine(x, ground, s):
    out = rect(x - 3.5 * s, ground - 18 * s, 7 * s, 18 * s, "#4a3226", 2 * s)
    for i, (half, top, bottom) in enumerate([(28, -64, -16), (22, -84, -40), (15, -102, -64)]):
        fill = "#1c4638" if i < 2 else "#245a47"
        out += path(poly([(x - half * s, ground + bottom * s), (x, ground + top * s),
                          (x + half * s, ground + bottom * s)]), fill,
                    stroke(fill, 4 * s))
    return out


def street(rnd):
    out = rect(0, GROUND, CITY_W, ROAD_TOP - GROUND, "url(#pavement)")
    out += rect(0, ROAD_TOP - 3, CITY_W, 4, "#8a8fab")                   # kerb
    out += rect(0, ROAD_TOP, CITY_W, CITY_H - ROAD_TOP, "url(#road)")
    out += rect(0, CITY_H - 4, CITY_W, 4, "#5c6079")
    # Faint dashes: just above the landing band, bright ones would read as
    # dashes or underlines next to a landed item.
    for x in range(8, CITY_W, 48):
        out += rect(x, LANE_LINE - 1.5, 26, 3, "#d4d0a6", 1.5, ' fill-opacity="0.3"')
    for x in (200, 464):
        out += street_lamp(x)
    out += car(150, LANE_LINE - 4, "#d9534f", "#b23c3a", facing=1)
    out += car(430, LANE_LINE - 4, "#f0b63c", "#c98f22", facing=-1)
    out += van(655, LANE_LINE - 4, "#3aa6a0", "#2a7f7b", facing=1)
    return out


def street_lamp(x):
    out = circle(x, GROUND - 58, 38, "url(#lampGlow)")
    out += rect(x - 2.5, GROUND - 58, 5, 60, "#2a2c44", 2)
    out += rect(x - 7, GROUND - 4, 14, 6, "#2a2c44", 2)
    out += path(f"M{x-9},{GROUND-58} H{x+9} L{x+5},{GROUND-68} H{x-5} Z", "#2a2c44",
                stroke("#2a2c44", 2))
    out += circle(x, GROUND - 56, 5, "#ffe9a8")
    return out


def wheel(x, y, r):
    # A dim hub: a light one would read as an "o" or a degree sign.
    return circle(x, y, r, "#1b1c29") + circle(x, y, r * 0.45, "#454860")


def headlight(x, y, facing, length=70):
    if facing > 0:
        beam = poly([(x, y - 2), (x + length, y - 12), (x + length, y + 12), (x, y + 3)])
        fill = "url(#beam)"
    else:
        beam = poly([(x, y - 2), (x - length, y - 12), (x - length, y + 12), (x, y + 3)])
        fill = "url(#beamLeft)"
    return path(beam, fill) + circle(x, y, 3.2, "#fff6c8")


def car(cx, base, colour, shade, facing):
    """A small round car; `base` is where its wheels touch the road."""
    out = ""
    f = facing
    out += headlight(cx + 34 * f, base - 14, f)
    cabin = (f"M{cx-20*f},{base-20} C{cx-18*f},{base-38} {cx+14*f},{base-40} "
             f"{cx+20*f},{base-20} Z")
    out += path(cabin, colour)
    out += path(f"M{cx-14*f},{base-21} C{cx-12*f},{base-33} {cx-2*f},{base-34} "
                f"{cx-1*f},{base-21} Z", GLASS)
    out += path(f"M{cx+3*f},{base-21} C{cx+3*f},{base-34} {cx+11*f},{base-33} "
                f"{cx+15*f},{base-21} Z", GLASS)
    out += rect(cx - 36, base - 22, 72, 16, colour, 7)
    out += rect(cx - 36, base - 11, 72, 5, shade, 2.5)
    out += rect(cx + (30 if f > 0 else -36), base - 20, 6, 5, "#fff0b0", 2)
    out += rect(cx + (-36 if f > 0 else 30), base - 19, 6, 4, "#ff5c5c", 2)
    out += wheel(cx - 21, base - 5, 7) + wheel(cx + 21, base - 5, 7)
    return out


def van(cx, base, colour, shade, facing):
    f = facing
    out = headlight(cx + 40 * f, base - 16, f)
    out += rect(cx - 42, base - 40, 84, 34, colour, 9)
    out += rect(cx - 42, base - 12, 84, 6, shade, 3)
    for i in range(3):
        wx = cx - 34 + i * 20 if f > 0 else cx + 16 - i * 20
        out += rect(wx, base - 34, 16, 12, GLASS, 3)
    front = cx + 26 if f > 0 else cx - 38
    out += rect(front, base - 34, 12, 14, GLASS, 4)
    out += rect(cx + (36 if f > 0 else -42), base - 20, 6, 6, "#fff0b0", 2)
    out += rect(cx - 40, base - 22, 80, 3, "#f4f0d8", 1.5, ' fill-opacity="0.3"')
    out += wheel(cx - 25, base - 5, 7.5) + wheel(cx + 25, base - 5, 7.5)
    return out


# --------------------------------------------------------------------------
# The emblem, 48 x 48: a blue A and a purple B over a yellow disc.

BLUE = "#1f5fd6"
PURPLE = "#8a35c9"
INK = "#1b1840"


def emblem():
    defs = "<defs>\n"
    defs += radial("disc", [(0, "#fff07a", 1), (0.7, "#ffd23a", 1), (1, "#f2a91d", 1)],
                   0.38, 0.32, 0.7)
    defs += "</defs>\n"
    body = circle(24, 24, 22.5, "url(#disc)", stroke("#c9811a", 1.5))
    body += lettering("A", 3.6, 6.5, 27, BLUE, 4.6, INK, 1.3)
    body += lettering("B", 24.6, 15, 26, PURPLE, 4.4, INK, 1.3)
    return svg(48, 48, defs + body, "Emblem")


# --------------------------------------------------------------------------
# The results view's emblem, 48 x 48: the game's disc and blue A, with a
# card of rising bars for the class's progress.

def results_emblem():
    defs = "<defs>\n"
    defs += radial("disc", [(0, "#fff07a", 1), (0.7, "#ffd23a", 1), (1, "#f2a91d", 1)],
                   0.38, 0.32, 0.7)
    defs += linear("card", [(0, "#ffffff", 1), (1, "#dfe6f5", 1)])
    defs += "</defs>\n"
    body = circle(24, 24, 22.5, "url(#disc)", stroke("#c9811a", 1.5))
    body += lettering("A", 4, 5, 22, BLUE, 4.2, INK, 1.2)
    body += rect(21, 19, 24, 26, "url(#card)", 3, stroke(INK, 1.4))
    for i, (h, colour) in enumerate([(7, "#33b35a"), (12, "#2f9fd0"), (18, PURPLE)]):
        body += rect(24.5 + 6.5 * i, 41.5 - h, 4.6, h, colour, 1)
    body += path("M23.5,41.5 H42.5", extra=stroke(INK, 1.2))
    return svg(48, 48, defs + body, "Results emblem")


# --------------------------------------------------------------------------
# Start button face, 54 x 22: a blue A followed by the word Start.

def start_button():
    body = lettering("A", 2.2, 2.6, 17, BLUE, 3.4, INK, 0.9)
    body += lettering("Start", 18.2, 5.8, 11.5, "#1d6a3a", 2.1)
    return svg(54, 22, body, "Start")


# --------------------------------------------------------------------------
# Quit button face, 50 x 52: a cartoon figure bursting through a paper banner.

def quit_button():
    skin, shirt, trousers = "#f6c9a0", "#e0452f", "#2f4fa8"
    body = ""
    # Poles and the two torn halves of the banner, flapping outwards.
    body += rect(2, 8, 3, 42, "#7a5233", 1.5) + rect(45, 8, 3, 42, "#7a5233", 1.5)
    left = "M5,13 L20,15 L17,19 L21,23 L16,27 L20,31 L15,35 L5,34 Z"
    right = "M45,13 L31,15 L34,19 L30,23 L35,27 L31,31 L36,35 L45,34 Z"
    for d in (left, right):
        body += path(d, "#fff3c4", stroke("#b9822d", 1.1))
    body += path("M5,18 L18,19 M5,29 L17,30 M45,18 L32,19 M45,29 L33,30",
                 extra=stroke("#e9a23b", 2.2, "butt"))
    # Scraps of paper flying off, and burst lines round the figure.
    for scrap in ("M10,5 L15,3.5 L14.5,7.5 Z", "M38,44 L43,43 L41.5,47.5 Z",
                  "M7,39 L11,41.5 L7.5,43.5 Z"):
        body += path(scrap, "#f4cf6a", stroke("#b9822d", 0.5))
    for a in (-150, -115, -65, -30):
        t = math.radians(a)
        body += path(f"M{num(25+15*math.cos(t))},{num(20+15*math.sin(t))} "
                     f"L{num(25+21*math.cos(t))},{num(20+21*math.sin(t))}",
                     extra=stroke("#f2b705", 1.8))
    # The figure, running out towards us: legs, body, arms up, head.
    body += path("M22.5,34 L18,45 L14.5,46 M27.5,34 L31,44 L35,43",
                 extra=stroke(trousers, 3.6))
    body += path("M18,45 L13,46.5 M31,44 L36,42.5", extra=stroke(INK, 3.2))
    body += path("M19.5,23 C19.5,19 30.5,19 30.5,23 L29.5,35 L20.5,35 Z", shirt,
                 stroke("#b2301f", 1))
    body += path("M20,23 L12,14 M30,23 L38,14", extra=stroke(shirt, 3.4))
    body += circle(11.5, 13, 2.4, skin) + circle(38.5, 13, 2.4, skin)
    body += circle(25, 13.5, 6.4, skin, stroke("#c98b62", 0.8))
    body += path("M19.2,11.5 C19,5.5 31,5.5 30.8,11.5 C28,9 22,9 19.2,11.5 Z", "#6b3f22")
    body += circle(22.8, 13.2, 0.95, INK) + circle(27.2, 13.2, 0.95, INK)
    body += path("M22.3,16 C23.5,18.4 26.5,18.4 27.7,16 Z", "#8c2b2b")
    return svg(50, 52, body, "Quit")


# --------------------------------------------------------------------------
# Loudspeakers, 376 x 322: sound off (red STOP sign) and sound on (waves).

def speaker_body():
    defs = "<defs>\n"
    defs += linear("box", [(0, "#8fa6c8", 1), (1, "#5a6f96", 1)], 0, 0, 1, 1)
    defs += linear("cone", [(0, "#c9d6ea", 1), (1, "#7e93b8", 1)], 0, 0, 1, 0)
    defs += "</defs>\n"
    ink = "#22284a"
    body = rect(22, 104, 78, 114, "url(#box)", 14, stroke(ink, 10))
    body += path("M100,110 L178,38 C186,31 196,35 196,46 V276 C196,287 186,291 178,284 "
                 "L100,212 Z", "url(#cone)", stroke(ink, 10))
    body += path("M116,122 L170,72 M116,200 L170,250", extra=stroke("#e9f0fa", 6))
    return defs, body


def speaker_off():
    defs, body = speaker_body()
    cx, cy, r = 290, 161, 80
    pts = [(cx + r * math.cos(math.radians(22.5 + 45 * i)),
            cy + r * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
    body += path(poly(pts), "#d7261e", stroke("#ffffff", 9))
    body += path(poly(pts), "none", stroke("#7a1410", 3))
    word = "STOP"
    h = 36
    w = word_width(word, h, 1.0)
    body += lettering(word, cx - w / 2, cy - h / 2, h, "#ffffff", 9, spacing=1.0)
    return svg(376, 322, defs + body, "Sound off")


def speaker_on():
    defs, body = speaker_body()
    for i, (r, colour) in enumerate([(50, "#33b35a"), (96, "#2f9fd0"), (142, "#5a66d6")]):
        a = math.radians(38 - 4 * i)
        x0, y0 = 206, 161
        body += path(f"M{num(x0 + r * math.cos(a))},{num(y0 - r * math.sin(a))} "
                     f"A{r},{r} 0 0 1 {num(x0 + r * math.cos(a))},{num(y0 + r * math.sin(a))}",
                     extra=stroke(colour, 22))
    return svg(376, 322, defs + body, "Sound on")


def main():
    pictures = {
        "city.svg": city(),
        "emblem.svg": emblem(),
        "results-emblem.svg": results_emblem(),
        "start-button.svg": start_button(),
        "quit-button.svg": quit_button(),
        "speaker-off.svg": speaker_off(),
        "speaker-on.svg": speaker_on(),
    }
    if "--check" in sys.argv[1:]:
        # The files in svg/ must be exactly what this script draws.
        stale = [name for name, text in pictures.items()
                 if not (OUT / name).is_file()
                 or (OUT / name).read_text(encoding="utf-8") != text]
        for name in stale:
            print(f"{OUT / name} differs from what {pathlib.Path(__file__).name} draws; "
                  "run the script and commit its output", file=sys.stderr)
        return 1 if stale else 0
    OUT.mkdir(exist_ok=True)
    for name, text in pictures.items():
        (OUT / name).write_text(text, encoding="utf-8")
        print(OUT / name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
