"""Staging of weeks 18 to 41 (days 55 to 126) and their bonus chains
(Bonus 15 to 23): the second and third trimesters up to the birth.

Places and poses follow staging.py: (x, z, facing), "y" to sit, "pose" for the
arms. The props below are new for this stretch.
"""
import math

from characters import BODY_Y, HEAD_Y
from furniture import GOLD, METAL, WHITE, WOOD, WOOD_DARK, drum_kit, flowers, heart, mug, suitcase
from shapes import ball, box, capsule, cone, cyl, group, ring, rgb, shade
from staging import SIT, cushion, heartbeat, phone_glow, pickle_jar, slides, sweat_drop, tears, zzz

PINK = rgb("f4a7b5")
MINT = rgb("9fd8b5")
SKY = rgb("8fc1e3")
SUN = rgb("ffd36e")
LILAC = rgb("c3a6e8")
CORAL = rgb("f28b8b")

# ---------------------------------------------------------------------------
# Props


def balloons(name, pos, colors=(PINK, SKY, SUN)):
    parts = []
    for i, c in enumerate(colors):
        x, y = (i - 1) * 0.22, 0.12 * (i % 2)
        parts.append(ball("Balloon%d" % i, (x, 1.1 + y, 0), (0.3, 0.36, 0.3), c, shine=0.8))
        parts.append(cyl("String%d" % i, (x * 0.5, 0.5 + y / 2, 0), 0.01, 1.0, WHITE, rot=(0, 0, -x * 40)))
    return group(name, parts, pos=pos)


def cake(name, pos, color=PINK, layers=2, lean=0.0):
    parts = [cyl("Plate", (0, 0.01, 0), 0.5, 0.02, WHITE)]
    for i in range(layers):
        d = 0.4 - 0.08 * i
        parts.append(cyl("Layer%d" % i, (0.02 * i * lean, 0.1 + 0.16 * i, 0), d, 0.15, shade(color, 1.0 + 0.1 * i),
                         rot=(0, 0, lean * 4 * i)))
    parts.append(ball("Cherry", (0.02 * layers * lean, 0.12 + 0.16 * layers, 0), 0.06, CORAL))
    for i in range(3):
        parts.append(cyl("Candle%d" % i, (0.08 * (i - 1), 0.1 + 0.16 * layers, 0.05), 0.02, 0.1, SUN))
    return group(name, parts, pos=pos)


def gift_box(name, pos, color=SKY, size=0.3, rot=0.0):
    return group(name, [box("Box", (0, size / 2, 0), (size, size, size), color, 0.03),
                        box("RibbonA", (0, size / 2, 0), (size + 0.01, size + 0.01, 0.05), SUN, 0.01),
                        box("RibbonB", (0, size / 2, 0), (0.05, size + 0.01, size + 0.01), SUN, 0.01),
                        ball("Bow", (0, size + 0.03, 0), (0.14, 0.06, 0.1), SUN)], pos=pos, rot=(0, rot, 0))


def lullanox(name, pos, glow=True):
    parts = [cyl("Base", (0, 0.03, 0), 0.16, 0.06, WOOD),
             ball("Moon", (0, 0.16, 0), (0.2, 0.2, 0.08), rgb("fff3a8"), shine=1.0),
             ball("Shadow", (0.05, 0.18, -0.02), (0.14, 0.16, 0.07), rgb("fff8d6"))]
    if glow:
        parts.append(ball("Glow", (0, 0.16, 0), (0.7, 0.6, 0.5), rgb("fff3a8", 0.22)))
    return group(name, parts, pos=pos)


def night_light_box(name, pos, rot=0.0):
    return group(name, [box("Box", (0, 0.14, 0), (0.5, 0.28, 0.36), rgb("f2d2b8"), 0.02),
                        lullanox("LightA", (0.12, 0.28, 0), glow=False), lullanox("LightB", (-0.12, 0.28, 0.04))],
                 pos=pos, rot=(0, rot, 0))


def notebook(name, pos, color=PINK, rot=(0, 0, 0)):
    return group(name, [box("Cover", (0, 0, 0), (0.2, 0.26, 0.03), color, 0.01),
                        box("Pages", (0.005, 0, 0.003), (0.18, 0.24, 0.025), WHITE, 0.005),
                        box("Tab", (0.1, 0.06, 0), (0.03, 0.05, 0.02), shade(color, 0.7), 0.005)], pos=pos, rot=rot)


def notebooks(name, pos, rot=(0, 0, 0)):
    return group(name, [notebook("Blue", (0.0, 0, 0), SKY, rot=(0, 0, -15)),
                        notebook("Pink", (0.12, 0.02, -0.01), PINK, rot=(0, 0, 0)),
                        notebook("Green", (0.24, 0, -0.02), MINT, rot=(0, 0, 15))], pos=pos, rot=rot)


def headphones(name, pos, rot=(0, 0, 0)):
    return group(name, [ring("Band", (0, 0.1, 0), 0.28, 0.03, rgb("4a4f63"), rot=(0, 0, 0)),
                        ball("CupL", (0.13, 0, 0), (0.08, 0.12, 0.12), CORAL),
                        ball("CupR", (-0.13, 0, 0), (0.08, 0.12, 0.12), CORAL)], pos=pos, rot=rot)


def keyboard(name, pos, rot=0.0):
    keys = [box("Key%d" % i, (-0.27 + i * 0.06, 0.05, -0.03), (0.05, 0.02, 0.14), WHITE, 0.005) for i in range(10)]
    keys += [box("Black%d" % i, (-0.24 + i * 0.12, 0.065, 0.0), (0.03, 0.02, 0.08), rgb("4a2d4f"), 0.005)
             for i in range(5)]
    return group(name, [box("Case", (0, 0.02, 0), (0.66, 0.05, 0.24), rgb("4a4f63"), 0.02)] + keys,
                 pos=pos, rot=(0, rot, 0))


def pram(name, pos, color=PINK, rot=0.0):
    parts = [ball("Basket", (0, 0.62, 0), (0.7, 0.38, 0.42), color),
             ball("Hood", (0.2, 0.8, 0), (0.38, 0.42, 0.44), shade(color, 0.85)),
             capsule("Handle", (-0.45, 0.95, 0), 0.04, 0.5, METAL, rot=(0, 0, 55)),
             box("Tag", (-0.2, 0.55, -0.22), (0.12, 0.08, 0.01), SUN, 0.01)]
    for i, (x, z) in enumerate(((0.25, -0.18), (-0.25, -0.18), (0.25, 0.18), (-0.25, 0.18))):
        parts.append(cyl("Wheel%d" % i, (x, 0.14, z), 0.26, 0.04, rgb("4a4f63"), rot=(90, 0, 0)))
    parts.append(cyl("Frame", (0, 0.35, 0), 0.04, 0.4, METAL))
    return group(name, parts, pos=pos, rot=(0, rot, 0))


def cradle(name, pos, rot=0.0):
    parts = [ball("Basket", (0, 0.45, 0), (0.95, 0.42, 0.5), WOOD),
             ball("Inside", (0, 0.52, 0), (0.8, 0.3, 0.4), rgb("fff3c9")),
             box("RockerA", (0, 0.12, 0.2), (1.0, 0.06, 0.06), WOOD_DARK, 0.03),
             box("RockerB", (0, 0.12, -0.2), (1.0, 0.06, 0.06), WOOD_DARK, 0.03),
             box("LegA", (0.3, 0.26, 0), (0.06, 0.3, 0.46), WOOD_DARK, 0.02),
             box("LegB", (-0.3, 0.26, 0), (0.06, 0.3, 0.46), WOOD_DARK, 0.02),
             heart("Carving", (0, 0.5, -0.26), 0.12, WOOD_DARK),
             ball("Bow", (0.42, 0.7, -0.2), (0.14, 0.08, 0.06), PINK)]
    return group(name, parts, pos=pos, rot=(0, rot, 0))


