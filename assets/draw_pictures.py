#!/usr/bin/env python3
"""Draws Tamvesio's pictures: the window icon and the two flags.

Run it from anywhere with plain Python 3 (no extra packages):

    python3 assets/draw_pictures.py

It writes, next to itself:
    icon-32.xpm, icon-16.xpm   window icon (map of the lower 48 states in stars and stripes),
                               drawn pixel by pixel for these two sizes
    flag-us.xpm, flag-uk.xpm   32x32 flags, drawn 32x20 and centred vertically
    flag-us@2x.png, flag-uk@2x.png
                               the same flags drawn anew at 64x64, for screens of twice the density
    icons/<N>x<N>/tamvesio.png desktop and window icons: 16 and 32 as drawn; 48, 64, 128 and 256
                               drawn anew from the outline at their own size, smoothed
    icons/scalable/tamvesio.svg
                               the icon as a drawing, for desktops that scale it themselves
    icons/tamvesio.ico         the Windows program icon: the six PNG sizes, each stored as it is

The two small icons and the 32x32 flags have a palette of at most 16 entries (checked before writing);
the larger pictures are smoothed, in full colour.
"""

import math

import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- colours
NONE = None
US_RED = "#B22234"
US_BLUE = "#3C3B6E"
WHITE = "#FFFFFF"
UK_RED = "#C8102E"
UK_BLUE = "#012169"
OUTLINE = "#1C1C28"

