"""Staging of the first months with the baby: days 127 to 197 and the bonus
levels 24 to 32.

The heroine of a template is replaced by the dressed one when the level is
built, so a baby in her arms is a level prop placed in front of her chest
(see in_arms) while her pose lifts both arms around it; anyone else can carry
props in their own frame.
"""
from characters import BODY_Y, HEAD_Y, SKIN_LIGHT, EYE, BLUSH
from furniture import GOLD, LEAF, METAL, WHITE, WOOD, WOOD_DARK, flowers, heart, mug, suitcase
from shapes import ball, box, capsule, cone, cyl, group, ring, rgb, shade

SIT = {"legLift": 88.0}
# Both arms curled in front of the chest, around a baby.
CRADLE = {"armLiftL": 62.0, "armOutL": -22.0, "armLiftR": 58.0, "armOutR": -20.0}

BLUE = rgb("8fc1e3")
MINT = rgb("9fd8b5")
LEMON = rgb("ffd36e")
PINK = rgb("f4a7b5")
LILAC = rgb("c3a6e8")
CORAL = rgb("f28b8b")
INK = rgb("4a4f63")


# ---------------------------------------------------------------------------
# The baby and his things

def baby(name, pos, rot=(0, 0, 0), blanket=BLUE, awake=False, crying=False):
    """A swaddled newborn lying on his back, head to +x, face up to +y."""
    parts = [capsule("Swaddle", (-0.07, 0, 0), 0.11, 0.36, blanket, rot=(0, 0, 90)),
             box("Fold", (-0.02, 0.06, 0), (0.05, 0.03, 0.2), shade(blanket, 1.25), 0.015, rot=(0, 0, 15)),
             ball("Head", (0.15, 0.02, 0), 0.15, SKIN_LIGHT),
             ball("Cap", (0.19, 0.05, 0), (0.11, 0.13, 0.15), shade(blanket, 1.35)),
             ball("Nose", (0.135, 0.095, 0), 0.022, shade(SKIN_LIGHT, 0.93)),
             ball("CheekL", (0.12, 0.08, 0.045), (0.03, 0.015, 0.03), BLUSH),
             ball("CheekR", (0.12, 0.08, -0.045), (0.03, 0.015, 0.03), BLUSH)]
    for side, z in (("L", 0.03), ("R", -0.03)):
        if awake:
            parts.append(ball("Eye" + side, (0.155, 0.09, z), (0.022, 0.012, 0.026), EYE, shine=0.8))
        else:
            parts.append(box("Eye" + side, (0.155, 0.093, z), (0.008, 0.004, 0.03), EYE, 0.002))
    if crying:
        parts.append(ball("Mouth", (0.105, 0.085, 0), (0.035, 0.012, 0.04), rgb("c85a6e")))
    else:
        parts.append(box("Mouth", (0.11, 0.086, 0), (0.008, 0.004, 0.022), rgb("c85a6e"), 0.002))
    return group(name, parts, pos=pos, rot=rot)


def in_arms(anna_at, blanket=BLUE, awake=False, crying=False):
    """The baby cradled in front of the heroine standing at (x, z, facing)."""
    x, z, facing = anna_at
    return group("BabyInArms", [baby("Baby", (0, 0, 0), rot=(0, facing - 180.0, -12), blanket=blanket, awake=awake,
                                     crying=crying)], pos=(x, BODY_Y + 0.12, z - 0.25), scale=1.25)


def held_by_other():
    """The baby in the frame of a figure other than the heroine, cradled at its chest."""
    return baby("Baby", (0.0, BODY_Y + 0.07, 0.24), rot=(0, 0, -12))


def pram(name, pos, rot=0.0, color=MINT, with_baby=True):
    parts = [box("Basket", (0, 0.62, 0), (0.8, 0.36, 0.5), color, 0.12),
             box("Lining", (0, 0.8, 0), (0.7, 0.04, 0.42), WHITE, 0.02),
             ball("Hood", (0.28, 0.86, 0), (0.42, 0.5, 0.52), shade(color, 0.85)),
             cyl("Handle", (-0.55, 1.05, 0), 0.05, 0.52, METAL, rot=(90, 0, 0)),
             box("Bar", (-0.47, 0.86, 0), (0.04, 0.4, 0.04), METAL, 0.015, rot=(0, 0, -30))]
    for i, (x, zz) in enumerate(((0.28, 0.22), (0.28, -0.22), (-0.28, 0.22), (-0.28, -0.22))):
        parts.append(cyl("Wheel%d" % i, (x, 0.17, zz), 0.3, 0.05, INK, rot=(90, 0, 0)))
        parts.append(cyl("Hub%d" % i, (x, 0.17, zz * 1.12), 0.08, 0.02, METAL, rot=(90, 0, 0)))
        parts.append(box("Leg%d" % i, (x * 0.8, 0.33, zz * 0.9), (0.03, 0.3, 0.03), METAL, 0.01))
    if with_baby:
        parts.append(baby("Baby", (-0.05, 0.86, 0), rot=(0, 180, 0)))
    return group(name, parts, pos=pos, rot=(0, rot, 0))