def car_seat(name, pos, rot=(0, 0, 0)):
    grey = rgb("6d7490")
    return group(name, [box("Shell", (0, 0.2, 0), (0.45, 0.22, 0.6), grey, 0.1),
                        box("Back", (0, 0.4, 0.25), (0.45, 0.45, 0.12), grey, 0.08, rot=(-15, 0, 0)),
                        box("Pad", (0, 0.3, 0.05), (0.34, 0.1, 0.45), SKY, 0.05),
                        ring("Handle", (0, 0.45, 0), 0.5, 0.035, grey, rot=(0, 90, 0)),
                        box("StrapA", (0.08, 0.38, 0.1), (0.04, 0.22, 0.02), SUN, 0.01),
                        box("StrapB", (-0.08, 0.38, 0.1), (0.04, 0.22, 0.02), SUN, 0.01)], pos=pos, rot=rot)


def manual(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Cover", (0, 0, 0), (0.22, 0.3, 0.02), WHITE, 0.01),
                        box("Flag", (0, 0.06, -0.012), (0.16, 0.1, 0.004), SKY, 0.002),
                        box("Cross", (0.0, 0.06, -0.014), (0.04, 0.1, 0.004), SUN, 0.002)], pos=pos, rot=rot)


def banner(name, pos, color=SUN, width=2.0, rot=0.0):
    flags = [cone("Flag%d" % i, (-width / 2 + 0.12 + i * 0.24, -0.12, 0), 0.2, 0.22,
                  [color, PINK, SKY, MINT][i % 4], rot=(180, 0, 0), depth=0.02) for i in range(int(width / 0.24))]
    return group(name, [cyl("Cord", (0, 0, 0), 0.015, width, WHITE, rot=(0, 0, 90))] + flags, pos=pos,
                 rot=(0, rot, 0))


def petition(name, pos, rot=(0, 0, 0)):
    lines = [box("Line%d" % i, (0, 0.4 - i * 0.09, -0.008), (0.4, 0.015, 0.004), rgb("8a7fa6"), 0.002)
             for i in range(9)]
    return group(name, [box("Sheet", (0, 0, 0), (0.5, 1.0, 0.01), WHITE, 0.005),
                        cyl("Roll", (0, -0.52, 0), 0.08, 0.52, WHITE, rot=(0, 0, 90))] + lines, pos=pos, rot=rot)


def tambourine(name, pos, rot=(0, 0, 0)):
    jingles = [cyl("Jingle%d" % i, (0.14 * _cos(i * 60), 0, 0.14 * _sin(i * 60)), 0.05, 0.02, GOLD, shine=0.9)
               for i in range(6)]
    return group(name, [ring("Rim", (0, 0, 0), 0.32, 0.04, WOOD, rot=(0, 0, 0)),
                        cyl("Skin", (0, 0.01, 0), 0.3, 0.005, WHITE)] + jingles, pos=pos, rot=rot)


def _cos(deg):
    return math.cos(math.radians(deg))


def _sin(deg):
    return math.sin(math.radians(deg))


def pot(name, pos, color=CORAL, steam=True):
    parts = [cyl("Pot", (0, 0.12, 0), 0.38, 0.24, rgb("4a4f63"), shine=0.6),
             cyl("Soup", (0, 0.235, 0), 0.34, 0.01, color),
             capsule("HandleL", (0.22, 0.2, 0), 0.03, 0.1, rgb("4a4f63"), rot=(0, 0, 90)),
             capsule("HandleR", (-0.22, 0.2, 0), 0.03, 0.1, rgb("4a4f63"), rot=(0, 0, 90))]
    if steam:
        parts += [ball("Steam%d" % i, (0.03 * (i % 2), 0.35 + i * 0.12, 0), 0.08 + 0.02 * i, rgb("ffffff", 0.45))
                  for i in range(3)]
    return group(name, parts, pos=pos)


def freezer_boxes(name, pos):
    colors = [SKY, PINK, MINT, SUN]
    return group(name, [box("Box%d" % i, (0.02 * (i % 2), 0.05 + i * 0.1, 0), (0.3, 0.09, 0.22),
                            shade(colors[i % 4], 1.1), 0.02) for i in range(6)], pos=pos)


def camera_prop(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Body", (0, 0, 0), (0.16, 0.1, 0.07), rgb("4a4f63"), 0.02),
                        cyl("Lens", (0, 0, -0.06), 0.07, 0.06, rgb("2f3342"), rot=(90, 0, 0), shine=0.9),
                        box("Flash", (0.05, 0.06, 0), (0.04, 0.02, 0.03), WHITE, 0.005)], pos=pos, rot=rot)


def fan(name, pos, rot=0.0):
    blades = [box("Blade%d" % i, (0, 0.0, 0), (0.05, 0.36, 0.01), WHITE, 0.02, rot=(0, 0, i * 60)) for i in range(3)]
    return group(name, [cyl("Stand", (0, 0.5, 0), 0.04, 1.0, METAL), cyl("Foot", (0, 0.02, 0), 0.3, 0.04, METAL),
                        group("Head", [ring("Guard", (0, 0, 0), 0.42, 0.02, METAL, rot=(90, 0, 0))] + blades,
                              pos=(0, 1.05, 0))], pos=pos, rot=(0, rot, 0))


def backdrop(name, pos, color=WHITE):
    return group(name, [box("Sheet", (0, 1.2, 0), (2.4, 2.3, 0.02), color, 0.01),
                        cyl("Pole", (0, 2.38, 0), 0.04, 2.6, METAL, rot=(0, 0, 90))], pos=pos)


def baby(name, pos, rot=(0, 0, 0)):
    return group(name, [ball("Blanket", (0, 0, 0), (0.22, 0.16, 0.34), SKY),
                        ball("Face", (0, 0.04, -0.16), (0.11, 0.1, 0.08), rgb("f7c9a8")),
                        ball("Hat", (0, 0.09, -0.15), (0.12, 0.07, 0.09), MINT)], pos=pos, rot=rot)


def robe_drums(name):
    """A silk robe with little drums, worn over the figure."""
    silk = rgb("e6dcf5")
    return group(name, [box("Robe", (0, BODY_Y - 0.05, 0), (0.46, 0.62, 0.33), silk, 0.14, shine=0.9),
                        box("Belt", (0, BODY_Y - 0.12, 0.16), (0.32, 0.05, 0.03), PINK, 0.015)] +
                 [cyl("Drum%d" % i, (0.12 * (i - 1), BODY_Y + 0.05 - 0.12 * (i % 2), 0.17), 0.07, 0.03, CORAL,
                      rot=(90, 0, 0)) for i in range(3)])


def goggles(name):
    return group(name, [ring("EyeL", (0.07, HEAD_Y + 0.02, 0.17), 0.09, 0.02, SKY, rot=(90, 0, 0)),
                        ring("EyeR", (-0.07, HEAD_Y + 0.02, 0.17), 0.09, 0.02, SKY, rot=(90, 0, 0)),
                        box("Strap", (0, HEAD_Y + 0.02, 0.0), (0.3, 0.03, 0.32), SKY, 0.1)])


def cap(name, color=SKY):
    return group(name, [ball("Crown", (0, HEAD_Y + 0.14, 0), (0.3, 0.14, 0.3), color),
                        box("Peak", (0, HEAD_Y + 0.1, 0.17), (0.22, 0.02, 0.14), shade(color, 0.85), 0.01)])