# ---------------------------------------------------------------- outline of the lower 48 states
# (longitude, latitude) in degrees, clockwise from the north-west corner of Washington.
# Hand-traced coarse outline; small bays and islands are left out.
US_OUTLINE = [
    # northern border, straight along the 49th parallel
    (-124.70, 48.38), (-123.20, 48.20), (-122.75, 48.40), (-122.75, 49.00),
    (-95.15, 49.00), (-95.15, 49.38), (-94.95, 49.37), (-94.80, 48.75),
    (-93.50, 48.55), (-92.50, 48.45), (-91.50, 48.05), (-90.00, 48.10),
    (-89.55, 48.00),
    # Lake Superior: Minnesota shore down to Duluth, then the south shore east
    (-92.10, 46.75), (-91.00, 46.85), (-90.40, 46.60), (-89.00, 46.85),
    (-88.30, 47.30), (-87.90, 47.45), (-88.20, 47.00), (-87.60, 46.50),
    (-86.50, 46.45), (-85.90, 46.70), (-85.00, 46.75), (-84.60, 46.45),
    (-84.10, 46.30), (-83.90, 46.05),
    # upper peninsula's south shore west, Lake Michigan round, Lake Huron
    (-84.70, 45.95), (-85.50, 46.10), (-86.30, 45.95), (-87.00, 45.70),
    (-87.60, 45.10), (-87.70, 44.50), (-87.70, 43.70), (-87.90, 43.00),
    (-87.60, 41.80), (-87.20, 41.62), (-86.60, 41.90), (-86.25, 42.50),
    (-86.40, 43.20), (-86.50, 44.00), (-86.10, 44.70), (-85.60, 45.15),
    (-85.10, 45.40), (-84.75, 45.78), (-84.00, 45.60), (-83.40, 45.05),
    (-83.40, 44.40), (-83.90, 43.90), (-83.90, 43.60), (-83.30, 44.00),
    (-82.70, 44.00), (-82.40, 43.00), (-82.50, 42.60), (-83.10, 42.30),
    # Lake Erie, Niagara, Lake Ontario, St Lawrence
    (-83.45, 41.75), (-82.70, 41.45), (-81.70, 41.50), (-80.50, 41.95),
    (-79.80, 42.25), (-78.90, 42.85), (-79.05, 43.25), (-78.00, 43.35),
    (-77.00, 43.25), (-76.20, 43.50), (-76.20, 43.90), (-76.35, 44.10),
    (-75.50, 44.60), (-74.75, 45.00),
    # 45th parallel and round the top of Maine
    (-71.50, 45.00), (-71.10, 45.30), (-70.70, 45.40), (-70.30, 45.90),
    (-70.00, 46.70), (-69.25, 47.45), (-68.30, 47.35), (-67.80, 47.07),
    (-67.80, 45.70), (-67.45, 45.60), (-67.00, 44.95),
    # Atlantic coast
    (-68.30, 44.30), (-69.00, 44.00), (-70.20, 43.65), (-70.70, 43.05),
    (-70.60, 42.65), (-71.00, 42.30), (-70.60, 41.95), (-70.00, 42.05),
    (-69.95, 41.70), (-70.00, 41.55), (-70.60, 41.55), (-71.10, 41.50),
    (-71.90, 41.30), (-72.90, 41.25), (-73.70, 40.95), (-72.00, 41.15),
    (-71.85, 41.07), (-73.00, 40.70), (-74.00, 40.57), (-74.00, 40.45),
    (-74.05, 40.00), (-74.40, 39.40), (-74.95, 38.93), (-75.05, 38.45),
    (-75.25, 38.00), (-75.65, 37.50), (-75.95, 37.10), (-76.00, 36.90),
    (-75.85, 36.50), (-75.50, 35.80), (-75.50, 35.25), (-76.00, 35.05),
    (-76.50, 34.70), (-77.50, 34.45), (-77.95, 33.85), (-78.60, 33.85),
    (-79.20, 33.20), (-79.90, 32.75), (-80.60, 32.30), (-81.10, 31.90),
    (-81.30, 31.20), (-81.45, 30.40), (-81.25, 29.80), (-80.95, 29.10),
    (-80.55, 28.45), (-80.40, 27.60), (-80.05, 26.80), (-80.10, 25.80),
    # round the tip of Florida and up its Gulf side
    (-80.40, 25.20), (-80.90, 25.15), (-81.10, 25.20), (-81.70, 25.90),
    (-82.00, 26.50), (-82.70, 27.50), (-82.80, 28.20), (-82.70, 28.90),
    (-83.20, 29.30), (-83.70, 29.95), (-84.35, 30.05), (-85.30, 29.70),
    (-85.40, 30.00), (-86.20, 30.40), (-87.30, 30.35), (-88.00, 30.25),
    # Gulf coast west to Texas
    (-88.40, 30.35), (-89.40, 30.30), (-89.70, 30.00), (-89.40, 29.60),
    (-89.15, 29.00), (-89.40, 28.90), (-90.20, 29.10), (-91.30, 29.30),
    (-92.30, 29.55), (-93.50, 29.75), (-94.70, 29.35), (-95.30, 28.95),
    (-96.40, 28.40), (-97.00, 27.90), (-97.35, 27.30), (-97.40, 26.50),
    (-97.15, 25.95),
    # up the Rio Grande and along the Mexican border
    (-97.50, 25.90), (-98.30, 26.10), (-99.10, 26.50), (-99.50, 27.50),
    (-100.30, 28.30), (-100.90, 29.30), (-101.40, 29.75), (-102.40, 29.80),
    (-102.90, 29.20), (-103.20, 29.00), (-103.80, 29.30), (-104.40, 29.60),
    (-104.70, 30.20), (-105.00, 30.70), (-106.00, 31.40), (-106.50, 31.78),
    (-108.20, 31.78), (-108.20, 31.33), (-111.07, 31.33), (-114.80, 32.50),
    (-114.72, 32.72), (-117.12, 32.53),
    # Pacific coast north
    (-117.30, 33.10), (-117.90, 33.60), (-118.40, 33.80), (-118.50, 34.03),
    (-119.20, 34.15), (-120.50, 34.45), (-120.65, 35.20), (-121.30, 35.70),
    (-121.90, 36.30), (-121.90, 36.60), (-122.40, 37.20), (-122.50, 37.80),
    (-123.00, 38.00), (-123.70, 38.90), (-123.80, 39.80), (-124.40, 40.40),
    (-124.10, 41.00), (-124.20, 41.80), (-124.55, 42.80), (-124.10, 44.00),
    (-123.95, 45.50), (-124.00, 46.30), (-124.10, 46.90), (-124.25, 47.50),
]

