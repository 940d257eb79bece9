"""How each story day is staged: where the people stand, how they hold
themselves, what lies around, and the light of the moment.

Places are (x, z, facing) on the set's floor; facing 180 looks at the camera,
more than 180 turns to the left of the picture, less to the right. A place may
add "y" (to sit on something), "pose" (FigurePose fields), "tilt" (lean, degrees
about the forward axis), "lying" (on the back, head towards the wall) and
"props" (nodes in the figure's own frame, which follow it).
"""
from characters import BODY_Y, HEAD_Y, HIP_Y
from furniture import (GOLD, LEAF, METAL, WHITE, WOOD, WOOD_DARK, booties, drum_kit, flowers, heart, mug, suitcase)
from shapes import ball, box, capsule, cone, cyl, group, node, ring, rgb, shade

SIT = {"legLift": 88.0}

# ---------------------------------------------------------------------------
# Props

def pregnancy_test(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Stick", (0, 0, 0), (0.04, 0.17, 0.025), WHITE, 0.012),
                        box("Cap", (0, 0.075, 0), (0.045, 0.05, 0.03), rgb("8fc1e3"), 0.012),
                        box("Line1", (0.007, -0.02, -0.014), (0.008, 0.03, 0.005), rgb("e0445f"), 0.002),
                        box("Line2", (-0.007, -0.02, -0.014), (0.008, 0.03, 0.005), rgb("e0445f"), 0.002)],
                 pos=pos, rot=rot)


def pan_with_fish(name, pos, rot=(0, 0, 0)):
    return group(name, [cyl("Pan", (0, 0, 0), 0.34, 0.05, rgb("4a4f63"), shine=0.6),
                        capsule("Handle", (0.0, 0.0, -0.27), 0.035, 0.26, WOOD_DARK, rot=(90, 0, 0)),
                        ball("Fish", (0, 0.04, 0), (0.22, 0.06, 0.09), rgb("f7b58a")),
                        cone("Tail", (0.13, 0.04, 0), 0.09, 0.08, rgb("f7b58a"), rot=(0, 0, -90), depth=0.03),
                        ball("Eye", (-0.08, 0.065, 0.02), 0.02, rgb("3b2437")),
                        ball("Stink1", (0.02, 0.2, 0.0), 0.05, rgb("b9e39c", 0.7)),
                        ball("Stink2", (-0.04, 0.3, 0.02), 0.06, rgb("b9e39c", 0.6)),
                        ball("Stink3", (0.03, 0.42, 0.0), 0.07, rgb("b9e39c", 0.5))], pos=pos, rot=rot)


def apron(name):
    pink = rgb("f4a7b5")
    return group(name, [ball("Apron", (0, BODY_Y - 0.2, 0.13), (0.34, 0.5, 0.07), pink),
                        ball("Bib", (0, BODY_Y + 0.06, 0.14), (0.22, 0.22, 0.05), pink),
                        box("Tie", (0, BODY_Y - 0.08, 0.1), (0.44, 0.04, 0.22), pink, 0.02),
                        heart("Heart", (0, BODY_Y - 0.2, 0.17), 0.09, rgb("fff6ea"))])


def bathrobe(name):
    robe = rgb("f9d3cf")
    return group(name, [box("Robe", (0, BODY_Y, 0), (0.44, 0.5, 0.31), robe, 0.13),
                        box("RobeLapelL", (0.07, BODY_Y + 0.12, 0.155), (0.07, 0.24, 0.03), WHITE, 0.015,
                            rot=(0, 0, -18)),
                        box("RobeLapelR", (-0.07, BODY_Y + 0.12, 0.155), (0.07, 0.24, 0.03), WHITE, 0.015,
                            rot=(0, 0, 18)),
                        box("Belt", (0, BODY_Y - 0.12, 0.145), (0.3, 0.05, 0.03), WHITE, 0.015)])


def pickle_jar(name, pos):
    return group(name, [cyl("Jar", (0, 0, 0), 0.13, 0.18, rgb("dff1e6", 0.6), shine=0.9),
                        cyl("Lid", (0, 0.1, 0), 0.13, 0.03, rgb("f28b8b"))], pos=pos)


