"""The home's decoration items: per room three upgrade slots (first, second,
third), each with its start item (the set's own furniture) and one item per
style, and two shop slots (fourth, five) with the start item and two items
to buy. Every item is a template Decor/<key>.json; the sets place them as
DecorEntity objects inside one slot object per slot, which also carries the
slot's upgrade animator and sparkle burst.

The styles read apart at phone size by colour first and shape second:
Classic is dark walnut, burgundy and gold with rounded, buttoned shapes;
Modern is white, charcoal and teal with sharp thin-legged shapes; Bohemian
is terracotta, mustard, rattan and teal-green, low, round and plant-filled.

Also writes the catalogue (resources/Home/DecorItems.json) and the room
styles with their prices (resources/Home/RoomStyles.json).
"""
from furniture import GOLD, LEAF, LEAF_DARK, METAL, WHITE, plant, tall_plant
from shapes import ball, box, capsule, cone, cyl, group, node, ring, rgb, shade, sharp

STYLES = ("Classic", "Modern", "Bohemian")
SLOTS = ("first", "second", "third", "fourth", "five")
ROOMS = ("Living", "Kitchen", "Bed", "Bath", "Car")
ROOM_ENUM = {"Living": 0, "Kitchen": 1, "Bed": 2, "Bath": 3, "Car": 4}

P = {
    "Classic": dict(main=rgb("8a2436"), dark=rgb("5a3520"), accent=rgb("d9ae45"), soft=rgb("f1e2bf"),
                    glass=rgb("cfe3ea")),
    "Modern": dict(main=rgb("eceef0"), dark=rgb("2c2f36"), accent=rgb("17b3ab"), soft=rgb("9aa2ad"),
                   glass=rgb("d6f2f2")),
    "Bohemian": dict(main=rgb("d8663a"), dark=rgb("c2925a"), accent=rgb("2d8c7d"), soft=rgb("f0b23a"),
                     glass=rgb("f6d9c2"), pink=rgb("e88aa0")),
}


def _legs(style, w, d, h, color=None, name="Leg"):
    c = color or P[style]["dark"]
    out = []
    for i, (x, z) in enumerate(((w / 2, d / 2), (-w / 2, d / 2), (w / 2, -d / 2), (-w / 2, -d / 2))):
        if style == "Classic":
            out.append(ball(name + "%d" % i, (x, h / 2, z), (0.09, h, 0.09), c))
            out.append(ball(name + "Foot%d" % i, (x, 0.04, z), 0.09, P[style]["accent"], shine=0.8))
        elif style == "Modern":
            out.append(cyl(name + "%d" % i, (x, h / 2, z), 0.035, h, P[style]["dark"], shine=0.7))
        else:
            out.append(cyl(name + "%d" % i, (x, h / 2, z), 0.07, h, c, rot=(0, 0, 8 if x > 0 else -8)))
    return out


# ---------------------------------------------------------------------------
# Living room

def sofa(style):
    p = P[style]
    if style == "Classic":
        parts = [box("Seat", (0, 0.4, 0), (2.2, 0.42, 0.95), p["main"], 0.14),
                 box("Back", (0, 0.95, 0.36), (2.2, 0.75, 0.26), p["main"], 0.16),
                 cyl("ArmL", (1.08, 0.68, 0), 0.36, 0.95, p["main"], rot=(90, 0, 0)),
                 cyl("ArmR", (-1.08, 0.68, 0), 0.36, 0.95, p["main"], rot=(90, 0, 0)),
                 box("PillowA", (0.6, 0.85, 0.15), (0.42, 0.4, 0.14), p["soft"], 0.1, rot=(-10, 0, 10)),
                 box("PillowB", (-0.6, 0.85, 0.15), (0.42, 0.4, 0.14), p["accent"], 0.1, rot=(-10, 0, -10))]
        parts += [ball("Button%d" % i, (-0.8 + i * 0.4, 1.05, 0.22), 0.06, p["accent"], shine=0.9) for i in range(5)]
        parts += _legs(style, 1.9, 0.7, 0.2)
    elif style == "Modern":
        parts = [sharp("Seat", (0, 0.33, 0), (2.4, 0.26, 0.95), p["soft"]),
                 sharp("Back", (0, 0.7, 0.38), (2.4, 0.5, 0.2), shade(p["soft"], 0.85)),
                 sharp("Chaise", (-0.85, 0.33, -0.55), (0.7, 0.26, 0.8), p["soft"]),
                 sharp("Cushion", (0.5, 0.52, 0.0), (1.1, 0.12, 0.8), p["main"]),
                 sharp("Pillow", (0.8, 0.72, 0.22), (0.4, 0.36, 0.1), p["accent"]),
                 sharp("Pillow2", (-0.3, 0.72, 0.22), (0.4, 0.36, 0.1), p["dark"])]
        parts += _legs(style, 2.2, 0.8, 0.2)
    else:
        parts = [box("Frame", (0, 0.2, 0), (2.2, 0.3, 1.0), p["dark"], 0.1),
                 ball("SeatA", (0.52, 0.46, -0.05), (1.05, 0.3, 0.9), p["main"]),
                 ball("SeatB", (-0.52, 0.46, -0.05), (1.05, 0.3, 0.9), p["soft"]),
                 capsule("Bolster", (0, 0.78, 0.38), 0.22, 2.1, p["accent"], rot=(0, 0, 90)),
                 ball("PillowA", (0.75, 0.85, 0.2), (0.45, 0.42, 0.2), p["pink"]),
                 ball("PillowB", (-0.7, 0.85, 0.2), (0.45, 0.42, 0.2), p["soft"]),
                 ball("PillowC", (0.05, 0.88, 0.22), (0.4, 0.38, 0.2), p["main"])]
        parts += [ball("Tassel%d" % i, (-1.0 + i * 0.25, 0.05, -0.5), (0.07, 0.12, 0.07), p["soft"]) for i in range(9)]
    return group("Sofa", parts)


def rug(style, size=(3.0, 2.0)):
    p = P[style]
    w, d = size
    if style == "Classic":
        parts = [box("Edge", (0, 0.012, 0), (w, 0.02, d), p["main"], 0.02),
                 box("Border", (0, 0.024, 0), (w * 0.86, 0.01, d * 0.8), p["accent"], 0.02),
                 box("Field", (0, 0.032, 0), (w * 0.76, 0.01, d * 0.66), shade(p["main"], 0.8), 0.02),
                 cyl("Medallion", (0, 0.04, 0), w * 0.3, 0.01, p["soft"], depth=d * 0.4),
                 cyl("Centre", (0, 0.046, 0), w * 0.12, 0.01, p["main"], depth=d * 0.18)]
    elif style == "Modern":
        parts = [sharp("Base", (0, 0.012, 0), (w, 0.02, d), p["main"])]
        parts += [sharp("Stripe%d" % i, (-w * 0.35 + i * w * 0.175, 0.025, 0), (w * 0.06, 0.01, d),
                        p["dark"] if i % 2 == 0 else p["accent"]) for i in range(5)]
    else:
        parts = [cyl("Ring%d" % i, (0, 0.012 + i * 0.008, 0), w * (1.0 - i * 0.2), 0.02,
                     [p["main"], p["soft"], p["accent"], p["pink"], WHITE][i], depth=d * (1.0 - i * 0.2))
                 for i in range(5)]
    return group("Rug", parts)


