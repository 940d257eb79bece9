"""Staging of weeks 4 to 17 (days 13 to 54) and their bonus chains (Bonus 3 to 11).

Same form as STAGING in staging.py: per record the mood, the cast's places and
poses, props in the figures' hands and props in the room.
"""
from characters import BODY_Y, HEAD_Y
from furniture import GOLD, METAL, WHITE, WOOD, WOOD_DARK, booties, drum_kit, flowers, heart, mug, suitcase
from shapes import ball, box, capsule, cone, cyl, group, ring, rgb, shade
from staging import (SIT, apron, bathrobe, clothes, colour_card, crib, cushion, hand, held_cushion, heartbeat,
                     ladder, napkin, paint_tin, phone_glow, pickle_jar, pizza_boxes, slides, sweat_drop, tears, ticket, zzz)

NEON = rgb("7dff6a")
PINK = rgb("f4a7b5")
BLUE = rgb("8fc1e3")
YELLOW = rgb("ffd36e")
MINT = rgb("9fd8b5")
LILAC = rgb("c3a6e8")
CORAL = rgb("f28b8b")
ORANGE = rgb("ffb36b")
INK = rgb("4a4f63")

# ---------------------------------------------------------------------------
# Props


def neon_wall(name, pos, width=2.6, height=2.0):
    """A freshly painted patch of glowing green on the back wall, with drips."""
    parts = [box("Paint", (0, 0, 0), (width, height, 0.02), NEON, 0.01, shine=1.0)]
    parts += [box("Drip%d" % i, (-width / 2 + 0.3 + i * 0.55, -height / 2 - 0.12 - 0.05 * (i % 2), 0),
                  (0.08, 0.26 + 0.1 * (i % 2), 0.02), NEON, 0.03) for i in range(5)]
    return group(name, parts, pos=pos)


def star(name, pos, size=0.3, color=NEON, rot=(0, 0, 0)):
    arms = [box("Arm%d" % i, (0, 0, 0), (size, size * 0.28, 0.03), color, 0.02, rot=(0, 0, i * 36), shine=1.0)
            for i in range(5)]
    return group(name, arms, pos=pos, rot=rot)


def sunglasses(name):
    dark = rgb("2b2d3a")
    return group(name, [box("LensL", (0.085, 0.0, 0.235), (0.12, 0.07, 0.02), dark, 0.02, shine=1.0),
                        box("LensR", (-0.085, 0.0, 0.235), (0.12, 0.07, 0.02), dark, 0.02, shine=1.0),
                        box("Bridge", (0, 0.01, 0.24), (0.06, 0.015, 0.015), dark, 0.005)], pos=(0, HEAD_Y, 0))


def moustache(name):
    brown = rgb("6b4a3a")
    return group(name, [ball("Left", (0.05, HEAD_Y - 0.065, 0.225), (0.1, 0.035, 0.03), brown),
                        ball("Right", (-0.05, HEAD_Y - 0.065, 0.225), (0.1, 0.035, 0.03), brown)])


def hair_streak(name):
    return box(name, (0.08, HEAD_Y + 0.17, 0.12), (0.07, 0.12, 0.12), NEON, 0.03)


def roller(name, pos, rot=(0, 0, 0), color=NEON):
    return group(name, [cyl("Roll", (0, 0.3, 0), 0.1, 0.26, color, rot=(0, 0, 90)),
                        box("Frame", (0, 0.15, 0), (0.03, 0.3, 0.03), METAL, 0.01),
                        capsule("Grip", (0, 0.0, 0), 0.04, 0.18, INK)], pos=pos, rot=rot)


def muffins(name, pos):
    cakes = []
    for i, (x, z) in enumerate(((0, 0), (0.16, 0.05), (-0.15, 0.06), (0.05, 0.17))):
        cakes.append(cyl("Case%d" % i, (x, 0.04, z), 0.12, 0.08, PINK))
        cakes.append(ball("Top%d" % i, (x, 0.1, z), (0.14, 0.09, 0.14), rgb("c98b5e")))
    return group(name, [cyl("Plate", (0.02, 0, 0.08), 0.5, 0.02, WHITE)] + cakes, pos=pos)


def smoothie(name, pos, color=NEON):
    return group(name, [cyl("Glass", (0, 0.1, 0), 0.1, 0.2, rgb("e8f6ff", 0.5), shine=0.9),
                        cyl("Drink", (0, 0.085, 0), 0.09, 0.16, color),
                        cyl("Straw", (0.02, 0.23, 0), 0.015, 0.16, PINK, rot=(0, 0, 12))], pos=pos)


def monitor(name, pos, rot=(0, 0, 0), screen=rgb("dff1fb")):
    return group(name, [box("Screen", (0, 0.32, 0), (0.7, 0.42, 0.04), INK, 0.02),
                        box("Picture", (0, 0.32, -0.025), (0.64, 0.36, 0.01), screen, 0.01, shine=0.8),
                        ball("Client", (0, 0.3, -0.03), (0.14, 0.16, 0.01), rgb("f0c3a0")),
                        box("Tie", (0, 0.19, -0.032), (0.04, 0.12, 0.005), CORAL, 0.005),
                        box("Stand", (0, 0.06, 0), (0.06, 0.12, 0.06), METAL, 0.01)], pos=pos, rot=rot)


def bin_(name, pos):
    return group(name, [cyl("Bin", (0, 0.18, 0), 0.32, 0.36, MINT, shine=0.3),
                        ring("Rim", (0, 0.36, 0), 0.32, 0.03, WHITE)], pos=pos)


def potion(name, pos):
    bubbles = [ball("Bubble%d" % i, (0.03 * (i % 2) - 0.015, 0.3 + 0.08 * i, 0), 0.035 + 0.01 * i,
                    rgb("ffd0a0", 0.7)) for i in range(3)]
    return group(name, [cyl("Jar", (0, 0.12, 0), 0.15, 0.24, rgb("eaf6ff", 0.5), shine=0.9),
                        cyl("Potion", (0, 0.1, 0), 0.14, 0.19, rgb("ff8a2b"))] + bubbles, pos=pos)