# Horizontal squeeze of a degree of longitude against one of latitude: a plain
# cylindrical view keeps the northern border a straight line across.
LON_SCALE = 0.72


def projected_outline():
    """The outline in map units: x grows east, y grows south, top-left at (0, 0)."""
    lon0 = min(p[0] for p in US_OUTLINE)
    lat0 = max(p[1] for p in US_OUTLINE)
    return [((lon - lon0) * LON_SCALE, lat0 - lat) for lon, lat in US_OUTLINE]


# ---------------------------------------------------------------- raster helpers
def polygon_coverage(poly, width, height, sub=8):
    """Fraction of each pixel inside poly (even-odd rule), sampled sub x sub per pixel."""
    cover = [[0.0] * width for _ in range(height)]
    n = len(poly)
    step = 1.0 / sub
    weight = 1.0 / (sub * sub)
    for py in range(height):
        for sy in range(sub):
            y = py + (sy + 0.5) * step
            xs = []
            for i in range(n):
                x1, y1 = poly[i]
                x2, y2 = poly[(i + 1) % n]
                if (y1 <= y < y2) or (y2 <= y < y1):
                    xs.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for px in range(max(0, int(a)), min(width, int(b) + 1)):
                    for sx in range(sub):
                        x = px + (sx + 0.5) * step
                        if a <= x < b:
                            cover[py][px] += weight
    return cover


def outer_outline(mask, diagonal):
    """Pixels outside mask that touch it (4-neighbours, or 8 when diagonal)."""
    size_y, size_x = len(mask), len(mask[0])
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    out = [[False] * size_x for _ in range(size_y)]
    for y in range(size_y):
        for x in range(size_x):
            if mask[y][x]:
                continue
            for dx, dy in steps:
                nx, ny = x + dx, y + dy
                if 0 <= nx < size_x and 0 <= ny < size_y and mask[ny][nx]:
                    out[y][x] = True
                    break
    return out


def blank(width, height, colour=NONE):
    return [[colour] * width for _ in range(height)]


# ---------------------------------------------------------------- the window icon
# Land pixels of the map, one string a row ('#' land). They began as the trace of
# US_OUTLINE (run this script with --trace to see it) and were then touched up by hand:
# Florida and the point of Texas made a pixel fatter so they survive, the Gulf between
# them kept open, the lakes notch (Lake Michigan, the Ontario peninsula, Lake Erie) kept
# one pixel deep at least. The outline goes round outside these pixels.
MAP_32 = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".################...............",
    ".##################...........#.",
    ".#####################.......##.",
    ".###################.##...#####.",
    ".###################.##..#####..",
    ".######################.######..",
    ".###########################....",
    ".##########################.....",
    "..#########################.....",
    "..#########################.....",
    "...#######################......",
    "....#####################.......",
    "......##################........",
    "..........##############........",
    "............#######...##........",
    ".............###......##........",
    "..............##......##........",
    ".......................#........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]
MAP_16 = [
    "................",
    "................",
    "................",
    "................",
    ".########.......",
    ".##########..##.",
    ".##########..##.",
    ".#############..",
    ".############...",
    "..##########....",
    ".....#######....",
    "......###..#....",
    ".......#...#....",
    "................",
    "................",
    "................",
]

# size: (map, stripe height, canton width, canton height in stripes)
ICON_LAYOUT = {32: (MAP_32, 2, 12, 5), 16: (MAP_16, 1, 6, 5)}