def cushion(name, pos, color=rgb("ffd36e")):
    return box(name, pos, (0.5, 0.46, 0.16), color, 0.12)


def held_cushion():
    """Where a figure with both arms lifted forward holds a cushion: in its
    hands, below the chin, so the face stays in sight (not in front of it)."""
    return (0, BODY_Y + 0.08, 0.36)


def zzz(name, pos):
    letters = []
    for i, (dx, dy, s) in enumerate(((0, 0, 0.12), (0.16, 0.22, 0.16), (0.36, 0.5, 0.21))):
        bar = s * 0.18
        letters.append(group("Z%d" % i, [box("Top", (0, s / 2, 0), (s, bar, bar), rgb("c3a6e8"), bar * 0.4),
                                         box("Mid", (0, 0, 0), (s * 1.15, bar, bar), rgb("c3a6e8"), bar * 0.4,
                                             rot=(0, 0, 42)),
                                         box("Bottom", (0, -s / 2, 0), (s, bar, bar), rgb("c3a6e8"), bar * 0.4)],
                             pos=(dx, dy, 0)))
    return group(name, letters, pos=pos)


def phone_glow(name, pos):
    return group(name, [box("Phone", (0, 0, 0), (0.09, 0.16, 0.015), rgb("4a4f63"), 0.01),
                        box("Screen", (0, 0, -0.01), (0.075, 0.14, 0.005), rgb("d8f2ff"), 0.005, shine=1.0),
                        ball("Glow", (0, 0, -0.1), (0.5, 0.5, 0.35), rgb("cdefff", 0.22))], pos=pos)


def sweat_drop(name, pos):
    return group(name, [ball("Drop", (0, 0, 0), (0.07, 0.08, 0.05), rgb("9fd4f0"), shine=0.9),
                        cone("Tip", (0, 0.06, 0), 0.055, 0.07, rgb("9fd4f0"), depth=0.04)], pos=pos)


def tears(name, pos):
    return group(name, [sweat_drop("TearL", (0.09, 0, 0)), sweat_drop("TearR", (-0.12, -0.05, 0))], pos=pos)


def slides(name, pos, rot=(0, 0, 0)):
    sheets = [box("Sheet%d" % i, (0.01 * (i % 2), 0.022 * i, 0.005 * i), (0.3, 0.02, 0.4),
                  [WHITE, rgb("fff3c9"), rgb("dff1fb")][i % 3], 0.008, rot=(0, 4 * (i - 3), 0)) for i in range(7)]
    sheets.append(box("Chart", (0.0, 0.16, 0.0), (0.2, 0.005, 0.16), rgb("f28b8b"), 0.002))
    return group(name, sheets, pos=pos, rot=rot)


def ticket(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Ticket", (0, 0, 0), (0.26, 0.12, 0.01), rgb("8fc1e3"), 0.02),
                        box("Stub", (0.09, 0, -0.007), (0.06, 0.1, 0.005), WHITE, 0.01),
                        cone("Plane", (-0.04, 0.0, -0.008), 0.06, 0.08, WHITE, rot=(0, 0, -90), depth=0.005)],
                 pos=pos, rot=rot)


def napkin(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Napkin", (0, 0, 0), (0.24, 0.24, 0.01), WHITE, 0.01),
                        box("Doodle1", (0.03, 0.05, -0.008), (0.12, 0.015, 0.004), rgb("8fc1e3"), 0.003),
                        box("Doodle2", (-0.02, 0.0, -0.008), (0.1, 0.015, 0.004), rgb("f28b8b"), 0.003),
                        box("Arrow", (0.02, -0.05, -0.008), (0.14, 0.015, 0.004), rgb("9fd8b5"), 0.003,
                            rot=(0, 0, 25))], pos=pos, rot=rot)


