"""Furniture and props shared by the sets and the levels' mood props."""
from shapes import ball, box, capsule, cone, cyl, group, node, ring, rgb, shade, sharp

WOOD = rgb("d9a77c")
WOOD_DARK = rgb("b07a55")
WHITE = rgb("fffaf5")
CREAM = rgb("fff1e0")
LEAF = rgb("72c08a")
LEAF_DARK = rgb("4f9e6c")
POT = rgb("e8896a")
GLASS = rgb("bfe3f7", 0.55)
SKY_GLASS = rgb("b9e0f5")
METAL = rgb("c9ccd6")
GOLD = rgb("f6c453")
BOOKS = [rgb("f28b8b"), rgb("8fc1e3"), rgb("ffd36e"), rgb("9fd8b5"), rgb("c3a6e8"), rgb("f7b58a")]


def room(floor, wall, accent=None, floor_lines=None, width=7.0, depth=9.0, height=4.8, back=2.4, skirting=WHITE,
         extras=()):
    """Floor, back wall and two side walls; the open side faces the camera."""
    half = width / 2
    parts = [box("Floor", (0, -0.1, back - depth / 2), (width + 1, 0.2, depth), floor, 0.05),
             box("BackWall", (0, height / 2, back + 0.1), (width + 1, height, 0.2), wall, 0.04),
             box("WallRight", (half + 0.1, height / 2, back - 2.5), (0.2, height, 5.2), shade(wall, 0.95), 0.04),
             box("WallLeft", (-half - 0.1, height / 2, back - 2.5), (0.2, height, 5.2), shade(wall, 0.95), 0.04),
             box("Skirting", (0, 0.07, back - 0.02), (width, 0.14, 0.06), skirting, 0.02)]
    if accent:
        parts.append(box("Wainscot", (0, 0.55, back - 0.01), (width, 1.1, 0.04), accent, 0.02))
        parts.append(box("Rail", (0, 1.11, back - 0.04), (width, 0.05, 0.06), skirting, 0.02))
    if floor_lines:
        for i in range(-4, 5):
            parts.append(sharp("Seam%d" % (i + 4), (i * 0.7, 0.001, back - depth / 2), (0.015, 0.004, depth),
                               floor_lines))
    return group("Room", parts + list(extras))


def checker(name, center, cols, rows, tile, a, b, y=0.003):
    tiles = []
    x0 = center[0] - (cols - 1) * tile / 2
    z0 = center[1] - (rows - 1) * tile / 2
    for i in range(cols):
        for j in range(rows):
            if (i + j) % 2:
                tiles.append(box("T%d_%d" % (i, j), (x0 + i * tile, y, z0 + j * tile), (tile * 0.96, 0.01, tile * 0.96),
                                 b, 0.004))
    return group(name, [box("Base", (center[0], y - 0.004, center[1]), (cols * tile, 0.008, rows * tile), a, 0.003)]
                 + tiles)


def window(name, pos, size=(1.2, 1.4), frame=WHITE, glass=SKY_GLASS, curtains=None, sill_plant=False, view=None):
    w, h = size
    parts = [box("Frame", (0, 0, 0), (w + 0.14, h + 0.14, 0.08), frame, 0.04),
             box("Glass", (0, 0, -0.03), (w, h, 0.04), glass, 0.01, shine=0.8),
             box("BarV", (0, 0, -0.06), (0.05, h, 0.03), frame, 0.012),
             box("BarH", (0, 0.05, -0.06), (w, 0.05, 0.03), frame, 0.012),
             box("Sill", (0, -h / 2 - 0.09, -0.08), (w + 0.3, 0.06, 0.22), frame, 0.025)]
    if view:
        parts += view
    if curtains:
        for side, x in (("L", w / 2 + 0.12), ("R", -w / 2 - 0.12)):
            parts.append(box("Curtain" + side, (x, -0.05, -0.12), (0.32, h + 0.35, 0.08), curtains, 0.04))
            parts.append(ball("Tie" + side, (x, -0.15, -0.17), (0.34, 0.07, 0.08), shade(curtains, 0.85)))
        parts.append(cyl("Rod", (0, h / 2 + 0.16, -0.14), 0.04, w + 0.9, METAL, rot=(0, 0, 90)))
    if sill_plant:
        parts.append(cyl("SillPot", (w * 0.28, -h / 2 - 0.01, -0.12), 0.14, 0.13, POT))
        parts.append(ball("SillLeaves", (w * 0.28, -h / 2 + 0.1, -0.12), (0.2, 0.18, 0.2), LEAF))
    return group(name, parts, pos=pos)