def bassinet(name, pos, rot=0.0, color=LILAC, with_baby=True):
    parts = [box("Basket", (0, 0.7, 0), (0.78, 0.26, 0.46), color, 0.1),
             box("Mattress", (0, 0.8, 0), (0.68, 0.05, 0.38), WHITE, 0.02),
             box("StandA", (0.28, 0.3, 0), (0.05, 0.6, 0.4), WOOD, 0.02, rot=(0, 0, 12)),
             box("StandB", (-0.28, 0.3, 0), (0.05, 0.6, 0.4), WOOD, 0.02, rot=(0, 0, -12))]
    if with_baby:
        parts.append(baby("Baby", (0.0, 0.88, 0), rot=(0, 180, 0)))
    return group(name, parts, pos=pos, rot=(0, rot, 0))


def bottle(name, pos, rot=(0, 0, 0)):
    return group(name, [cyl("Bottle", (0, 0, 0), 0.07, 0.16, rgb("eef7ff", 0.75), shine=0.9),
                        cyl("Milk", (0, -0.03, 0), 0.065, 0.09, WHITE),
                        cyl("Ring", (0, 0.085, 0), 0.075, 0.02, BLUE),
                        cone("Teat", (0, 0.12, 0), 0.05, 0.06, rgb("f7d9a8"))], pos=pos, rot=rot)


def rattle(name, pos, rot=(0, 0, 0)):
    return group(name, [ball("Top", (0, 0.1, 0), 0.09, LEMON), cyl("Grip", (0, 0, 0), 0.025, 0.14, CORAL),
                        ring("Loop", (0, -0.08, 0), 0.07, 0.02, MINT, rot=(90, 0, 0))], pos=pos, rot=rot)


def diapers(name, pos, count=4, rot=0.0):
    return group(name, [box("Diaper%d" % i, (0.01 * (i % 2), 0.03 + i * 0.055, 0), (0.3, 0.05, 0.22), WHITE, 0.02,
                            rot=(0, 6 * i, 0)) for i in range(count)] +
                 [box("Band", (0, 0.03 + count * 0.055 / 2, -0.115), (0.31, count * 0.055, 0.01), BLUE, 0.004)],
                 pos=pos, rot=(0, rot, 0))


def diaper_bag(name, pos, rot=0.0, color=CORAL):
    return group(name, [box("Bag", (0, 0.2, 0), (0.5, 0.38, 0.24), color, 0.08),
                        box("Flap", (0, 0.33, -0.11), (0.46, 0.14, 0.04), shade(color, 0.85), 0.03),
                        ring("Strap", (0, 0.45, 0), 0.34, 0.03, shade(color, 0.7), rot=(0, 0, 0)),
                        heart("Badge", (0, 0.3, -0.135), 0.07, WHITE)], pos=pos, rot=(0, rot, 0))


def water_pistol(name, pos, rot=(0, 0, 0), color=rgb("7ad3c1")):
    return group(name, [box("Body", (0, 0, 0), (0.22, 0.07, 0.05), color, 0.025),
                        cyl("Barrel", (0.15, 0.01, 0), 0.03, 0.12, LEMON, rot=(0, 0, 90)),
                        box("Grip", (-0.06, -0.07, 0), (0.06, 0.12, 0.045), shade(color, 0.8), 0.02, rot=(0, 0, -12)),
                        cyl("Tank", (-0.02, 0.07, 0), 0.07, 0.07, rgb("bfe3f7", 0.7), shine=0.9)],
                 pos=pos, rot=rot)


def balloons(name, pos, colors=(CORAL, BLUE, LEMON)):
    parts = []
    for i, c in enumerate(colors):
        x = (i - (len(colors) - 1) / 2) * 0.22
        parts.append(ball("Balloon%d" % i, (x, 0.9 + 0.08 * (i % 2), 0), (0.26, 0.32, 0.26), c, shine=0.8))
        parts.append(cyl("String%d" % i, (x * 0.5, 0.38, 0), 0.008, 0.8, WHITE, rot=(0, 0, -x * 40)))
    return group(name, parts, pos=pos)