def colour_card(name, pos, color, rot=(0, 0, 0)):
    return group(name, [box("Card", (0, 0, 0), (0.16, 0.24, 0.01), WHITE, 0.01)] + [
        box("Swatch%d" % i, (0, 0.07 - i * 0.07, -0.007), (0.13, 0.055, 0.004), shade(color, 1.0 + 0.25 * i), 0.003)
        for i in range(3)], pos=pos, rot=rot)


def paint_tin(name, pos, color):
    return group(name, [cyl("Tin", (0, 0.13, 0), 0.26, 0.26, METAL, shine=0.7),
                        cyl("Label", (0, 0.13, 0), 0.265, 0.12, color),
                        cyl("Lid", (0, 0.265, 0), 0.24, 0.02, color),
                        ball("Drip", (0.12, 0.2, -0.05), (0.05, 0.09, 0.05), color)], pos=pos)


def ladder(name, pos, rot=(0, 0, 0)):
    parts = [box("RailL", (0.25, 1.1, 0), (0.06, 2.2, 0.06), rgb("ffd36e"), 0.02),
             box("RailR", (-0.25, 1.1, 0), (0.06, 2.2, 0.06), rgb("ffd36e"), 0.02)]
    parts += [box("Rung%d" % i, (0, 0.3 + i * 0.45, 0), (0.5, 0.05, 0.05), rgb("ffd36e"), 0.02) for i in range(5)]
    return group(name, parts, pos=pos, rot=rot)


def pizza_boxes(name, pos, rot=(0, 0, 0)):
    return group(name, [box("Box%d" % i, (0.02 * (i % 2), 0.04 + i * 0.075, 0), (0.5, 0.07, 0.5), rgb("f2d2b8"),
                            0.02, rot=(0, 7 * i, 0)) for i in range(4)] +
                 [heart("Logo", (0, 0.33, 0), 0.12, rgb("f28b8b"), rot=(90, 0, 0))], pos=pos, rot=rot)


def crib(name, pos, rot=(0, 0, 0)):
    parts = [box("Base", (0, 0.35, 0), (1.1, 0.12, 0.62), WHITE, 0.04),
             box("Mattress", (0, 0.44, 0), (1.0, 0.08, 0.54), rgb("c6ecd9"), 0.03),
             box("RailTop", (0, 0.95, -0.3), (1.12, 0.05, 0.05), WHITE, 0.02),
             box("RailTopBack", (0, 0.95, 0.3), (1.12, 0.05, 0.05), WHITE, 0.02)]
    for i in range(9):
        x = -0.5 + i * 0.125
        parts.append(cyl("BarF%d" % i, (x, 0.68, -0.3), 0.03, 0.55, WHITE))
        parts.append(cyl("BarB%d" % i, (x, 0.68, 0.3), 0.03, 0.55, WHITE))
    for i, x in enumerate((0.55, -0.55)):
        parts.append(box("End%d" % i, (x, 0.55, 0), (0.05, 1.1, 0.64), WHITE, 0.02))
    parts.append(group("Mobile", [cyl("String", (0, 1.55, 0), 0.01, 0.5, METAL)] + [
        ball("Charm%d" % i, (0.18 * (1 if i % 2 else -1), 1.3, 0.18 * (1 if i < 2 else -1)), 0.08,
             [rgb("ffd36e"), rgb("f28b8b"), rgb("8fc1e3"), rgb("9fd8b5")][i]) for i in range(4)]))
    return group(name, parts, pos=pos, rot=rot)


def clothes(name, pos, kind, color, rot=(0, 0, 0)):
    if kind == "jeans":
        parts = [box("Waist", (0, 0, 0.18), (0.36, 0.05, 0.1), color, 0.02),
                 capsule("LegA", (0.09, 0, -0.1), 0.08, 0.55, color, rot=(90, 0, 0), depth=0.04),
                 capsule("LegB", (-0.09, 0, -0.1), 0.08, 0.55, color, rot=(90, 0, 0), depth=0.04),
                 ball("Button", (0, 0.03, 0.22), 0.03, GOLD)]
    elif kind == "shirt":
        parts = [box("Body", (0, 0, 0), (0.42, 0.04, 0.45), color, 0.02),
                 box("SleeveA", (0.28, 0, 0.12), (0.22, 0.035, 0.12), color, 0.015, rot=(0, 30, 0)),
                 box("SleeveB", (-0.28, 0, 0.12), (0.22, 0.035, 0.12), color, 0.015, rot=(0, -30, 0))]
    else:
        parts = [capsule("Sock", (0, 0, 0), 0.06, 0.24, color, rot=(90, 0, 0), depth=0.03)]
    return group(name, parts, pos=pos, rot=rot)