def floor_lamp(style):
    p = P[style]
    if style == "Classic":
        parts = [cyl("Base", (0, 0.05, 0), 0.4, 0.1, p["dark"]), cyl("Pole", (0, 0.85, 0), 0.06, 1.6, p["accent"],
                                                                     shine=0.9),
                 ball("Knot", (0, 0.8, 0), 0.12, p["accent"], shine=0.9),
                 cone("Shade", (0, 1.75, 0), 0.75, 0.55, p["soft"]),
                 ring("Trim", (0, 1.5, 0), 0.74, 0.05, p["main"])]
    elif style == "Modern":
        parts = [sharp("Base", (0, 0.03, 0), (0.45, 0.06, 0.45), p["dark"]),
                 cyl("Pole", (0, 1.1, 0), 0.04, 2.2, p["dark"], shine=0.8),
                 cyl("Arm", (0.45, 2.2, 0), 0.04, 0.9, p["dark"], rot=(0, 0, 90)),
                 ball("Dome", (0.85, 2.05, 0), (0.5, 0.34, 0.5), p["accent"], shine=0.8),
                 ball("Bulb", (0.85, 1.92, 0), 0.14, rgb("fff6d6"), shine=0.9)]
    else:
        parts = [cyl("LegA", (0.15, 0.7, 0), 0.06, 1.45, p["dark"], rot=(0, 0, -8)),
                 cyl("LegB", (-0.15, 0.7, 0), 0.06, 1.45, p["dark"], rot=(0, 0, 8)),
                 cyl("LegC", (0, 0.7, 0.15), 0.06, 1.45, p["dark"], rot=(8, 0, 0)),
                 ball("Shade", (0, 1.6, 0), (0.8, 0.6, 0.8), p["dark"]),
                 ring("Weave1", (0, 1.6, 0), 0.82, 0.06, p["soft"]),
                 ring("Weave2", (0, 1.45, 0), 0.68, 0.05, p["main"]),
                 ball("Glow", (0, 1.3, 0), 0.22, rgb("fff0c0"), shine=0.9)]
    return group("Lamp", parts)


def wall_art(style, size=(0.7, 0.8)):
    p = P[style]
    w, h = size
    if style == "Classic":
        return group("Art", [box("Frame", (0, 0, 0), (w + 0.12, h + 0.12, 0.07), p["accent"], 0.03, shine=0.8),
                             box("Canvas", (0, 0, -0.03), (w - 0.05, h - 0.05, 0.03), shade(p["main"], 0.9), 0.01),
                             ball("Face", (0, 0.1, -0.06), (0.25, 0.3, 0.03), p["soft"]),
                             ball("Shoulders", (0, -0.22, -0.06), (0.45, 0.2, 0.03), p["dark"])])
    if style == "Modern":
        return group("Art", [sharp("Frame", (0, 0, 0), (w + 0.04, h + 0.04, 0.04), p["dark"]),
                             sharp("Canvas", (0, 0, -0.025), (w - 0.03, h - 0.03, 0.02), WHITE),
                             sharp("Block1", (-0.12, 0.15, -0.04), (0.3, 0.3, 0.01), p["accent"]),
                             sharp("Block2", (0.12, -0.12, -0.04), (0.26, 0.36, 0.01), p["dark"]),
                             ball("Dot", (0.15, 0.22, -0.04), (0.14, 0.14, 0.01), rgb("f2c14e"))])
    return group("Art", [ball("Hoop", (0, 0, 0), (w + 0.1, w + 0.1, 0.05), p["dark"]),
                         ball("Web", (0, 0, -0.02), (w - 0.05, w - 0.05, 0.02), p["glass"]),
                         ball("Sun", (0, 0, -0.04), (0.22, 0.22, 0.02), p["soft"])] +
                 [capsule("Feather%d" % i, (-0.2 + i * 0.2, -0.55, -0.02), 0.05, 0.36, [p["main"], p["accent"],
                                                                                        p["pink"]][i])
                  for i in range(3)])


def potted(style, size=1.0):
    p = P[style]
    s = size
    if style == "Classic":
        parts = [cyl("Urn", (0, 0.25 * s, 0), 0.45 * s, 0.5 * s, p["soft"], shine=0.6),
                 ring("Band", (0, 0.42 * s, 0), 0.48 * s, 0.06 * s, p["accent"]),
                 ball("Topiary", (0, 1.0 * s, 0), 0.6 * s, LEAF_DARK),
                 cyl("Stem", (0, 0.6 * s, 0), 0.05 * s, 0.4 * s, p["dark"])]
    elif style == "Modern":
        parts = [sharp("Pot", (0, 0.3 * s, 0), (0.42 * s, 0.6 * s, 0.42 * s), p["dark"]),
                 capsule("Cactus", (0, 0.95 * s, 0), 0.16 * s, 0.8 * s, LEAF),
                 capsule("ArmL", (0.16 * s, 1.0 * s, 0), 0.08 * s, 0.3 * s, LEAF),
                 capsule("ArmR", (-0.16 * s, 0.85 * s, 0), 0.08 * s, 0.26 * s, LEAF)]
    else:
        parts = [ball("Basket", (0, 0.25 * s, 0), (0.55 * s, 0.5 * s, 0.55 * s), p["dark"]),
                 ring("Weave", (0, 0.3 * s, 0), 0.55 * s, 0.06 * s, p["main"])]
        parts += [ball("Frond%d" % i, (0.25 * s * ((i % 3) - 1), (0.7 + 0.15 * (i % 2)) * s, 0.1 * s * ((i % 2) * 2 - 1)),
                       (0.22 * s, 0.6 * s, 0.1 * s), LEAF if i % 2 else LEAF_DARK, rot=(0, i * 40, -30 + i * 12))
                  for i in range(6)]
    return group("Plant", parts)


# ---------------------------------------------------------------------------
# Kitchen