def cake(name, pos, candles=1):
    parts = [cyl("Plate", (0, 0, 0), 0.42, 0.02, WHITE),
             cyl("Sponge", (0, 0.08, 0), 0.32, 0.14, rgb("fff3c9")),
             cyl("Icing", (0, 0.16, 0), 0.33, 0.03, PINK)]
    for i in range(candles):
        x = (i - (candles - 1) / 2) * 0.07
        parts.append(cyl("Candle%d" % i, (x, 0.22, 0), 0.02, 0.1, BLUE))
        parts.append(ball("Flame%d" % i, (x, 0.29, 0), (0.025, 0.045, 0.025), rgb("ffb84d")))
    return group(name, parts, pos=pos)


def camera_phone(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Phone", (0, 0, 0), (0.09, 0.16, 0.015), INK, 0.01),
                        box("Lens", (0.025, 0.05, 0.009), (0.025, 0.025, 0.005), rgb("222233"), 0.01)],
                 pos=pos, rot=rot)


def gift_box(name, pos, color=LILAC, size=0.3, rot=0.0):
    return group(name, [box("Box", (0, size / 2, 0), (size, size, size), color, 0.03),
                        box("RibbonA", (0, size / 2, 0), (size + 0.01, size + 0.01, 0.05), GOLD, 0.01),
                        box("RibbonB", (0, size / 2, 0), (0.05, size + 0.01, size + 0.01), GOLD, 0.01),
                        ball("Bow", (0, size + 0.03, 0), (0.12, 0.06, 0.08), GOLD)], pos=pos, rot=(0, rot, 0))


def laptop(name, pos, rot=0.0):
    return group(name, [box("Base", (0, 0, 0), (0.4, 0.02, 0.28), METAL, 0.01),
                        box("Lid", (0, 0.14, 0.14), (0.4, 0.27, 0.02), METAL, 0.01, rot=(-12, 0, 0)),
                        box("Screen", (0, 0.14, 0.125), (0.36, 0.23, 0.005), rgb("d8f2ff"), 0.004, rot=(-12, 0, 0),
                            shine=1.0)], pos=pos, rot=(0, rot, 0))


def music_notes(name, pos):
    notes = []
    for i, (dx, dy) in enumerate(((0, 0), (0.18, 0.16), (0.38, 0.05))):
        notes.append(group("Note%d" % i, [ball("Head", (0, 0, 0), (0.08, 0.06, 0.04), LILAC),
                                          box("Stem", (0.035, 0.1, 0), (0.015, 0.2, 0.015), LILAC, 0.005)],
                           pos=(dx, dy, 0)))
    return group(name, notes, pos=pos)


def sign(name, pos, color=LEMON, rot=(0, 0, 0)):
    return group(name, [box("Board", (0, 0.0, 0), (0.6, 0.32, 0.03), color, 0.03),
                        box("LineA", (0, 0.05, -0.02), (0.46, 0.04, 0.01), INK, 0.01),
                        box("LineB", (0, -0.05, -0.02), (0.32, 0.04, 0.01), INK, 0.01),
                        cyl("Stick", (0, -0.45, 0), 0.03, 0.6, WOOD_DARK)], pos=pos, rot=rot)


def zzz_small(name, pos):
    return group(name, [box("Z%d" % i, (i * 0.12, i * 0.14, 0), (0.1 + 0.03 * i, 0.02, 0.02), LILAC, 0.008,
                            rot=(0, 0, 35)) for i in range(3)], pos=pos)


# ---------------------------------------------------------------------------
# The days

DAYS = {}


def gnome(name, pos, rot=0.0, nappy=False):
    parts = [cone("Hat", (0, 0.5, 0), 0.22, 0.3, CORAL),
             ball("Face", (0, 0.33, 0), 0.17, SKIN_LIGHT),
             cone("Beard", (0, 0.24, 0.05), 0.18, 0.2, WHITE, rot=(180, 0, 0), depth=0.1),
             box("Coat", (0, 0.13, 0), (0.22, 0.24, 0.2), BLUE, 0.08)]
    if nappy:
        parts.append(box("Nappy", (0, 0.04, 0), (0.25, 0.1, 0.23), WHITE, 0.04))
    return group(name, parts, pos=pos, rot=(0, rot, 0))