def heartbeat(name, pos, rot=(0, 0, 0)):
    pink = rgb("f7a1c0")
    parts = [box("Flat1", (-0.2, 0, 0), (0.12, 0.012, 0.005), pink, 0.004),
             box("Up", (-0.12, 0.04, 0), (0.012, 0.1, 0.005), pink, 0.004, rot=(0, 0, -20)),
             box("Down", (-0.09, -0.01, 0), (0.012, 0.14, 0.005), pink, 0.004, rot=(0, 0, 15)),
             box("Flat2", (0.0, 0, 0), (0.14, 0.012, 0.005), pink, 0.004),
             heart("Beat", (0.18, 0.02, 0), 0.07, pink)]
    return group(name, parts, pos=pos, rot=rot)


def hand(side):
    """A point just in front of a hand hanging at rest, in the figure's frame."""
    return (0.29 if side == "L" else -0.29, BODY_Y + 0.19 - 0.47, 0.06)


# ---------------------------------------------------------------------------
# Moods: the game light's colour and strength, and the fill of the shade.

MOODS = {
    "day": {"lightColor": [1.0, 0.96, 0.92, 1.0], "lightIntensity": 1.0, "ambientColor": [0.8, 0.73, 0.82, 1.0],
            "ambientIntensity": 0.62},
    "morning": {"lightColor": [1.0, 0.93, 0.84, 1.0], "lightIntensity": 1.0, "ambientColor": [0.82, 0.78, 0.86, 1.0],
                "ambientIntensity": 0.62},
    "sunny": {"lightColor": [1.0, 0.95, 0.8, 1.0], "lightIntensity": 1.08, "ambientColor": [0.85, 0.78, 0.78, 1.0],
              "ambientIntensity": 0.62},
    "afternoon": {"lightColor": [1.0, 0.8, 0.62, 1.0], "lightIntensity": 1.0,
                  "ambientColor": [0.8, 0.66, 0.72, 1.0], "ambientIntensity": 0.58},
    "evening": {"lightColor": [1.0, 0.74, 0.6, 1.0], "lightIntensity": 0.85, "ambientColor": [0.62, 0.55, 0.78, 1.0],
                "ambientIntensity": 0.55},
    "night": {"lightColor": [0.62, 0.7, 1.0, 1.0], "lightIntensity": 0.5, "ambientColor": [0.42, 0.42, 0.7, 1.0],
              "ambientIntensity": 0.62},
    "dim": {"lightColor": [0.78, 0.82, 1.0, 1.0], "lightIntensity": 0.6, "ambientColor": [0.55, 0.58, 0.78, 1.0],
            "ambientIntensity": 0.55},
}

# ---------------------------------------------------------------------------
# The days