def dining(style):
    p = P[style]
    if style == "Classic":
        parts = [cyl("Top", (0, 0.74, 0), 1.2, 0.07, p["dark"], depth=0.9),
                 cyl("Cloth", (0, 0.785, 0), 0.9, 0.01, p["soft"], depth=0.7),
                 cyl("Pedestal", (0, 0.38, 0), 0.2, 0.7, p["dark"]),
                 cyl("Foot", (0, 0.05, 0), 0.6, 0.1, p["dark"]),
                 cyl("Candle", (0, 0.9, 0), 0.06, 0.22, WHITE), ball("Flame", (0, 1.04, 0), 0.05, p["accent"]),
                 cyl("Stick", (0, 0.8, 0), 0.16, 0.03, p["accent"], shine=0.9)]
        for i, (x, z, r) in enumerate(((0.0, 0.7, 180), (-0.85, 0, 90))):
            parts.append(group("Chair%d" % i, [box("Seat", (0, 0.47, 0), (0.5, 0.1, 0.48), p["main"], 0.05),
                                               box("Back", (0, 0.95, -0.22), (0.48, 0.7, 0.06), p["dark"], 0.1)] +
                               _legs(style, 0.4, 0.38, 0.42), pos=(x, 0, z), rot=(0, r, 0)))
    elif style == "Modern":
        parts = [sharp("Top", (0, 0.75, 0), (1.3, 0.05, 0.8), WHITE),
                 sharp("LegA", (0.6, 0.37, 0), (0.05, 0.74, 0.7), p["dark"]),
                 sharp("LegB", (-0.6, 0.37, 0), (0.05, 0.74, 0.7), p["dark"]),
                 sharp("Runner", (0, 0.78, 0), (0.3, 0.01, 0.8), p["accent"]),
                 cyl("Vase", (0.2, 0.88, 0), 0.1, 0.22, p["dark"])]
        for i, (x, z, r) in enumerate(((0.0, 0.65, 180), (-0.85, 0, 90))):
            parts.append(group("Chair%d" % i, [sharp("Seat", (0, 0.46, 0), (0.45, 0.05, 0.45), p["accent"]),
                                               sharp("Back", (0, 0.75, -0.2), (0.45, 0.4, 0.04), p["accent"])] +
                               _legs(style, 0.38, 0.38, 0.44), pos=(x, 0, z), rot=(0, r, 0)))
    else:
        parts = [cyl("Top", (0, 0.55, 0), 1.2, 0.08, p["dark"]),
                 cyl("Base", (0, 0.27, 0), 0.5, 0.5, p["dark"]),
                 ring("Weave", (0, 0.3, 0), 0.52, 0.08, p["main"]),
                 cyl("Bowl", (0, 0.64, 0), 0.36, 0.1, p["accent"]),
                 ball("Lemon", (0.05, 0.72, 0), 0.11, p["soft"]), ball("Fig", (-0.08, 0.72, 0.04), 0.1, p["pink"])]
        for i, (x, z) in enumerate(((0.0, 0.85), (-0.9, 0.0), (0.9, 0.1))):
            parts.append(ball("Pouf%d" % i, (x, 0.2, z), (0.5, 0.38, 0.5), [p["main"], p["soft"], p["pink"]][i]))
    return group("Dining", parts)


def fridge(style):
    p = P[style]
    if style == "Classic":
        body, handle, r = p["soft"], p["accent"], 0.2
    elif style == "Modern":
        body, handle, r = rgb("c9ced6"), p["dark"], 0.01
    else:
        body, handle, r = p["accent"], p["soft"], 0.25
    parts = [box("Body", (0, 0.95, 0), (0.85, 1.9, 0.7), body, r, shine=0.7),
             box("Split", (0, 1.25, -0.355), (0.83, 0.025, 0.02), shade(body, 0.75), 0.005),
             capsule("Handle1", (-0.3, 1.6, -0.38), 0.04, 0.4, handle),
             capsule("Handle2", (-0.3, 0.9, -0.38), 0.04, 0.4, handle)]
    if style == "Classic":
        parts += [box("Badge", (0.1, 1.65, -0.36), (0.3, 0.08, 0.01), p["main"], 0.02),
                  ball("FootL", (0.3, 0.02, 0.2), 0.1, p["accent"]), ball("FootR", (-0.3, 0.02, 0.2), 0.1, p["accent"])]
    elif style == "Modern":
        parts += [sharp("Screen", (0.12, 1.55, -0.36), (0.3, 0.2, 0.01), p["dark"]),
                  sharp("Glow", (0.12, 1.55, -0.37), (0.24, 0.04, 0.005), p["accent"])]
    else:
        parts += [ball("Flower%d" % i, (0.1 + 0.12 * (i % 2), 0.6 + i * 0.28, -0.36), (0.14, 0.14, 0.02),
                       [p["main"], p["soft"], p["pink"], WHITE][i % 4]) for i in range(5)]
    return group("Fridge", parts)


def cabinets(style):
    p = P[style]
    out = []
    for i, x in enumerate((-1.25, 1.25)):
        if style == "Classic":
            out += [box("Cab%d" % i, (x, 2.35, 0.12), (1.0, 0.75, 0.38), p["dark"], 0.05),
                    box("Panel%d" % i, (x, 2.35, -0.08), (0.78, 0.55, 0.02), shade(p["dark"], 1.15), 0.04),
                    box("Crown%d" % i, (x, 2.76, 0.1), (1.1, 0.08, 0.44), p["accent"], 0.02),
                    ball("Knob%d" % i, (x + (0.34 if x < 0 else -0.34), 2.15, -0.1), 0.06, p["accent"], shine=0.9)]
        elif style == "Modern":
            out += [sharp("Cab%d" % i, (x, 2.35, 0.12), (1.0, 0.7, 0.38), WHITE),
                    sharp("Line%d" % i, (x, 2.0, -0.08), (1.0, 0.03, 0.02), p["dark"]),
                    sharp("Strip%d" % i, (x, 1.98, -0.02), (0.9, 0.02, 0.3), p["accent"])]
        else:
            out += [box("Shelf%d" % i, (x, 2.1, 0.1), (1.1, 0.06, 0.34), p["dark"], 0.02),
                    box("ShelfB%d" % i, (x, 2.55, 0.1), (1.1, 0.06, 0.34), p["dark"], 0.02),
                    cyl("JarA%d" % i, (x - 0.3, 2.25, 0.1), 0.16, 0.24, p["main"]),
                    cyl("JarB%d" % i, (x + 0.05, 2.24, 0.1), 0.14, 0.2, p["soft"]),
                    ball("Ivy%d" % i, (x + 0.35, 2.68, 0.1), (0.3, 0.2, 0.25), LEAF),
                    capsule("Vine%d" % i, (x + 0.45, 2.4, 0.02), 0.05, 0.4, LEAF_DARK)]
    return group("Cabinets", out)