def thermometer(name, pos, rot=(0, 0, 0)):
    return group(name, [cyl("Stem", (0, 0, 0), 0.025, 0.2, WHITE), ball("Bulb", (0, -0.1, 0), 0.04, CORAL)],
                 pos=pos, rot=rot)


def tub(name, pos, with_baby=True):
    parts = [cyl("Tub", (0, 0.14, 0), 0.7, 0.28, MINT), cyl("Water", (0, 0.27, 0), 0.62, 0.02, rgb("bfe3f7", 0.8)),
             ball("Duck", (0.18, 0.3, -0.1), (0.09, 0.08, 0.12), LEMON)]
    if with_baby:
        parts.append(baby("Baby", (-0.02, 0.3, 0), rot=(0, 180, 20), awake=True, crying=True))
    return group(name, parts, pos=pos)


def lullanox(name, pos, glow=0.35):
    return group(name, [cyl("Base", (0, 0.03, 0), 0.2, 0.06, LILAC),
                        ball("Dome", (0, 0.14, 0), (0.2, 0.2, 0.2), rgb("fff3c9"), shine=0.9),
                        ball("Glow", (0, 0.14, 0), 0.5, rgb("ffe9a8", glow)),
                        heart("Heart", (0, 0.15, -0.1), 0.06, CORAL)], pos=pos)


def clipboard(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Board", (0, 0, 0), (0.22, 0.3, 0.015), WOOD, 0.01),
                        box("Paper", (0, -0.01, -0.01), (0.19, 0.24, 0.005), WHITE, 0.003),
                        box("Clip", (0, 0.14, -0.012), (0.08, 0.03, 0.02), METAL, 0.01)], pos=pos, rot=rot)


def sunglasses(name):
    return group(name, [box("LensL", (0.085, HEAD_Y, 0.24), (0.12, 0.07, 0.02), INK, 0.02),
                        box("LensR", (-0.085, HEAD_Y, 0.24), (0.12, 0.07, 0.02), INK, 0.02),
                        box("Bridge", (0, HEAD_Y + 0.01, 0.245), (0.06, 0.015, 0.015), INK, 0.005)])


def books_stack(name, pos, count=3):
    colours = [CORAL, BLUE, LEMON, MINT]
    return group(name, [box("Book%d" % i, (0.01 * (i % 2), 0.03 + i * 0.06, 0), (0.22, 0.055, 0.3), colours[i % 4], 0.01,
                            rot=(0, 8 * i, 0)) for i in range(count)], pos=pos)


def schedule(name, pos):
    rows = [box("Row%d" % i, (0, 0.12 - i * 0.06, -0.01), (0.3, 0.035, 0.005), [CORAL, BLUE, LEMON, MINT, LILAC][i],
                0.003) for i in range(5)]
    return group(name, [box("Sheet", (0, 0, 0), (0.36, 0.36, 0.01), WHITE, 0.005)] + rows, pos=pos)


ANNA = (-0.2, 0.4, 176)