def draw_icon(size):
    rows, stripe, canton_w, canton_stripes = ICON_LAYOUT[size]
    mask = [[ch == "#" for ch in row] for row in rows]
    assert len(mask) == size and all(len(r) == size for r in mask)
    top = min(y for y in range(size) if any(mask[y]))
    left = min(x for x in range(size) if any(mask[y][x] for y in range(size)))
    img = blank(size, size)
    # stripes from the top of the map, red first
    for y in range(size):
        colour = US_RED if ((y - top) // stripe) % 2 == 0 else WHITE
        for x in range(size):
            if mask[y][x]:
                img[y][x] = colour
    canton_h = canton_stripes * stripe
    for y in range(top, top + canton_h):
        for x in range(left, left + canton_w):
            if mask[y][x]:
                img[y][x] = US_BLUE
    # white dots for the stars: a staggered grid, only where blue surrounds the dot
    for r, y in enumerate(range(top + 1, top + canton_h - 1, 2)):
        for x in range(left + 1 + r % 2, left + canton_w - 1, 2):
            around = [img[y + dy][x + dx] for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            if img[y][x] == US_BLUE and all(c == US_BLUE for c in around):
                img[y][x] = WHITE
    edge = outer_outline(mask, diagonal=False)
    for y in range(size):
        for x in range(size):
            if edge[y][x]:
                img[y][x] = OUTLINE
    return img


def print_trace(size, threshold=0.45):
    """Prints the plain trace of US_OUTLINE fitted across size - 2 pixels (a drawing guide)."""
    poly = projected_outline()
    w = max(p[0] for p in poly)
    h = max(p[1] for p in poly)
    s = (size - 2) / w
    top = (size - h * s) / 2.0
    pts = [(1 + x * s, top + y * s) for x, y in poly]
    cover = polygon_coverage(pts, size, size)
    for y in range(size):
        print("    \"%s\"," % "".join("#" if cover[y][x] >= threshold else "." for x in range(size)))


# ---------------------------------------------------------------- flags
FLAG_W, FLAG_H = 32, 20                 # drawn at rows FLAG_TOP.. of a 32x32 picture
FLAG_TOP = (32 - FLAG_H) // 2      # centred: 6 rows clear above, 6 below


def draw_flag_us():
    img = blank(32, 32)
    # 13 stripes: red ones two pixels high, white ones one pixel, red first and last
    heights = [2 if i % 2 == 0 else 1 for i in range(13)]
    y = FLAG_TOP
    canton_h = sum(heights[:7])
    for i, h in enumerate(heights):
        for _ in range(h):
            for x in range(FLAG_W):
                img[y][x] = US_RED if i % 2 == 0 else WHITE
            y += 1
    canton_w = 13
    for y in range(FLAG_TOP, FLAG_TOP + canton_h):
        for x in range(canton_w):
            img[y][x] = US_BLUE
    # five rows of star dots, alternately six and five across, offset like the real field
    for r, y in enumerate(range(FLAG_TOP + 1, FLAG_TOP + canton_h - 1, 2)):
        start = 1 if r % 2 == 0 else 2
        for x in range(start, canton_w - 1, 2):
            img[y][x] = WHITE
    return img


def draw_flag_uk():
    W, H = FLAG_W, FLAG_H
    # St George's cross: red 4 pixels across (a fifth of the height), a white pixel each side
    cross_red, cross_white = 2, 3           # half-widths from the centre line
    # the saltire, counted in pixels along each row (the diagonal is not steep, so a row
    # crosses a band about twice as wide as the band is): broad white on one side of the
    # diagonal, red and then a narrow white on the other, the red changing sides
    # between the upper and lower halves so the arms turn round the centre
    broad, red, narrow = 4, 2, 1
    img = blank(32, 32)
    for y in range(H):
        yc = y + 0.5
        for x in range(W):
            img[FLAG_TOP + y][x] = UK_BLUE
        for falling in (True, False):       # the diagonal from the top-left, then from the bottom-left
            xd = yc * W / H if falling else (H - yc) * W / H
            k = int(xd + 0.5)               # pixels k.. lie right of the diagonal, ..k-1 left of it
            # upper half: red on the left of each arm (the hoist arm's broad white uppermost);
            # lower half: red on the right
            if yc < H / 2:
                runs = [(k - red, k, UK_RED), (k - red - narrow, k - red, WHITE), (k, k + broad, WHITE)]
            else:
                runs = [(k, k + red, UK_RED), (k + red, k + red + narrow, WHITE), (k - broad, k, WHITE)]
            for lo, hi, colour in runs:
                for x in range(max(lo, 0), min(hi, W)):
                    img[FLAG_TOP + y][x] = colour
        for x in range(W):
            dx, dy = abs(x + 0.5 - W / 2), abs(yc - H / 2)
            if dx < cross_red or dy < cross_red:
                img[FLAG_TOP + y][x] = UK_RED
            elif dx < cross_white or dy < cross_white:
                img[FLAG_TOP + y][x] = WHITE
    return img


# ---------------------------------------------------------------- writers
CODES = " .XoO+@#$%&*=-;:>,<1234567890"


def palette_of(img):
    colours = []
    for row in img:
        for c in row:
            if c not in colours:
                colours.append(c)
    if NONE in colours:                 # transparent first, as the blank code
        colours.remove(NONE)
        colours.insert(0, NONE)
    if len(colours) > 16:
        sys.exit("palette of %d colours: at most 16 allowed" % len(colours))
    return colours


def write_xpm(img, name, path):
    colours = palette_of(img)
    codes = {}
    for i, c in enumerate(colours):
        codes[c] = CODES[i] if NONE in colours else CODES[i + 1]
    lines = ['"%d %d %d 1",' % (len(img[0]), len(img), len(colours))]
    for c in colours:
        lines.append('"%s c %s",' % (codes[c], "None" if c is None else c))
    for i, row in enumerate(img):
        text = "".join(codes[c] for c in row)
        lines.append('"%s"%s' % (text, "," if i < len(img) - 1 else ""))
    with open(path, "w", newline="\n") as f:
        f.write("/* XPM */\n")
        f.write("static const char *%s[] = {\n" % name)
        f.write("\n".join(lines))
        f.write("\n};\n")


def write_png(img, path):
    """8-bit RGBA PNG of a palette picture ("#RRGGBB" or None per pixel)."""
    write_rgba_png([[rgb(c) + (255,) if c else None for c in row] for row in img], path)


# ---------------------------------------------------------------- pictures drawn at any size
# The larger pictures are shapes, not pixels: each is sampled SUB x SUB times per pixel and the samples
# averaged, so edges come out smooth at every size.
SUB = 4


def rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def render(width, height, colour_at):
    """A picture of RGBA tuples from colour_at(x, y) -> "#RRGGBB" or None, in pixel units."""
    img = []
    for py in range(height):
        row = []
        for px in range(width):
            total = [0, 0, 0]
            hits = 0
            for sy in range(SUB):
                for sx in range(SUB):
                    c = colour_at(px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB)
                    if c is not None:
                        r, g, b = rgb(c)
                        total[0] += r
                        total[1] += g
                        total[2] += b
                        hits += 1
            if hits == 0:
                row.append(None)
            else:
                row.append(tuple(v // hits for v in total) + (255 * hits // (SUB * SUB),))
        img.append(row)
    return img


def inside(poly, x, y):
    """Even-odd test of the point against the polygon."""
    result = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i - 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def star(cx, cy, radius):
    """A five-pointed star, point upward."""
    points = []
    for i in range(10):
        r = radius if i % 2 == 0 else radius * 0.38
        a = -math.pi / 2 + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


class IconShape:
    """The icon as shapes in a square of `size`: the map, its stripes, the canton with its stars, the outline."""

    def __init__(self, size):
        poly = projected_outline()
        w = max(p[0] for p in poly)
        h = max(p[1] for p in poly)
        margin = size / 32.0
        self.scale = (size - 2 * margin) / w
        self.left = margin
        self.top = (size - h * self.scale) / 2.0
        self.poly = [(self.left + x * self.scale, self.top + y * self.scale) for x, y in poly]
        self.bottom = self.top + h * self.scale
        self.stripe = (self.bottom - self.top) / 13.0
        self.canton_w = (size - 2 * margin) * 0.42
        self.canton_h = self.stripe * 7
        self.outline = max(1.0, size / 64.0)
        self.stars = []
        rows, across = 5, 6
        for r in range(rows):
            for c in range(across - r % 2):
                cx = self.left + self.canton_w * (c + 0.5 + 0.5 * (r % 2)) / across
                cy = self.top + self.canton_h * (r + 0.5) / rows
                self.stars.append(star(cx, cy, self.canton_h / rows * 0.42))
        # The outline is only looked for near the edge: rows of the outline's segments, for speed.
        self.near = {}
        n = len(self.poly)
        for i in range(n):
            (x1, y1), (x2, y2) = self.poly[i], self.poly[(i + 1) % n]
            for row in range(int(min(y1, y2) - self.outline) - 1, int(max(y1, y2) + self.outline) + 2):
                self.near.setdefault(row, []).append((x1, y1, x2, y2))

    def colour_at(self, x, y):
        segments = self.near.get(int(y), [])
        if segments and distance_to_outline_segments(segments, x, y) < self.outline / 2:
            return OUTLINE
        if not inside(self.poly, x, y):
            return None
        if x < self.left + self.canton_w and y < self.top + self.canton_h:
            for points in self.stars:
                if inside(points, x, y):
                    return WHITE
            return US_BLUE
        return US_RED if int((y - self.top) / self.stripe) % 2 == 0 else WHITE


def distance_to_outline_segments(segments, x, y):
    best = float("inf")
    for x1, y1, x2, y2 in segments:
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy or 1)))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return best


def draw_icon_smooth(size):
    return render(size, size, IconShape(size).colour_at)


def icon_svg():
    """The icon as SVG on a 256 square, from the same shapes."""
    shape = IconShape(256)
    path = "M " + " L ".join("%.2f %.2f" % p for p in shape.poly) + " Z"
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
             "  <title>Tamvesio</title>",
             '  <defs><clipPath id="land"><path d="%s"/></clipPath></defs>' % path,
             '  <g clip-path="url(#land)">']
    for i in range(13):
        colour = US_RED if i % 2 == 0 else WHITE
        parts.append('    <rect x="0" y="%.2f" width="256" height="%.2f" fill="%s"/>'
                     % (shape.top + i * shape.stripe, shape.stripe + 0.5, colour))
    parts.append('    <rect x="0" y="0" width="%.2f" height="%.2f" fill="%s"/>'
                 % (shape.left + shape.canton_w, shape.top + shape.canton_h, US_BLUE))
    for points in shape.stars:
        parts.append('    <polygon points="%s" fill="%s"/>'
                     % (" ".join("%.2f,%.2f" % p for p in points), WHITE))
    parts.append("  </g>")
    parts.append('  <path d="%s" fill="none" stroke="%s" stroke-width="%.2f" stroke-linejoin="round"/>'
                 % (path, OUTLINE, shape.outline))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def flag_us_at(scale):
    """The flag of the United States in a square of 32 * scale, drawn as the 32x32 one is laid out."""
    w, h = FLAG_W * scale, FLAG_H * scale
    top = FLAG_TOP * scale
    # the 32x32 flag's stripes: red ones two units high, white ones one
    edges = [0]
    for i in range(13):
        edges.append(edges[-1] + (2 if i % 2 == 0 else 1) * scale)
    canton_w, canton_h = 13 * scale, edges[7]
    stars = []
    for r in range(5):
        for c in range(6 - r % 2):
            stars.append(star((1.5 + 2 * c + r % 2) * scale, top + (1.5 + 2 * r) * scale, 0.9 * scale))

    def colour_at(x, y):
        if not (0 <= x < w and top <= y < top + h):
            return None
        v = y - top
        if x < canton_w and v < canton_h:
            return WHITE if any(inside(p, x, y) for p in stars) else US_BLUE
        stripe = max(i for i in range(13) if edges[i] <= v)
        return US_RED if stripe % 2 == 0 else WHITE
    return render(32 * scale, 32 * scale, colour_at)