def wall_clock(style):
    p = P[style]
    if style == "Classic":
        return group("Clock", [cyl("Rim", (0, 0, 0), 0.5, 0.07, p["accent"], rot=(90, 0, 0), shine=0.9),
                               cyl("Face", (0, 0, -0.04), 0.4, 0.02, p["soft"], rot=(90, 0, 0)),
                               box("Hand", (0, 0.06, -0.06), (0.025, 0.14, 0.01), p["dark"], 0.01)])
    if style == "Modern":
        return group("Clock", [sharp("Face", (0, 0, 0), (0.45, 0.45, 0.04), p["dark"]),
                               sharp("Hour", (0, 0.07, -0.03), (0.03, 0.15, 0.01), p["accent"]),
                               sharp("Minute", (0.08, 0, -0.03), (0.17, 0.02, 0.01), WHITE)])
    return group("Clock", [ball("Sun", (0, 0, 0), (0.3, 0.3, 0.05), p["soft"])] +
                 [cone("Ray%d" % i, (0.26 * _c(i), 0.26 * _s(i), 0), 0.08, 0.16, p["main"], rot=(0, 0, i * 45 - 90),
                       depth=0.03) for i in range(8)])


def _c(i):
    return [1, 0.707, 0, -0.707, -1, -0.707, 0, 0.707][i]


def _s(i):
    return [0, 0.707, 1, 0.707, 0, -0.707, -1, -0.707][i]


# ---------------------------------------------------------------------------
# Bedroom

def bed(style):
    p = P[style]
    if style == "Classic":
        parts = [box("Headboard", (0, 1.0, 1.05), (2.0, 1.8, 0.16), p["dark"], 0.3),
                 box("Tuft", (0, 1.2, 0.96), (1.6, 1.0, 0.05), p["main"], 0.2),
                 box("Frame", (0, 0.25, 0), (1.9, 0.35, 2.1), p["dark"], 0.08),
                 box("Mattress", (0, 0.5, 0), (1.75, 0.22, 2.0), WHITE, 0.08),
                 box("Blanket", (0, 0.64, -0.25), (1.85, 0.1, 1.5), p["main"], 0.05),
                 box("Fold", (0, 0.7, 0.45), (1.85, 0.08, 0.22), p["accent"], 0.04),
                 box("PillowL", (0.42, 0.72, 0.78), (0.7, 0.2, 0.38), p["soft"], 0.09),
                 box("PillowR", (-0.42, 0.72, 0.78), (0.7, 0.2, 0.38), p["soft"], 0.09)]
        parts += [ball("Button%d" % i, (-0.6 + i * 0.3, 1.35, 0.93), 0.05, p["accent"]) for i in range(5)]
    elif style == "Modern":
        parts = [sharp("Headboard", (0, 0.7, 1.05), (2.3, 0.9, 0.1), p["dark"]),
                 sharp("Platform", (0, 0.16, 0), (2.1, 0.18, 2.2), p["dark"]),
                 sharp("Mattress", (0, 0.38, 0), (1.8, 0.25, 2.0), WHITE),
                 sharp("Blanket", (0, 0.52, -0.3), (1.82, 0.06, 1.4), p["soft"]),
                 sharp("Throw", (0, 0.56, -0.6), (1.84, 0.05, 0.35), p["accent"]),
                 sharp("PillowL", (0.42, 0.58, 0.75), (0.7, 0.16, 0.34), WHITE),
                 sharp("PillowR", (-0.42, 0.58, 0.75), (0.7, 0.16, 0.34), p["accent"])]
    else:
        parts = [box("Frame", (0, 0.12, 0), (2.0, 0.2, 2.1), p["dark"], 0.05),
                 box("Mattress", (0, 0.32, 0), (1.85, 0.22, 2.0), p["soft"], 0.1),
                 box("Blanket", (0, 0.45, -0.2), (1.95, 0.08, 1.6), p["main"], 0.06),
                 ball("PillowL", (0.45, 0.55, 0.75), (0.7, 0.3, 0.4), p["pink"]),
                 ball("PillowR", (-0.45, 0.55, 0.75), (0.7, 0.3, 0.4), p["accent"]),
                 cone("Canopy", (0, 2.6, 0.2), 2.2, 2.2, rgb("fbefe0", 0.8), depth=1.8)]
        parts += [ball("Fringe%d" % i, (-0.9 + i * 0.2, 0.36, -1.0), (0.08, 0.16, 0.05), p["soft"]) for i in range(10)]
    return group("Bed", parts)


def wardrobe(style):
    p = P[style]
    if style == "Classic":
        parts = [box("Body", (0, 1.15, 0), (1.2, 2.3, 0.62), p["dark"], 0.08),
                 box("Crown", (0, 2.36, 0), (1.32, 0.12, 0.7), p["accent"], 0.03),
                 box("DoorL", (0.29, 1.15, -0.32), (0.52, 1.9, 0.03), shade(p["dark"], 1.2), 0.06),
                 box("DoorR", (-0.29, 1.15, -0.32), (0.52, 1.9, 0.03), shade(p["dark"], 1.2), 0.06),
                 ball("KnobL", (0.07, 1.15, -0.35), 0.06, p["accent"], shine=0.9),
                 ball("KnobR", (-0.07, 1.15, -0.35), 0.06, p["accent"], shine=0.9)]
        parts += _legs(style, 1.0, 0.45, 0.1)
    elif style == "Modern":
        parts = [sharp("Body", (0, 1.2, 0), (1.2, 2.4, 0.6), WHITE),
                 sharp("Mirror", (0.29, 1.2, -0.31), (0.54, 2.2, 0.02), p["glass"], shine=1.0),
                 sharp("DoorR", (-0.29, 1.2, -0.31), (0.54, 2.2, 0.02), p["soft"]),
                 sharp("Pull", (-0.05, 1.2, -0.33), (0.03, 0.8, 0.02), p["accent"])]
    else:
        parts = [cyl("Rail", (0, 1.7, 0), 0.05, 1.3, p["dark"], rot=(0, 0, 90)),
                 cyl("PostL", (0.62, 0.85, 0), 0.06, 1.7, p["dark"]), cyl("PostR", (-0.62, 0.85, 0), 0.06, 1.7,
                                                                          p["dark"]),
                 box("Dress1", (0.3, 1.25, 0), (0.35, 0.8, 0.12), p["main"], 0.1),
                 box("Dress2", (0, 1.2, 0), (0.35, 0.9, 0.12), p["soft"], 0.1),
                 box("Dress3", (-0.3, 1.3, 0), (0.35, 0.7, 0.12), p["pink"], 0.1),
                 ball("Basket", (0, 0.25, 0), (0.8, 0.45, 0.5), p["dark"])]
    return group("Wardrobe", parts)


# ---------------------------------------------------------------------------
# Bathroom