def picture(name, pos, size, frame, art):
    w, h = size
    parts = [box("Frame", (0, 0, 0), (w, h, 0.05), frame, 0.02),
             box("Canvas", (0, 0, -0.02), (w - 0.1, h - 0.1, 0.03), CREAM, 0.01)]
    parts += art
    return group(name, parts, pos=pos)


def heart(name, pos, size, color, rot=None):
    s = size
    return group(name, [ball("LobeL", (s * 0.25, s * 0.12, 0), (s * 0.6, s * 0.6, s * 0.35), color),
                        ball("LobeR", (-s * 0.25, s * 0.12, 0), (s * 0.6, s * 0.6, s * 0.35), color),
                        cone("Tip", (0, -s * 0.25, 0), s * 0.8, s * 0.55, color, rot=(0, 0, 180), depth=s * 0.35)],
                 pos=pos, rot=rot)


def plant(name, pos, size=1.0, pot=POT, leaf=LEAF):
    s = size
    parts = [cyl("Pot", (0, 0.2 * s, 0), 0.42 * s, 0.4 * s, pot),
             ring("Lip", (0, 0.39 * s, 0), 0.44 * s, 0.06 * s, shade(pot, 0.9)),
             cyl("Soil", (0, 0.4 * s, 0), 0.36 * s, 0.02, rgb("7a5640"))]
    leaves = [((0, 0.95, 0), (0.5, 0.75, 0.5), 0), ((0.2, 0.75, 0.1), (0.34, 0.52, 0.3), -25),
              ((-0.2, 0.78, -0.05), (0.34, 0.55, 0.3), 25), ((0.05, 1.25, 0.05), (0.3, 0.45, 0.28), 8),
              ((-0.1, 0.65, 0.17), (0.3, 0.36, 0.26), 35)]
    for i, (p, sz, tilt) in enumerate(leaves):
        parts.append(ball("Leaf%d" % i, tuple(v * s for v in p), tuple(v * s for v in sz), leaf if i % 2 == 0 else
                          shade(leaf, 0.85), rot=(0, 0, tilt)))
    return group(name, parts, pos=pos)


def tall_plant(name, pos, size=1.0):
    s = size
    parts = [cyl("Pot", (0, 0.25 * s, 0), 0.5 * s, 0.5 * s, rgb("f2f0ea")),
             ring("Band", (0, 0.3 * s, 0), 0.52 * s, 0.06 * s, rgb("9fd8b5")),
             cyl("Stem", (0, 0.9 * s, 0), 0.05 * s, 0.9 * s, rgb("8a6a4a"))]
    for i, (x, y, z, r) in enumerate(((0.2, 1.25, 0, -40), (-0.22, 1.1, 0.05, 40), (0.1, 1.5, -0.1, -15),
                                      (-0.12, 1.45, 0.12, 20), (0.0, 1.65, 0.0, 0), (0.25, 0.95, 0.1, -55))):
        parts.append(ball("Leaf%d" % i, (x * s, y * s, z * s), (0.32 * s, 0.16 * s, 0.22 * s),
                          LEAF if i % 2 else LEAF_DARK, rot=(0, i * 30, r)))
    return group(name, parts, pos=pos)


def floor_lamp(name, pos, shade_color=rgb("ffe08a")):
    parts = [cyl("Base", (0, 0.03, 0), 0.36, 0.06, WOOD_DARK),
             cyl("Pole", (0, 0.8, 0), 0.045, 1.55, WOOD_DARK),
             ball("Bulb", (0, 1.55, 0), 0.14, rgb("fff6d6"), shine=0.9),
             cone("Shade", (0, 1.68, 0), 0.62, 0.5, shade_color)]
    return group(name, parts, pos=pos)


