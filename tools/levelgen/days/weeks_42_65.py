"""Staging of the first months with the baby: days 127 to 197 and the bonus
levels 24 to 32.

The heroine of a template is replaced by the dressed one when the level is
built, so a baby in her arms is a level prop placed in front of her chest
(see in_arms) while her pose lifts both arms around it; anyone else can carry
props in their own frame.
"""
from characters import BODY_Y, HEAD_Y, SKIN_LIGHT, EYE, BLUSH
from furniture import GOLD, LEAF, METAL, WHITE, WOOD, WOOD_DARK, drum_kit, flowers, heart, mug, suitcase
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
    return group("BabyInArms", [baby("Baby", (0, 0, 0), rot=(0, 0, -12))], pos=(0.0, BODY_Y + 0.12, 0.25), scale=1.25)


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


def kitten(name, pos, color=rgb("f4a460")):
    return group(name, [ball("Body", (0, 0.05, 0), (0.14, 0.1, 0.1), color), ball("Head", (0.08, 0.1, 0), 0.08, color),
                        cone("EarL", (0.09, 0.16, 0.02), 0.03, 0.04, color), cone("EarR", (0.09, 0.16, -0.02), 0.03, 0.04,
                                                                                     color)], pos=pos)


def cat(name, pos, color=rgb("f4a460"), scale=1.0):
    return group(name, [ball("Body", (0, 0.15, 0), (0.42, 0.3, 0.3), color), ball("Head", (0.22, 0.3, 0), 0.2, color),
                        cone("EarL", (0.24, 0.42, 0.06), 0.06, 0.08, color), cone("EarR", (0.24, 0.42, -0.06), 0.06, 0.08,
                                                                                       color),
                        capsule("Tail", (-0.25, 0.2, 0), 0.04, 0.3, color, rot=(0, 0, 60))], pos=pos, scale=scale)


def high_chair(name, pos, rot=0.0, with_baby=True):
    parts = [box("Seat", (0, 0.85, 0), (0.4, 0.08, 0.4), WHITE, 0.03),
             box("Tray", (0, 1.05, -0.22), (0.5, 0.04, 0.25), MINT, 0.02),
             box("Back", (0, 1.1, 0.18), (0.4, 0.45, 0.05), WHITE, 0.03)]
    for i, (x, z) in enumerate(((0.17, 0.17), (-0.17, 0.17), (0.17, -0.17), (-0.17, -0.17))):
        parts.append(cyl("Leg%d" % i, (x, 0.42, z), 0.04, 0.85, WHITE))
    if with_baby:
        parts.append(group("Sitter", [box("Body", (0, 1.0, 0.02), (0.22, 0.26, 0.18), LEMON, 0.08),
                                      ball("Head", (0, 1.24, 0.0), 0.2, SKIN_LIGHT),
                                      box("EyeL", (0.04, 1.26, -0.1), (0.02, 0.025, 0.01), INK, 0.005),
                                      box("EyeR", (-0.04, 1.26, -0.1), (0.02, 0.025, 0.01), INK, 0.005),
                                      ball("Bib", (0, 1.05, -0.09), (0.16, 0.12, 0.02), WHITE)]))
    return group(name, parts, pos=pos, rot=(0, rot, 0))


def crawler(name, pos, rot=0.0, color=LEMON):
    """The baby on hands and knees, older now."""
    return group(name, [ball("Body", (0, 0.2, 0), (0.22, 0.18, 0.34), color),
                        ball("Head", (0, 0.3, -0.2), 0.19, SKIN_LIGHT),
                        box("EyeL", (0.04, 0.32, -0.29), (0.02, 0.025, 0.01), INK, 0.005),
                        box("EyeR", (-0.04, 0.32, -0.29), (0.02, 0.025, 0.01), INK, 0.005),
                        capsule("ArmL", (0.08, 0.08, -0.1), 0.04, 0.16, SKIN_LIGHT),
                        capsule("ArmR", (-0.08, 0.08, -0.1), 0.04, 0.16, SKIN_LIGHT),
                        capsule("LegL", (0.07, 0.07, 0.12), 0.05, 0.14, color, rot=(70, 0, 0)),
                        capsule("LegR", (-0.07, 0.07, 0.12), 0.05, 0.14, color, rot=(70, 0, 0))],
                 pos=pos, rot=(0, rot, 0))