STAGING = {
    "LevelData_Day01": {
        "mood": "morning",
        "cast": {"Anna": {"at": (-0.3, 0.7, 172)}},
        "props": [pregnancy_test("PregnancyTest", (-0.3 + 0.23, 0.74, 0.7 - 0.16), rot=(-25, 10, 0))],
        "anna_pose": {"armLiftR": 55.0, "armOutR": -12.0, "armLiftL": 25.0, "armOutL": -14.0},
    },
    "LevelData_Day02": {
        "mood": "morning",
        "cast": {"Anna": {"at": (-0.35, 0.35, 168)},
                 "Henry": {"at": (0.6, 0.6, 208), "pose": {"armLiftL": 62.0, "armOutL": -8.0},
                           "props": [apron("Apron"), pan_with_fish("Pan", (0.22, 0.95, 0.45), rot=(0, -90, 0))]}},
        "anna_pose": {"armLiftL": 40.0, "armOutL": -20.0, "armLiftR": 40.0, "armOutR": -20.0},
    },
    "LevelData_Day03": {
        "mood": "day",
        "cast": {"Anna": {"at": (-0.15, 0.35, 172)},
                 "Henry": {"at": (-0.85, 0.6, 150), "pose": {"armOutL": 18.0}},
                 "DrRose": {"at": (1.3, 1.6, 192), "pose": {"armLiftL": 30.0, "armLiftR": 30.0}}},
    },
    "LevelData_Day04": {
        "mood": "day",
        "cast": {"Anna": {"at": (-0.1, 0.25, 170)},
                 "Hans": {"at": (0.78, 0.3, 212), "tilt": -6.0, "pose": {"armOutL": 22.0, "armLiftR": 45.0},
                          "props": [slides("Slides", (-0.3, 0.62, 0.3), rot=(-80, 0, 0))]}},
        "props": [sweat_drop("Sweat", (-0.1 - 0.22, 1.62, 0.25 - 0.12))],
    },
    "LevelData_Day05": {
        "mood": "day",
        "cast": {"Anna": {"at": (-0.35, 0.35, 170)},
                 "Henry": {"at": (-1.05, 0.75, 148), "pose": {"armOutL": 20.0, "armOutR": 20.0}},
                 "Shana": {"at": (0.6, 1.55, 190), "y": 0.12, "pose": dict(SIT, armLiftR=50.0, armOutL=10.0),
                           "props": [bathrobe("Bathrobe"), pickle_jar("PickleJar", (-0.27, 0.86, 0.34))]}},
        "props": [suitcase("SuitcaseA", (-1.75, 0, 1.0), rot=20), suitcase("SuitcaseB", (-1.9, 0, 1.25),
                                                                          size=(0.45, 0.55, 0.22),
                                                                          color=rgb("8fc1e3"), rot=-15),
                  drum_kit("Drums", (1.6, 0, 0.75), rot=200),
                  clothes("Sock", (0.4, 0.01, 0.0), "sock", rgb("ffd36e"), rot=(0, 40, 0)),
                  clothes("Shirt", (-0.9, 0.02, -0.1), "shirt", rgb("9fd8b5"), rot=(0, 20, 0)),
                  box("ChipsBag", (0.85, 0.06, 0.1), (0.3, 0.1, 0.22), rgb("ff6f91"), 0.04, rot=(0, 30, 0))],
    },
    "LevelData_Day06": {
        "mood": "night",
        "cast": {"Anna": {"at": (0.0, 1.2, 180), "y": 0.05, "pose": dict(SIT, armLiftR=70.0, armLiftL=35.0)},
                 "Henry": {"at": (0.85, 0.55, 180), "y": 0.74, "lying": True}},
        "props": [box("Covers", (0.45, 0.76, 1.05), (1.8, 0.18, 1.4), rgb("c3a6e8"), 0.08),
                  zzz("Zzz", (1.05, 1.15, 1.9)),
                  phone_glow("Phone", (0.0 - 0.2, 1.02, 1.2 - 0.35))],
    },
    "LevelData_Day07": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (-0.35, 0.35, 168)},
                 "Henry": {"at": (-1.05, 0.75, 150)},
                 "Conrad": {"at": (0.65, 0.55, 212), "pose": {"armOutL": 70.0, "armOutR": 70.0},
                            "props": [flowers("Flowers", (0.63, 1.05, 0.05), rot=(0, 0, -20)),
                                      booties("Booties", (-0.63, 1.0, 0.06))]}},
    },
    "LevelData_Day08": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (-0.55, 0.35, 160)},
                 "Jim": {"at": (0.45, 0.55, 205), "pose": {"armOutR": 150.0},
                         "props": [napkin("Napkin", (-0.42, 1.72, 0.08), rot=(0, 0, 10))]}},
        "props": [mug("CupA", (-0.35, 0.8, 0.7), rgb("9fd8b5")), mug("CupB", (-0.02, 0.8, 0.8), rgb("ffd36e")),
                  group("Cake", [cyl("Plate", (0, 0, 0), 0.2, 0.015, WHITE),
                                 cone("Slice", (0, 0.05, 0), 0.14, 0.08, rgb("fff3c9"), rot=(0, 0, 0)),
                                 ball("Cherry", (0, 0.1, 0), 0.03, rgb("e0445f"))], pos=(-0.2, 0.79, 0.6))],
    },
    "LevelData_Day09": {
        "mood": "dim",
        "cast": {"Anna": {"at": (-0.3, 0.55, 172)},
                 "DrRose": {"at": (-1.1, 0.95, 150), "pose": {"armLiftL": 40.0}},
                 "Henry": {"at": (0.55, 0.7, 205), "pose": {"armLiftR": 120.0, "armOutR": -25.0},
                           "props": [tears("Tears", (0.0, HEAD_Y * 1.0 - 0.02, 0.24))]}},
        "props": [heartbeat("Heartbeat", (-0.35 + 0.0, 1.8, 1.93), rot=(5, -10, 0))],
    },
    "LevelData_Day10": {
        "mood": "morning",
        "cast": {"Anna": {"at": (-0.5, 0.45, 165)}},
        "anna_pose": {"armLiftL": 30.0, "armOutL": -28.0, "armLiftR": 30.0, "armOutR": -28.0},
        "props": [clothes("Jeans", (0.5, 0.68, 0.9), "jeans", rgb("5e7fb8"), rot=(0, 25, 0)),
                  clothes("ShirtA", (0.1, 0.67, 1.4), "shirt", rgb("ffd36e"), rot=(0, -20, 0)),
                  clothes("ShirtB", (0.9, 0.02, 0.15), "shirt", rgb("f4a7b5"), rot=(0, 50, 0)),
                  clothes("SockA", (-0.2, 0.01, -0.1), "sock", rgb("9fd8b5"), rot=(0, 70, 0)),
                  clothes("SockB", (1.4, 0.62, 1.9), "sock", rgb("c3a6e8"), rot=(0, -30, 0)),
                  clothes("ShirtC", (-1.3, 0.02, 0.9), "shirt", rgb("8fc1e3"), rot=(0, 10, 0))],
    },
    "LevelData_Day11": {
        "mood": "afternoon",
        "cast": {"Anna": {"at": (-0.3, 0.3, 170)},
                 "Hans": {"at": (0.7, 0.5, 210), "pose": {"armLiftL": 50.0, "armOutL": 20.0},
                          "props": [ticket("Ticket", (0.36, 0.78, 0.4), rot=(-30, 0, 10))]}},
        "anna_pose": {"armLiftL": 30.0, "armOutL": -30.0, "armLiftR": 20.0, "armOutR": -22.0},
    },
    "LevelData_Day12": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (-0.3, 0.3, 175)},
                 "Henry": {"at": (-1.05, 0.8, 150), "pose": {"armOutR": 25.0}},
                 "Conrad": {"at": (0.38, 0.9, 128), "pose": {"armLiftL": 70.0},
                            "props": [colour_card("Card", (0.3, 1.05, 0.45), rgb("9fd8b5"))]},
                 "Jim": {"at": (1.08, 0.6, 238), "pose": {"armLiftR": 70.0},
                         "props": [colour_card("Card", (-0.3, 1.05, 0.45), rgb("f4a7b5"))]}},
        "props": [paint_tin("TinA", (-0.6, 0, -0.2), rgb("9fd8b5")), paint_tin("TinB", (-0.85, 0, -0.05),
                                                                               rgb("f4a7b5")),
                  paint_tin("TinC", (0.9, 0, -0.1), rgb("ffd36e")),
                  ladder("Ladder", (-1.8, 0, 1.9), rot=(-12, 15, 0)),
                  pizza_boxes("Pizza", (1.45, 0, 1.25), rot=(0, 20, 0)),
                  crib("Crib", (-1.5, 0, 1.5), rot=(0, 20, 0))],
    },
    "LevelData_Bonus01": {
        "mood": "evening",
        "cast": {"Anna": {"at": (-0.2, 0.35, 176)},
                 "Henry": {"at": (-1.0, 0.8, 155), "pose": {"armLiftL": 85.0, "armLiftR": 85.0},
                           "props": [cushion("Cushion", held_cushion())]},
                 "Shana": {"at": (0.7, 0.55, 205), "pose": {"armOutL": 40.0, "armOutR": 40.0}}},
        "props": [suitcase("SuitcaseA", (-1.75, 0, 1.2), rot=10),
                  suitcase("SuitcaseB", (-1.75, 0.78, 1.2), size=(0.45, 0.5, 0.22), color=rgb("8fc1e3"), rot=-8),
                  suitcase("SuitcaseC", (-1.7, 1.36, 1.2), size=(0.38, 0.4, 0.2), color=rgb("c3a6e8"), rot=14),
                  drum_kit("Drums", (1.5, 0, 1.0), rot=195)],
    },
    "LevelData_Bonus02": {
        "mood": "sunny",
        "cast": {"Anna": {"at": (0.38, 0.6, 180), "y": 0.3, "pose": dict(SIT, armLiftL=60.0, armLiftR=60.0)},
                 "Shana": {"at": (-0.38, 0.6, 175), "y": 0.3, "pose": dict(SIT, armOutR=60.0)}},
        "props": [suitcase("SuitcaseA", (0.35, 0.95, 1.35), size=(0.5, 0.55, 0.25), rot=90),
                  suitcase("SuitcaseB", (-0.3, 0.95, 1.4), size=(0.45, 0.5, 0.22), color=rgb("c3a6e8"), rot=80),
                  drum_kit("Drums", (0.0, 1.1, 1.75), rot=180)],
        "camera": "car",
    },
}