def diaper_boxes(name, pos, rot=(0, 0, 0), count=5):
    parts = []
    for i in range(count):
        x, y = (i % 2) * 0.55 - 0.27, (i // 2) * 0.42
        parts.append(box("Box%d" % i, (x, 0.2 + y, 0.03 * (i % 3)), (0.52, 0.4, 0.4), rgb("cfe8f7"), 0.03,
                         rot=(0, 6 * (i % 3 - 1), 0)))
        parts.append(heart("Logo%d" % i, (x, 0.22 + y, -0.2 + 0.03 * (i % 3)), 0.1, BLUE))
    return group(name, parts, pos=pos, rot=rot)


def coffee_pot(name, pos):
    return group(name, [cyl("Pot", (0, 0.14, 0), 0.2, 0.28, INK, shine=0.6),
                        cone("Lid", (0, 0.32, 0), 0.2, 0.1, METAL),
                        capsule("Handle", (0.13, 0.15, 0), 0.04, 0.18, INK),
                        ball("Steam1", (0, 0.45, 0), 0.06, rgb("ffffff", 0.5)),
                        ball("Steam2", (0.04, 0.56, 0), 0.07, rgb("ffffff", 0.4))], pos=pos)


def book_stack(name, pos, count=5, rot=(0, 0, 0)):
    colors = [CORAL, BLUE, YELLOW, MINT, LILAC, ORANGE]
    return group(name, [box("Book%d" % i, (0.01 * (i % 2), 0.03 + 0.06 * i, 0), (0.34, 0.06, 0.25),
                            colors[i % len(colors)], 0.01, rot=(0, 8 * (i % 3 - 1), 0)) for i in range(count)],
                 pos=pos, rot=rot)


def yoga_mat(name, pos, color, rot=0.0):
    return box(name, pos, (0.7, 0.02, 1.7), color, 0.01, rot=(0, rot, 0))


def tape_roll(name, pos):
    return group(name, [ring("Tape", (0, 0, 0), 0.16, 0.05, rgb("e8d9a8"), rot=(90, 0, 0))], pos=pos)


def foam_block(name, pos, rot=0.0):
    return box(name, pos, (0.26, 0.26, 0.26), rgb("ffe0ef"), 0.1, rot=(0, rot, 0))


def tape_strips(name, pos, count=4, step=0.5):
    return group(name, [box("Strip%d" % i, (i * step, 0, 0), (0.08, 0.3, 0.02), rgb("e8d9a8"), 0.005,
                            rot=(0, 0, 15 * (i % 2) - 7)) for i in range(count)], pos=pos)


def pickle_crate(name, pos, rot=0.0):
    jars = [pickle_jar("Jar%d" % i, (-0.2 + 0.2 * (i % 3), 0.28, -0.1 + 0.2 * (i // 3))) for i in range(6)]
    return group(name, [box("Crate", (0, 0.12, 0), (0.7, 0.24, 0.5), WOOD, 0.02)] + jars, pos=pos, rot=(0, rot, 0))


def grill_smoke(name, pos):
    return group(name, [ball("Puff%d" % i, (0.25 * i, 0.35 * i, 0.05 * i), 0.25 + 0.1 * i, rgb("d9d4de", 0.45))
                        for i in range(4)], pos=pos)


def sausage(name, pos, rot=(0, 0, 0)):
    return group(name, [capsule("Sausage", (0, 0, 0), 0.06, 0.2, rgb("c0623f"), rot=(0, 0, 90)),
                        cyl("Fork", (0.14, 0, 0), 0.015, 0.22, METAL, rot=(0, 0, 90))], pos=pos, rot=rot)


def doll(name, pos, rot=(0, 0, 0)):
    return group(name, [ball("Body", (0, 0, 0), (0.14, 0.2, 0.12), rgb("fff3c9")),
                        ball("Head", (0, 0.15, 0), 0.12, rgb("f9d9c4")),
                        ball("Bonnet", (0, 0.18, -0.01), (0.14, 0.1, 0.13), PINK)], pos=pos, rot=rot)


def bag(name, pos, color=INK):
    return group(name, [box("Bag", (0, 0, 0), (0.4, 0.3, 0.16), color, 0.05),
                        ring("Handle", (0, 0.18, 0), 0.2, 0.025, shade(color, 0.8))], pos=pos)


def pillow_fort(name, pos):
    colors = [PINK, BLUE, YELLOW, MINT, LILAC, CORAL, WHITE]
    spots = [(-0.55, 0.15, 0), (0.55, 0.15, 0), (-0.55, 0.15, 0.5), (0.55, 0.15, 0.5), (0, 0.15, 0.75),
             (-0.3, 0.45, 0.6), (0.3, 0.45, 0.6)]
    return group(name, [box("Pillow%d" % i, p, (0.5, 0.3, 0.36), colors[i], 0.12) for i, p in enumerate(spots)],
                 pos=pos)


def plank(name, pos, length=1.0, rot=(0, 0, 0), color=WOOD):
    return box(name, pos, (length, 0.05, 0.14), color, 0.01, rot=rot)


def screws(name, pos, count=8):
    return group(name, [cyl("Screw%d" % i, (0.07 * (i % 4), 0.01, 0.07 * (i // 4)), 0.025, 0.02, METAL)
                        for i in range(count)], pos=pos)


def triangle_cot(name, pos, rot=(0, 0, 0)):
    return group(name, [plank("SideA", (0, 0.45, 0), 1.2, rot=(0, 0, 35), color=WHITE),
                        plank("SideB", (0, 0.45, 0.5), 1.2, rot=(0, 0, -35), color=WHITE),
                        plank("Base", (0, 0.05, 0.25), 1.3, rot=(0, 90, 0), color=WHITE),
                        box("Mattress", (0.1, 0.3, 0.25), (0.8, 0.08, 0.5), MINT, 0.03, rot=(0, 0, 20))],
                 pos=pos, rot=rot)


def big_cake(name, pos, color=PINK):
    return group(name, [cyl("Plate", (0, 0, 0), 0.8, 0.03, WHITE),
                        cyl("Tier1", (0, 0.14, 0), 0.7, 0.24, color),
                        cyl("Tier2", (0, 0.36, 0), 0.48, 0.2, WHITE),
                        ball("Cherry", (0, 0.5, 0), 0.08, rgb("e0445f"))], pos=pos)


def banana_costume(name):
    yellow = rgb("ffe066")
    return group(name, [capsule("Banana", (0, BODY_Y + 0.05, 0.02), 0.5, 1.35, yellow, rot=(0, 0, 8)),
                        cone("Tip", (0.05, BODY_Y + 0.85, 0.0), 0.12, 0.22, rgb("7a5a2e"))])


def pineapple_costume(name):
    return group(name, [ball("Fruit", (0, BODY_Y, 0.02), (0.62, 0.8, 0.5), rgb("f4b942")),
                        cone("LeafA", (0, HEAD_Y + 0.3, 0), 0.16, 0.3, rgb("58b46f")),
                        cone("LeafB", (0.1, HEAD_Y + 0.26, 0), 0.12, 0.26, rgb("58b46f"), rot=(0, 0, -25)),
                        cone("LeafC", (-0.1, HEAD_Y + 0.26, 0), 0.12, 0.26, rgb("58b46f"), rot=(0, 0, 25))])


def strawberries(name, pos):
    berries = [cone("Berry%d" % i, (0.09 * (i % 3) - 0.09, 0.07, 0.09 * (i // 3)), 0.09, 0.1, rgb("e0445f"),
                    rot=(180, 0, 0)) for i in range(6)]
    return group(name, [cyl("Bowl", (0, 0.03, 0.05), 0.38, 0.07, WHITE)] + berries, pos=pos)


def mustard(name, pos):
    return group(name, [cyl("Bottle", (0, 0.1, 0), 0.09, 0.2, rgb("ffd21f")),
                        cone("Nozzle", (0, 0.24, 0), 0.05, 0.08, rgb("d93d3d"))], pos=pos)


def microphone(name, pos, rot=(0, 0, 0)):
    return group(name, [ball("Head", (0, 0.12, 0), 0.09, METAL, shine=0.8),
                        capsule("Grip", (0, 0, 0), 0.05, 0.2, INK)], pos=pos, rot=rot)


def notebook(name, pos, color=PINK, rot=(0, 0, 0)):
    tabs = [box("Tab%d" % i, (0.16, 0.0, -0.08 + 0.08 * i), (0.03, 0.02, 0.05), c, 0.005)
            for i, c in enumerate((PINK, rgb("b9b9c3"), GOLD))]
    return group(name, [box("Cover", (0, 0, 0), (0.3, 0.03, 0.22), color, 0.01),
                        box("Pages", (0, 0.018, 0), (0.28, 0.01, 0.2), WHITE, 0.005)] + tabs, pos=pos, rot=rot)


def tooth(name, pos):
    return group(name, [ball("Crown", (0, 0.14, 0), (0.24, 0.2, 0.2), WHITE, shine=0.7),
                        cone("RootL", (0.05, 0.02, 0), 0.08, 0.16, WHITE, rot=(180, 0, 0)),
                        cone("RootR", (-0.05, 0.02, 0), 0.08, 0.16, WHITE, rot=(180, 0, 0))], pos=pos)


def jumper_pile(name, pos):
    colors = [rgb("b08a6e"), BLUE, rgb("9c7b5f"), MINT, YELLOW, rgb("a07d62")]
    return group(name, [clothes("Jumper%d" % i, (0.02 * (i % 2), 0.03 + 0.045 * i, 0.01 * i), "shirt", c,
                                rot=(0, 25 * i, 0)) for i, c in enumerate(colors)], pos=pos)


def cardboard_box(name, pos, size=(0.6, 0.4, 0.5), rot=0.0, open_top=True):
    brown = rgb("d8b48a")
    parts = [box("Box", (0, size[1] / 2, 0), size, brown, 0.02)]
    if open_top:
        parts += [box("FlapA", (size[0] / 2 + 0.1, size[1], 0), (0.2, 0.02, size[2]), brown, 0.01, rot=(0, 0, -30)),
                  box("FlapB", (-size[0] / 2 - 0.1, size[1], 0), (0.2, 0.02, size[2]), brown, 0.01, rot=(0, 0, 30))]
    return group(name, parts, pos=pos, rot=(0, rot, 0))


def ice_cream(name, pos, rot=(0, 0, 0), scoop=rgb("fff3a0")):
    return group(name, [cone("Cone", (0, 0, 0), 0.1, 0.2, rgb("e7b06b"), rot=(180, 0, 0)),
                        ball("Scoop", (0, 0.12, 0), 0.12, scoop),
                        ball("Cherry", (0, 0.2, 0), 0.04, rgb("e0445f"))], pos=pos, rot=rot)


def music_notes(name, pos, color=LILAC):
    notes = []
    for i, (x, y) in enumerate(((0, 0), (0.22, 0.2), (0.45, 0.05))):
        notes.append(ball("Note%d" % i, (x, y, 0), (0.09, 0.07, 0.04), color))
        notes.append(box("Stem%d" % i, (x + 0.04, y + 0.12, 0), (0.02, 0.22, 0.02), color, 0.005))
    return group(name, notes, pos=pos)


def envelope(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Paper", (0, 0, 0), (0.26, 0.17, 0.01), WHITE, 0.01),
                        heart("Seal", (0, -0.01, -0.008), 0.06, CORAL)], pos=pos, rot=rot)


def banner(name, pos, width=2.6, text_color=BLUE, rot=(0, 0, 0)):
    letters = [box("Letter%d" % i, (-width / 2 + 0.25 + i * (width - 0.5) / 9, 0, -0.015), (0.12, 0.2, 0.01),
                   text_color, 0.01) for i in range(10)]
    return group(name, [box("Cloth", (0, 0, 0), (width, 0.42, 0.02), WHITE, 0.01),
                        cyl("RodL", (-width / 2, 0, 0), 0.04, 0.5, WOOD_DARK),
                        cyl("RodR", (width / 2, 0, 0), 0.04, 0.5, WOOD_DARK)] + letters, pos=pos, rot=rot)


def bunting(name, pos, width=2.4, count=7, rot=(0, 0, 0)):
    colors = [PINK, BLUE, YELLOW, MINT, LILAC]
    flags = [cone("Flag%d" % i, (-width / 2 + i * width / (count - 1), -0.1, 0), 0.2, 0.22, colors[i % 5],
                  rot=(180, 0, 0), depth=0.01) for i in range(count)]
    return group(name, [box("String", (0, 0, 0), (width, 0.015, 0.015), WHITE, 0.005)] + flags, pos=pos, rot=rot)


def parcel(name, pos, rot=0.0):
    return group(name, [cardboard_box("Box", (0, 0, 0), (0.7, 0.35, 0.5)),
                        ball("Wool1", (0.1, 0.38, 0.05), 0.16, PINK),
                        ball("Wool2", (-0.12, 0.37, -0.05), 0.14, LILAC),
                        capsule("Needle", (0.0, 0.45, 0.0), 0.02, 0.35, WOOD, rot=(0, 0, 70))], pos=pos, rot=(0, rot, 0))


def cardigan(name):
    knit = rgb("e8b5c8")
    return group(name, [box("Knit", (0, BODY_Y + 0.02, 0.0), (0.5, 0.56, 0.36), knit, 0.14),
                        box("Opening", (0, BODY_Y + 0.02, 0.175), (0.08, 0.5, 0.02), shade(knit, 0.85), 0.01),
                        ball("Button1", (0.05, BODY_Y + 0.15, 0.18), 0.03, WHITE),
                        ball("Button2", (0.05, BODY_Y - 0.02, 0.18), 0.03, WHITE)])


def camera_on_tripod(name, pos, rot=0.0):
    legs = [cyl("Leg%d" % i, (0.12 * (i - 1), 0.55, 0.05 * (i % 2)), 0.03, 1.1, INK, rot=(0, 0, 10 * (i - 1)))
            for i in range(3)]
    return group(name, legs + [box("Camera", (0, 1.15, 0), (0.2, 0.14, 0.12), INK, 0.03),
                               cyl("Lens", (0, 1.15, -0.09), 0.09, 0.08, METAL, rot=(90, 0, 0)),
                               ball("Light", (0.07, 1.24, -0.06), 0.03, rgb("ff4d4d"), shine=1.0)],
                 pos=pos, rot=(0, rot, 0))


def drumsticks(name, pos, rot=(0, 0, 0)):
    return group(name, [capsule("StickA", (0.03, 0, 0), 0.025, 0.4, WOOD, rot=(0, 0, 10)),
                        capsule("StickB", (-0.03, 0, 0), 0.025, 0.4, WOOD, rot=(0, 0, -10))], pos=pos, rot=rot)


def cake_slices(name, pos, count=5):
    return group(name, [group("Slice%d" % i, [cyl("Plate", (0, 0, 0), 0.2, 0.015, WHITE),
                                              cone("Cake", (0, 0.05, 0), 0.14, 0.08, rgb("fff3c9"))],
                              pos=(0.28 * i - 0.28 * (count - 1) / 2, 0, 0.12 * (i % 2))) for i in range(count)],
                 pos=pos)


def phone_app(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Phone", (0, 0, 0), (0.1, 0.18, 0.015), INK, 0.012),
                        box("Screen", (0, 0, -0.01), (0.085, 0.16, 0.005), rgb("ffe9a8"), 0.005, shine=1.0),
                        heart("Logo", (0, 0.02, -0.015), 0.04, CORAL)], pos=pos, rot=rot)


def steam(name, pos):
    return group(name, [ball("Cloud%d" % i, (0.2 * (i % 3) - 0.2, 0.25 * i, 0.1 * (i % 2)), 0.3 + 0.06 * i,
                             rgb("ffffff", 0.45)) for i in range(5)], pos=pos)


def rubber_duck(name, pos, rot=0.0):
    return group(name, [ball("Body", (0, 0, 0), (0.16, 0.11, 0.12), rgb("ffd21f")),
                        ball("Head", (0, 0.09, 0.04), 0.09, rgb("ffd21f")),
                        cone("Beak", (0, 0.08, 0.1), 0.04, 0.05, ORANGE, rot=(90, 0, 0))], pos=pos, rot=(0, rot, 0))


def candles(name, pos, count=3):
    return group(name, [group("Candle%d" % i, [cyl("Wax", (0, 0.08, 0), 0.08, 0.16, rgb("fff3e0")),
                                               ball("Flame", (0, 0.2, 0), (0.04, 0.07, 0.04), rgb("ffb33b"),
                                                    shine=1.0)],
                              pos=(0.14 * i, 0, 0.04 * (i % 2))) for i in range(count)], pos=pos)


def sheet_music(name, pos, rot=(0, 0, 0)):
    lines = [box("Line%d" % i, (0, 0.006, -0.06 + 0.03 * i), (0.28, 0.002, 0.006), INK, 0.001) for i in range(5)]
    return group(name, [box("Sheet", (0, 0, 0), (0.3, 0.01, 0.22), WHITE, 0.004)] + lines, pos=pos, rot=rot)


def saxophone(name, pos, rot=(0, 0, 0)):
    gold = GOLD
    return group(name, [cyl("Tube", (0, 0.15, 0), 0.07, 0.4, gold, shine=0.9),
                        cone("Bell", (0.06, -0.06, 0), 0.16, 0.14, gold, rot=(0, 0, -60), shine=0.9),
                        capsule("Neck", (-0.03, 0.38, 0), 0.03, 0.1, gold, rot=(0, 0, 40))], pos=pos, rot=rot)


def pot_drum(name, pos):
    return group(name, [cyl("Pot", (0, 0.1, 0), 0.32, 0.2, METAL, shine=0.7),
                        capsule("HandleL", (0.19, 0.16, 0), 0.03, 0.08, INK, rot=(0, 0, 90)),
                        capsule("HandleR", (-0.19, 0.16, 0), 0.03, 0.08, INK, rot=(0, 0, 90))], pos=pos)


def balloon(name, pos, color, height=1.0):
    return group(name, [ball("Balloon", (0, height, 0), (0.3, 0.36, 0.3), color, shine=0.7),
                        cyl("String", (0, height / 2, 0), 0.008, height - 0.15, WHITE)], pos=pos)


def balloon_cluster(name, pos, count=7, height=1.6):
    colors = [PINK, BLUE, YELLOW, MINT, LILAC, CORAL, ORANGE]
    return group(name, [balloon("Balloon%d" % i, (0.28 * (i % 4) - 0.42, 0, 0.2 * (i // 4)), colors[i % 7],
                                height + 0.25 * (i % 3)) for i in range(count)], pos=pos)


def flat_balloons(name, pos, count=9):
    colors = [PINK, BLUE, YELLOW, MINT, LILAC, CORAL]
    return group(name, [ball("Flat%d" % i, (0.14 * (i % 5), 0.01, 0.12 * (i // 5)), (0.14, 0.02, 0.1),
                             colors[i % 6]) for i in range(count)], pos=pos)


def rug_roll(name, pos, rot=0.0):
    return group(name, [cyl("Roll", (0, 0.14, 0), 0.28, 1.4, rgb("e7c9a5"), rot=(0, 0, 90)),
                        ring("Band", (0.3, 0.14, 0), 0.3, 0.03, CORAL, rot=(0, 0, 90))], pos=pos, rot=(0, rot, 0))


def train_tickets(name, pos, rot=(0, 0, 0)):
    return group(name, [ticket("TicketA", (0, 0, 0)), ticket("TicketB", (0.05, -0.04, -0.01), rot=(0, 0, 12))],
                 pos=pos, rot=rot)


def oars(name, pos, rot=(0, 0, 0)):
    return group(name, [group("Oar%d" % i, [cyl("Shaft", (0, 0.8, 0), 0.05, 1.6, WOOD),
                                            box("Blade", (0, 0.05, 0), (0.18, 0.4, 0.03), WOOD_DARK, 0.04)],
                              pos=(0.25 * i, 0, 0), rot=(0, 0, -14 + 6 * i)) for i in range(2)], pos=pos, rot=rot)


def duck(name, pos, rot=0.0):
    return group(name, [ball("Body", (0, 0.12, 0), (0.32, 0.22, 0.22), WHITE),
                        ball("Head", (0, 0.28, 0.12), 0.14, rgb("6fae7d")),
                        cone("Beak", (0, 0.27, 0.22), 0.06, 0.08, ORANGE, rot=(90, 0, 0))], pos=pos, rot=(0, rot, 0))


def fairy_lights(name, pos, width=3.0, count=9):
    colors = [YELLOW, PINK, BLUE, MINT]
    return group(name, [box("Wire", (0, 0, 0), (width, 0.01, 0.01), INK, 0.004)] + [
        ball("Bulb%d" % i, (-width / 2 + i * width / (count - 1), -0.05 - 0.05 * (i % 2), 0), 0.07, colors[i % 4],
             shine=1.0) for i in range(count)], pos=pos)


def sweet_jar(name, pos):
    sweets = [ball("Sweet%d" % i, (0.04 * (i % 3) - 0.04, 0.06 + 0.05 * (i // 3), 0.02 * (i % 2)), 0.05,
                   [CORAL, YELLOW, MINT, BLUE, LILAC][i % 5]) for i in range(9)]
    return group(name, [cyl("Jar", (0, 0.12, 0), 0.2, 0.24, rgb("eaf6ff", 0.45), shine=0.9),
                        cyl("Lid", (0, 0.25, 0), 0.2, 0.03, CORAL)] + sweets, pos=pos)


def confetti_cannon(name, pos, rot=(0, 0, 0)):
    return group(name, [cyl("Barrel", (0, 0.7, 0), 0.26, 0.8, rgb("6b7cc4"), rot=(40, 0, 0), shine=0.5),
                        ring("Muzzle", (0, 1.0, 0.27), 0.28, 0.04, GOLD, rot=(40, 0, 0)),
                        cyl("Stand", (0, 0.3, -0.1), 0.08, 0.6, INK),
                        box("Foot", (0, 0.03, -0.1), (0.5, 0.06, 0.4), INK, 0.02)], pos=pos, rot=rot)


def confetti(name, pos, spread=1.6, count=14):
    colors = [PINK, BLUE, YELLOW, MINT, LILAC, CORAL]
    return group(name, [box("Bit%d" % i, ((i * 0.37) % spread - spread / 2, (i * 0.23) % 1.2, (i * 0.19) % 0.6),
                            (0.06, 0.01, 0.04), colors[i % 6], 0.003, rot=(i * 30, i * 50, i * 20))
                        for i in range(count)], pos=pos)


def tissues(name, pos):
    return group(name, [box("Box", (0, 0.06, 0), (0.24, 0.12, 0.14), BLUE, 0.02),
                        ball("Tissue", (0, 0.15, 0), (0.1, 0.1, 0.06), WHITE)], pos=pos)


def puddle(name, pos, size=(2.2, 1.6)):
    return group(name, [ball("Water", (0, 0.005, 0), (size[0], 0.01, size[1]), rgb("9fd4f0", 0.7), shine=1.0),
                        ball("Splash", (0.6, 0.01, 0.3), (0.5, 0.01, 0.3), rgb("c2e6f7", 0.7), shine=1.0)], pos=pos)


def mop(name, pos, rot=(0, 0, 0)):
    return group(name, [cyl("Handle", (0, 0.6, 0), 0.04, 1.2, WOOD),
                        ball("Head", (0, 0.02, 0), (0.3, 0.1, 0.18), rgb("e8e1f0"))], pos=pos, rot=rot)


def bath_mat(name, pos, color=MINT, rot=0.0):
    return box(name, pos, (0.9, 0.03, 0.55), color, 0.03, rot=(0, rot, 0))


def oil_bottle(name, pos):
    return group(name, [cyl("Bottle", (0, 0.1, 0), 0.09, 0.2, rgb("f7d38a", 0.8), shine=0.9),
                        cyl("Cap", (0, 0.22, 0), 0.05, 0.05, INK)], pos=pos)


def certificate(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Paper", (0, 0, 0), (0.3, 0.22, 0.01), rgb("fff6dc"), 0.005),
                        ball("Seal", (0.08, -0.06, -0.01), (0.07, 0.07, 0.01), GOLD)], pos=pos, rot=rot)


def tshirt_held(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Body", (0, 0, 0), (0.45, 0.5, 0.02), rgb("2b2d3a"), 0.02),
                        box("SleeveA", (0.28, 0.16, 0), (0.18, 0.14, 0.02), rgb("2b2d3a"), 0.02, rot=(0, 0, -25)),
                        box("SleeveB", (-0.28, 0.16, 0), (0.18, 0.14, 0.02), rgb("2b2d3a"), 0.02, rot=(0, 0, 25)),
                        heart("Print", (0, 0.02, -0.015), 0.16, YELLOW)], pos=pos, rot=rot)


def popcorn(name, pos):
    kernels = [ball("Pop%d" % i, (0.06 * (i % 4) - 0.09, 0.2 + 0.03 * (i // 4), 0.05 * (i % 3) - 0.05), 0.06,
                    rgb("fff6d6")) for i in range(10)]
    return group(name, [cyl("Bucket", (0, 0.1, 0), 0.28, 0.22, CORAL)] + kernels, pos=pos)


def tv_glow(name, pos, rot=(0, 0, 0)):
    return group(name, [box("TV", (0, 0.5, 0), (1.3, 0.75, 0.06), INK, 0.03),
                        box("Picture", (0, 0.5, -0.035), (1.22, 0.67, 0.01), rgb("6f8bd9"), 0.01, shine=1.0),
                        ball("Monster", (0.2, 0.45, -0.04), (0.3, 0.34, 0.01), rgb("6fd98f")),
                        box("Stand", (0, 0.05, 0), (0.4, 0.1, 0.25), INK, 0.02)], pos=pos, rot=rot)


def long_list(name, pos, rot=(0, 0, 0)):
    lines = [box("Line%d" % i, (0, 0.006, -0.7 + 0.12 * i), (0.2, 0.003, 0.01), INK, 0.002) for i in range(12)]
    return group(name, [box("Paper", (0, 0, 0), (0.28, 0.01, 1.6), WHITE, 0.004),
                        cyl("Roll", (0, 0.04, 0.82), 0.08, 0.28, WHITE, rot=(0, 0, 90))] + lines, pos=pos, rot=rot)


# ---------------------------------------------------------------------------
# The days

DAYS = {
    "LevelData_Day13": {
        "mood": "morning",
        "cast": {"Anna": {"at": (-0.2, 0.4, 176), "pose": {"armOutL": 35.0, "armOutR": 35.0}},
                 "Henry": {"at": (0.75, 0.7, 208), "pose": {"armLiftR": 95.0}, "props": [sunglasses("Shades")]}},
        "props": [neon_wall("Neon", (0.4, 2.1, 2.27)), star("Star", (-1.2, 3.4, 2.25), 0.45),
                  paint_tin("Tin", (1.55, 0, 1.3), NEON), roller("Roller", (1.3, 0.05, 1.0), rot=(0, 0, 80))],
    },
    "LevelData_Day14": {
        "mood": "morning",
        "cast": {"Anna": {"at": (-0.1, 0.35, 178), "pose": {"armLiftL": 30.0, "armOutR": 20.0}},
                 "Shana": {"at": (-1.0, 0.85, 150), "pose": {"armOutL": 25.0}, "props": [hair_streak("Streak")]},
                 "Jim": {"at": (0.95, 0.75, 215), "pose": {"armOutL": 60.0, "armOutR": 60.0}}},
        "props": [muffins("Muffins", (0.35, 0.92, 1.55)), mug("Mug", (-0.35, 0.92, 1.6), YELLOW)],
    },
    "LevelData_Bonus03": {
        "mood": "night",
        "cast": {"Anna": {"at": (-0.25, 0.2, 178), "pose": {"armLiftR": 60.0}},
                 "Henry": {"at": (0.55, 0.35, 198), "pose": {"armLiftL": 80.0, "armLiftR": 80.0},
                           "props": [cushion("Cushion", held_cushion(), BLUE)]}},
        "props": [phone_glow("Torch", (-0.45, 1.0, 0.0)), roller("Roller", (-1.9, 1.2, 1.9), rot=(0, 0, 20)),
                  star("Star", (1.5, 3.0, 2.25), 0.35)],
        "anna_pose": {"legLift": 20.0},
    },
    "LevelData_Bonus04": {
        "mood": "dim",
        "cast": {"Anna": {"at": (-0.3, 0.35, 172), "pose": {"armOutL": 45.0, "armOutR": 45.0}},
                 "Henry": {"at": (-1.1, 0.9, 150), "props": [mug("Cocoa", hand("L"), rgb("a0694a"))]},
                 "Shana": {"at": (0.75, 0.6, 205), "pose": {"armLiftR": 70.0},
                           "props": [hair_streak("Streak"), roller("Roller", (-0.3, 0.55, 0.35), rot=(0, 0, 10))]}},
        "props": [paint_tin("Tin", (1.4, 0, 1.0), NEON), paint_tin("TinYellow", (1.75, 0, 1.3), YELLOW)],
    },
    "LevelData_Day15": {
        "mood": "afternoon",
        "cast": {"Anna": {"at": (-0.55, 0.45, 165), "y": 0.0},
                 "Shana": {"at": (0.5, 0.55, 200), "pose": {"armLiftL": 75.0, "armOutR": 30.0},
                           "props": [hair_streak("Streak"), star("Star", (0.32, 1.15, 0.35), 0.25, NEON)]}},
        "props": [smoothie("Smoothie", (-0.1, 0.8, 0.7)), smoothie("Tea", (0.1, 0.8, 0.8), YELLOW)],
    },
    "LevelData_Day16": {
        "mood": "day",
        "cast": {"Anna": {"at": (-0.3, 0.3, 172), "pose": {"armLiftR": 90.0, "armLiftL": 20.0},
                          "props": [sweat_drop("Sweat", (0.2, HEAD_Y + 0.2, 0.15))]},
                 "Hans": {"at": (0.85, 0.6, 215), "pose": {"armLiftL": 60.0},
                          "props": [bin_("Bin", (0.3, 0.55, 0.4))]}},
        "props": [monitor("Monitor", (-0.9, 0.78, 0.9), rot=(0, 160, 0))],
    },
    "LevelData_Day17": {
        "mood": "evening",
        "cast": {"Anna": {"at": (0.0, 1.2, 180), "y": 0.05, "pose": dict(SIT, armLiftR=80.0)}},
        "props": [phone_glow("Phone", (-0.15, 1.2, 0.85)), box("Covers", (0.0, 0.7, 1.2), (1.8, 0.16, 1.3), PINK, 0.08),
                  tears("Tear", (0.0, 1.55, 0.96))],
    },
    "LevelData_Day18": {
        "mood": "morning",
        "cast": {"Anna": {"at": (-0.4, 0.35, 170), "pose": {"armOutL": 15.0}},
                 "Shana": {"at": (0.55, 0.55, 205), "pose": {"armLiftR": 85.0},
                           "props": [potion("Potion", (-0.3, 1.0, 0.35))]}},
        "props": [group("Ginger", [ball("Root%d" % i, (0.1 * i, 0.03, 0.03 * i), (0.14, 0.06, 0.07), rgb("e3b76b"))
                                   for i in range(3)], pos=(-0.6, 0.92, 1.55)),
                  group("Chillies", [capsule("Chilli%d" % i, (0.08 * i, 0.02, 0), 0.04, 0.14, rgb("e23b3b"),
                                             rot=(90, 20 * i, 0)) for i in range(3)], pos=(0.5, 0.92, 1.6))],
    },
    "LevelData_Day19": {
        "mood": "afternoon",
        "cast": {"Anna": {"at": (-0.45, 0.35, 168), "pose": {"armOutL": 30.0, "armOutR": 10.0}},
                 "Jim": {"at": (0.55, 0.5, 210), "pose": {"armLiftL": 70.0, "armOutR": 40.0},
                         "props": [phone_app("Map", (0.3, 1.0, 0.35))]}},
        "props": [diaper_boxes("BoxesA", (1.6, 0, 1.2), rot=(0, -20, 0), count=6),
                  diaper_boxes("BoxesB", (-1.7, 0, 1.4), rot=(0, 25, 0), count=4)],
    },
    "LevelData_Day20": {
        "mood": "morning",
        "cast": {"Anna": {"at": (-0.35, 0.35, 170), "pose": {"armLiftL": 60.0, "armLiftR": 60.0}},
                 "Henry": {"at": (0.7, 0.6, 210), "pose": {"armLiftR": 40.0},
                           "props": [book_stack("Books", (-0.29, 0.6, 0.2), 4)]}},
        "props": [coffee_pot("Coffee", (0.6, 0.92, 1.6)), mug("Cup", (-0.4, 0.92, 1.55), WHITE, coffee=False)],
    },
    "LevelData_Day21": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.45, 0.3, 170), "pose": {"armOutL": 80.0, "armOutR": 80.0}},
                 "Shana": {"at": (0.75, 0.7, 200), "tilt": 22.0, "pose": {"armOutL": 150.0, "armOutR": 150.0}}},
        "props": [yoga_mat("MatA", (-0.45, 0.01, 0.35), PINK, 10), yoga_mat("MatB", (0.75, 0.01, 0.7), MINT, -15),
                  phone_glow("Video", (1.8, 0.9, 1.5))],
    },
    "LevelData_Day22": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (-0.35, 0.35, 168), "pose": {"armOutL": 25.0, "armOutR": 25.0}},
                 "Conrad": {"at": (0.65, 0.55, 210), "pose": {"armLiftL": 60.0, "armOutR": 40.0},
                            "props": [tape_roll("Tape", (0.3, 1.0, 0.3))]}},
        "props": [tape_strips("Drawers", (-1.2, 0.75, 1.75), 5, 0.55),
                  foam_block("FoamA", (1.6, 0.13, 1.1), 20), foam_block("FoamB", (1.8, 0.39, 1.15), -10),
                  foam_block("FoamC", (-1.7, 0.13, 0.9), 35)],
    },
    "LevelData_Day23": {
        "mood": "afternoon",
        "cast": {"Anna": {"at": (-0.5, 0.4, 165), "pose": {"armLiftR": 50.0}},
                 "Jim": {"at": (0.5, 0.5, 212), "pose": {"armOutL": 45.0, "armLiftR": 70.0},
                         "props": [pickle_jar("Sample", (0.0, 1.05, 0.35))]}},
        "props": [pickle_crate("Crate", (0.2, 0, -0.3), 15), pickle_crate("CrateB", (1.5, 0, 1.0), -20),
                  slides("PriceList", (-1.3, 0.02, 0.3), rot=(0, 30, 0))],
    },
    "LevelData_Day24": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.4, 0.45, 160), "pose": {"armLiftL": 40.0, "armLiftR": 15.0}},
                 "Henry": {"at": (0.6, 0.6, 205), "pose": {"armOutR": 50.0},
                           "props": [sausage("Sausage", (-0.3, 0.85, 0.3))]}},
        "props": [grill_smoke("Smoke", (-1.6, 1.6, 2.0)), grill_smoke("SmokeB", (1.2, 2.2, 2.1))],
    },
    "LevelData_Day25": {
        "mood": "afternoon",
        "cast": {"Anna": {"at": (-0.45, 0.35, 168), "pose": {"armLiftL": 30.0}},
                 "Hans": {"at": (0.7, 0.7, 225), "tilt": 4.0, "pose": {"armOutL": 30.0, "armLiftR": 20.0},
                          "props": [bag("Bag", (-0.3, 0.42, 0.0)), doll("Doll", (-0.3, 0.65, 0.0), rot=(0, 0, 20))]}},
        "props": [box("Note", (-0.1, 0.78, 0.9), (0.12, 0.005, 0.12), YELLOW, 0.002)],
    },
    "LevelData_Bonus05": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (-0.45, 0.45, 165), "props": [sunglasses("Shades"), moustache("Moustache")]},
                 "Shana": {"at": (0.5, 0.6, 200), "pose": {"armLiftR": 110.0, "armOutL": 20.0},
                           "props": [sunglasses("Shades")]}},
        "props": [mug("CupA", (-0.2, 0.8, 0.7), PINK), mug("CupB", (0.1, 0.8, 0.75), LILAC)],
    },
    "LevelData_Bonus06": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.5, 0.4, 165), "pose": {"armOutL": 50.0, "armOutR": 50.0}},
                 "Hans": {"at": (0.55, 0.55, 205), "pose": {"armLiftL": 80.0, "armLiftR": 80.0},
                          "props": [doll("Doll", (0.0, 0.95, 0.36), rot=(-60, 0, 0))]}},
        "props": [tissues("Tissues", (0.2, 0.78, 0.95))],
    },
    "LevelData_Day26": {
        "mood": "night",
        "cast": {"Anna": {"at": (0.0, 1.3, 180), "y": 0.05, "pose": dict(SIT, armOutL=30.0, armOutR=30.0)},
                 "Henry": {"at": (1.25, 0.55, 215), "pose": {"armLiftL": 70.0},
                           "props": [cushion("Blanket", (0.0, BODY_Y, 0.25), LILAC)]}},
        "props": [pillow_fort("Fort", (0.0, 0.55, 0.7)), zzz("Zzz", (-0.8, 1.8, 1.6))],
    },
    "LevelData_Day27": {
        "mood": "afternoon",
        "cast": {"Anna": {"at": (-0.2, 0.3, 176), "pose": {"armLiftL": 40.0, "armOutR": 35.0}},
                 "Henry": {"at": (-1.1, 0.8, 145), "pose": {"armLiftR": 80.0},
                           "props": [slides("Instructions", (-0.3, 0.9, 0.35), rot=(-70, 0, 0))]},
                 "Jim": {"at": (1.1, 0.7, 225), "pose": {"armOutL": 70.0, "armLiftR": 60.0},
                         "props": [plank("Plank", (-0.2, 1.3, 0.35), 1.1, rot=(0, 0, 35), color=WHITE)]}},
        "props": [triangle_cot("Cot", (0.6, 0.45, 1.55), rot=(0, -20, 0)), screws("Screws", (-0.6, 0, 0.0)),
                  plank("PlankA", (1.4, 0.03, 0.2), 0.9, rot=(0, 40, 0), color=WHITE),
                  plank("PlankB", (-1.5, 0.03, 0.5), 1.1, rot=(0, -25, 0), color=WHITE),
                  cardboard_box("FlatBox", (-1.8, 0, 1.6), (1.2, 0.15, 0.7), 15, open_top=False)],
    },
    "LevelData_Day28": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.25, 0.35, 176), "pose": {"armLiftL": 45.0}},
                 "Henry": {"at": (-1.1, 0.8, 148), "pose": {"armOutR": 45.0}},
                 "Hans": {"at": (0.85, 0.65, 212), "pose": {"armLiftL": 80.0, "armLiftR": 80.0},
                          "props": [big_cake("Cake", (0.0, 1.0, 0.55))]}},
    },
    "LevelData_Day29": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.4, 0.4, 170), "pose": {"armOutL": 20.0, "armLiftR": 30.0}},
                 "Henry": {"at": (0.7, 0.6, 208), "pose": {"armLiftR": 100.0, "armOutR": 30.0},
                           "props": [phone_app("Phone", (-0.36, 1.22, 0.22), rot=(0, 0, 0))]}},
        "props": [cushion("CushionA", (-1.4, 0.5, 1.6), PINK), mug("Tea", (0.9, 0.45, 0.0), MINT)],
    },
    "LevelData_Day30": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (-0.35, 0.3, 172), "pose": {"armOutL": 20.0, "armOutR": 20.0},
                          "props": [banana_costume("Banana")]},
                 "Hans": {"at": (0.75, 0.55, 210), "pose": {"armOutL": 40.0},
                          "props": [pineapple_costume("Pineapple")]}},
        "props": [balloon_cluster("Balloons", (-1.8, 0, 1.6), 4, 1.4)],
    },
    "LevelData_Day31": {
        "mood": "night",
        "cast": {"Anna": {"at": (-0.4, 0.35, 170), "pose": {"armLiftL": 50.0}},
                 "Shana": {"at": (0.55, 0.55, 210), "pose": {"armLiftR": 130.0, "armOutL": 30.0},
                           "props": [microphone("Mic", (-0.3, 1.45, 0.25), rot=(-20, 0, 0))]}},
        "props": [strawberries("Strawberries", (-0.3, 0.92, 1.55)), mustard("Mustard", (0.35, 0.92, 1.6)),
                  music_notes("Notes", (0.9, 2.1, 1.0))],
    },
    "LevelData_Day32": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.4, 1.25, 175), "y": 0.05, "pose": dict(SIT, armOutL=20.0)},
                 "Henry": {"at": (0.55, 1.2, 190), "y": 0.05, "pose": dict(SIT, armLiftL=70.0, armLiftR=70.0),
                           "props": [notebook("Notebook", (0.0, 1.05, 0.42), rot=(-60, 0, 0))]}},
        "props": [box("Covers", (0.0, 0.7, 1.5), (1.9, 0.16, 1.0), BLUE, 0.08),
                  group("Highlighters", [capsule("Pen%d" % i, (0.06 * i, 0, 0), 0.03, 0.16, c, rot=(90, 0, 0))
                                         for i, c in enumerate((PINK, rgb("b9b9c3"), GOLD))], pos=(1.3, 0.8, 1.8))],
    },
    "LevelData_Day33": {
        "mood": "day",
        "cast": {"Anna": {"at": (-0.45, 0.4, 165), "pose": {"armLiftR": 70.0}},
                 "DrRose": {"at": (0.6, 0.9, 205), "pose": {"armLiftL": 50.0},
                            "props": [slides("Referral", (0.3, 0.85, 0.35), rot=(-70, 0, 0))]}},
        "props": [tooth("Tooth", (0.05, 0.78, 1.6))],
    },
    "LevelData_Day34": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (-0.5, 0.45, 165), "pose": {"armOutL": 20.0, "armLiftR": 35.0}},
                 "Conrad": {"at": (0.55, 0.55, 205), "pose": {"armOutL": 60.0, "armLiftR": 80.0},
                            "props": [clothes("Jumper", (-0.3, 1.1, 0.35), "shirt", rgb("b08a6e"), rot=(-80, 0, 0))]}},
        "props": [cardboard_box("Box", (1.5, 0, 0.9), rot=-15), jumper_pile("Pile", (0.0, 0.45, 0.0)),
                  jumper_pile("PileB", (-1.5, 0.0, 0.7))],
    },
    "LevelData_Day35": {
        "mood": "afternoon",
        "cast": {"Anna": {"at": (0.38, 0.6, 180), "y": 0.3, "pose": dict(SIT, armLiftL=40.0, armOutR=50.0)},
                 "Conrad": {"at": (-0.38, 0.6, 178), "y": 0.3, "pose": dict(SIT, armLiftL=60.0, armLiftR=60.0)}},
        "props": [music_notes("Tune", (-0.6, 1.9, 2.4), YELLOW), ice_cream("Dream", (0.7, 1.9, 1.7))],
        "camera": "car",
    },
    "LevelData_Bonus07": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (0.38, 0.6, 180), "y": 0.3, "pose": dict(SIT, armOutL=70.0, armOutR=70.0)},
                 "Conrad": {"at": (-0.38, 0.6, 175), "y": 0.3, "pose": dict(SIT, armLiftL=75.0, armLiftR=75.0)}},
        "props": [music_notes("Tune", (0.2, 1.9, 2.2), PINK), music_notes("TuneB", (-0.8, 2.2, 2.6), BLUE)],
        "camera": "car",
    },
    "LevelData_Bonus08": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (-0.45, 0.4, 165), "pose": {"armLiftR": 60.0},
                          "props": [ice_cream("Cone", hand("R"))]},
                 "Conrad": {"at": (0.55, 0.6, 205), "pose": {"armOutL": 50.0, "armOutR": 20.0}}},
        "props": [ice_cream("LastCone", (0.1, 0.85, 0.8), rot=(0, 0, 0), scoop=rgb("ffc2d6"))],
    },
    "LevelData_Day36": {
        "mood": "dim",
        "cast": {"Anna": {"at": (-0.25, 0.5, 174)},
                 "Henry": {"at": (0.6, 0.65, 208), "pose": {"armLiftL": 60.0},
                           "props": [tears("Tears", (0.0, HEAD_Y - 0.02, 0.24))]},
                 "DrRose": {"at": (-1.15, 0.95, 148), "pose": {"armLiftR": 50.0}}},
        "props": [heartbeat("Heartbeat", (-0.3, 1.8, 1.93), rot=(5, -10, 0)), star("Wave", (0.2, 2.2, 1.93), 0.2, PINK)],
    },
    "LevelData_Day37": {
        "mood": "morning",
        "cast": {"Anna": {"at": (-0.3, 0.4, 172), "pose": {"armLiftL": 70.0, "armLiftR": 70.0},
                          "props": [cardigan("Cardigan")]},
                 "Henry": {"at": (0.8, 0.7, 212), "pose": {"armOutR": 60.0},
                           "props": [booties("Booties", (-0.3, 0.85, 0.3))]}},
        "props": [parcel("Parcel", (0.2, 0.45, 1.3), 15), ball("WoolRed", (-1.2, 0.08, 0.5), 0.16, CORAL)],
    },
    "LevelData_Day38": {
        "mood": "day",
        "cast": {"Anna": {"at": (-0.45, 0.35, 168), "props": [cardigan("Cardigan")]},
                 "Conrad": {"at": (0.55, 0.55, 205), "pose": {"armOutL": 95.0, "armOutR": 95.0}}},
        "props": [banner("Banner", (0.4, 1.55, 0.95), 2.4), tape_roll("Tape", (-0.8, 0.93, 1.6))],
    },
    "LevelData_Day39": {
        "mood": "morning",
        "cast": {"Anna": {"at": (0.1, 0.6, 180), "pose": {"armLiftL": 35.0, "armLiftR": 35.0},
                          "props": [cardigan("Cardigan")]}},
        "props": [camera_on_tripod("Camera", (-0.9, 0, -0.7), 170),
                  group("Biscuit", [ball("Body", (0, 0.16, 0), (0.42, 0.3, 0.28), ORANGE),
                                    ball("Head", (0.22, 0.3, 0.06), 0.2, ORANGE),
                                    cone("EarL", (0.25, 0.43, 0.1), 0.07, 0.09, ORANGE),
                                    cone("EarR", (0.18, 0.43, 0.0), 0.07, 0.09, ORANGE)], pos=(0.8, 0, 0.3),
                        rot=(0, 200, 0))],
    },
    "LevelData_Day40": {
        "mood": "afternoon",
        "cast": {"Anna": {"at": (-0.5, 0.45, 165), "pose": {"armOutL": 40.0, "armOutR": 40.0}},
                 "Shana": {"at": (0.5, 0.55, 205), "pose": {"armLiftL": 90.0, "armLiftR": 90.0},
                           "props": [drumsticks("Sticks", (0.0, 1.0, 0.4), rot=(-40, 0, 0))]}},
        "props": [cake_slices("Cakes", (-0.1, 0.8, 0.75), 4), flowers("Flowers", (0.3, 0.8, 0.9))],
    },
    "LevelData_Day41": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.25, 0.35, 176)},
                 "Henry": {"at": (-1.1, 0.8, 150), "pose": {"armOutL": 40.0}},
                 "Jim": {"at": (0.85, 0.6, 212), "pose": {"armLiftL": 100.0},
                         "props": [phone_app("App", (0.32, 1.25, 0.3))]}},
        "props": [tshirt_held("Shirt", (1.7, 0.9, 1.8), rot=(0, -20, 0))],
    },
    "LevelData_Day42": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.3, 0.6, 172), "pose": {"armLiftL": 55.0, "armOutR": 30.0}}},
        "props": [steam("Steam", (0.4, 1.0, 1.5)), rubber_duck("Duck", (0.5, 0.62, 1.5), 30),
                  candles("Candles", (-1.2, 0.6, 1.7))],
    },
    "LevelData_Day43": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.35, 0.35, 172), "pose": {"armOutL": 20.0, "armOutR": 20.0}},
                 "Henry": {"at": (0.7, 1.3, 185), "y": 0.12, "tilt": -14.0, "pose": SIT,
                           "props": [sheet_music("Music", (0.0, 0.6, 0.35))]}},
        "props": [zzz("Zzz", (0.9, 2.0, 1.4)), sheet_music("Floor", (-1.2, 0.01, 0.4), rot=(0, 30, 0))],
    },
    "LevelData_Day44": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (-0.1, 0.35, 178), "pose": {"armOutL": 50.0, "armOutR": 50.0}},
                 "Shana": {"at": (-1.0, 0.8, 150), "pose": {"armLiftL": 80.0, "armLiftR": 80.0},
                           "props": [drumsticks("Sticks", (0.0, 0.95, 0.4), rot=(-50, 0, 0))]},
                 "Jim": {"at": (0.95, 0.7, 215), "pose": {"armLiftL": 70.0, "armLiftR": 70.0},
                         "props": [saxophone("Sax", (0.0, 1.0, 0.35), rot=(0, 0, 15))]}},
        "props": [pot_drum("Pot", (-0.6, 0.92, 1.6)), music_notes("Notes", (-0.2, 2.3, 1.4), CORAL)],
    },
    "LevelData_Day45": {
        "mood": "afternoon",
        "cast": {"Anna": {"at": (-0.3, 0.35, 175), "pose": {"armOutL": 45.0, "armOutR": 45.0}},
                 "Henry": {"at": (-1.15, 0.8, 150), "props": [rug_roll("Rug", (0.0, 0.75, 0.3))]},
                 "Shana": {"at": (0.8, 0.65, 210), "pose": {"armLiftR": 150.0},
                           "props": [balloon("Balloon", (-0.3, 1.4, 0.1), PINK, 0.9)]}},
        "props": [balloon_cluster("Balloons", (1.6, 0, 1.4), 7, 1.7), flat_balloons("Flat", (-1.6, 0, 0.3), 12),
                  cardboard_box("BoxA", (-1.8, 0, 1.6), rot=20), cardboard_box("BoxB", (1.7, 0, 0.3), rot=-30)],
    },
    "LevelData_Day46": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.35, 0.35, 172), "pose": {"armLiftL": 30.0, "armLiftR": 30.0}},
                 "Henry": {"at": (0.65, 0.6, 205), "pose": {"armLiftL": 90.0},
                           "props": [train_tickets("Tickets", (0.28, 1.05, 0.35))]}},
        "props": [suitcase("Bag", (1.6, 0, 1.2), size=(0.5, 0.6, 0.25), color=MINT, rot=-25)],
    },
    "LevelData_Bonus09": {
        "mood": "morning",
        "cast": {"Anna": {"at": (0.38, 0.6, 180), "y": 0.3, "pose": dict(SIT, armOutL=30.0)},
                 "Henry": {"at": (-0.38, 0.6, 176), "y": 0.3, "pose": dict(SIT, armLiftL=70.0, armOutR=80.0)}},
        "props": [music_notes("Song", (-0.5, 1.9, 1.5), BLUE), music_notes("SongB", (0.4, 2.3, 2.2), PINK)],
        "camera": "car",
    },
    "LevelData_Bonus10": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (-0.45, 0.4, 165), "pose": {"armOutL": 45.0}},
                 "Henry": {"at": (0.55, 0.55, 205), "pose": {"armLiftL": 60.0, "armLiftR": 60.0}}},
        "props": [oars("Oars", (1.5, 0, 1.5), rot=(0, -20, 0)), duck("DuckA", (-1.3, 0, 0.0), 150),
                  duck("DuckB", (-0.9, 0, -0.4), 200), duck("DuckC", (1.0, 0, -0.3), 160)],
    },
    "LevelData_Bonus11": {
        "mood": "night",
        "cast": {"Anna": {"at": (-0.4, 1.25, 178), "y": 0.05, "pose": dict(SIT, armOutR=25.0)},
                 "Henry": {"at": (0.7, 0.7, 200), "y": 0.0, "pose": {"armLiftL": 50.0, "armLiftR": 50.0}}},
        "props": [fairy_lights("Lights", (0.0, 2.6, 2.2)), box("Covers", (0.0, 0.7, 1.5), (1.9, 0.16, 1.0), LILAC, 0.08)],
    },
    "LevelData_Day47": {
        "mood": "day",
        "cast": {"Anna": {"at": (-0.2, 0.4, 176)},
                 "Henry": {"at": (0.75, 0.6, 212), "tilt": 6.0, "pose": {"armOutL": 30.0, "armOutR": 30.0}},
                 "DrRose": {"at": (-1.1, 0.9, 150), "pose": {"armLiftR": 120.0},
                            "props": [envelope("Envelope", (-0.3, 1.75, 0.2))]}},
        "props": [sweet_jar("Sweets", (1.3, 0.78, 1.3))],
    },
    "LevelData_Day48": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (-0.1, 0.35, 178), "pose": {"armOutL": 40.0, "armOutR": 40.0}},
                 "Henry": {"at": (-1.0, 0.85, 150)},
                 "Conrad": {"at": (0.7, 0.55, 215), "pose": {"armLiftL": 70.0}},
                 "Jim": {"at": (1.5, 1.1, 225), "pose": {"armOutL": 120.0, "armOutR": 120.0}}},
        "props": [confetti_cannon("Cannon", (0.35, 0.45, 1.45), rot=(0, 165, 0)), confetti("Confetti", (0.0, 1.6, 1.0)),
                  big_cake("Cake", (-1.6, 0.0, 1.4), BLUE), envelope("Envelope", (-1.55, 0.65, 1.2), rot=(-80, 0, 0))],
    },
    "LevelData_Day49": {
        "mood": "morning",
        "cast": {"Anna": {"at": (-0.3, 0.3, 172), "pose": {"armLiftR": 45.0},
                          "props": [slides("Handover", (-0.3, 0.62, 0.3), rot=(-80, 0, 0))]},
                 "Hans": {"at": (0.75, 0.55, 210), "pose": {"armLiftL": 70.0},
                          "props": [tissues("Tissues", (0.29, 0.72, 0.35))]}},
        "props": [monitor("Screen", (1.5, 0.78, 1.3), rot=(0, 200, 0), screen=rgb("3b3f55"))],
    },
    "LevelData_Day50": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.35, 0.35, 172), "pose": {"armOutL": 55.0, "armOutR": 55.0}},
                 "Henry": {"at": (0.7, 0.55, 212), "tilt": -8.0, "pose": {"armLiftL": 80.0, "armLiftR": 40.0},
                           "props": [mop("Mop", (-0.25, 0.3, 0.35), rot=(0, 0, -35))]}},
        "props": [puddle("Puddle", (0.1, 0.0, 0.9)), book_stack("WetBook", (0.9, 0.0, 1.6), 1),
                  bath_mat("Mat", (-1.3, 0.02, 0.4), BLUE, 20)],
    },
    "LevelData_Day51": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.4, 1.35, 182), "y": 0.12, "pose": dict(SIT, armOutL=20.0, armOutR=20.0)},
                 "Henry": {"at": (0.65, 0.6, 212), "pose": {"armLiftL": 90.0, "armLiftR": 50.0},
                           "props": [certificate("Certificate", (0.3, 1.3, 0.35))]}},
        "props": [oil_bottle("Oil", (0.2, 0.0, 0.2)), candles("Candles", (1.4, 0.45, 1.3), 4)],
    },
    "LevelData_Day52": {
        "mood": "morning",
        "cast": {"Anna": {"at": (-0.4, 0.35, 170), "pose": {"armOutL": 30.0}},
                 "Shana": {"at": (0.55, 0.55, 205), "pose": {"armLiftL": 110.0, "armLiftR": 110.0},
                           "props": [tshirt_held("Shirt", (0.0, 1.45, 0.45))]}},
        "props": [drum_kit("Drums", (1.7, 0, 1.4), rot=200), drumsticks("Sticks", (-0.6, 0.93, 1.6), rot=(90, 0, 0))],
    },
    "LevelData_Day53": {
        "mood": "night",
        "cast": {"Anna": {"at": (-0.15, 1.3, 180), "y": 0.12, "pose": dict(SIT, armLiftL=40.0, armLiftR=40.0)},
                 "Henry": {"at": (-1.05, 1.3, 172), "y": 0.12, "pose": dict(SIT, armLiftR=60.0)},
                 "Jim": {"at": (0.9, 0.9, 200), "pose": {"armOutL": 150.0, "armOutR": 150.0}}},
        "props": [popcorn("Popcorn", (-0.2, 0.0, 0.5)), tv_glow("TV", (0.0, 0, -0.9), rot=(0, 180, 0)),
                  heart("Flutter", (-0.15, 1.2, 1.0), 0.12, PINK)],
    },
    "LevelData_Day54": {
        "mood": "day",
        "cast": {"Anna": {"at": (-0.2, 0.45, 175), "pose": {"armOutR": 25.0}},
                 "Henry": {"at": (0.7, 0.6, 210), "pose": {"armLiftL": 70.0, "armLiftR": 70.0},
                           "props": [long_list("List", (0.0, 0.95, 0.45), rot=(-50, 0, 0))]},
                 "DrRose": {"at": (-1.15, 0.95, 150), "pose": {"armLiftL": 40.0}}},
        "props": [sweet_jar("Sweets", (1.3, 0.78, 1.3)), mug("Coffee", (-0.5, 0.78, 1.4), rgb("8a5a3b"))],
    },
}