def flag_uk_at(scale):
    """The flag of the United Kingdom in a square of 32 * scale, drawn as the 32x32 one is laid out."""
    w, h = FLAG_W * scale, FLAG_H * scale
    top = FLAG_TOP * scale
    diagonal = math.hypot(w, h)

    def colour_at(x, y):
        if not (0 <= x < w and top <= y < top + h):
            return None
        v = y - top
        # St George's cross, red with a white edge
        dx, dy = abs(x - w / 2), abs(v - h / 2)
        if dx < 0.1 * h or dy < 0.1 * h:
            return UK_RED
        if dx < 0.15 * h or dy < 0.15 * h:
            return WHITE
        # the saltire: white, and red along one side of each diagonal, changing sides at the middle so
        # that the arms turn round the centre
        for d in ((x * h - v * w) / diagonal, (x * h + v * w - w * h) / diagonal):
            red = -0.065 * h < d < 0 if v < h / 2 else 0 < d < 0.065 * h
            if red:
                return UK_RED
            if abs(d) < 0.1 * h:
                return WHITE
        return UK_BLUE
    return render(32 * scale, 32 * scale, colour_at)


def write_rgba_png(img, path):
    """8-bit RGBA PNG of a picture of RGBA tuples (None: transparent)."""
    w, h = len(img[0]), len(img)
    raw = bytearray()
    for row in img:
        raw += b"\0" + b"".join(bytes(c) if c else b"\0\0\0\0" for c in row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def main():
    icon32 = draw_icon(32)
    icon16 = draw_icon(16)
    write_xpm(icon32, "icon_32_xpm", os.path.join(HERE, "icon-32.xpm"))
    write_xpm(icon16, "icon_16_xpm", os.path.join(HERE, "icon-16.xpm"))
    write_xpm(draw_flag_us(), "flag_us_xpm", os.path.join(HERE, "flag-us.xpm"))
    write_xpm(draw_flag_uk(), "flag_uk_xpm", os.path.join(HERE, "flag-uk.xpm"))
    write_rgba_png(flag_us_at(2), os.path.join(HERE, "flag-us@2x.png"))
    write_rgba_png(flag_uk_at(2), os.path.join(HERE, "flag-uk@2x.png"))
    icons = os.path.join(HERE, "icons")
    write_png(icon16, os.path.join(icons, "16x16", "tamvesio.png"))
    write_png(icon32, os.path.join(icons, "32x32", "tamvesio.png"))
    for n in (48, 64, 128, 256):
        write_rgba_png(draw_icon_smooth(n), os.path.join(icons, "%dx%d" % (n, n), "tamvesio.png"))
    os.makedirs(os.path.join(icons, "scalable"), exist_ok=True)
    with open(os.path.join(icons, "scalable", "tamvesio.svg"), "w", newline="\n") as f:
        f.write(icon_svg())
    write_ico([os.path.join(icons, "%dx%d" % (n, n), "tamvesio.png") for n in ICON_SIZES],
              os.path.join(icons, "tamvesio.ico"))


ICON_SIZES = (16, 32, 48, 64, 128, 256)


def write_ico(png_paths, path):
    """Windows icon file holding the given square PNGs as they are (Windows Vista and later read PNG entries)."""
    images = []
    for png_path in png_paths:
        with open(png_path, "rb") as f:
            data = f.read()
        width, height = struct.unpack(">II", data[16:24])  # from the IHDR chunk
        assert width == height <= 256, png_path
        images.append((width, data))
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    directory = b""
    for size, data in images:
        # Width and height 0 stand for 256; no palette count; 1 plane, 32 bits per pixel.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(header + directory + b"".join(data for _, data in images))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--trace"]:
        for n in (32, 16):
            print("%d x %d trace of the outline:" % (n, n))
            print_trace(n)
    else:
        main()