# ---------------------------------------------------------------------------
# People who speak an answer's result without being in the day's talk (they
# were asleep, away, or on the phone): they come in when that result shows.
# Their figures wait hidden in the level at these places (same form as a cast
# entry); the game shows the one who speaks the result.

ENTRANCES = {
    "LevelData_Day01": {"Henry": {"at": (0.55, 0.75, 200), "pose": {"armLiftL": 60.0, "armLiftR": 60.0}}},
    "LevelData_Day55": {"Conrad": {"at": (-0.95, 0.85, 158), "pose": {"armOutL": 35.0, "armOutR": 35.0}}},
    "LevelData_Day114": {"DrRose": {"at": (-0.95, -0.3, 150), "pose": {"armLiftR": 60.0}}},
    "LevelData_Day116": {"Conrad": {"at": (0.85, 0.3, 210), "pose": {"armOutL": 35.0, "armOutR": 35.0}}},
    "LevelData_Day124": {"Conrad": {"at": (-0.95, 0.95, 155), "pose": {"armLiftL": 70.0}}},
    "LevelData_Day125": {"Shana": {"at": (-0.95, -0.35, 150), "pose": {"armLiftL": 80.0, "armLiftR": 80.0}}},
    "LevelData_Day137": {"DrRose": {"at": (-0.95, 0.5, 160), "pose": {"armLiftR": 60.0}}},
    "LevelData_Day139": {"Henry": {"at": (0.75, 0.6, 205), "pose": {"armOutL": 30.0}}},
}


# ---------------------------------------------------------------------------
# Later days are staged in tools/levelgen/days/, one module per stretch of the
# story, each with a DAYS dict of the same form, so that writers of different
# weeks never edit the same file.

def _load_later_days():
    import glob
    import importlib.util
    import os
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "days")
    for path in sorted(glob.glob(os.path.join(folder, "*.py"))):
        name = "days_" + os.path.splitext(os.path.basename(path))[0]
        loader = importlib.util.spec_from_file_location(name, path)
        module = importlib.util.module_from_spec(loader)
        loader.loader.exec_module(module)
        for key, value in getattr(module, "DAYS", {}).items():
            if key in STAGING:
                raise SystemExit("%s stages %s again" % (path, key))
            STAGING[key] = value


_load_later_days()