def table_lamp(name, pos, shade_color=rgb("ffe08a"), base=rgb("9fd8b5")):
    return group(name, [ball("Base", (0, 0.12, 0), (0.2, 0.24, 0.2), base, shine=0.5),
                        cyl("Stem", (0, 0.28, 0), 0.03, 0.16, METAL),
                        cone("Shade", (0, 0.42, 0), 0.34, 0.26, shade_color)], pos=pos)


def books(name, pos, count=6, height=0.3, lean=False):
    parts = []
    x = 0.0
    for i in range(count):
        h = height * (0.8 + 0.2 * ((i * 7) % 3) / 2)
        w = 0.06 + 0.02 * (i % 2)
        parts.append(box("Book%d" % i, (x, h / 2, 0), (w, h, 0.22), BOOKS[i % len(BOOKS)], 0.012))
        x += w + 0.008
    if lean:
        parts.append(box("Leaner", (x + 0.06, height * 0.42, 0), (0.06, height * 0.85, 0.22), BOOKS[count % 6], 0.012,
                         rot=(0, 0, -18)))
    return group(name, parts, pos=(pos[0] - x / 2, pos[1], pos[2]))


def shelf(name, pos, width=1.0, color=WHITE, items=()):
    return group(name, [box("Board", (0, 0, 0), (width, 0.05, 0.28), color, 0.02)] + list(items), pos=pos)


def bookcase(name, pos, width=1.0, height=2.0, color=WOOD):
    parts = [box("Back", (0, height / 2, 0.14), (width, height, 0.04), shade(color, 0.9), 0.02),
             box("SideL", (width / 2, height / 2, 0), (0.05, height, 0.32), color, 0.02),
             box("SideR", (-width / 2, height / 2, 0), (0.05, height, 0.32), color, 0.02),
             box("Top", (0, height, 0), (width + 0.04, 0.05, 0.34), color, 0.02)]
    levels = 4
    for i in range(levels):
        y = 0.06 + i * (height - 0.1) / levels
        parts.append(box("Shelf%d" % i, (0, y, 0), (width, 0.04, 0.3), color, 0.015))
        parts.append(books("Books%d" % i, (0.0 if i % 2 else -0.12, y + 0.02, -0.02), count=5 + i % 3,
                           height=0.26 + 0.04 * (i % 2), lean=i % 2 == 0))
    return group(name, parts, pos=pos)


def chair(name, pos, rot=0.0, color=WOOD, seat=None, back=True):
    seat = seat or color
    parts = [box("Seat", (0, 0.45, 0), (0.46, 0.07, 0.44), seat, 0.03)]
    for i, (x, z) in enumerate(((0.19, 0.18), (-0.19, 0.18), (0.19, -0.18), (-0.19, -0.18))):
        parts.append(cyl("Leg%d" % i, (x, 0.22, z), 0.05, 0.44, color))
    if back:
        parts.append(box("Back", (0, 0.78, -0.2), (0.44, 0.42, 0.05), color, 0.04))
    return group(name, parts, pos=pos, rot=(0, rot, 0))


def round_table(name, pos, diameter=0.9, height=0.74, top=WOOD, leg=WOOD_DARK, cloth=None):
    parts = [cyl("Top", (0, height, 0), diameter, 0.05, top),
             cyl("Stem", (0, height / 2, 0), 0.09, height, leg),
             cyl("Foot", (0, 0.025, 0), diameter * 0.5, 0.05, leg)]
    if cloth:
        parts.append(cyl("Cloth", (0, height + 0.03, 0), diameter * 0.7, 0.01, cloth))
    return group(name, parts, pos=pos)


def mug(name, pos, color=rgb("f28b8b"), coffee=True):
    parts = [cyl("Cup", (0, 0.055, 0), 0.09, 0.11, color),
             ring("Handle", (0.055, 0.06, 0), 0.06, 0.016, color, rot=(90, 0, 0))]
    if coffee:
        parts.append(cyl("Coffee", (0, 0.105, 0), 0.075, 0.01, rgb("8a5a3c")))
    return group(name, parts, pos=pos)