def tub(style):
    p = P[style]
    water = rgb("9fd4f0", 0.85)
    if style == "Classic":
        parts = [box("Outer", (0, 0.4, 0), (1.9, 0.6, 0.85), WHITE, 0.3, shine=0.7),
                 box("Rim", (0, 0.7, 0), (1.95, 0.07, 0.9), p["accent"], 0.03, shine=0.8),
                 box("Water", (0, 0.66, 0), (1.7, 0.04, 0.66), water, 0.12)]
        parts += [ball("Claw%d" % i, (x, 0.06, z), (0.16, 0.14, 0.16), p["accent"], shine=0.9)
                  for i, (x, z) in enumerate(((0.78, 0.3), (-0.78, 0.3), (0.78, -0.3), (-0.78, -0.3)))]
        parts += [cyl("Tap", (0.85, 0.95, 0.3), 0.06, 0.5, p["accent"], shine=0.9)]
    elif style == "Modern":
        parts = [sharp("Outer", (0, 0.3, 0), (2.0, 0.6, 0.9), WHITE, shine=0.7),
                 sharp("Water", (0, 0.58, 0), (1.8, 0.03, 0.72), water),
                 sharp("Panel", (0, 0.3, -0.46), (2.0, 0.56, 0.02), p["dark"]),
                 sharp("Glass", (-0.7, 1.3, -0.1), (0.03, 1.4, 0.9), rgb("d6f2f2", 0.45), shine=1.0),
                 sharp("Tap", (0.85, 0.9, 0.35), (0.05, 0.6, 0.05), p["dark"])]
    else:
        parts = [cyl("Tub", (0, 0.35, 0), 1.9, 0.7, p["dark"], depth=0.95),
                 cyl("Hoop1", (0, 0.2, 0), 1.94, 0.07, p["main"], depth=0.99),
                 cyl("Hoop2", (0, 0.55, 0), 1.94, 0.07, p["main"], depth=0.99),
                 cyl("Water", (0, 0.66, 0), 1.7, 0.03, water, depth=0.8)]
        parts += [ball("Petal%d" % i, (-0.5 + i * 0.25, 0.69, 0.1 * (i % 3 - 1)), (0.1, 0.03, 0.1),
                       [p["pink"], p["soft"], p["main"]][i % 3]) for i in range(5)]
    return group("Tub", parts)


def vanity(style):
    p = P[style]
    if style == "Classic":
        parts = [box("Cabinet", (0, 0.42, 0), (0.8, 0.84, 0.5), p["dark"], 0.06),
                 box("Top", (0, 0.87, 0), (0.86, 0.06, 0.54), WHITE, 0.03),
                 cyl("Basin", (0, 0.91, -0.02), 0.44, 0.03, rgb("d5eef8")),
                 cyl("Tap", (0, 1.02, 0.18), 0.05, 0.2, p["accent"], shine=0.9),
                 group("Mirror", [ball("Frame", (0, 0, 0), (0.75, 0.95, 0.05), p["accent"], shine=0.9),
                                  ball("Glass", (0, 0, -0.03), (0.62, 0.82, 0.02), p["glass"], shine=1.0)],
                       pos=(0, 1.75, 0.22))]
    elif style == "Modern":
        parts = [sharp("Cabinet", (0, 0.55, 0), (0.9, 0.35, 0.5), p["dark"]),
                 sharp("Basin", (0, 0.8, -0.02), (0.6, 0.14, 0.42), WHITE),
                 sharp("Tap", (0, 0.97, 0.16), (0.04, 0.2, 0.04), p["dark"]),
                 sharp("Mirror", (0, 1.75, 0.22), (0.8, 0.9, 0.02), p["glass"], shine=1.0),
                 sharp("Light", (0, 2.24, 0.2), (0.8, 0.05, 0.06), p["accent"])]
    else:
        parts = [cyl("Stand", (0, 0.42, 0), 0.5, 0.84, p["dark"]),
                 ring("Weave", (0, 0.5, 0), 0.52, 0.06, p["main"]),
                 ball("Bowl", (0, 0.92, 0), (0.62, 0.2, 0.5), p["accent"]),
                 cyl("Tap", (0, 1.05, 0.18), 0.04, 0.22, p["soft"]),
                 group("Mirror", [ball("Frame", (0, 0, 0), (0.95, 0.95, 0.04), p["soft"])] +
                       [cone("Ray%d" % i, (0.5 * _c(i), 0.5 * _s(i), 0), 0.1, 0.2, p["main"], rot=(0, 0, i * 45 - 90),
                             depth=0.03) for i in range(8)] +
                       [ball("Glass", (0, 0, -0.03), (0.75, 0.75, 0.02), p["glass"], shine=1.0)],
                       pos=(0, 1.75, 0.22))]
    return group("Vanity", parts)


def towel(style):
    p = P[style]
    if style == "Classic":
        return group("Towel", [cyl("Bar", (0, 0, 0), 0.04, 0.7, p["accent"], rot=(0, 0, 90), shine=0.9),
                               box("Towel", (0, -0.3, -0.03), (0.5, 0.62, 0.05), p["main"], 0.04),
                               box("Band", (0, -0.5, -0.06), (0.5, 0.06, 0.02), p["accent"], 0.01)])
    if style == "Modern":
        return group("Towel", [sharp("Bar", (0, 0, 0), (0.7, 0.03, 0.03), p["dark"]),
                               sharp("Towel", (0, -0.3, -0.03), (0.5, 0.6, 0.04), p["soft"]),
                               sharp("Stripe", (0, -0.45, -0.055), (0.5, 0.05, 0.01), p["accent"])])
    return group("Towel", [cyl("Bar", (0, 0, 0), 0.04, 0.7, p["dark"], rot=(0, 0, 90)),
                           box("Towel", (0, -0.3, -0.03), (0.5, 0.62, 0.05), p["accent"], 0.04)] +
                 [ball("Tassel%d" % i, (-0.2 + i * 0.1, -0.64, -0.03), (0.04, 0.08, 0.04), p["soft"]) for i in range(5)])


# ---------------------------------------------------------------------------
# Car

CAR_COLOURS = {"Classic": (rgb("2f5d46"), rgb("f1e2bf")), "Modern": (rgb("eceef0"), rgb("2c2f36")),
               "Bohemian": (rgb("e38a3a"), rgb("2d8c7d"))}