DAYS.update({
    "LevelData_Day127": {
        "mood": "sunny",
        "cast": {"Anna": {"at": ANNA}, "Henry": {"at": (-1.0, 0.8, 152)},
                 "Conrad": {"at": (0.75, 0.55, 210), "pose": {"armLiftL": 40.0, "armLiftR": 40.0, "armOutL": -10.0,
                                                              "armOutR": -10.0},
                            "props": [gnome("Gnome", (0.0, 0.7, 0.3))]}},
        "anna_pose": CRADLE,
        "props": [in_arms(ANNA), balloons("Balloons", (-1.9, 0, 1.3))],
    },
    "LevelData_Day128": {
        "mood": "night",
        "cast": {"Anna": {"at": (-0.1, 1.2, 180), "y": 0.05, "pose": dict(SIT, armLiftR=40.0, armLiftL=20.0)},
                 "Henry": {"at": (0.95, 1.3, 190), "y": 0.05, "pose": dict(SIT, armLiftL=70.0)}},
        "props": [bassinet("Bassinet", (-1.25, 0, 0.55), rot=15),
                  group("Alarms", [cyl("Clock%d" % i, (0.14 * i, 0.06, 0), 0.12, 0.12, [CORAL, BLUE, LEMON, MINT][i],
                                       rot=(90, 0, 0)) for i in range(4)], pos=(1.5, 0.62, 0.5)),
                  zzz_small("Zzz", (-1.2, 1.2, 0.55))],
    },
    "LevelData_Day129": {
        "mood": "morning",
        "cast": {"Anna": {"at": ANNA},
                 "Henry": {"at": (0.75, 0.55, 208), "pose": {"armLiftR": 60.0},
                           "props": [schedule("Schedule", (-0.3, 1.25, 0.35))]}},
        "anna_pose": CRADLE,
        "props": [in_arms(ANNA, blanket=MINT), laptop("Laptop", (-1.3, 0.92, 1.7), rot=20)],
    },
    "LevelData_Day130": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (0.38, 0.6, 180), "y": 0.3, "pose": dict(SIT, armLiftL=30.0)},
                 "Henry": {"at": (-0.38, 0.6, 180), "y": 0.3, "pose": dict(SIT, armLiftL=75.0, armLiftR=75.0)}},
        "props": [sign("Sign", (0.0, 1.2, 1.5), rot=(0, 180, 0)), baby("Baby", (0.0, 0.95, 1.45), rot=(0, 90, 0))],
        "camera": "car",
    },
    "LevelData_Day131": {
        "mood": "day",
        "cast": {"Anna": {"at": (-0.6, 0.45, 165)},
                 "Shana": {"at": (0.55, 0.4, 200), "pose": {"armLiftR": 70.0, "armOutL": 30.0},
                           "props": [sunglasses("Shades"), clipboard("Clipboard", (-0.3, 1.05, 0.35), rot=(-30, 0, 0))]},
                 "Jim": {"at": (1.35, 1.1, 215), "pose": {"armLiftL": 150.0},
                         "props": [balloons("Balloons", (0.35, 1.1, 0.0), (LEMON, PINK))]}},
        "anna_pose": CRADLE,
        "props": [in_arms((-0.6, 0.45, 165), blanket=LILAC)],
    },
    "LevelData_Day132": {
        "mood": "day",
        "cast": {"Anna": {"at": (-0.75, 0.45, 160), "pose": {"armOutR": 30.0}},
                 "Conrad": {"at": (0.55, 0.5, 205), "pose": {"armLiftL": 80.0, "armLiftR": 80.0},
                            "props": [box("Nappy", (0.0, 1.45, 0.35), (0.3, 0.04, 0.22), WHITE, 0.02, rot=(70, 0, 25))]}},
        "props": [box("Mat", (-0.05, 0.8, 0.25), (0.6, 0.05, 0.4), PINK, 0.03),
                  baby("Baby", (-0.05, 0.86, 0.25), rot=(0, 200, 0), awake=True), diapers("Diapers", (-0.5, 0.8, 0.4))],
    },
    "LevelData_Day133": {
        "mood": "night",
        "cast": {"Anna": {"at": (-0.45, 0.6, 172)},
                 "Henry": {"at": (0.75, 1.2, 198), "y": 0.05,
                           "pose": dict(SIT, armLiftL=110.0, armLiftR=110.0, armOutL=-20.0, armOutR=-20.0)}},
        "anna_pose": CRADLE,
        "props": [in_arms((-0.45, 0.6, 172)), mug("Cocoa", (1.55, 0.62, 0.55), rgb("b07a55"))],
    },
    "LevelData_Day134": {
        "mood": "day",
        "cast": {"Anna": {"at": (-0.35, 0.3, 172), "pose": {"armLiftL": 50.0, "armLiftR": 50.0}},
                 "Henry": {"at": (0.65, 0.45, 205), "pose": {"armLiftL": 70.0, "armLiftR": 30.0},
                           "props": [thermometer("ThermoA", (0.3, 1.2, 0.35), rot=(0, 0, 20)),
                                     thermometer("ThermoB", (-0.28, 0.6, 0.15), rot=(0, 0, -30))]}},
        "props": [group("Stand", [box("Top", (0, 0.55, 0), (0.8, 0.05, 0.6), WHITE, 0.02),
                                  box("Legs", (0, 0.27, 0), (0.7, 0.55, 0.5), MINT, 0.04)], pos=(0.1, 0, -0.05)),
                  tub("Tub", (0.1, 0.58, -0.05))],
    },
    "LevelData_Day135": {
        "mood": "morning",
        "cast": {"Anna": {"at": (-0.4, 0.35, 168), "tilt": 6.0, "pose": {"armLiftR": 40.0}},
                 "Shana": {"at": (0.7, 0.6, 210), "pose": {"armOutL": 35.0, "armLiftR": 20.0},
                           "props": [cyl("StickA", (-0.12, 0.55, -0.15), 0.025, 0.35, WOOD, rot=(10, 0, 10)),
                                     cyl("StickB", (-0.17, 0.55, -0.15), 0.025, 0.35, WOOD, rot=(10, 0, -8))]}},
        "props": [group("Keys", [ring("Ring", (0, 0, 0), 0.08, 0.015, METAL), box("Key", (0.06, 0, 0), (0.08, 0.02, 0.01),
                                                                               GOLD, 0.005)], pos=(-0.4, 1.55, 0.05)),
                  bottle("Milk", (-0.2, 0.95, 0.1)), mug("CoffeeA", (0.1, 0.92, 1.7)), mug("CoffeeB", (0.3, 0.92, 1.75))],
    },
    "LevelData_Day136": {
        "mood": "night",
        "cast": {"Anna": {"at": (-0.35, 0.35, 172), "pose": {"armLiftR": 90.0, "armOutR": -30.0}},
                 "Henry": {"at": (-1.1, 0.8, 150), "pose": CRADLE, "props": [held_by_other()]},
                 "Jim": {"at": (0.65, 0.5, 208), "pose": {"armLiftL": 85.0, "armLiftR": 85.0, "armOutL": -15.0,
                                                          "armOutR": -15.0},
                         "props": [lullanox("Lullanox", (0.0, 1.12, 0.38), glow=0.45)]}},
    },
    "LevelData_Day137": {
        "mood": "afternoon",
        "cast": {"Anna": {"at": (-0.45, 0.4, 170)},
                 "Henry": {"at": (0.7, 0.55, 205), "pose": {"armLiftL": 75.0, "armLiftR": 75.0},
                           "props": [books_stack("Books", (0.0, 1.0, 0.4))]}},
        "anna_pose": CRADLE,
        "props": [in_arms((-0.45, 0.4, 170), awake=True)],
    },
    "LevelData_Day138": {
        "mood": "evening",
        "cast": {"Anna": {"at": (0.2, 1.2, 182), "y": 0.05, "pose": dict(SIT, armLiftR=75.0, armOutR=-10.0)}},
        "props": [bassinet("Bassinet", (-1.2, 0, 0.6), rot=10),
                  camera_phone("Phone", (0.05, 1.5, 0.95), rot=(0, 180, 0))],
    },
    "LevelData_Bonus24": {
        "mood": "night",
        "cast": {"Anna": {"at": (-0.2, 0.45, 176), "pose": {"armLiftL": 120.0, "armLiftR": 120.0, "armOutL": 30.0,
                                                           "armOutR": 30.0}},
                 "Henry": {"at": (-1.1, 0.8, 150), "pose": {"armLiftL": 150.0, "armLiftR": 150.0}},
                 "Jim": {"at": (0.8, 0.6, 205), "y": -0.3, "pose": {"armLiftR": 70.0},
                         "props": [box("Knife", (-0.3, 0.95, 0.3), (0.03, 0.02, 0.22), METAL, 0.01)]}},
        "props": [lullanox("Lullanox", (1.5, 0.62, 0.6), glow=0.7), music_notes("Notes", (1.3, 1.3, 0.6)),
                  bassinet("Bassinet", (-1.8, 0, 0.9), rot=20)],
    },
    "LevelData_Bonus25": {
        "mood": "night",
        "cast": {"Anna": {"at": (-0.2, 0.3, 176), "tilt": -4.0},
                 "Henry": {"at": (-0.9, 0.85, 110), "lying": True, "y": 0.12},
                 "Jim": {"at": (0.9, 0.75, 250), "lying": True, "y": 0.12}},
        "props": [bassinet("Bassinet", (0.1, 0, 1.35)), lullanox("Lullanox", (0.8, 0.0, 1.55), glow=0.4),
                  zzz_small("ZzzA", (-0.9, 0.5, 1.1)), zzz_small("ZzzB", (0.95, 0.5, 1.2))],
    },
    "LevelData_Bonus26": {
        "mood": "morning",
        "cast": {"Anna": {"at": ANNA},
                 "Henry": {"at": (-1.05, 0.8, 150)},
                 "Jim": {"at": (0.7, 0.5, 210), "pose": {"armLiftL": 70.0, "armOutR": 40.0},
                         "props": [gift_box("Box", (0.28, 0.85, 0.4), color=LEMON, size=0.28)]}},
        "anna_pose": CRADLE,
        "props": [in_arms(ANNA, awake=True), lullanox("Lullanox", (-1.2, 0.92, 1.7))],
    },
})