def rug(name, pos, size, color, inner=None, rot=0.0):
    parts = [cyl("Rug", (0, 0.012, 0), size[0], 0.02, color, depth=size[1])]
    if inner:
        parts.append(cyl("Inner", (0, 0.024, 0), size[0] * 0.72, 0.01, inner, depth=size[1] * 0.72))
    return group(name, parts, pos=pos, rot=(0, rot, 0))


def clock(name, pos, color=rgb("f28b8b")):
    return group(name, [cyl("Rim", (0, 0, 0), 0.42, 0.06, color, rot=(90, 0, 0)),
                        cyl("Face", (0, 0, -0.035), 0.34, 0.02, WHITE, rot=(90, 0, 0)),
                        box("Hour", (0.0, 0.05, -0.05), (0.025, 0.11, 0.01), rgb("4a2d4f"), 0.01),
                        box("Minute", (0.06, 0.0, -0.05), (0.13, 0.02, 0.01), rgb("4a2d4f"), 0.01)], pos=pos)


def suitcase(name, pos, size=(0.55, 0.7, 0.25), color=rgb("f7b58a"), rot=0.0):
    w, h, d = size
    return group(name, [box("Case", (0, h / 2 + 0.04, 0), size, color, 0.06),
                        box("Strap", (0, h / 2 + 0.04, -d / 2 - 0.005), (0.06, h, 0.02), shade(color, 0.8), 0.01),
                        ring("Handle", (0, h + 0.07, 0), 0.16, 0.03, rgb("4a2d4f"), rot=(90, 0, 0)),
                        ball("WheelL", (w / 2 - 0.06, 0.03, 0), 0.06, rgb("4a2d4f")),
                        ball("WheelR", (-w / 2 + 0.06, 0.03, 0), 0.06, rgb("4a2d4f"))],
                 pos=pos, rot=(0, rot, 0))


def drum_kit(name, pos, rot=0.0):
    red = rgb("e0668f")
    parts = [cyl("Bass", (0, 0.32, 0), 0.6, 0.4, red, rot=(90, 0, 0)),
             cyl("BassHead", (0, 0.32, -0.21), 0.52, 0.02, WHITE, rot=(90, 0, 0)),
             heart("Logo", (0, 0.32, -0.23), 0.16, red),
             cyl("Snare", (0.45, 0.55, -0.05), 0.34, 0.16, red),
             cyl("SnareTop", (0.45, 0.635, -0.05), 0.32, 0.01, WHITE),
             cyl("Tom", (-0.1, 0.72, 0.05), 0.28, 0.2, red, rot=(-15, 0, 0)),
             cyl("CymbalStand", (-0.5, 0.5, 0.05), 0.03, 1.0, METAL),
             cyl("Cymbal", (-0.5, 1.0, 0.05), 0.46, 0.02, GOLD, rot=(-12, 0, 8), shine=0.9),
             cyl("SnareStand", (0.45, 0.24, -0.05), 0.03, 0.46, METAL)]
    return group(name, parts, pos=pos, rot=(0, rot, 0))


def flowers(name, pos, rot=None):
    parts = [cone("Wrap", (0, -0.05, 0), 0.18, 0.3, rgb("c3a6e8"), rot=(180, 0, 0))]
    for i, (x, y, z, c) in enumerate(((0, 0.14, 0, "f28b8b"), (0.07, 0.12, 0.03, "ffd36e"), (-0.07, 0.12, 0.02,
                                                                                             "ff9ecf"),
                                      (0.02, 0.13, -0.06, "fff6d6"), (-0.03, 0.18, 0.05, "f7b58a"))):
        parts.append(ball("Bloom%d" % i, (x, y, z), 0.09, rgb(c)))
    parts.append(ball("Green", (0, 0.08, 0), (0.2, 0.08, 0.2), LEAF))
    return group(name, parts, pos=pos, rot=rot)


def booties(name, pos):
    yarn = rgb("9fd8b5")
    return group(name, [ball("BootL", (0.05, 0, 0), (0.07, 0.06, 0.11), yarn),
                        ball("BootR", (-0.05, 0, 0.01), (0.07, 0.06, 0.11), yarn),
                        ball("PomL", (0.05, 0.04, 0.03), 0.03, WHITE),
                        ball("PomR", (-0.05, 0.04, 0.04), 0.03, WHITE)], pos=pos)