def car_body(style, colours=None):
    body, trim = colours or CAR_COLOURS[style]
    radius = {"Classic": 0.3, "Modern": 0.08, "Bohemian": 0.22}.get(style, 0.22)
    parts = [box("Body", (0, 0.55, 0.1), (1.75, 0.55, 3.2), body, radius, shine=0.7),
             box("Skirt", (0, 0.32, 0.1), (1.8, 0.2, 3.1), shade(body, 0.85), 0.08),
             box("Hood", (0, 0.86, -0.95), (1.5, 0.12, 1.0), shade(body, 1.06), 0.06, shine=0.6),
             box("Trunk", (0, 0.86, 1.45), (1.5, 0.12, 0.5), shade(body, 1.06), 0.06, shine=0.6),
             box("Bumper", (0, 0.38, -1.55), (1.85, 0.16, 0.16), trim, 0.07, shine=0.8),
             box("BumperBack", (0, 0.38, 1.75), (1.85, 0.16, 0.16), trim, 0.07, shine=0.8),
             box("Grille", (0, 0.58, -1.5), (0.7, 0.18, 0.04), shade(body, 0.7), 0.04),
             box("Windshield", (0, 1.12, -0.42), (1.45, 0.48, 0.05), rgb("cdeaf8", 0.35), 0.03, rot=(-20, 0, 0),
                 shine=1.0),
             box("ShieldFrame", (0, 1.37, -0.33), (1.5, 0.05, 0.07), trim, 0.02, rot=(-20, 0, 0)),
             box("Dash", (0, 0.9, -0.3), (1.45, 0.16, 0.25), shade(trim, 0.9) if style else rgb("f2d2b8"), 0.05),
             ring("Wheel", (0.36, 1.0, -0.2), 0.32, 0.04, rgb("4a2d4f"), rot=(70, 0, 0)),
             box("Plate", (0, 0.39, -1.64), (0.46, 0.1, 0.02), rgb("ffd36e"), 0.02)]
    lights = rgb("fff3a8")
    if style == "Classic":
        parts += [ball("LightL", (0.6, 0.7, -1.5), 0.3, lights, shine=0.9), ball("LightR", (-0.6, 0.7, -1.5), 0.3,
                                                                                  lights, shine=0.9),
                  ring("ChromeL", (0.6, 0.7, -1.52), 0.32, 0.05, rgb("d9dde3"), rot=(90, 0, 0), shine=1.0),
                  ring("ChromeR", (-0.6, 0.7, -1.52), 0.32, 0.05, rgb("d9dde3"), rot=(90, 0, 0), shine=1.0),
                  box("Stripe", (0, 0.6, 0.1), (1.77, 0.06, 3.0), trim, 0.02)]
    elif style == "Modern":
        parts += [sharp("LightBar", (0, 0.68, -1.52), (1.5, 0.05, 0.05), rgb("bff7ff"), shine=1.0),
                  sharp("Roof", (0, 1.45, 0.45), (1.5, 0.04, 1.3), trim),
                  sharp("Spoiler", (0, 1.0, 1.72), (1.6, 0.04, 0.25), trim)]
    elif style == "Bohemian":
        parts += [ball("LightL", (0.6, 0.66, -1.5), (0.26, 0.2, 0.08), lights), ball("LightR", (-0.6, 0.66, -1.5),
                                                                                   (0.26, 0.2, 0.08), lights)]
        parts += [ball("Flower%d" % i, (0.89, 0.6, -0.9 + i * 0.6), (0.02, 0.28, 0.28), [WHITE, rgb("f0b23a"),
                                                                                        rgb("e88aa0")][i % 3])
                  for i in range(4)]
        parts += [ball("FlowerL%d" % i, (-0.89, 0.6, -0.9 + i * 0.6), (0.02, 0.28, 0.28), [WHITE, rgb("f0b23a"),
                                                                                          rgb("e88aa0")][i % 3])
                  for i in range(4)]
    else:
        parts += [ball("LightL", (0.6, 0.66, -1.5), (0.26, 0.2, 0.08), lights, shine=0.9),
                  ball("LightR", (-0.6, 0.66, -1.5), (0.26, 0.2, 0.08), lights, shine=0.9),
                  ball("Horn", (0.36, 1.0, -0.2), (0.08, 0.08, 0.04), rgb("f28b8b"), rot=(70, 0, 0))]
    return group("CarBody", parts)


def car_seats(style, colour=None):
    seat = colour or {"Classic": rgb("7a4a2a"), "Modern": rgb("2c2f36"), "Bohemian": rgb("f0b23a")}[style]
    parts = []
    for name, x in (("SeatDriver", 0.38), ("SeatPassenger", -0.38)):
        parts.append(box(name, (x, 0.75, 0.3), (0.6, 0.16, 0.55), seat, 0.06))
        parts.append(box(name + "Back", (x, 1.1, 0.6), (0.6, 0.62, 0.14), seat, 0.07, rot=(10, 0, 0)))
        parts.append(box(name + "Rest", (x, 1.5, 0.65), (0.34, 0.2, 0.1), seat, 0.05, rot=(10, 0, 0)))
        if style == "Classic":
            parts += [box(name + "Pleat%d" % i, (x - 0.2 + i * 0.2, 1.12, 0.52), (0.05, 0.5, 0.02), rgb("d9ae45"), 0.01,
                          rot=(10, 0, 0)) for i in range(3)]
        elif style == "Modern":
            parts.append(box(name + "Stripe", (x, 1.12, 0.52), (0.12, 0.58, 0.02), rgb("17b3ab"), 0.01, rot=(10, 0, 0)))
        elif style == "Bohemian":
            parts.append(ball(name + "Cushion", (x, 1.05, 0.5), (0.4, 0.35, 0.12), rgb("e88aa0")))
    parts.append(box("BackSeat", (0, 0.95, 1.15), (1.4, 0.5, 0.3), seat, 0.08))
    return group("Seats", parts)


def car_wheels(style):
    tyre = rgb("4a4f63")
    hub = {"Classic": rgb("e8ecef"), "Modern": rgb("2c2f36"), "Bohemian": rgb("f0b23a")}.get(style, WHITE)
    parts = []
    for i, (x, z) in enumerate(((0.8, -0.95), (-0.8, -0.95), (0.8, 1.2), (-0.8, 1.2))):
        out = 0.12 if x > 0 else -0.12
        parts.append(cyl("Tyre%d" % i, (x, 0.3, z), 0.6, 0.26, tyre, rot=(0, 0, 90)))
        if style == "Classic":
            parts.append(cyl("Whitewall%d" % i, (x + out, 0.3, z), 0.48, 0.03, WHITE, rot=(0, 0, 90)))
            parts.append(cyl("Hub%d" % i, (x + out * 1.1, 0.3, z), 0.26, 0.04, hub, rot=(0, 0, 90), shine=1.0))
        elif style == "Modern":
            parts.append(cyl("Hub%d" % i, (x + out, 0.3, z), 0.46, 0.03, hub, rot=(0, 0, 90), shine=0.9))
            parts.append(cyl("Cap%d" % i, (x + out * 1.2, 0.3, z), 0.12, 0.03, rgb("17b3ab"), rot=(0, 0, 90)))
        else:
            parts.append(cyl("Hub%d" % i, (x + out, 0.3, z), 0.4, 0.03, hub, rot=(0, 0, 90)))
            parts.append(cyl("Dot%d" % i, (x + out * 1.2, 0.3, z), 0.16, 0.03, rgb("e88aa0"), rot=(0, 0, 90)))
    return group("Wheels", parts)


def charm(style):
    p = P[style]
    if style == "Modern":
        return group("Charm", [cyl("Cord", (0, 0, 0), 0.01, 0.25, p["dark"]),
                               sharp("Tag", (0, -0.17, 0), (0.12, 0.14, 0.02), p["accent"])])
    return group("Charm", [cyl("Cord", (0, 0, 0), 0.01, 0.25, p["dark"]),
                           ball("Bead", (0, -0.14, 0), 0.07, p["soft"]),
                           ball("Feather", (0, -0.26, 0), (0.06, 0.16, 0.03), p["main"])])