def hi_vis(name):
    return group(name, [box("Vest", (0, BODY_Y + 0.02, 0), (0.44, 0.42, 0.31), rgb("f6e05e"), 0.12),
                        box("Stripe", (0, BODY_Y - 0.05, 0.155), (0.44, 0.04, 0.01), WHITE, 0.005)])


def puddle(name, pos):
    return ball(name, pos, (0.9, 0.01, 0.6), rgb("bfe3f7", 0.7))


def pillow_pile(name, pos):
    colors = [SUN, PINK, SKY, MINT, LILAC, CORAL, WHITE]
    return group(name, [cushion("Pillow%d" % i, (0.3 * ((i % 3) - 1), 0.08 * (i // 3), 0.2 * (i % 2)),
                                colors[i]) for i in range(7)], pos=pos)


# ---------------------------------------------------------------------------
# Helpers for the places


def at(x, z, facing, **extra):
    spot = {"at": (x, z, facing)}
    pose = {k: v for k, v in extra.items() if k.startswith("arm") or k.startswith("leg")}
    if pose:
        spot["pose"] = pose
    for key in ("y", "tilt", "lying", "props"):
        if key in extra:
            spot[key] = extra[key]
    return spot


def seated(x, z, facing, y=0.12, **extra):
    spot = at(x, z, facing, y=y, **extra)
    spot["pose"] = dict(SIT, **spot.get("pose", {}))
    return spot


ARMS_OPEN = {"armOutL": 45.0, "armOutR": 45.0}
HANDS_ON_BUMP = {"armLiftL": 40.0, "armOutL": -20.0, "armLiftR": 40.0, "armOutR": -20.0}
# Car seats (the set's car sits at z 0.2).
DRIVER = (0.38, 0.6)
PASSENGER = (-0.38, 0.6)

DAYS = {
    # Week 18
    "LevelData_Day55": {"mood": "evening",
                        "cast": {"Anna": seated(-0.45, 1.55, 180, armLiftR=35.0),
                                 "Henry": seated(0.45, 1.5, 200, armLiftR=75.0, armOutR=-30.0)},
                        "props": [heart("Heart", (0.0, 1.9, 1.3), 0.22, CORAL)]},
    "LevelData_Day56": {"mood": "night",
                        "cast": {"Anna": seated(0.0, 1.2, 180, y=0.05, armLiftR=30.0),
                                 "Henry": at(0.75, 0.6, 215, armLiftL=70.0, armLiftR=70.0,
                                             props=[headphones("Headphones", (0.0, 0.95, 0.45))])},
                        "props": [keyboard("Keyboard", (1.2, 0.62, 1.3), rot=20), zzz("Zzz", (-0.9, 1.6, 1.8))]},
    "LevelData_Day57": {"mood": "day",
                        "cast": {"Anna": at(-0.2, 0.3, 172, **HANDS_ON_BUMP),
                                 "Hans": at(0.8, 0.45, 210, armLiftL=80.0, armOutL=10.0)},
                        "props": [slides("Slides", (-0.6, 0.78, 0.7)), sweat_drop("Sweat", (-0.42, 1.62, 0.18))]},
    # Week 19
    "LevelData_Day58": {"mood": "sunny",
                        "cast": {"Anna": at(-0.45, 0.35, 165, armLiftL=30.0, armLiftR=30.0, armOutL=-40.0,
                                            armOutR=-40.0),
                                 "Jim": at(0.95, 0.6, 215, **ARMS_OPEN)},
                        "props": [pram("Pram", (0.35, 0, 0.2), rot=-15)]},
    "LevelData_Day59": {"mood": "morning",
                        "cast": {"Anna": at(-0.3, 0.7, 172, armLiftL=20.0, armOutL=20.0)},
                        "props": [cyl("Bowl", (-0.25, 0.06, 0.35), 0.6, 0.12, rgb("cdeaf8", 0.8), shine=0.9),
                                  box("ShoeA", (0.45, 0.05, 0.3), (0.12, 0.09, 0.26), CORAL, 0.04, rot=(0, 20, 0)),
                                  box("ShoeB", (0.62, 0.05, 0.35), (0.12, 0.09, 0.26), CORAL, 0.04, rot=(0, 35, 0))]},
    "LevelData_Day60": {"mood": "dim", "camera": "car",
                        "cast": {"Anna": seated(PASSENGER[0], PASSENGER[1], 180, y=0.3, armLiftL=55.0),
                                 "Henry": seated(DRIVER[0], DRIVER[1], 185, y=0.3, armLiftR=50.0)},
                        "props": [box("Blanket", (0, 0.95, 1.0), (1.2, 0.04, 0.7), CORAL, 0.02),
                                  box("Sandwich", (0.1, 1.0, -0.25), (0.2, 0.06, 0.14), SUN, 0.02),
                                  mug("Flask", (-0.2, 0.98, -0.25), SKY)]},
    # Week 20
    "LevelData_Day61": {"mood": "day",
                        "cast": {"Anna": at(-0.3, 0.3, 170, **ARMS_OPEN),
                                 "Hans": at(0.75, 0.45, 210, armLiftL=55.0, armLiftR=55.0,
                                            props=[gift_box("Gift", (0.0, 0.95, 0.35), PINK)])},
                        "props": [balloons("Balloons", (1.6, 0, 1.3)), balloons("BalloonsB", (-1.6, 0, 1.5))]},
    "LevelData_Day62": {"mood": "sunny",
                        "cast": {"Anna": at(-0.55, 0.35, 160), "Hans": at(0.5, 0.55, 205, armOutR=30.0)},
                        "props": [cake("Cake", (-0.15, 0.79, 0.7), rgb("8a5a44"), layers=3),
                                  mug("CupA", (0.2, 0.8, 0.75), SKY)]},
    "LevelData_Day63": {"mood": "afternoon",
                        "cast": {"Anna": at(-0.2, 0.35, 175, **HANDS_ON_BUMP),
                                 "Henry": at(-1.05, 0.8, 150),
                                 "Conrad": at(0.7, 0.55, 210, armLiftL=60.0, armLiftR=60.0,
                                              props=[cake("Cake", (0.0, 0.95, 0.4), SUN)]),
                                 "Shana": seated(1.2, 1.55, 200, armLiftR=60.0)},
                        "props": [banner("Garland", (0.0, 3.2, 2.3), width=2.6), drum_kit("Drums", (1.9, 0, 0.9), 200)]},
    # Week 21
    "LevelData_Day64": {"mood": "morning",
                        "cast": {"Anna": at(-0.55, 0.35, 160),
                                 "Jim": at(0.45, 0.55, 205, armOutR=40.0, props=[cap("Cap")])},
                        "props": [suitcase("Suitcase", (1.2, 0, 0.5), rot=-20), mug("Cup", (-0.3, 0.8, 0.72), MINT)]},
    "LevelData_Day65": {"mood": "sunny",
                        "cast": {"Anna": at(-0.5, 0.35, 165, armLiftL=80.0, armOutL=30.0),
                                 "Shana": at(0.75, 0.8, 200, armLiftL=70.0, armLiftR=70.0)},
                        "props": [drum_kit("Drums", (0.9, 0, 1.3), 190),
                                  banner("BandBanner", (0.2, 3.0, 2.3), color=LILAC, width=2.2)]},
    "LevelData_Day66": {"mood": "night",
                        "cast": {"Anna": seated(0.0, 1.2, 180, y=0.05, armLiftR=70.0),
                                 "Henry": at(0.85, 0.55, 180, y=0.74, lying=True)},
                        "props": [phone_glow("Phone", (-0.2, 1.02, 0.85)), zzz("Zzz", (1.05, 1.15, 1.9))]},
    # Week 22 and the search for Jim
    "LevelData_Day67": {"mood": "morning",
                        "cast": {"Anna": at(-0.3, 0.35, 172),
                                 "Henry": at(-1.05, 0.8, 150, armLiftR=80.0,
                                             props=[phone_glow("Phone", (-0.25, 1.5, 0.2))]),
                                 "Conrad": at(0.8, 0.5, 215, tilt=-5.0, armLiftL=60.0)},
                        "props": [box("Map", (0.4, 0.02, -0.2), (0.9, 0.01, 0.6), rgb("e8f0d8"), 0.01)]},
    "LevelData_Day68": {"mood": "morning",
                        "cast": {"Anna": at(-0.5, 0.35, 165),
                                 "Henry": at(-1.2, 0.8, 150),
                                 "Jim": at(0.6, 0.55, 210, armLiftR=70.0)},
                        "props": [night_light_box("Lights", (0.2, 0.78, 1.0)),
                                  cyl("Bowl", (0.45, 0.84, 0.8), 0.3, 0.12, WHITE)]},
    "LevelData_Day69": {"mood": "day",
                        "cast": {"Anna": at(-0.15, 0.35, 172, **HANDS_ON_BUMP),
                                 "Henry": at(-0.95, 0.6, 150, armLiftL=50.0,
                                             props=[notebook("List", (0.3, 1.0, 0.3), SKY)]),
                                 "DrRose": at(1.0, 0.9, 200, armLiftL=40.0)}},
    "LevelData_Bonus15": {"mood": "afternoon", "camera": "car",
                          "cast": {"Anna": seated(PASSENGER[0], PASSENGER[1], 180, y=0.3, armLiftL=40.0),
                                   "Conrad": seated(DRIVER[0], DRIVER[1], 180, y=0.3, armLiftR=65.0,
                                                    props=[cap("Cap", rgb("8a7fa6"))])},
                          "props": [box("Map", (-0.38, 1.2, 0.35), (0.5, 0.36, 0.01), rgb("e8f0d8"), 0.01,
                                        rot=(-30, 0, 0))]},
    "LevelData_Bonus16": {"mood": "afternoon",
                          "cast": {"Anna": at(-0.55, 0.35, 160), "Conrad": at(0.5, 0.55, 205, armLiftR=90.0)},
                          "props": [pot("Soup", (-0.2, 0.8, 0.7), SUN), mug("Tea", (0.15, 0.8, 0.75), PINK)]},
    "LevelData_Bonus17": {"mood": "night", "camera": "car",
                          "cast": {"Jim": seated(PASSENGER[0], PASSENGER[1], 180, y=0.3, armLiftL=30.0, tilt=12.0),
                                   "Anna": at(-1.3, 0.3, 150, **ARMS_OPEN),
                                   "Conrad": at(-2.05, -0.2, 165, armLiftL=80.0)},
                          "props": [night_light_box("LightsA", (0.35, 0.82, 0.5)),
                                    night_light_box("LightsB", (0.0, 1.1, 1.35), rot=20),
                                    lullanox("Moon", (0.3, 1.1, 0.5))]},
    # Week 23
    "LevelData_Day70": {"mood": "night",
                        "cast": {"Anna": seated(0.0, 1.3, 180, y=0.1, armLiftR=60.0, armOutR=-25.0)},
                        "props": [pillow_pile("Pillows", (0.0, 0.75, 1.75)), mug("Milk", (1.0, 0.62, 1.8), WHITE)]},
    "LevelData_Day71": {"mood": "afternoon",
                        "cast": {"Anna": at(-0.4, 0.35, 168, armLiftL=30.0, armOutL=-10.0),
                                 "Henry": at(0.6, 0.6, 208, armLiftL=70.0, armOutL=10.0,
                                             props=[box("Dish", (0.25, 1.0, 0.4), (0.36, 0.06, 0.26), WHITE, 0.02)])},
                        "props": [ball("CatHair", (0.9, 0.93, 1.4), (0.12, 0.04, 0.08), rgb("f2a65a"))]},
    "LevelData_Day73": {"mood": "afternoon",
                        "cast": {"Anna": at(-0.45, 0.35, 168, **HANDS_ON_BUMP),
                                 "Henry": at(-1.15, 0.8, 150, props=[tears("Tears", (0.0, HEAD_Y - 0.02, 0.24))]),
                                 "Conrad": at(0.75, 0.5, 215, armLiftL=75.0, armLiftR=75.0,
                                              props=[cradle("Cradle", (0.0, 0.62, 0.45))])}},
    # Week 24
    "LevelData_Day74": {"mood": "day",
                        "cast": {"Anna": at(-0.2, 0.35, 172, armLiftR=65.0, armOutR=-10.0,
                                            props=[cyl("Drink", (-0.27, BODY_Y + 0.12, 0.2), 0.08, 0.16,
                                                       rgb("f7913a", 0.85))]),
                                 "Henry": at(-1.0, 0.7, 150, armLiftL=70.0),
                                 "DrRose": at(1.0, 0.9, 200, armLiftL=50.0)},
                        "props": [group("SweetJar", [cyl("Jar", (0, 0.12, 0), 0.22, 0.24, rgb("dff1e6", 0.6)),
                                                     ball("SweetA", (0.03, 0.06, 0), 0.06, CORAL),
                                                     ball("SweetB", (-0.04, 0.1, 0.02), 0.06, SUN)],
                                        pos=(1.3, 0.78, 1.5))]},
    "LevelData_Day75": {"mood": "morning",
                        "cast": {"Anna": at(-0.4, 0.35, 168, armLiftR=40.0),
                                 "Henry": at(0.6, 0.6, 208, armLiftL=60.0,
                                             props=[notebook("Book", (0.3, 1.0, 0.35), LILAC)])},
                        "props": [group("Doughnuts", [cyl("Plate", (0, 0, 0), 0.3, 0.02, WHITE)] +
                                        [ring("Ring%d" % i, (0.06 * (i - 1), 0.04, 0), 0.1, 0.04, PINK)
                                         for i in range(3)], pos=(-1.1, 0.93, 1.9))]},
    "LevelData_Day72": {"mood": "afternoon",
                        "cast": {"Anna": at(-0.5, 0.4, 165),
                                 "Conrad": seated(0.55, 1.55, 195, armLiftL=45.0, armLiftR=45.0,
                                                  props=[notebook("Recipes", (0.0, 0.95, 0.3), rgb("b07a55"),
                                                                  rot=(-60, 0, 0))])}},
    # Week 25
    "LevelData_Day76": {"mood": "day",
                        "cast": {"Anna": at(-0.4, 0.35, 170, armLiftL=50.0),
                                 "Shana": at(0.9, 0.8, 200, y=0.6, armLiftL=120.0, armLiftR=120.0)},
                        "props": [balloons("BalloonsA", (-1.6, 0, 1.4)), balloons("BalloonsB", (1.7, 0, 1.6)),
                                  banner("Banner", (0.3, 3.1, 2.3), width=2.4),
                                  box("Ladder", (0.9, 0.3, 0.8), (0.5, 0.6, 0.4), SUN, 0.03)]},
    "LevelData_Day77": {"mood": "sunny",
                        "cast": {"Anna": at(-0.2, 0.35, 175, **ARMS_OPEN),
                                 "Shana": at(-1.0, 0.7, 150, armLiftR=120.0,
                                             props=[tambourine("Tambourine", (-0.35, 1.65, 0.1), rot=(80, 0, 0))]),
                                 "Conrad": at(0.8, 0.55, 210, armLiftL=60.0,
                                              props=[mug("Mug", (0.3, 1.0, 0.35), SKY)])},
                        "props": [gift_box("GiftA", (1.3, 0, 1.3), PINK), gift_box("GiftB", (1.65, 0, 1.1), MINT, 0.4),
                                  gift_box("GiftC", (1.45, 0.4, 1.2), SUN, 0.22), balloons("Balloons", (-1.7, 0, 1.6))]},
    "LevelData_Day78": {"mood": "evening",
                        "cast": {"Anna": seated(0.0, 1.2, 180, y=0.05, armLiftL=55.0, armLiftR=55.0)},
                        "props": [box("Tablet", (0.0, 0.98, 0.9), (0.3, 0.22, 0.02), rgb("4a4f63"), 0.02,
                                      rot=(-20, 0, 0)),
                                  heart("Heart", (0.0, 1.9, 0.9), 0.2, PINK)]},
    # Week 26
    "LevelData_Day79": {"mood": "morning",
                        "cast": {"Anna": at(-0.35, 0.35, 170),
                                 "Henry": at(0.7, 0.55, 210, armLiftL=50.0, props=[hi_vis("Vest")])},
                        "props": [group("Lunches", [box("Bag%d" % i, (0.12 * (i % 4), 0.08 + 0.16 * (i // 4), 0),
                                                        (0.11, 0.15, 0.09), [SUN, PINK, SKY][i % 3], 0.02)
                                                    for i in range(8)], pos=(1.3, 0, 0.9))]},
    "LevelData_Day80": {"mood": "dim",
                        "cast": {"Anna": seated(-0.1, 0.5, 178, y=0.02, **HANDS_ON_BUMP),
                                 "Shana": seated(-0.1, 0.95, 178, y=0.02, armLiftL=40.0, armLiftR=40.0),
                                 "DrRose": at(1.1, 0.7, 210, armLiftL=45.0)},
                        "props": [box("MatA", (-0.1, 0.01, 0.7), (0.8, 0.02, 1.4), LILAC, 0.01),
                                  box("MatB", (-1.2, 0.01, 0.9), (0.8, 0.02, 1.4), MINT, 0.01)]},
    "LevelData_Day81": {"mood": "afternoon", "camera": "car",
                        "cast": {"Anna": seated(PASSENGER[0], PASSENGER[1], 180, y=0.3),
                                 "Shana": at(-1.3, 0.5, 150, armLiftL=70.0, armLiftR=70.0),
                                 "Jim": at(-2.05, -0.2, 165, armOutR=60.0)},
                        "props": [night_light_box("Lights", (-2.0, 0.0, -0.8), rot=-10)]},
    # Week 27 and the flirting lessons
    "LevelData_Day82": {"mood": "day",
                        "cast": {"Anna": at(-0.55, 0.35, 160), "Shana": at(0.5, 0.55, 205, armLiftL=60.0,
                                                                            armLiftR=60.0)},
                        "props": [mug("CupA", (-0.3, 0.8, 0.72), SKY), mug("CupB", (0.0, 0.8, 0.8), PINK),
                                  group("Scraps", [box("Scrap%d" % i, (0.04 * i, 0.0, 0.03 * (i % 3)),
                                                       (0.04, 0.005, 0.04), WHITE, 0.002) for i in range(6)],
                                        pos=(-0.15, 0.8, 0.55))]},
    "LevelData_Day83": {"mood": "evening",
                        "cast": {"Anna": at(-0.35, 0.3, 190, armLiftR=45.0, armOutR=20.0),
                                 "Henry": at(0.4, 0.4, 170, armLiftL=30.0),
                                 "Shana": seated(1.25, 1.55, 205, armLiftR=60.0,
                                                 props=[notebook("Notes", (-0.25, 0.85, 0.3), SUN)])}},
    "LevelData_Day84": {"mood": "morning",
                        "cast": {"Anna": at(-0.4, 0.35, 168, armLiftR=45.0),
                                 "Henry": at(0.6, 0.6, 208, armLiftL=60.0, armLiftR=60.0)},
                        "props": [box("Calendar", (-1.2, 1.8, 2.35), (0.5, 0.6, 0.02), WHITE, 0.01),
                                  ring("Circle", (-1.15, 1.75, 2.33), 0.14, 0.02, CORAL, rot=(90, 0, 0))]},
    "LevelData_Bonus18": {"mood": "evening",
                          "cast": {"Anna": at(-0.2, 0.35, 190, armLiftL=80.0, armOutL=20.0),
                                   "Henry": at(0.45, 0.45, 165, armLiftR=80.0, armOutR=20.0)},
                          "props": [group("Candles", [cyl("Candle%d" % i, (0.12 * i, 0.12, 0), 0.06, 0.24, WHITE)
                                                      for i in range(3)] +
                                          [ball("Flame%d" % i, (0.12 * i, 0.28, 0), 0.05, SUN) for i in range(3)],
                                          pos=(1.4, 0.6, 1.8)),
                                    notebooks("Notebooks", (-0.5, 0.68, 1.6), rot=(-80, 0, 0))]},
    "LevelData_Bonus19": {"mood": "evening",
                          "cast": {"Anna": at(-1.35, 1.0, 150, armLiftR=90.0, armOutR=-20.0),
                                   "Shana": at(-0.3, 0.35, 172, armLiftL=40.0),
                                   "Jim": at(0.55, 0.55, 205, armLiftR=60.0)},
                          "props": [cyl("Candle", (-0.1, 0.84, 0.72), 0.06, 0.12, WHITE),
                                    ball("Flame", (-0.1, 0.93, 0.72), 0.05, SUN),
                                    box("Menu", (-1.25, 1.45, 0.8), (0.3, 0.4, 0.02), CORAL, 0.01)]},
    "LevelData_Bonus20": {"mood": "night", "camera": "car",
                          "cast": {"Anna": seated(DRIVER[0], DRIVER[1], 180, y=0.3, armLiftL=90.0, armOutL=-15.0)},
                          "props": [heart("HeartA", (0.2, 1.9, 0.3), 0.16, PINK),
                                    heart("HeartB", (0.6, 2.1, 0.4), 0.1, CORAL)]},
    # Week 28
    "LevelData_Day85": {"mood": "night",
                        "cast": {"Anna": seated(-0.2, 1.2, 180, y=0.05, armLiftR=30.0),
                                 "Henry": at(1.3, 0.55, 180, y=0.74, lying=True, tilt=15.0)},
                        "props": [pillow_pile("Fort", (0.35, 0.8, 1.5)), zzz("Zzz", (1.4, 1.2, 1.8))]},
    "LevelData_Day86": {"mood": "day",
                        "cast": {"Anna": at(-0.3, 0.35, 172, armLiftR=40.0, props=[])},
                        "props": [capsule("PregnancyPillow", (-1.2, 0.4, 1.2), 0.35, 1.3, SUN, rot=(0, 0, 70))],
                        "anna_pose": {"armLiftL": 20.0}},
    "LevelData_Day87": {"mood": "afternoon",
                        "cast": {"Anna": seated(-0.5, 1.55, 180, armLiftR=45.0),
                                 "Henry": seated(0.45, 1.55, 185),
                                 "Conrad": at(1.4, 0.7, 215, armLiftL=70.0, armOutL=30.0),
                                 "Jim": at(-1.45, 0.7, 150, armLiftR=50.0)},
                        "props": [zzz("Zzz", (-0.4, 1.9, 1.5))]},
    # Week 29
    "LevelData_Day88": {"mood": "day",
                        "cast": {"Anna": at(-0.4, 0.35, 170, armLiftL=40.0),
                                 "Conrad": at(0.6, 0.5, 210, armLiftL=90.0, armLiftR=60.0,
                                              props=[petition("Petition", (0.0, 1.4, 0.35))])},
                        "props": [box("BakeryBag", (1.3, 0.65, 1.8), (0.25, 0.35, 0.15), rgb("f2d2b8"), 0.02)]},
    "LevelData_Day89": {"mood": "afternoon",
                        "cast": {"Anna": at(-0.25, 0.3, 172, tilt=6.0, armLiftR=20.0, armOutR=-40.0),
                                 "Hans": at(0.85, 0.5, 212, armLiftL=45.0)},
                        "props": [group("KneelChair", [box("Seat", (0, 0.55, 0), (0.45, 0.08, 0.4), CORAL, 0.04,
                                                           rot=(-20, 0, 0)),
                                                       box("Knee", (0, 0.3, -0.4), (0.45, 0.08, 0.3), CORAL, 0.04,
                                                           rot=(20, 0, 0)),
                                                       box("Frame", (0, 0.2, -0.2), (0.08, 0.06, 0.8), METAL, 0.02)],
                                        pos=(1.3, 0, 0.2), rot=(0, -30, 0))]},
    "LevelData_Day90": {"mood": "evening",
                        "cast": {"Anna": seated(-0.2, 1.2, 180, y=0.05),
                                 "Henry": seated(0.55, 1.2, 185, y=0.05, armLiftL=70.0, armLiftR=70.0,
                                                 props=[notebooks("Notebooks", (-0.15, 1.25, 0.35))])}},
    # Week 30
    "LevelData_Day91": {"mood": "sunny",
                        "cast": {"Anna": at(-0.4, 0.35, 168, armLiftL=50.0, armOutL=20.0),
                                 "Hans": at(0.6, 0.6, 200, armLiftR=110.0, armOutR=-20.0,
                                            props=[tears("Tears", (0.0, HEAD_Y - 0.02, 0.24))])}},
    "LevelData_Day92": {"mood": "afternoon",
                        "cast": {"Anna": at(-0.4, 0.35, 168, armLiftR=60.0),
                                 "Henry": at(0.6, 0.6, 208, armLiftL=60.0, armLiftR=60.0,
                                             props=[cake("Cake", (0.0, 0.95, 0.4), PINK, layers=3, lean=1.0)])},
                        "props": [ball("Flour", (0.2, 0.02, 0.2), (1.2, 0.01, 0.8), rgb("ffffff", 0.8))]},
    "LevelData_Day93": {"mood": "sunny",
                        "cast": {"Anna": at(-0.55, 0.35, 160), "Hans": at(0.45, 0.55, 205, armLiftR=80.0,
                                                                           props=[phone_glow("Phone",
                                                                                             (-0.28, 1.4, 0.2))])},
                        "props": [mug("TeaA", (-0.3, 0.8, 0.72), MINT), mug("TeaB", (0.0, 0.8, 0.8), LILAC)]},
    # Week 31
    "LevelData_Day94": {"mood": "night",
                        "cast": {"Anna": at(-0.3, 0.45, 190, tilt=-15.0, armLiftL=80.0, armLiftR=80.0)},
                        "props": [group("Bottles", [cyl("Bottle%d" % i, (0.15 * i, 0.12, 0), 0.08, 0.22,
                                                        rgb("eaf6ff", 0.8)) for i in range(5)] +
                                        [cone("Teat%d" % i, (0.15 * i, 0.27, 0), 0.06, 0.08, SUN) for i in range(5)],
                                        pos=(0.5, 0.93, 1.9))]},
    "LevelData_Day95": {"mood": "day",
                        "cast": {"Anna": at(-0.3, 0.6, 172, **HANDS_ON_BUMP),
                                 "Shana": at(0.7, 0.65, 205, armLiftR=90.0,
                                             props=[phone_glow("Phone", (-0.28, 1.45, 0.2))])},
                        "props": [pot("Saucepan", (0.9, 0.0, 1.4), SKY, steam=False),
                                  ball("Drip", (0.9, 0.45, 1.4), 0.05, SKY)]},
    "LevelData_Day96": {"mood": "evening",
                        "cast": {"Anna": seated(-0.3, 0.4, 175, y=0.02, armLiftR=40.0),
                                 "Henry": at(0.7, 0.6, 210, armLiftL=90.0)},
                        "props": [group("Piles", [box("Pile%d" % i, (0.4 * (i % 4) - 0.6, 0.03 * (1 + i // 4),
                                                                     -0.5 + 0.35 * (i // 4)),
                                                      (0.3, 0.06, 0.25), [PINK, SKY, SUN, MINT, LILAC][i % 5], 0.03)
                                                  for i in range(8)], pos=(0.2, 0, 0.6))]},
    # Week 32
    "LevelData_Day97": {"mood": "day",
                        "cast": {"Anna": at(-0.2, 0.35, 172),
                                 "Henry": at(-1.0, 0.7, 150, armLiftL=60.0,
                                             props=[box("Leaflet", (0.3, 1.0, 0.3), (0.16, 0.22, 0.01), SKY, 0.005)]),
                                 "DrRose": at(0.95, 0.7, 215, armLiftL=95.0, armOutL=30.0)}},
    "LevelData_Day98": {"mood": "dim",
                        "cast": {"Anna": at(-0.6, 0.35, 165, **ARMS_OPEN),
                                 "Henry": at(0.35, 0.4, 90, y=0.12, lying=True),
                                 "DrRose": at(1.2, 0.8, 215, armLiftR=90.0)},
                        "props": [heartbeat("Screen", (-0.3, 1.8, 1.93), rot=(5, -10, 0))]},
    "LevelData_Day99": {"mood": "evening", "camera": "car",
                        "cast": {"Anna": seated(PASSENGER[0], PASSENGER[1], 180, y=0.3, armLiftR=50.0),
                                 "Henry": seated(DRIVER[0], DRIVER[1], 180, y=0.3, armLiftL=60.0)},
                        "props": [suitcase("HospitalBag", (0.0, 1.2, 1.35), size=(0.5, 0.35, 0.25), color=PINK,
                                           rot=90)]},
    # Week 33 and the Lullanox night
    "LevelData_Day100": {"mood": "evening",
                         "cast": {"Anna": at(-0.4, 0.35, 170, **ARMS_OPEN),
                                  "Jim": at(0.65, 0.6, 210, armLiftR=70.0,
                                            props=[lullanox("Lullanox", (-0.29, 1.2, 0.15))])},
                         "props": [suitcase("Suitcase", (1.3, 0, 0.9), color=rgb("8a7fa6"), rot=-25)]},
    "LevelData_Day101": {"mood": "morning",
                         "cast": {"Anna": at(-0.5, 0.35, 165),
                                  "Henry": at(-1.2, 0.8, 150, armLiftR=50.0),
                                  "Jim": at(0.6, 0.55, 210, armLiftL=60.0)},
                         "props": [pickle_jar("Jar", (0.2, 0.86, 1.0)), box("Note", (-0.1, 0.84, 0.95),
                                                                             (0.12, 0.005, 0.1), SUN, 0.002)]},
    "LevelData_Day102": {"mood": "day",
                         "cast": {"Anna": at(-0.25, 0.3, 172),
                                  "Hans": at(0.75, 0.45, 210, armLiftL=120.0,
                                             props=[lullanox("Lullanox", (0.3, 1.75, 0.1))])}},
    "LevelData_Bonus21": {"mood": "night",
                          "cast": {"Anna": seated(-0.5, 1.55, 180, armLiftR=30.0),
                                   "Jim": at(0.5, 0.6, 90, y=0.1, lying=True),
                                   "Henry": at(-0.7, 0.45, 270, y=0.1, lying=True)},
                          "props": [lullanox("Lullanox", (0.0, 0.0, 0.2))]},
    "LevelData_Bonus22": {"mood": "night",
                          "cast": {"Anna": seated(0.0, 1.2, 180, y=0.05, **HANDS_ON_BUMP),
                                   "Henry": seated(0.8, 1.2, 190, y=0.05, tilt=15.0)},
                          "props": [lullanox("Lullanox", (1.2, 0.62, 1.8)), zzz("Zzz", (1.1, 1.8, 1.6))]},
    "LevelData_Bonus23": {"mood": "morning",
                          "cast": {"Anna": at(-0.45, 0.35, 165, **ARMS_OPEN),
                                   "Jim": at(0.55, 0.6, 210, armLiftL=150.0, armLiftR=150.0),
                                   "Henry": at(-1.2, 0.8, 150, armLiftR=90.0)},
                          "props": [group("Smoke", [ball("Puff%d" % i, (0.3 * (i - 2), 2.6 + 0.2 * (i % 2), 1.6),
                                                         0.5 + 0.1 * (i % 3), rgb("d8d8e0", 0.6))
                                                    for i in range(5)]),
                                    lullanox("Lullanox", (0.9, 0.93, 1.9))]},
    # Week 34
    "LevelData_Day103": {"mood": "day",
                         "cast": {"Anna": at(-0.3, 0.3, 172, armLiftL=50.0, armLiftR=50.0,
                                             props=[box("Binder", (0.0, BODY_Y + 0.05, 0.3), (0.35, 0.28, 0.2),
                                                        SKY, 0.02)]),
                                  "Hans": at(0.8, 0.45, 212, armOutL=40.0)}},
    "LevelData_Day104": {"mood": "afternoon",
                         "cast": {"Anna": at(-0.4, 0.35, 175, armLiftR=110.0, armOutR=10.0),
                                  "Hans": at(0.8, 0.5, 212, armLiftL=50.0,
                                             props=[notebook("Notes", (0.3, 1.0, 0.3), SUN)])},
                         "props": [group("Notes", [box("Sticky%d" % i, (-0.6 + 0.25 * (i % 5), 1.6 + 0.25 * (i // 5),
                                                                        2.35), (0.18, 0.18, 0.01),
                                                       [SUN, PINK, MINT][i % 3], 0.005) for i in range(10)])]},
    "LevelData_Day105": {"mood": "sunny",
                         "cast": {"Anna": at(-0.55, 0.35, 160),
                                  "Hans": at(0.45, 0.55, 205, armLiftR=60.0,
                                             props=[box("Card", (-0.28, 1.05, 0.3), (0.2, 0.26, 0.01), PINK, 0.005)]),
                                  "Henry": at(-1.35, 0.85, 150, armLiftL=60.0,
                                              props=[flowers("Flowers", (0.3, 1.05, 0.2))])},
                         "props": [banner("Banner", (0.0, 2.9, 2.3), width=2.4)]},
    # Week 35
    "LevelData_Day106": {"mood": "day",
                         "cast": {"Anna": at(-0.2, 0.35, 172),
                                  "Henry": at(-1.0, 0.7, 150, props=[notebook("Red", (0.3, 1.0, 0.3), CORAL)]),
                                  "DrRose": at(1.0, 0.9, 200, armLiftL=60.0, armLiftR=60.0,
                                               props=[slides("Plan", (0.0, 1.05, 0.35), rot=(-70, 0, 0))])}},
    "LevelData_Day107": {"mood": "afternoon",
                         "cast": {"Anna": at(-0.4, 0.35, 170, armOutL=30.0, armOutR=30.0),
                                  "Conrad": at(0.65, 0.5, 210, armLiftR=110.0, armOutR=-25.0,
                                               props=[phone_glow("Phone", (-0.25, 1.5, 0.2))])},
                         "props": [mug("Mug", (1.4, 0.62, 1.8), SKY)]},
    "LevelData_Day109": {"mood": "sunny", "camera": "car",
                         "cast": {"Anna": seated(PASSENGER[0], PASSENGER[1], 180, y=0.3, armOutL=30.0,
                                                 armOutR=30.0),
                                  "Conrad": at(-1.35, 0.3, 150, armLiftL=70.0, armLiftR=70.0,
                                               props=[manual("Manual", (0.0, 1.05, 0.35), rot=(-30, 0, 0))])},
                         "props": [car_seat("CarSeat", (-0.3, 0.93, -0.95), rot=(0, 200, 0))]},
    # Week 36
    "LevelData_Day110": {"mood": "morning",
                         "cast": {"Anna": seated(-0.5, 1.55, 180, armLiftR=40.0)},
                         "props": [box("Remote", (-0.3, 0.68, 1.3), (0.06, 0.03, 0.18), rgb("4a4f63"), 0.02),
                                   box("List", (0.3, 0.68, 1.4), (0.2, 0.005, 0.28), WHITE, 0.002)]},
    "LevelData_Day111": {"mood": "sunny", "camera": "car",
                         "cast": {"Anna": seated(PASSENGER[0], PASSENGER[1], 180, y=0.3, armLiftL=60.0),
                                  "Henry": seated(DRIVER[0], DRIVER[1], 180, y=0.3, armLiftL=60.0, armLiftR=60.0),
                                  "Conrad": at(-1.35, 0.3, 150, armLiftL=80.0,
                                               props=[notebook("Clipboard", (0.3, 1.05, 0.3), SUN)])}},
    "LevelData_Day108": {"mood": "evening",
                         "cast": {"Anna": at(-0.4, 0.35, 168),
                                  "Henry": at(0.6, 0.6, 208, armLiftL=60.0)},
                         "props": [pot("Pot", (0.3, 0.93, 1.85), CORAL), freezer_boxes("Boxes", (-0.9, 0.93, 1.9))]},
    # Week 37
    "LevelData_Day112": {"mood": "afternoon",
                         "cast": {"Anna": at(-0.4, 0.35, 170, **ARMS_OPEN),
                                  "Shana": at(0.65, 0.55, 210, armLiftL=70.0, armLiftR=70.0,
                                              props=[robe_drums("Robe")])},
                         "props": [group("Paper", [box("Sheet%d" % i, (0.4 * i - 0.6, 0.01, 0.1 * (i % 2)),
                                                       (0.3, 0.01, 0.3), [PINK, SUN, SKY][i % 3], 0.005,
                                                       rot=(0, 20 * i, 0)) for i in range(4)],
                                         pos=(0.0, 0, -0.3))]},
    "LevelData_Day113": {"mood": "evening",
                         "cast": {"Anna": at(-0.4, 0.5, 172, props=[robe_drums("Robe")], **HANDS_ON_BUMP),
                                  "Henry": at(0.8, 0.6, 200, y=0.0, tilt=25.0, armLiftL=60.0, armLiftR=60.0)},
                         "props": [box("DrawerA", (1.3, 0.2, 1.8), (0.5, 0.2, 0.4), WOOD, 0.02),
                                   notebook("Blue", (0.4, 0.02, 0.1), SKY, rot=(-90, 20, 0)),
                                   notebook("Green", (-0.9, 0.02, 0.3), MINT, rot=(-90, -30, 0))]},
    "LevelData_Day114": {"mood": "afternoon", "camera": "car",
                         "cast": {"Anna": seated(PASSENGER[0], PASSENGER[1], 180, y=0.3, props=[robe_drums("Robe")],
                                                 **HANDS_ON_BUMP),
                                  "Henry": seated(DRIVER[0], DRIVER[1], 180, y=0.3, armLiftL=70.0, armLiftR=70.0)},
                         "props": [group("Trolley", [box("Basket", (0, 0.7, 0), (0.6, 0.4, 0.8), METAL, 0.02),
                                                     cyl("WheelA", (0.25, 0.08, 0.3), 0.14, 0.04, rgb("4a4f63"),
                                                         rot=(0, 0, 90)),
                                                     cyl("WheelB", (-0.25, 0.08, -0.3), 0.14, 0.04, rgb("4a4f63"),
                                                         rot=(0, 0, 90))], pos=(-1.8, 0, 0.8), rot=(0, 20, 0))]},
    # Week 38
    "LevelData_Day115": {"mood": "sunny",
                         "cast": {"Anna": at(-0.3, 0.6, 180, armLiftL=20.0, armOutL=-30.0, armLiftR=20.0,
                                             armOutR=-30.0),
                                  "Shana": at(0.9, 0.2, 220, armLiftL=95.0, armLiftR=95.0,
                                              props=[camera_prop("Camera", (0.0, 1.5, 0.25))])},
                         "props": [backdrop("Backdrop", (-0.3, 0, 1.3)), fan("Fan", (-1.4, 0, 0.3), rot=30)]},
    "LevelData_Day116": {"mood": "afternoon",
                         "cast": {"Anna": seated(0.0, 1.2, 180, y=0.05, armLiftR=70.0)},
                         "props": [phone_glow("Phone", (-0.25, 1.1, 0.8)),
                                   suitcase("Suitcase", (-1.4, 0, 0.6), size=(0.45, 0.55, 0.22), color=LILAC, rot=20)]},
    "LevelData_Day117": {"mood": "day",
                         "cast": {"Anna": at(-0.4, 0.35, 168),
                                  "Conrad": at(0.6, 0.6, 208, armLiftL=60.0)},
                         "props": [pot("Soup", (0.4, 0.93, 1.85), SUN),
                                   notebook("Recipes", (-0.1, 1.05, 1.95), rgb("b07a55"), rot=(-15, 0, 0))]},
    # Week 39
    "LevelData_Day118": {"mood": "evening",
                         "cast": {"Anna": at(-0.45, 0.35, 168, armLiftL=30.0),
                                  "Henry": at(0.6, 0.6, 208, armLiftR=100.0, props=[goggles("Goggles")])},
                         "props": [pot("Curry", (0.3, 0.93, 1.85), rgb("e0443a"))]},
    "LevelData_Day119": {"mood": "sunny",
                         "cast": {"Anna": at(-0.3, 0.35, 172, **HANDS_ON_BUMP),
                                  "Henry": at(-1.05, 0.75, 150, armLiftL=60.0, armLiftR=60.0,
                                              props=[cushion("Cushion", (0, BODY_Y + 0.1, 0.3))]),
                                  "Shana": at(0.8, 0.6, 212, armLiftR=90.0)},
                         "props": [group("Steps", [box("Step%d" % i, (0, 0.1 + 0.2 * i, 0.3 * i), (1.0, 0.2, 0.3),
                                                       WOOD, 0.02) for i in range(5)], pos=(-1.9, 0, 0.6))]},
    "LevelData_Day120": {"mood": "afternoon",
                         "cast": {"Anna": seated(-0.5, 1.55, 180, armLiftL=50.0, armLiftR=50.0),
                                  "Jim": at(0.6, 0.4, 200, tilt=12.0, armLiftL=150.0, armLiftR=30.0,
                                            props=[box("Headband", (0, HEAD_Y + 0.1, 0), (0.32, 0.05, 0.32), PINK,
                                                       0.1)]),
                                  "Shana": seated(0.6, 1.55, 190, armLiftR=70.0)}},
    # Week 40
    "LevelData_Day121": {"mood": "day",
                         "cast": {"Anna": at(-0.2, 0.35, 172, **HANDS_ON_BUMP),
                                  "Henry": at(-1.0, 0.7, 150),
                                  "DrRose": at(1.0, 0.9, 200, armLiftL=40.0)},
                         "props": [box("Calendar", (0.3, 2.0, 2.35), (0.5, 0.6, 0.02), WHITE, 0.01),
                                   ring("Circle", (0.35, 1.95, 2.33), 0.14, 0.02, CORAL, rot=(90, 0, 0))]},
    "LevelData_Day122": {"mood": "afternoon",
                         "cast": {"Anna": seated(-0.5, 1.55, 180, props=[box("Blanket", (0, BODY_Y - 0.1, 0.1),
                                                                            (0.6, 0.5, 0.4), LILAC, 0.15)]),
                                  "Henry": at(0.6, 0.5, 200, armLiftL=120.0, armLiftR=120.0)},
                         "props": [phone_glow("PhoneA", (0.0, 0.45, 0.3)), phone_glow("PhoneB", (0.25, 0.45, 0.2)),
                                   phone_glow("PhoneC", (-0.25, 0.45, 0.25))]},
    "LevelData_Day123": {"mood": "night",
                         "cast": {"Anna": seated(-0.2, 1.2, 180, y=0.05, **HANDS_ON_BUMP),
                                  "Henry": seated(0.6, 1.2, 190, y=0.05, armLiftL=50.0,
                                                  props=[mug("Water", (0.3, 0.95, 0.3), WHITE, coffee=False)])},
                         "props": [group("Basket", [cyl("Basket", (0, 0.12, 0), 0.5, 0.24, WOOD)] +
                                         [phone_glow("Phone%d" % i, (0.1 * (i - 1), 0.26, 0)) for i in range(3)],
                                         pos=(-1.6, 0, 0.6))]},
    # Week 41: the birth
    "LevelData_Day124": {"mood": "morning",
                         "cast": {"Anna": at(-0.4, 0.35, 168, armLiftR=60.0,
                                             props=[pickle_jar("Jar", (-0.28, BODY_Y + 0.02, 0.25))]),
                                  "Henry": at(0.65, 0.6, 208, armOutL=60.0, armOutR=60.0)},
                         "props": [puddle("Puddle", (-0.3, 0.005, 0.0)),
                                   group("Plate", [cyl("Half%d" % i, (0.15 * i, 0.01, 0.05 * i), 0.2, 0.02, WHITE,
                                                       rot=(0, 40 * i, 0)) for i in range(2)],
                                         pos=(0.9, 0, 0.2))]},
    "LevelData_Day125": {"mood": "morning", "camera": "car",
                         "cast": {"Anna": seated(PASSENGER[0], PASSENGER[1], 180, y=0.3, **HANDS_ON_BUMP),
                                  "Conrad": seated(DRIVER[0], DRIVER[1], 180, y=0.3, armLiftL=65.0, armLiftR=65.0,
                                                   props=[cap("Cap", rgb("8a7fa6"))]),
                                  "Henry": seated(0.0, 1.0, 180, y=0.45, armLiftR=70.0)},
                         "props": [suitcase("HospitalBag", (0.45, 1.2, 1.35), size=(0.5, 0.35, 0.25), color=PINK,
                                            rot=90)]},
    "LevelData_Day126": {"mood": "morning",
                         "cast": {"Anna": at(-0.3, 0.35, 175, **HANDS_ON_BUMP),
                                  "Henry": at(-1.1, 0.75, 150, props=[tears("Tears", (0.0, HEAD_Y - 0.02, 0.24))]),
                                  "DrRose": at(0.75, 0.55, 210, armLiftL=70.0, armLiftR=70.0,
                                               props=[baby("Baby", (0.0, 1.05, 0.35))])},
                         "props": [suitcase("HospitalBag", (-1.7, 0, 0.9), size=(0.5, 0.4, 0.25), color=PINK, rot=30),
                                   notebook("NotebookTwo", (-1.6, 0.5, 0.85), PINK, rot=(-20, 30, 0)),
                                   balloons("Balloons", (1.7, 0, 1.6), (SKY, MINT, SKY))]},
}