def boxes(name, pos, count=5, color=rgb("e9c9a1")):
    return group(name, [box("Box%d" % i, ((i % 3) * 0.5 - 0.5, 0.2 + (i // 3) * 0.4, 0.05 * (i % 2)), (0.45, 0.38, 0.4),
                            color, 0.03, rot=(0, 5 * i, 0)) for i in range(count)] +
                 [heart("Logo", (0, 0.25, -0.21), 0.08, CORAL)], pos=pos)


def blanket(name, pos, size=(1.6, 1.2), color=CORAL):
    return group(name, [box("Blanket", (0, 0.01, 0), (size[0], 0.02, size[1]), color, 0.01),
                        box("StripeA", (0, 0.022, 0), (size[0], 0.005, 0.12), WHITE, 0.002),
                        box("StripeB", (0, 0.022, 0), (0.12, 0.005, size[1]), WHITE, 0.002)], pos=pos)


def stage(mood, cast, props=(), anna_pose=None, camera=None):
    day = {"mood": mood, "cast": cast}
    if props:
        day["props"] = list(props)
    if anna_pose:
        day["anna_pose"] = anna_pose
    if camera:
        day["camera"] = camera
    return day


def with_baby(at, mood, others, props=(), blanket=BLUE, awake=False, camera=None):
    """A day with the heroine standing at `at` and the baby in her arms."""
    cast = {"Anna": {"at": at}}
    cast.update(others)
    return stage(mood, cast, [in_arms(at, blanket=blanket, awake=awake)] + list(props), CRADLE, camera)


LEFT = (-0.9, 0.7, 150)
RIGHT = (0.7, 0.55, 208)
FAR_RIGHT = (1.4, 1.0, 218)
FAR_LEFT = (-1.5, 1.05, 145)
A_LEFT = (-0.45, 0.4, 170)
A_MID = (-0.2, 0.4, 176)
SIT_CAR_A = {"at": (0.38, 0.6, 180), "y": 0.3, "pose": dict(SIT, armLiftL=30.0)}
SIT_CAR_B = {"at": (-0.38, 0.6, 180), "y": 0.3, "pose": dict(SIT, armLiftL=75.0, armLiftR=75.0)}
BED_SIT = {"at": (-0.1, 1.2, 180), "y": 0.05, "pose": dict(SIT, armLiftR=40.0, armLiftL=20.0)}

DAYS.update({
    "LevelData_Day139": stage("sunny", {"Anna": {"at": (-0.3, 0.55, 172), "y": 0.0, "pose": {"armLiftR": 70.0,
                                                                                          "armOutR": -10.0}}},
                              [cake("Cake", (-0.05, 0.8, 0.35)), camera_phone("Phone", (-0.5, 1.45, 0.4))]),
    "LevelData_Day140": stage("sunny", {"Anna": {"at": (-0.55, 0.4, 165), "pose": {"armLiftL": 40.0, "armLiftR": 40.0}},
                                        "Jim": {"at": (0.8, 0.6, 210), "tilt": 5.0, "pose": {"armOutL": 40.0,
                                                                                             "armLiftR": 60.0}}},
                              [pram("Pram", (0.1, 0, 0.1), rot=90)]),
    "LevelData_Day141": with_baby(A_MID, "morning",
                                  {"Henry": {"at": RIGHT, "pose": {"armLiftR": 45.0},
                                             "props": [diaper_bag("Folder", (-0.32, 0.55, 0.0), rot=90, color=BLUE)]}},
                                  [box("Lunch", (-1.2, 0.95, 1.7), (0.25, 0.1, 0.18), LEMON, 0.03)]),
    "LevelData_Day142": stage("day", {"Anna": {"at": (-0.5, 0.4, 168)},
                                      "Conrad": {"at": (0.6, 0.3, 215), "y": -0.35,
                                                 "pose": {"armLiftL": 60.0, "armLiftR": 60.0}}},
                              [box("CornerA", (0.95, 0.45, 1.1), (0.12, 0.12, 0.12), LEMON, 0.05),
                               box("CornerB", (-0.95, 0.45, 1.1), (0.12, 0.12, 0.12), LEMON, 0.05),
                               box("Wrap", (1.5, 0.25, 0.3), (0.6, 0.5, 0.5), rgb("dff1fb", 0.7), 0.1),
                               cat("Biscuit", (1.6, 0.5, 0.3), scale=0.9), bassinet("Bassinet", (-1.6, 0, 0.9), rot=20)]),
    "LevelData_Day143": stage("day", {"Anna": {"at": (-0.15, 0.35, 172)},
                                      "Henry": {"at": (-0.95, 0.65, 150), "pose": {"armLiftL": 70.0},
                                                "props": [clipboard("List", (0.3, 1.05, 0.35), rot=(-30, 0, 0))]},
                                      "DrRose": {"at": (1.1, 1.2, 200), "pose": {"armLiftL": 55.0, "armLiftR": 55.0}}},
                              [group("Scale", [box("Base", (0, 0.8, 0), (0.5, 0.06, 0.35), WHITE, 0.02),
                                               box("Tray", (0, 0.88, 0), (0.45, 0.06, 0.3), MINT, 0.03)],
                                     pos=(0.55, 0, 0.9)),
                               baby("Baby", (0.55, 0.98, 0.9), rot=(0, 200, 0), awake=True)]),
    "LevelData_Day144": stage("afternoon", {"Anna": {"at": (-0.5, 0.45, 168), "pose": CRADLE},
                                            "Shana": {"at": (0.75, 0.7, 205), "pose": {"armLiftR": 70.0},
                                                      "props": [mug("Coffee", (-0.28, 0.95, 0.35), LILAC)]}},
                              [in_arms((-0.5, 0.45, 168), awake=True, crying=True), pram("Pram", (1.5, 0, 1.2), rot=60,
                                                                                         with_baby=False),
                               diaper_bag("Bag", (-1.3, 0, 0.8), rot=20)]),
    "LevelData_Day145": stage("day", {"Anna": {"at": A_LEFT, "pose": {"armLiftL": 60.0, "armLiftR": 60.0}},
                                      "Henry": {"at": RIGHT, "pose": {"armLiftL": 80.0, "armLiftR": 80.0},
                                                "props": [box("TinyHoodie", (0, 1.35, 0.35), (0.28, 0.25, 0.03), CORAL,
                                                              0.05)]}},
                              [gift_box("Parcel", (0.05, 0.0, 1.0), color=rgb("e9c9a1"), size=0.5),
                               box("Hoodie", (-0.45, 1.25, 0.1), (0.45, 0.4, 0.03), CORAL, 0.06)]),
    "LevelData_Day146": stage("morning", {"Anna": {"at": (-0.45, 1.25, 185), "y": 0.05,
                                                   "pose": dict(SIT, armLiftL=30.0)},
                                          "Henry": {"at": (0.95, 1.25, 178), "y": 0.05,
                                                    "pose": dict(SIT, armLiftR=100.0, armOutR=-10.0),
                                                    "props": [camera_phone("Phone", (-0.25, 1.45, 0.3))]}},
                              [baby("Baby", (0.25, 0.82, 1.0), rot=(0, 90, 0), awake=True), heart("Smile", (0.25, 1.3, 1.0),
                                                                                                 0.15, CORAL)]),
    "LevelData_Day147": with_baby(A_LEFT, "evening",
                                  {"Conrad": {"at": (0.8, 0.8, 205), "pose": {"armOutL": 30.0, "armLiftR": 50.0},
                                              "props": [suitcase("Bag", (0.35, 0, 0.1), size=(0.4, 0.35, 0.2),
                                                                 color=rgb("b07a55"))]}},
                                  [books_stack("Lullabies", (1.5, 0.0, 0.2))], blanket=CORAL),
    "LevelData_Day148": stage("day", {"Anna": {"at": (-0.7, 0.5, 165)},
                                      "Jim": {"at": (0.5, 0.45, 198), "pose": {"armLiftR": 110.0, "armOutL": 30.0},
                                              "props": [camera_phone("Headset", (-0.2, 1.4, 0.22))]}},
                              [boxes("Stock", (0.3, 0, 1.6), 6), lullanox("Demo", (-0.15, 0.0, 0.1)),
                               bassinet("Bassinet", (-1.6, 0, 1.0), rot=20)]),
    "LevelData_Day149": stage("day", {"Anna": {"at": (-0.35, 0.35, 172)},
                                      "Henry": {"at": (-1.1, 0.75, 150), "y": 0.2, "tilt": -8.0,
                                                "pose": {"armLiftL": 120.0, "armLiftR": 40.0}},
                                      "Jim": {"at": (0.8, 0.6, 210), "pose": {"armLiftL": 60.0, "armLiftR": 60.0}}},
                              [boxes("StackA", (1.2, 0, 1.5), 6), boxes("StackB", (-1.4, 0, 1.0), 3),
                               baby("Baby", (0.2, 0.42, 0.4), rot=(0, 180, 0))]),
    "LevelData_Day150": stage("afternoon", {"Anna": {"at": (-0.45, 0.4, 170), "pose": CRADLE},
                                            "Hans": {"at": (0.5, 0.5, 200), "pose": {"armLiftR": 60.0},
                                                     "props": [flowers("Flowers", (-0.3, 1.05, 0.3), rot=(0, 0, 20))]},
                                            "Jim": {"at": (1.35, 1.0, 220), "pose": {"armOutL": 60.0}}},
                              [in_arms((-0.45, 0.4, 170)), boxes("Tower", (1.9, 0, 1.6), 6)]),
    "LevelData_Day151": stage("day", {"Anna": {"at": A_LEFT},
                                      "Henry": {"at": FAR_LEFT, "pose": {"armLiftR": 70.0},
                                                "props": [box("Receipt", (-0.3, 1.2, 0.3), (0.1, 0.25, 0.005), WHITE,
                                                              0.003)]},
                                      "Conrad": {"at": (0.75, 0.6, 212), "pose": {"armLiftL": 30.0, "armLiftR": 30.0}}},
                              [high_chair("HighChair", (0.1, 0, 1.3), rot=180), mug("Soup", (-0.9, 0.92, 1.7), LEMON)]),
    "LevelData_Day152": stage("sunny", {"Anna": {"at": (-0.85, 0.55, 160)},
                                        "Shana": {"at": (0.55, 0.3, 200), "lying": True, "y": 0.15,
                                                  "props": [camera_phone("Camera", (0.0, 1.5, 0.2))]}},
                              [group("Rug", [box("Fluff", (0, 0.03, 0), (0.9, 0.06, 0.7), WHITE, 0.03)],
                                     pos=(-0.05, 0, 0.4)),
                               baby("Baby", (-0.05, 0.12, 0.4), rot=(0, 160, 0), blanket=rgb("f7a35c"), awake=True),
                               cone("CarrotTop", (0.12, 0.14, 0.4), 0.08, 0.1, LEAF, rot=(0, 0, -90))]),
    "LevelData_Day153": stage("morning", {"Anna": {"at": (-0.4, 0.35, 172), "tilt": 5.0,
                                                   "pose": {"armLiftR": 60.0, "armOutR": -30.0}},
                                          "Henry": {"at": RIGHT, "pose": CRADLE, "props": [held_by_other()]}},
                              [ball("Stain", (-0.4 - 0.18, 1.27, 0.35 - 0.1), (0.12, 0.1, 0.04), WHITE)]),
    "LevelData_Day154": stage("evening", {"Anna": {"at": (-0.35, 0.45, 168), "pose": {"armLiftR": 80.0, "armOutR": -20.0}},
                                          "Shana": {"at": (0.6, 0.55, 205), "pose": {"armLiftL": 90.0}}},
                              [camera_phone("Phone", (-0.55, 1.55, 0.25)),
                               group("Drinks", [cyl("GlassA", (0, 0.08, 0), 0.08, 0.16, rgb("f28b8b", 0.7)),
                                                cyl("GlassB", (0.2, 0.08, 0.05), 0.08, 0.16, rgb("9fd8b5", 0.7))],
                                     pos=(0.0, 0.75, 0.75))]),
    "LevelData_Day155": stage("evening", {"Anna": {"at": (-0.3, 0.35, 175), "pose": {"armLiftR": 100.0,
                                                                                      "armOutR": -25.0}},
                                          "Shana": {"at": (0.9, 1.1, 200), "y": 0.0, "pose": dict(SIT, armLiftL=70.0,
                                                                                                   armLiftR=70.0)}},
                              [drum_kit("Drums", (0.9, 0, 0.65), rot=195), music_notes("Notes", (-0.1, 1.9, 0.4)),
                               cyl("Mic", (-0.3 - 0.22, 1.5, 0.35 - 0.15), 0.05, 0.12, INK)]),
    "LevelData_Day156": stage("night", {"Anna": {"at": (-0.9, 0.5, 165), "pose": {"armLiftL": 20.0}},
                                        "Henry": {"at": (0.55, 1.25, 180), "y": 0.05,
                                                  "pose": dict(SIT, armLiftL=60.0, armLiftR=60.0, armOutL=-25.0,
                                                               armOutR=-25.0),
                                                  "props": [held_by_other()]}},
                              [zzz_small("Zzz", (0.9, 1.9, 1.3))]),
    "LevelData_Day157": with_baby(A_LEFT, "day",
                                  {"Henry": {"at": RIGHT, "pose": {"armLiftL": 75.0},
                                             "props": [box("Card", (0.28, 1.2, 0.38), (0.25, 0.18, 0.01), LEMON, 0.01)]}},
                                  [gift_box("Gift", (-1.3, 0.0, 1.2), color=PINK)]),
    "LevelData_Day158": stage("morning", {"Anna": {"at": A_MID},
                                          "Jim": {"at": FAR_LEFT, "pose": {"armLiftR": 70.0},
                                                  "props": [water_pistol("Pistol", (-0.3, 1.05, 0.3), rot=(0, 90, 0))]},
                                          "Shana": {"at": RIGHT, "pose": {"armLiftL": 70.0},
                                                    "props": [water_pistol("Pistol", (0.3, 1.05, 0.3), rot=(0, 90, 0),
                                                                           color=PINK)]}},
                              [diaper_bag("Bag", (0.0, 0.92, 1.6)), bottle("Bottle", (0.4, 0.95, 1.55)),
                               diapers("Diapers", (-0.4, 0.92, 1.6))]),
    "LevelData_Day159": stage("day", {"Anna": {"at": A_LEFT, "pose": CRADLE},
                                      "Conrad": {"at": RIGHT, "pose": {"armLiftL": 60.0, "armLiftR": 60.0},
                                                 "props": [cone("Crown", (0, HEAD_Y + 0.28, 0), 0.3, 0.15, GOLD)]}},
                              [in_arms(A_LEFT), cake("HalfCake", (-1.1, 0.92, 1.7)), cat("Biscuit", (1.6, 0, 0.6))]),
})

DAYS.update({
    "LevelData_Day160": stage("night", {"Anna": {"at": (-0.3, 0.6, 174), "pose": CRADLE},
                                        "Henry": {"at": (0.9, 1.2, 196), "y": 0.05, "pose": dict(SIT, armLiftL=90.0),
                                                  "props": [box("Chart", (0.2, 1.45, 0.3), (0.3, 0.3, 0.01), WHITE, 0.01)]}},
                              [in_arms((-0.3, 0.6, 174), awake=True, crying=True)]),
    "LevelData_Day161": stage("day", {"Anna": {"at": (-0.8, 0.5, 160)},
                                      "Conrad": {"at": (0.7, 0.6, 210), "pose": {"armLiftR": 80.0},
                                                 "props": [cone("Carrot", (-0.3, 1.2, 0.35), 0.06, 0.25, rgb("f7a35c"),
                                                                rot=(180, 0, 0))]}},
                              [high_chair("HighChair", (-0.05, 0, 0.9), rot=180)]),
    "LevelData_Day162": stage("day", {"Anna": {"at": (-0.6, 0.4, 168), "pose": CRADLE},
                                      "Shana": {"at": (0.7, 0.4, 220), "y": -0.35, "tilt": 10.0,
                                                "pose": {"armLiftL": 50.0, "armLiftR": 50.0}}},
                              [in_arms((-0.6, 0.4, 168), awake=True),
                               group("Crumbs", [ball("C%d" % i, (0.3 * i, 0.01, 0.1 * (i % 2)), 0.04, rgb("f7a35c"))
                                                for i in range(6)], pos=(0.3, 0, 0.2))]),
    "LevelData_Day163": with_baby(A_LEFT, "morning",
                                  {"Henry": {"at": RIGHT, "pose": {"armLiftL": 80.0, "armLiftR": 80.0},
                                             "props": [box("SuitA", (0.35, 1.25, 0.35), (0.2, 0.22, 0.02), INK, 0.03),
                                                       box("SuitB", (-0.35, 1.25, 0.35), (0.2, 0.22, 0.02), LEMON, 0.03)]}},
                                  [gift_box("CakeBox", (-1.2, 0.92, 1.7), color=WHITE, size=0.3)], awake=True),
    "LevelData_Day164": with_baby((-0.5, 0.4, 168), "day",
                                  {"Hans": {"at": (0.6, 0.5, 205), "pose": CRADLE, "props": [held_by_other()]}},
                                  [balloons("Balloons", (1.6, 0.6, 1.5), (PINK, BLUE, LEMON))], blanket=MINT),
    "LevelData_Day165": stage("afternoon", {"Anna": {"at": (-0.55, 0.45, 165), "pose": {"armLiftR": 60.0}},
                                            "Hans": {"at": (0.55, 0.5, 200), "pose": {"armLiftL": 60.0}}},
                              [pram("PramA", (-1.4, 0, 1.1), rot=30), pram("PramB", (1.45, 0, 1.1), rot=150, color=PINK),
                               mug("CupA", (-0.2, 0.8, 0.75)), mug("CupB", (0.15, 0.8, 0.8), LEMON)]),
    "LevelData_Day166": stage("day", {"Anna": {"at": (-0.45, 0.35, 170), "pose": {"armLiftL": 50.0, "armLiftR": 50.0}},
                                      "Henry": {"at": (0.7, 0.45, 205), "pose": {"armLiftL": 90.0, "armLiftR": 90.0},
                                                "props": [box("Goggles", (0, HEAD_Y + 0.02, 0.23), (0.3, 0.08, 0.04),
                                                              BLUE, 0.03),
                                                          box("Towel", (0, 1.3, 0.33), (0.5, 0.5, 0.03), WHITE, 0.02)]}},
                              [group("Stand", [box("Top", (0, 0.55, 0), (0.8, 0.05, 0.6), WHITE, 0.02),
                                               box("Legs", (0, 0.27, 0), (0.7, 0.55, 0.5), MINT, 0.04)], pos=(0.1, 0, -0.1)),
                               tub("Tub", (0.1, 0.58, -0.1)),
                               group("Splash", [ball("Drop%d" % i, (0.2 * (i - 2), 1.2 + 0.1 * (i % 2), 0), 0.06,
                                                     rgb("bfe3f7", 0.8)) for i in range(5)], pos=(0.1, 0, -0.1))]),
    "LevelData_Day167": stage("day", {"Anna": {"at": (-0.2, 0.35, 172), "pose": CRADLE},
                                      "Henry": {"at": FAR_LEFT, "tilt": -6.0, "pose": {"armLiftL": 60.0, "armLiftR": 60.0},
                                                "props": [cyl("Jar", (0, 1.0, 0.35), 0.25, 0.3, rgb("dff1fb", 0.7))]},
                                      "DrRose": {"at": (1.1, 1.2, 200), "pose": {"armLiftR": 50.0}}},
                              [in_arms((-0.2, 0.35, 172), awake=True)]),
    "LevelData_Day168": stage("evening", {"Anna": {"at": (-0.7, 0.4, 165)},
                                          "Henry": {"at": (0.6, 1.3, 190), "y": 0.0,
                                                    "pose": dict(SIT, armLiftL=60.0, armLiftR=60.0),
                                                    "props": [books_stack("Book", (0, 0.95, 0.35), 1)]}},
                              [group("Fort", [box("Sheet", (0, 1.25, 0), (2.4, 0.04, 1.2), LILAC, 0.02, rot=(0, 0, 8)),
                                              cyl("PoleA", (1.1, 0.62, -0.5), 0.04, 1.25, WOOD),
                                              cyl("PoleB", (-1.1, 0.62, -0.5), 0.04, 1.25, WOOD)],
                                     pos=(0.4, 0, 1.5)),
                               group("Lights", [ball("L%d" % i, (-1.2 + 0.3 * i, 1.3, 0.9), 0.05,
                                                     [LEMON, CORAL, MINT, BLUE][i % 4]) for i in range(9)],
                                     pos=(0.4, 0, 0)),
                               bassinet("Bassinet", (-1.5, 0, 1.0), rot=20)]),
    "LevelData_Day169": stage("day", {"Anna": {"at": (-0.7, 0.45, 165)},
                                      "Shana": {"at": (0.75, 1.15, 200), "pose": dict(SIT, armLiftL=60.0, armLiftR=60.0)}},
                              [drum_kit("Drums", (0.75, 0, 0.7), rot=195), bassinet("Bassinet", (-0.05, 0, 0.5), rot=0),
                               music_notes("Notes", (0.2, 1.6, 0.6)), zzz_small("Zzz", (-0.1, 1.2, 0.5))]),
    "LevelData_Day170": with_baby(A_LEFT, "afternoon",
                                  {"Henry": {"at": RIGHT, "pose": {"armLiftL": 80.0, "armLiftR": 80.0},
                                             "props": [box("Letter", (0, 1.3, 0.35), (0.3, 0.4, 0.01), WHITE, 0.005)]}},
                                  [drum_kit("Drums", (1.6, 0, 1.4), rot=200)]),
    "LevelData_Day171": stage("evening", {"Anna": SIT_CAR_A,
                                          "Shana": {"at": (-0.38, 0.6, 180), "y": 0.3,
                                                    "pose": dict(SIT, armLiftL=80.0, armLiftR=80.0)}},
                              [baby("Baby", (0.0, 0.95, 1.45), rot=(0, 90, 0)), music_notes("Notes", (-0.4, 1.7, 0.5))],
                              camera="car"),
    "LevelData_Day172": stage("day", {"Anna": {"at": (-0.55, 0.45, 165)},
                                      "Jim": {"at": (0.5, 0.55, 200), "pose": {"armLiftL": 70.0, "armLiftR": 70.0,
                                                                               "armOutL": -20.0, "armOutR": -20.0},
                                              "props": [gift_box("Ring", (0, 1.05, 0.35), color=CORAL, size=0.1)]}},
                              [books_stack("Speeches", (0.0, 0.76, 0.8), 2), mug("Cup", (-0.3, 0.78, 0.75))]),
    "LevelData_Day173": stage("evening", {"Anna": {"at": (-1.0, 0.7, 155), "pose": {"armLiftR": 90.0},
                                                   "props": []},
                                          "Jim": {"at": (0.05, 0.5, 200), "y": -0.35, "pose": {"armLiftR": 80.0},
                                                  "props": [gift_box("Ring", (-0.3, 1.0, 0.3), color=CORAL, size=0.1)]},
                                          "Shana": {"at": (0.9, 0.6, 215), "pose": {"armLiftL": 120.0, "armLiftR": 120.0,
                                                                                    "armOutL": -30.0, "armOutR": -30.0}}},
                              [boxes("Stock", (-0.2, 0, 1.8), 6), lullanox("GlowA", (1.6, 0.9, 1.7), glow=0.5),
                               lullanox("GlowB", (-1.8, 0.9, 1.7), glow=0.5), camera_phone("Phone", (-1.2, 1.5, 0.5))]),
    "LevelData_Day174": stage("evening", {"Anna": {"at": (-0.45, 0.4, 170), "pose": CRADLE},
                                          "Henry": {"at": FAR_LEFT, "tilt": 12.0, "pose": {"armLiftL": 20.0}},
                                          "Conrad": {"at": RIGHT, "pose": {"armLiftR": 120.0, "armLiftL": 50.0},
                                                     "props": [cyl("Glass", (-0.3, 1.75, 0.1), 0.07, 0.16,
                                                                   rgb("ffe9a8", 0.7))]}},
                              [in_arms((-0.45, 0.4, 170), awake=True), cake("Cake", (0.4, 0.92, 1.7))]),
    "LevelData_Day175": stage("day", {"Anna": {"at": (-0.35, 0.4, 172), "pose": CRADLE},
                                      "Henry": {"at": FAR_LEFT},
                                      "Jim": {"at": (0.55, 0.6, 205), "pose": {"armLiftL": 120.0}},
                                      "Shana": {"at": (1.3, 0.9, 218), "pose": {"armLiftR": 120.0}}},
                              [in_arms((-0.35, 0.4, 172)), sign("Poster", (0.95, 1.9, 0.75), color=PINK)]),
    "LevelData_Day176": stage("night", {"Anna": {"at": (-0.5, 0.45, 165)},
                                        "Henry": {"at": (-1.3, 0.9, 150), "pose": {"armLiftR": 60.0}},
                                        "Conrad": {"at": (0.7, 0.55, 210), "pose": {"armLiftL": 70.0, "armLiftR": 40.0}}},
                              [cake("Cake", (0.1, 0.92, 1.6)), ball("Icing", (0.35, 0.95, 1.2), (0.3, 0.03, 0.2), BLUE)]),
    "LevelData_Day177": with_baby((-0.35, 0.4, 174), "sunny",
                                  {"Henry": {"at": (-1.1, 0.75, 152)},
                                   "Conrad": {"at": (0.55, 0.55, 205), "pose": {"armLiftL": 70.0, "armLiftR": 70.0}},
                                   "Shana": {"at": (1.25, 0.95, 215)},
                                   "Jim": {"at": (-1.75, 1.15, 145), "pose": {"armLiftR": 110.0},
                                           "props": [camera_phone("Phone", (-0.3, 1.6, 0.3))]}},
                                  [balloons("Balloons", (1.9, 0.3, 1.6), (BLUE, LEMON, MINT))], blanket=BLUE, awake=True),
})

DAYS.update({
    "LevelData_Day178": stage("morning", {"Anna": {"at": (-0.75, 0.5, 160)},
                                          "Henry": {"at": (0.6, 0.5, 210), "pose": {"armLiftR": 90.0, "armOutR": -20.0},
                                                    "props": [ball("Spoon", (-0.3, 1.35, 0.3), (0.08, 0.03, 0.05),
                                                                   rgb("f7a35c"))]}},
                              [high_chair("HighChair", (-0.05, 0, 0.9), rot=180),
                               cyl("Jar", (0.1, 1.07, 0.68), 0.08, 0.1, rgb("f7a35c"))]),
    "LevelData_Day179": stage("afternoon", {"Anna": {"at": (-0.8, 0.5, 160)},
                                            "Conrad": {"at": (0.75, 0.55, 210), "pose": {"armLiftL": 40.0},
                                                       "props": [box("Napkin", (0, 1.2, 0.22), (0.2, 0.2, 0.01), WHITE,
                                                                     0.005)]}},
                              [high_chair("HighChair", (0.0, 0, 0.9), rot=180),
                               group("Peas", [ball("P%d" % i, (0.15 * i - 0.5, 0.02, 0.1 * (i % 3)), 0.04, LEAF)
                                              for i in range(8)], pos=(0.0, 0, 0.2))]),
    "LevelData_Day180": stage("day", {"Anna": {"at": (-0.5, 0.45, 168)},
                                      "Jim": {"at": (0.6, 0.6, 210), "pose": {"armLiftR": 120.0},
                                              "props": [cyl("Stick", (-0.3, 1.5, 0.3), 0.03, 0.7, WOOD, rot=(0, 0, 30)),
                                                        box("Sponge", (-0.47, 1.82, 0.3), (0.15, 0.1, 0.1), LEMON, 0.03)]}},
                              [group("Splodges", [ball("S%d" % i, (0.5 * i - 1.0, 1.2 + 0.3 * (i % 2), 2.3),
                                                       (0.25, 0.2, 0.02), [rgb("f7a35c"), LEAF][i % 2])
                                                  for i in range(5)]),
                               crawler("Baby", (0.0, 0, 0.4), rot=180)]),
    "LevelData_Day181": stage("day", {"Anna": {"at": (-0.6, 0.4, 168), "pose": CRADLE},
                                      "Shana": {"at": (0.7, 0.45, 215), "y": -0.35, "pose": {"armLiftL": 60.0}}},
                              [in_arms((-0.6, 0.4, 168)),
                               group("Basket", [cyl("Basket", (0, 0.15, 0), 0.7, 0.3, WOOD),
                                                box("Blanket", (0, 0.31, 0), (0.6, 0.04, 0.6), BLUE, 0.03)],
                                     pos=(0.35, 0.42, 1.45)),
                               cat("Biscuit", (0.35, 0.74, 1.5), scale=0.9),
                               kitten("KittenA", (0.15, 0.77, 1.3)), kitten("KittenB", (0.55, 0.77, 1.3)),
                               kitten("KittenC", (0.2, 0.77, 1.65), rgb("fff1e0")), kitten("KittenD", (0.5, 0.77, 1.7))]),
    "LevelData_Day182": stage("day", {"Anna": {"at": (-0.15, 0.35, 172)},
                                      "Henry": {"at": (-0.95, 0.65, 150), "pose": {"armLiftR": 70.0},
                                                "props": [ball("Sweet", (-0.3, 1.05, 0.3), 0.05, CORAL)]},
                                      "DrRose": {"at": (1.1, 1.2, 200), "pose": {"armLiftL": 70.0},
                                                 "props": [box("Chart", (0.3, 1.25, 0.3), (0.25, 0.3, 0.01), WHITE, 0.01)]}},
                              [group("Scale", [box("Base", (0, 0.8, 0), (0.5, 0.06, 0.35), WHITE, 0.02),
                                               box("Tray", (0, 0.88, 0), (0.45, 0.06, 0.3), MINT, 0.03)],
                                     pos=(0.55, 0, 0.9)), crawler("Baby", (0.55, 0.9, 0.9), rot=200)]),
    "LevelData_Day183": stage("afternoon", {"Anna": {"at": (-0.3, 0.4, 174), "pose": CRADLE},
                                            "Henry": {"at": FAR_LEFT, "pose": {"armLiftR": 120.0}},
                                            "Jim": {"at": (0.6, 0.55, 205), "pose": {"armLiftL": 60.0},
                                                    "props": [kitten("Kitten", (0.28, 0.98, 0.35))]},
                                            "Shana": {"at": (1.35, 0.95, 218), "pose": {"armLiftR": 60.0},
                                                      "props": [kitten("Kitten", (-0.28, 0.98, 0.35), rgb("fff1e0"))]}},
                              [in_arms((-0.3, 0.4, 174), awake=True)]),
    "LevelData_Day184": stage("night", {"Anna": {"at": (-0.3, 0.6, 174), "pose": CRADLE},
                                        "Henry": {"at": (0.85, 1.2, 195), "y": 0.05, "pose": dict(SIT, armLiftR=90.0),
                                                  "props": [thermometer("Thermo", (-0.2, 1.45, 0.3)),
                                                            camera_phone("Phone", (0.25, 1.3, 0.3))]}},
                              [in_arms((-0.3, 0.6, 174), blanket=MINT),
                               group("Humidifier", [cyl("Body", (0, 0.15, 0), 0.25, 0.3, WHITE),
                                                    ball("Steam", (0, 0.5, 0), (0.3, 0.4, 0.3), rgb("ffffff", 0.35))],
                                     pos=(-1.3, 0.6, 0.6))]),
    "LevelData_Day185": stage("day", {"Anna": {"at": A_LEFT, "pose": CRADLE},
                                      "Conrad": {"at": RIGHT, "pose": {"armLiftL": 70.0, "armLiftR": 70.0},
                                                 "props": [ball("Onion", (0.3, 1.15, 0.35), 0.12, rgb("e9c9a1")),
                                                           capsule("Sock", (-0.3, 1.15, 0.35), 0.06, 0.22, CORAL)]}},
                              [in_arms(A_LEFT, blanket=MINT), cyl("Honey", (-1.1, 1.0, 1.7), 0.12, 0.14, LEMON)]),
    "LevelData_Day186": stage("morning", {"Anna": {"at": (-0.1, 1.25, 182), "y": 0.05,
                                                   "pose": dict(SIT, armLiftL=20.0, armLiftR=20.0)},
                                          "Henry": {"at": (1.05, 0.55, 208), "pose": CRADLE, "props": [held_by_other()]}},
                              [box("Tissues", (-0.7, 0.6, 0.7), (0.25, 0.12, 0.15), BLUE, 0.02),
                               group("Used", [ball("T%d" % i, (0.15 * i, 0.02, 0.1 * (i % 2)), 0.08, WHITE)
                                              for i in range(5)], pos=(-0.9, 0.6, 1.2))]),
    "LevelData_Day187": stage("day", {"Anna": {"at": (-0.35, 0.35, 172), "pose": {"armLiftR": 30.0}},
                                      "Hans": {"at": (0.75, 0.55, 208), "pose": {"armLiftL": 60.0},
                                               "props": [box("Contract", (0.3, 1.1, 0.35), (0.22, 0.3, 0.01), WHITE,
                                                             0.005)]}},
                              [box("Photo", (1.2, 0.85, 1.3), (0.2, 0.25, 0.02), PINK, 0.01)]),
    "LevelData_Day188": stage("day", {"Anna": {"at": (-0.6, 0.4, 165)},
                                      "Conrad": {"at": (0.55, 0.5, 205), "pose": {"armLiftL": 110.0, "armLiftR": 110.0},
                                                 "props": [sign("Sign", (0.0, 2.2, 0.3), color=LEMON)]}},
                              [crawler("Baby", (-0.05, 0, 0.3), rot=200), rattle("Rattle", (0.3, 0.03, 0.2), rot=(0, 0, 90)),
                               gift_box("Toys", (1.5, 0, 0.8), color=MINT, size=0.4)]),
    "LevelData_Day189": stage("morning", {"Anna": {"at": (-0.35, 0.45, 172), "pose": {"armLiftR": 75.0,
                                                                                       "armOutR": -10.0}},
                                          "Hans": {"at": (0.75, 0.6, 210), "pose": {"armLiftL": 50.0, "armLiftR": 50.0},
                                                   "props": [mug("Coffee", (0.25, 1.0, 0.35)),
                                                             box("Tissues", (-0.25, 1.0, 0.35), (0.2, 0.1, 0.12), BLUE,
                                                                 0.02)]}},
                              [camera_phone("Phone", (-0.55, 1.4, 0.25)), box("Photo", (-0.9, 1.1, 1.35),
                                                                              (0.18, 0.22, 0.02), LEMON, 0.01)]),
    "LevelData_Day190": stage("day", {"Anna": {"at": (-0.35, 0.35, 172)},
                                      "Henry": {"at": FAR_LEFT, "pose": {"armLiftL": 40.0, "armLiftR": 40.0}},
                                      "Jim": {"at": (0.6, 0.5, 205), "pose": {"armLiftL": 70.0, "armLiftR": 70.0},
                                              "props": [diapers("Box", (0, 0.95, 0.38), 2)]}},
                              [group("Coins", [cyl("Coin%d" % i, (0.12 * i - 0.3, 0.02, 0.07 * (i % 3)), 0.1, 0.02, GOLD,
                                                   shine=0.9) for i in range(7)], pos=(0.35, 0, 0.05)),
                               crawler("Baby", (-0.9, 0, 0.3), rot=160)]),
    "LevelData_Day191": stage("sunny", {"Anna": {"at": (0.9, 0.2, 200), "pose": {"armLiftL": 60.0}},
                                        "Conrad": {"at": (-0.38, 0.6, 180), "y": 0.3,
                                                   "pose": dict(SIT, armLiftL=75.0, armLiftR=75.0)}},
                              [baby("Baby", (0.38, 0.95, 0.6), rot=(0, 90, 0), awake=True),
                               ring("ToyWheel", (0.38, 1.1, 0.45), 0.16, 0.03, CORAL, rot=(90, 0, 0))], camera="car"),
    "LevelData_Day192": stage("day", {"Anna": {"at": A_LEFT, "pose": CRADLE},
                                      "Henry": {"at": FAR_LEFT, "pose": {"armLiftR": 70.0}},
                                      "Conrad": {"at": RIGHT, "pose": {"armLiftL": 40.0},
                                                 "props": [box("Brochure", (0.3, 1.1, 0.3), (0.22, 0.3, 0.01), BLUE,
                                                               0.005)]}},
                              [in_arms(A_LEFT, awake=True)]),
    "LevelData_Day193": stage("morning", {"Anna": {"at": (-0.5, 1.35, 160), "y": 0.55, "lying": True},
                                          "Henry": {"at": (1.2, 1.35, 200), "y": 0.55, "lying": True}},
                              [group("Mat", [box("Mat", (0, 0, 0), (0.8, 0.03, 0.6), MINT, 0.02)], pos=(0.3, 0.8, 0.9)),
                               baby("Baby", (0.3, 0.88, 0.9), rot=(0, 180, 60), blanket=LEMON, awake=True),
                               ball("Bunny", (0.7, 0.88, 0.85), (0.12, 0.16, 0.1), PINK)]),
    "LevelData_Day194": stage("day", {"Anna": {"at": (-0.7, 0.5, 165), "pose": {"armLiftL": 70.0, "armLiftR": 70.0,
                                                                              "armOutL": 30.0, "armOutR": 30.0}},
                                      "Henry": {"at": FAR_LEFT, "pose": {"armLiftR": 100.0},
                                                "props": [camera_phone("Phone", (-0.3, 1.55, 0.25))]},
                                      "Shana": {"at": (1.0, 0.5, 215), "y": -0.35,
                                                "pose": {"armLiftR": 90.0},
                                                "props": [cyl("Stick", (-0.3, 1.0, 0.35), 0.025, 0.35, WOOD,
                                                              rot=(0, 0, 60))]}},
                              [crawler("Baby", (0.15, 0, 0.35), rot=190)]),
    "LevelData_Day195": stage("morning", {"Anna": {"at": (-0.8, 0.5, 160)},
                                          "Henry": {"at": FAR_LEFT, "pose": {"armLiftL": 60.0}},
                                          "Conrad": {"at": (0.7, 0.5, 210), "tilt": -8.0,
                                                     "pose": {"armLiftL": 100.0, "armOutL": 20.0}}},
                              [high_chair("HighChair", (-0.05, 0, 0.9), rot=180), cat("Biscuit", (1.6, 0, 1.4))]),
    "LevelData_Day196": stage("day", {"Anna": {"at": (-0.35, 0.4, 172), "pose": CRADLE},
                                      "Henry": {"at": FAR_LEFT},
                                      "Shana": {"at": (0.6, 0.55, 205), "pose": {"armLiftL": 70.0},
                                                "props": [cyl("Toothbrush", (0.3, 1.15, 0.35), 0.025, 0.2, MINT)]},
                                      "Jim": {"at": (1.35, 0.95, 218), "pose": CRADLE,
                                              "props": [group("KittenBox", [box("Box", (0, 0, 0), (0.4, 0.25, 0.3),
                                                                                rgb("e9c9a1"), 0.02),
                                                                            kitten("K", (0, 0.12, 0))],
                                                              pos=(0, BODY_Y + 0.05, 0.3))]}},
                              [in_arms((-0.35, 0.4, 172), awake=True),
                               suitcase("CaseA", (-1.8, 0, 1.2), rot=10), suitcase("CaseB", (-1.75, 0.78, 1.2),
                                                                                   size=(0.45, 0.5, 0.22), color=LILAC),
                               drum_kit("Drums", (1.7, 0, 1.6), rot=200)]),
    "LevelData_Day197": stage("sunny", {"Anna": {"at": (-0.35, 0.75, 178), "y": 0.0, "pose": dict(SIT, armLiftL=20.0)},
                                        "Henry": {"at": (-1.1, 0.9, 160), "pose": dict(SIT, armLiftR=60.0)},
                                        "Conrad": {"at": (0.45, 0.85, 195), "pose": dict(SIT, **CRADLE),
                                                   "props": [held_by_other()]},
                                        "Shana": {"at": (1.2, 1.15, 215), "pose": {"armLiftL": 90.0, "armLiftR": 90.0}},
                                        "Jim": {"at": (-1.8, 1.3, 148), "pose": {"armLiftR": 120.0}}},
                              [blanket("Picnic", (-0.1, 0, 0.55), (2.8, 1.4)),
                               cake("Cake", (0.2, 0.02, 0.2)), gift_box("Basket", (-0.7, 0.02, 0.15), color=WOOD, size=0.3),
                               mug("CupA", (0.55, 0.03, 0.0), LEMON), mug("CupB", (-0.3, 0.03, -0.05), MINT),
                               balloons("Balloons", (1.9, 0.4, 1.6), (CORAL, LEMON, MINT, BLUE))]),
    "LevelData_Bonus27": stage("day", {"Anna": {"at": A_MID, "pose": {"armLiftR": 60.0}},
                                       "Jim": {"at": FAR_LEFT, "pose": {"armLiftR": 80.0},
                                               "props": [box("Goggles", (0, HEAD_Y + 0.02, 0.23), (0.3, 0.08, 0.04), INK,
                                                             0.03)]},
                                       "Shana": {"at": RIGHT, "pose": {"armLiftL": 80.0},
                                                 "props": [sunglasses("Shades")]}},
                               [diaper_bag("Bag", (0.0, 0.92, 1.6)),
                                water_pistol("PistolA", (-0.5, 0.95, 1.5), rot=(0, 30, 0)),
                                water_pistol("PistolB", (0.45, 0.95, 1.55), rot=(0, -20, 0), color=PINK),
                                group("Soaker", [box("Tank", (0, 0, 0), (0.5, 0.14, 0.12), LEMON, 0.05),
                                                 cyl("Nozzle", (0.32, 0, 0), 0.05, 0.2, BLUE, rot=(0, 0, 90))],
                                      pos=(1.1, 0.98, 1.7)),
                                ball("Duck", (-0.9, 0.96, 1.6), (0.14, 0.12, 0.16), LEMON)]),
    "LevelData_Bonus28": stage("sunny", {"Anna": {"at": (-0.4, 0.3, 172), "pose": {"armLiftL": 80.0, "armLiftR": 80.0}},
                                         "Henry": {"at": (1.35, 1.1, 215), "pose": {"armLiftR": 90.0},
                                                   "props": [water_pistol("Pistol", (-0.3, 1.25, 0.35), rot=(0, 90, 0))]},
                                         "Conrad": {"at": (0.65, 0.8, 205), "pose": {"armLiftL": 90.0, "armLiftR": 90.0},
                                                    "props": [cyl("Hose", (0, 1.2, 0.4), 0.06, 0.5, LEAF,
                                                                  rot=(80, 0, 0))]},
                                         "Jim": {"at": (-1.3, 0.9, 150), "tilt": -15.0,
                                                 "props": [group("Splash", [ball("D%d" % i, (0.1 * i, 1.6 + 0.1 * i, 0.2),
                                                                                 0.07, rgb("bfe3f7", 0.8))
                                                                            for i in range(4)])]}},
                               [pram("Pram", (-0.35, 0, -0.35), rot=90),
                                group("Soaker", [box("Tank", (0, 0, 0), (0.5, 0.14, 0.12), LEMON, 0.05),
                                                 cyl("Nozzle", (0.32, 0, 0), 0.05, 0.2, BLUE, rot=(0, 0, 90))],
                                      pos=(-0.4, 1.2, 0.05), rot=(0, -20, 0))]),
    "LevelData_Bonus29": stage("afternoon", {"Anna": {"at": (-0.35, 0.35, 172)},
                                             "Henry": {"at": FAR_LEFT, "props": [box("Towel", (0, 1.5, 0), (0.5, 0.3, 0.4),
                                                                                      WHITE, 0.1)]},
                                             "Conrad": {"at": (0.55, 0.55, 205), "pose": {"armLiftL": 40.0},
                                                        "props": [box("Towel", (0, 1.5, 0), (0.5, 0.3, 0.4), BLUE,
                                                                      0.1)]},
                                             "Shana": {"at": (1.3, 0.95, 218), "pose": {"armLiftR": 110.0}}},
                               [cake("Cake", (0.0, 0.0, -0.2), candles=7), pram("Pram", (-1.5, 0, 1.2), rot=40)]),
    "LevelData_Bonus30": stage("day", {"Anna": {"at": (-0.75, 0.35, 170), "pose": {"armLiftL": 60.0},
                                               "props": []},
                                       "Henry": {"at": (-1.5, 0.7, 160), "pose": {"armLiftR": 100.0}},
                                       "Jim": {"at": (0.4, 1.55, 190), "y": 0.12, "pose": dict(SIT, armOutL=20.0)},
                                       "Shana": {"at": (1.0, 1.55, 188), "y": 0.12,
                                                 "pose": dict(SIT, armLiftL=110.0, armLiftR=110.0)}},
                               [cake("Cake", (-0.2, 0.0, 0.3)), sign("Chart", (-1.1, 1.3, 0.9), color=WHITE)]),
    "LevelData_Bonus31": stage("day", {"Anna": {"at": (-0.55, 0.4, 168)},
                                       "Henry": {"at": (0.05, 0.85, 180), "pose": {"armLiftR": 120.0},
                                                 "props": [ball("Whistle", (-0.3, 1.65, 0.25), 0.05, METAL)]},
                                       "Jim": {"at": (0.75, 0.55, 210), "pose": {"armLiftL": 60.0}},
                                       "Shana": {"at": (1.45, 0.95, 220), "pose": {"armLiftR": 70.0}}},
                               [cake("CakeA", (-0.7, 0.92, 1.7)), cake("CakeB", (0.6, 0.92, 1.7)),
                                box("Calendar", (0.0, 1.5, 2.28), (0.6, 0.5, 0.02), WHITE, 0.01)]),
    "LevelData_Bonus32": stage("sunny", {"Anna": {"at": (-0.35, 0.4, 174), "pose": {"armLiftL": 140.0}},
                                         "Henry": {"at": (-1.1, 0.75, 152), "tilt": 10.0},
                                         "Conrad": {"at": (0.5, 0.55, 205), "pose": CRADLE, "props": [held_by_other()]},
                                         "Jim": {"at": (-1.8, 1.15, 145), "pose": {"armLiftR": 100.0}},
                                         "Shana": {"at": (1.25, 0.95, 215), "pose": {"armLiftR": 140.0},
                                                   "props": [flowers("Bouquet", (-0.3, 2.0, 0.1))]}},
                               [balloons("BalloonsA", (1.9, 0.3, 1.6), (BLUE, LEMON, MINT)),
                                balloons("BalloonsB", (-2.0, 0.3, 1.6), (PINK, WHITE, CORAL)),
                                cake("CakeA", (-0.9, 0.92, 1.7)), cake("CakeB", (0.9, 0.92, 1.7))]),
})