def roof_load(style):
    p = P[style]
    if style == "Modern":
        return group("Roof", [sharp("Box", (0, 0.15, 0), (1.2, 0.3, 0.42), p["dark"]),
                              sharp("Stripe", (0, 0.305, 0), (1.2, 0.01, 0.08), p["accent"])])
    return group("Roof", [box("Board", (0, 0.08, 0), (1.7, 0.08, 0.42), p["soft"], 0.04),
                          box("Stripe", (0, 0.125, 0), (1.7, 0.01, 0.1), p["main"], 0.005),
                          ball("Fin", (0.6, 0.2, 0), (0.2, 0.2, 0.04), p["accent"])])


# ---------------------------------------------------------------------------
# Which furniture is which slot, and what each item costs

# Per room, per slot: the set object that is the slot's start item ("" when
# the slot starts empty), the builder of the style items, and where the slot
# sits when the start item does not say. Upgrade slots first..third hold
# one item per style; shop slots fourth and five hold two items for sale.
LAYOUT = {
    "Living": [("first", "Sofa", sofa, None), ("second", "Rug", rug, None), ("third", "Lamp", floor_lamp, None),
               ("fourth", "Shelf", lambda s: wall_art(s), None), ("five", "BigPlant", potted, None)],
    "Kitchen": [("first", "Table", dining, None), ("second", "Fridge", fridge, None),
                ("third", "UpperCabinets", cabinets, None), ("fourth", "Clock", wall_clock, None),
                ("five", "Plant", lambda s: potted(s, 0.9), None)],
    "Bed": [("first", "Bed", bed, None), ("second", "Wardrobe", wardrobe, None),
            ("third", "Rug", lambda s: rug(s, (2.6, 1.3)), None),
            ("fourth", "Picture", lambda s: wall_art(s, (0.9, 0.55)), None),
            ("five", "Plant", lambda s: potted(s, 0.9), None)],
    "Bath": [("first", "Bathtub", tub, None), ("second", "Sink", vanity, None),
             ("third", "Mat", lambda s: rug(s, (1.2, 0.6)), None), ("fourth", "Towel", towel, None),
             ("five", "Plant", potted, None)],
    "Car": [("first", "CarBody", car_body, None), ("second", "Seats", car_seats, None),
            ("third", "Wheels", car_wheels, None), ("fourth", "", charm, (0.0, 1.32, -0.12)),
            ("five", "", roof_load, (0.0, 0.92, 1.62))],
}

# The two shop items of each shop slot: the look, and whether a rewarded video
# gives it instead of money (the second of each slot).
SHOP_LOOKS = ("Modern", "Bohemian")

# Prices of the three upgrade steps of each style; 0 means a rewarded video.
# See docs/CONTENT.md for the day on which a player can pay each step.
UPGRADE_PRICES = {
    "Living": {"Classic": [150, 300, 500], "Modern": [200, 0, 600], "Bohemian": [0, 350, 700]},
    "Kitchen": {"Classic": [120, 250, 450], "Modern": [0, 300, 550], "Bohemian": [150, 0, 500]},
    "Bed": {"Classic": [150, 300, 500], "Modern": [200, 350, 0], "Bohemian": [0, 300, 600]},
    "Bath": {"Classic": [100, 250, 450], "Modern": [0, 0, 500], "Bohemian": [150, 300, 0]},
    "Car": {"Classic": [0, 0, 0], "Modern": [150, 250, 400], "Bohemian": [0, 300, 0]},
}
SHOP_PRICES = {"fourth": 60, "five": 80}

NAMES = {
    # item word per slot and room, in the nine languages
    ("Living", "first"): ["Sofa", "ソファ", "Диван", "沙发", "沙發", "Canapé", "Sofa", "Sofá", "소파"],
    ("Living", "second"): ["Rug", "ラグ", "Ковёр", "地毯", "地毯", "Tapis", "Teppich", "Alfombra", "러그"],
    ("Living", "third"): ["Floor lamp", "フロアランプ", "Торшер", "落地灯", "落地燈", "Lampadaire", "Stehlampe",
                          "Lámpara de pie", "플로어 램프"],
    ("Living", "fourth"): ["Wall decor", "壁飾り", "Декор стены", "墙饰", "牆飾", "Déco murale", "Wanddeko",
                           "Decoración de pared", "벽 장식"],
    ("Living", "five"): ["Plant", "観葉植物", "Растение", "绿植", "綠植", "Plante", "Pflanze", "Planta", "화분"],
    ("Kitchen", "first"): ["Dining table", "ダイニングテーブル", "Обеденный стол", "餐桌", "餐桌", "Table à manger",
                           "Esstisch", "Mesa de comedor", "식탁"],
    ("Kitchen", "second"): ["Fridge", "冷蔵庫", "Холодильник", "冰箱", "冰箱", "Frigo", "Kühlschrank", "Nevera", "냉장고"],
    ("Kitchen", "third"): ["Cupboards", "吊り戸棚", "Шкафчики", "吊柜", "吊櫃", "Placards", "Hängeschränke",
                           "Armarios", "찬장"],
    ("Kitchen", "fourth"): ["Wall clock", "掛け時計", "Часы", "挂钟", "掛鐘", "Horloge", "Wanduhr", "Reloj de pared",
                            "벽시계"],
    ("Kitchen", "five"): ["Plant", "観葉植物", "Растение", "绿植", "綠植", "Plante", "Pflanze", "Planta", "화분"],
    ("Bed", "first"): ["Bed", "ベッド", "Кровать", "床", "床", "Lit", "Bett", "Cama", "침대"],
    ("Bed", "second"): ["Wardrobe", "ワードローブ", "Шкаф", "衣柜", "衣櫃", "Armoire", "Kleiderschrank", "Armario",
                        "옷장"],
    ("Bed", "third"): ["Rug", "ラグ", "Ковёр", "地毯", "地毯", "Tapis", "Teppich", "Alfombra", "러그"],
    ("Bed", "fourth"): ["Picture", "絵", "Картина", "挂画", "掛畫", "Tableau", "Bild", "Cuadro", "그림"],
    ("Bed", "five"): ["Plant", "観葉植物", "Растение", "绿植", "綠植", "Plante", "Pflanze", "Planta", "화분"],
    ("Bath", "first"): ["Bathtub", "バスタブ", "Ванна", "浴缸", "浴缸", "Baignoire", "Badewanne", "Bañera", "욕조"],
    ("Bath", "second"): ["Washstand", "洗面台", "Раковина", "洗手台", "洗手台", "Lavabo", "Waschtisch", "Lavabo",
                         "세면대"],
    ("Bath", "third"): ["Bath mat", "バスマット", "Коврик", "浴室垫", "浴室墊", "Tapis de bain", "Badematte",
                        "Alfombrilla", "욕실 매트"],
    ("Bath", "fourth"): ["Towel", "タオル", "Полотенце", "毛巾", "毛巾", "Serviette", "Handtuch", "Toalla", "수건"],
    ("Bath", "five"): ["Plant", "観葉植物", "Растение", "绿植", "綠植", "Plante", "Pflanze", "Planta", "화분"],
    ("Car", "first"): ["Paint", "塗装", "Покраска", "车漆", "車漆", "Peinture", "Lackierung", "Pintura", "도색"],
    ("Car", "second"): ["Seats", "シート", "Сиденья", "座椅", "座椅", "Sièges", "Sitze", "Asientos", "시트"],
    ("Car", "third"): ["Wheels", "ホイール", "Колёса", "轮毂", "輪轂", "Roues", "Felgen", "Llantas", "휠"],
    ("Car", "fourth"): ["Mirror charm", "ミラーチャーム", "Подвеска", "后视镜挂饰", "後視鏡掛飾", "Porte-bonheur",
                        "Spiegelanhänger", "Colgante", "미러 참"],
    ("Car", "five"): ["Trunk load", "トランクの荷物", "Груз на багажнике", "后备箱行李", "後車廂行李",
                      "Bagage", "Gepäck", "Equipaje", "트렁크 짐"],
}
STYLE_WORDS = {
    "Start": ["", "", "", "", "", "", "", "", ""],
    "Classic": ["Classic", "クラシック", "классика", "经典", "經典", "classique", "Klassik", "clásico", "클래식"],
    "Modern": ["Modern", "モダン", "модерн", "现代", "現代", "moderne", "Modern", "moderno", "모던"],
    "Bohemian": ["Boho", "ボヘミアン", "бохо", "波西米亚", "波西米亞", "bohème", "Boho", "bohemio", "보헤미안"],
}


def item_name(room, slot, look):
    """The item's shown name in the nine languages: the slot word and the look."""
    words = NAMES[(room, slot)]
    style = STYLE_WORDS[look]
    out = []
    for i, word in enumerate(words):
        if not style[i]:
            out.append(word)
        elif i in (1, 3, 4, 8):  # the look comes first, as these languages put it
            out.append(style[i] + ("" if i in (3, 4) else " ") + word)
        elif i == 0:
            out.append(style[i] + " " + word)
        else:  # German "Sofa Klassik": the look is a name after the noun, so no adjective ending is needed
            out.append(word + " " + style[i])
    return out


def key(room, slot_word, look):
    return "%s_%s_%s" % (room, slot_word, look)


def slot_word(room, slot):
    return {"first": "A", "second": "B", "third": "C", "fourth": "D", "five": "E"}[slot]


def room_items(room):
    """Every item of the room in shop order: (key, slot, look, builder-or-start-name, price, is_ad, is_start)."""
    items = []
    for slot, start, builder, _ in LAYOUT[room]:
        items.append((key(room, slot_word(room, slot), "Start"), slot, "Start", start, 0, False, True))
        if slot in ("fourth", "five"):
            for i, look in enumerate(SHOP_LOOKS):
                items.append((key(room, slot_word(room, slot), look), slot, look, builder,
                              0 if i == 1 else SHOP_PRICES[slot], i == 1, False))
        else:
            for look in STYLES:
                items.append((key(room, slot_word(room, slot), look), slot, look, builder, 0, False, False))
    return items


def _take(children, name):
    """Removes the named top-level node from a set's children and returns it."""
    for i, child in enumerate(children):
        if child.get("name") == name:
            return children.pop(i)
    raise KeyError(name)


def _slot_place(children, room, slot, start, fallback):
    if not start:
        return list(fallback), [0.0, 0.0, 0.0], None
    n = _take(children, start)
    pos = n.pop("position", [0.0, 0.0, 0.0])
    rot = n.pop("rotation", None)
    return pos, rot, n


def _entity(item_key, start):
    c = {"type": "DecorEntity", "decorData": item_key}
    if start:
        c["isStartItem"] = True
    return node(item_key, components=[c], children=[node("Model", template="Decor/" + item_key)])


def _sparkles(index):
    return node("Sparkles", (0, 0.9, 0), components=[{
        "type": "ParticleSystem", "burstCount": 36, "duration": 0.2, "spread": 180, "startSpeed": 2.6,
        "speedVariation": 0.4, "gravity": [0, -1.5, 0], "drag": 1.2, "lifetime": 1.1, "lifetimeVariation": 0.3,
        "startSize": 0.14, "endSize": 0.02, "startColor": [1.0, 0.88, 0.45, 1], "endColor": [1.0, 0.6, 0.75, 0],
        "additive": True, "seed": 40 + index}])


def furnish(room, children):
    """Takes the start furniture out of a set's children and adds the decoration
    slots; returns (children, item templates {key: model node})."""
    models = {}
    slots = []
    for index, (slot, start, builder, fallback) in enumerate(LAYOUT[room]):
        pos, rot, start_node = _slot_place(children, room, slot, start, fallback)
        entities = []
        for item_key, _, look, build, _, _, is_start in [i for i in room_items(room) if i[1] == slot]:
            if is_start:
                model = start_node if start_node else node("Empty")
                if rot:
                    model = node(model["name"], rot=rot, children=[model])
            else:
                model = build(look)
            models[item_key] = model
            entities.append(_entity(item_key, is_start))
        components = [{"type": "Animator"}, {"type": "UpgradePresentation"}]
        slots.append(node("Decor_" + slot, pos, components=components, children=entities + [_sparkles(index)]))
    decor = node("Decor", children=slots)
    return children + [decor], models


def catalogue():
    items, start_items, names = [], [], {}
    for room in ROOMS:
        for item_key, slot, look, _, price, is_ad, is_start in room_items(room):
            items.append({"asset": item_key, "roomEnum": ROOM_ENUM[room], "decorEnum": SLOTS.index(slot),
                          "price": price, "decorSprite": "decor/" + item_key, "isAdOpening": is_ad})
            if is_start:
                start_items.append(item_key)
            names[item_key] = item_name(room, slot, look)
    return {"items": items, "setDataAsAlreadyBuyed": start_items}, names


def room_styles():
    styles = []
    for room in ROOMS:
        for look in STYLES:
            groups = [[key(room, slot_word(room, slot), look)] for slot in ("first", "second", "third")]
            styles.append({"asset": "%s_%s" % (room, look), "room": ROOM_ENUM[room],
                           "styleSprite": "decor/" + key(room, "A", look), "styleName": look,
                           "upgradePrices": UPGRADE_PRICES[room][look], "upgrade1": groups[0],
                           "upgrade2": groups[1], "upgrade3": groups[2]})
    return {"styles": styles}
