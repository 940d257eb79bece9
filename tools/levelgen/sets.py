"""The furnished rooms of the story, one template each under Sets/.

The camera looks along +z; +x is the right of the picture. The floor's top is
at y 0 and the back wall's face at z 2.4; the characters stand around the
origin, so the furniture sits behind and beside them.
"""
from furniture import (BOOKS, CREAM, GLASS, GOLD, LEAF, METAL, POT, SKY_GLASS, WHITE, WOOD, WOOD_DARK, bookcase,
                       books, chair, checker, clock, floor_lamp, heart, mug, picture, plant, room, round_table, rug,
                       shelf, table_lamp, tall_plant, window)
import decor
from shapes import ball, box, capsule, cone, cyl, group, node, ring, rgb, shade, sharp

BACK = 2.4


def living():
    sofa = rgb("8fd3c7")
    sofa_dark = shade(sofa, 0.88)
    sofa_parts = [box("Base", (0, 0.3, 0), (2.1, 0.4, 0.9), sofa_dark, 0.12),
                  box("SeatL", (0.5, 0.55, -0.05), (0.98, 0.2, 0.78), sofa, 0.09),
                  box("SeatR", (-0.5, 0.55, -0.05), (0.98, 0.2, 0.78), sofa, 0.09),
                  box("BackL", (0.5, 0.92, 0.33), (0.98, 0.6, 0.24), sofa, 0.11, rot=(-8, 0, 0)),
                  box("BackR", (-0.5, 0.92, 0.33), (0.98, 0.6, 0.24), sofa, 0.11, rot=(-8, 0, 0)),
                  box("ArmRight", (1.08, 0.6, 0), (0.24, 0.55, 0.9), sofa_dark, 0.11),
                  box("ArmLeft", (-1.08, 0.6, 0), (0.24, 0.55, 0.9), sofa_dark, 0.11),
                  box("Pillow1", (0.72, 0.85, 0.12), (0.4, 0.38, 0.14), rgb("ffd36e"), 0.1, rot=(-10, 0, 12)),
                  box("Pillow2", (-0.75, 0.85, 0.12), (0.4, 0.38, 0.14), rgb("f4a7b5"), 0.1, rot=(-10, 0, -10)),
                  heart("PillowHeart", (-0.75, 0.86, 0.03), 0.14, rgb("e0668f"), rot=(-10, 0, -10))]
    for i, x in enumerate((0.95, -0.95)):
        for j, z in enumerate((0.35, -0.35)):
            sofa_parts.append(cyl("Foot%d%d" % (i, j), (x, 0.05, z), 0.08, 0.1, WOOD_DARK))
    side_table = group("SideTable", [cyl("Top", (0, 0.58, 0), 0.5, 0.04, WOOD),
                                     cyl("Leg", (0, 0.29, 0), 0.06, 0.58, WOOD_DARK),
                                     cyl("Foot", (0, 0.02, 0), 0.3, 0.04, WOOD_DARK),
                                     mug("Mug", (0.08, 0.6, -0.05)),
                                     books("Books", (-0.05, 0.6, 0.05), count=3, height=0.05)], pos=(1.55, 0, 1.8))
    frames = [picture("PictureA", (0.55, 2.55, BACK - 0.03), (0.6, 0.75), rgb("f7b58a"),
                      [heart("Art", (0, 0.02, -0.05), 0.28, rgb("f28b8b"))]),
              picture("PictureB", (-0.25, 2.4, BACK - 0.03), (0.5, 0.5), rgb("9fd8b5"),
                      [ball("Sun", (0.08, 0.08, -0.05), 0.16, rgb("ffd36e")),
                       box("Hill", (-0.02, -0.1, -0.05), (0.36, 0.12, 0.02), LEAF, 0.05)])]
    shelf_items = [books("Books", (-0.2, 0.025, 0), count=5, height=0.26, lean=True),
                   ball("Vase", (0.28, 0.13, 0), (0.14, 0.22, 0.14), rgb("c3a6e8"), shine=0.6),
                   ball("Bloom", (0.28, 0.3, 0), 0.1, rgb("ffd36e"))]
    children = [
        room(rgb("edc49f"), rgb("ffe6d5"), accent=rgb("f9d3cf"), floor_lines=shade(rgb("edc49f"), 0.88)),
        window("Window", (-1.35, 2.05, BACK - 0.02), (1.1, 1.35), curtains=rgb("f4a7b5"), sill_plant=True),
        group("Sofa", sofa_parts, pos=(0.15, 0, 1.75)),
        rug("Rug", (0.1, 0, 0.5), (3.0, 2.0), rgb("c3a6e8"), inner=rgb("e3d4f5")),
        floor_lamp("Lamp", (-0.25 - 1.05, 0, 1.85)),
        side_table,
        tall_plant("BigPlant", (2.05, 0, 1.5), 1.1),
        plant("Plant", (-2.1, 0, 0.6), 1.0),
        shelf("Shelf", (1.65, 2.2, BACK - 0.15), 0.9, items=shelf_items),
        bookcase("Bookcase", (-2.35, 0, 1.95), 0.9, 2.2),
        clock("Clock", (1.7, 3.1, BACK - 0.04)),
        group("Garland", [ball("Light%d" % i, (-1.6 + i * 0.4, 3.55 - 0.12 * abs((i % 5) - 2), BACK - 0.05), 0.09,
                               [rgb("ffd36e"), rgb("f28b8b"), rgb("9fd8b5"), rgb("8fc1e3")][i % 4], shine=0.9)
                          for i in range(9)]),
    ]
    return children


def kitchen():
    cabinet = rgb("a7dcc9")
    top = rgb("fbf3e6")
    parts = [box("Counter", (0, 0.45, 0), (3.2, 0.9, 0.65), cabinet, 0.04),
             box("Top", (0, 0.93, -0.02), (3.3, 0.07, 0.72), top, 0.03)]
    for i in range(5):
        x = -1.28 + i * 0.64
        parts.append(box("Door%d" % i, (x, 0.46, -0.33), (0.58, 0.76, 0.03), shade(cabinet, 1.08), 0.03))
        parts.append(ball("Knob%d" % i, (x + 0.2, 0.7, -0.36), 0.05, GOLD, shine=0.8))
    stove = group("Stove", [box("Hob", (0, 0.975, 0), (0.7, 0.02, 0.55), rgb("4a4f63"), 0.01),
                            ring("Burner1", (0.17, 0.99, -0.12), 0.2, 0.025, rgb("2f2a3a")),
                            ring("Burner2", (-0.17, 0.99, 0.1), 0.2, 0.025, rgb("2f2a3a")),
                            cyl("Pot", (-0.17, 1.1, 0.1), 0.3, 0.22, rgb("f28b8b"), shine=0.5),
                            cyl("Lid", (-0.17, 1.22, 0.1), 0.31, 0.02, shade(rgb("f28b8b"), 0.9)),
                            ball("LidKnob", (-0.17, 1.25, 0.1), 0.05, rgb("4a2d4f"))], pos=(0.75, 0, 0))
    sink = group("Sink", [box("Basin", (0, 0.95, 0), (0.6, 0.04, 0.45), METAL, 0.05, shine=0.8),
                          cyl("Tap", (0, 1.12, 0.2), 0.04, 0.3, METAL, shine=0.9),
                          capsule("Spout", (0, 1.26, 0.12), 0.03, 0.2, METAL, rot=(90, 0, 0), shine=0.9)],
                  pos=(-0.65, 0, 0))
    upper = []
    for i, x in enumerate((-1.25, 0.0, 1.25)):
        if i == 1:
            continue
        upper.append(box("Upper%d" % i, (x, 2.35, 0.12), (1.0, 0.75, 0.38), cabinet, 0.04))
        upper.append(ball("UpperKnob%d" % i, (x + (0.38 if x < 0 else -0.38), 2.1, -0.09), 0.045, GOLD, shine=0.8))
    hood = group("Hood", [cone("Hood", (0, 2.2, 0.05), 0.8, 0.45, rgb("f2f0ea"), depth=0.5),
                          box("Chimney", (0, 2.8, 0.12), (0.3, 0.8, 0.3), rgb("f2f0ea"), 0.03)], pos=(0.75, 0, 0))
    fridge = group("Fridge", [box("Body", (0, 0.95, 0), (0.8, 1.9, 0.7), rgb("9cc7ee"), 0.14, shine=0.5),
                              box("Split", (0, 1.3, -0.355), (0.78, 0.02, 0.02), shade(rgb("9cc7ee"), 0.8), 0.005),
                              capsule("Handle1", (-0.28, 1.6, -0.38), 0.035, 0.35, WHITE),
                              capsule("Handle2", (-0.28, 0.95, -0.38), 0.035, 0.35, WHITE),
                              heart("Magnet", (0.1, 1.55, -0.37), 0.1, rgb("f28b8b")),
                              box("Note", (0.1, 1.0, -0.36), (0.22, 0.26, 0.01), rgb("fff3a8"), 0.01, rot=(0, 0, 6))],
                   pos=(2.15, 0, 1.95))
    table = group("Table", [box("Top", (0, 0.74, 0), (1.1, 0.06, 0.8), WOOD, 0.03),
                            box("Cloth", (0, 0.775, 0), (0.8, 0.01, 0.84), rgb("f9d3cf"), 0.005),
                            cyl("LegA", (0.45, 0.37, 0.3), 0.07, 0.74, WOOD_DARK),
                            cyl("LegB", (-0.45, 0.37, 0.3), 0.07, 0.74, WOOD_DARK),
                            cyl("LegC", (0.45, 0.37, -0.3), 0.07, 0.74, WOOD_DARK),
                            cyl("LegD", (-0.45, 0.37, -0.3), 0.07, 0.74, WOOD_DARK),
                            cyl("PlateA", (0.25, 0.79, 0.1), 0.26, 0.02, WHITE),
                            cyl("PlateB", (-0.25, 0.79, -0.1), 0.26, 0.02, WHITE),
                            group("Fruit", [cyl("Bowl", (0, 0.82, 0), 0.3, 0.08, rgb("c3a6e8")),
                                            ball("Apple", (0.05, 0.9, 0), 0.1, rgb("f28b8b")),
                                            ball("Orange", (-0.06, 0.9, 0.04), 0.1, rgb("f7b58a")),
                                            capsule("Banana", (0, 0.92, -0.05), 0.05, 0.22, rgb("ffd36e"),
                                                    rot=(0, 20, 80))]),
                            chair("ChairA", (0.0, 0, 0.62), rot=180, color=WOOD, seat=rgb("f4a7b5")),
                            chair("ChairB", (-0.75, 0, 0), rot=90, color=WOOD, seat=rgb("f4a7b5"))],
                  pos=(-1.65, 0, 0.85))
    utensils = group("Utensils", [cyl("Rail", (0, 0, 0), 0.03, 0.9, METAL, rot=(0, 0, 90))] + [
        capsule("Tool%d" % i, (-0.3 + i * 0.2, -0.2, -0.02), 0.03, 0.35, [WOOD_DARK, METAL, rgb("f28b8b"), WOOD][i])
        for i in range(4)], pos=(0.0, 1.75, BACK - 0.05))
    return [
        room(rgb("fbe9d7"), rgb("fff3c9"),
             extras=[checker("Tiles", (0, -0.5), 12, 10, 0.6, rgb("fff6ea"), rgb("bfe6d6"))]),
        box("Backsplash", (0, 1.35, BACK - 0.01), (3.4, 0.7, 0.03), rgb("e6f5ef"), 0.02),
        group("Counters", parts + [stove, sink], pos=(0.0, 0, BACK - 0.35)),
        group("UpperCabinets", upper, pos=(0, 0, BACK - 0.3)),
        group("HoodGroup", [hood], pos=(0, 0, BACK - 0.35)),
        window("Window", (-0.65, 2.4, BACK - 0.02), (0.9, 0.8), curtains=rgb("ffd36e")),
        utensils,
        fridge,
        table,
        plant("Plant", (-2.3, 0, 1.9), 0.9),
        clock("Clock", (0.75, 3.4, BACK - 0.04), rgb("8fc1e3")),
    ]


def bed():
    blanket = rgb("c3a6e8")
    frame = rgb("f2d2b8")
    bed_parts = [box("Headboard", (0, 0.75, 1.05), (1.9, 1.3, 0.14), frame, 0.12),
                 heart("HeadHeart", (0, 1.15, 0.97), 0.3, rgb("f4a7b5")),
                 box("Frame", (0, 0.22, 0), (1.8, 0.3, 2.1), shade(frame, 0.92), 0.08),
                 box("Mattress", (0, 0.47, 0), (1.7, 0.22, 2.0), WHITE, 0.09),
                 box("Blanket", (0, 0.6, -0.25), (1.78, 0.1, 1.5), blanket, 0.05),
                 box("Fold", (0, 0.66, 0.45), (1.78, 0.08, 0.22), rgb("fff6ea"), 0.04),
                 box("PillowL", (0.42, 0.68, 0.78), (0.68, 0.18, 0.38), rgb("fff6ea"), 0.09),
                 box("PillowR", (-0.42, 0.68, 0.78), (0.68, 0.18, 0.38), rgb("fff6ea"), 0.09),
                 box("Footboard", (0, 0.42, -1.05), (1.9, 0.55, 0.1), frame, 0.05)]
    for i in range(5):
        bed_parts.append(ball("Dot%d" % i, (-0.6 + i * 0.3, 0.655, -0.5 + 0.1 * (i % 2)), (0.1, 0.02, 0.1),
                              rgb("fff6ea")))

    def nightstand(name, pos, lamp_color):
        return group(name, [box("Body", (0, 0.3, 0), (0.55, 0.6, 0.45), WOOD, 0.06),
                            box("Drawer", (0, 0.38, -0.23), (0.45, 0.18, 0.02), shade(WOOD, 1.1), 0.02),
                            ball("Knob", (0, 0.38, -0.25), 0.04, GOLD),
                            table_lamp("Lamp", (0.05, 0.6, 0.05), lamp_color)], pos=pos)

    wardrobe = group("Wardrobe", [box("Body", (0, 1.1, 0), (1.1, 2.2, 0.6), rgb("fbe9d7"), 0.06),
                                  box("DoorL", (0.27, 1.15, -0.31), (0.5, 1.9, 0.03), rgb("fff6ea"), 0.03),
                                  box("DoorR", (-0.27, 1.15, -0.31), (0.5, 1.9, 0.03), rgb("fff6ea"), 0.03),
                                  ball("KnobL", (0.06, 1.15, -0.34), 0.045, GOLD),
                                  ball("KnobR", (-0.06, 1.15, -0.34), 0.045, GOLD),
                                  box("Box", (0, 2.33, 0), (0.6, 0.26, 0.4), rgb("f4a7b5"), 0.04)],
                     pos=(-2.2, 0, 1.8), rot=(0, 0, 0))
    stars = [ball("Star%d" % i, (x, y, BACK - 0.03), 0.07, rgb("ffd36e"), shine=0.8)
             for i, (x, y) in enumerate(((-0.9, 2.9), (-0.6, 3.2), (-0.3, 2.95), (0.5, 3.25), (0.9, 2.9),
                                         (1.25, 3.15)))]
    return [
        room(rgb("e7bf99"), rgb("e6dcf5"), accent=rgb("f5e1ee"), floor_lines=shade(rgb("e7bf99"), 0.88)),
        group("Bed", bed_parts, pos=(0.45, 0, 1.3)),
        nightstand("NightstandRight", (1.8, 0, 2.0), rgb("ffd36e")),
        nightstand("NightstandLeft", (-0.9, 0, 2.0), rgb("f4a7b5")),
        box("Phone", (1.65, 0.615, 1.9), (0.09, 0.015, 0.16), rgb("4a4f63"), 0.01, shine=0.8),
        window("Window", (1.8, 2.35, BACK - 0.02), (0.8, 1.0), curtains=rgb("9fd8b5")),
        picture("Picture", (0.45, 2.55, BACK - 0.03), (0.9, 0.55), rgb("f7b58a"),
                [ball("Moon", (0.2, 0.05, -0.05), 0.18, rgb("ffd36e")),
                 ball("Cloud", (-0.15, -0.05, -0.05), (0.3, 0.14, 0.04), rgb("8fc1e3"))]),
        group("Stars", stars),
        wardrobe,
        rug("Rug", (0.2, 0, 0.05), (2.6, 1.3), rgb("f4a7b5"), inner=rgb("ffd9e2")),
        plant("Plant", (2.4, 0, 0.9), 0.9),
    ]


def bath():
    tile = rgb("bfe6d6")
    tub_parts = [box("Outer", (0, 0.33, 0), (1.9, 0.6, 0.85), WHITE, 0.2, shine=0.6),
                 box("Water", (0, 0.58, 0), (1.68, 0.04, 0.64), rgb("9fd4f0", 0.85), 0.12, shine=0.9),
                 box("Rim", (0, 0.62, 0), (1.92, 0.06, 0.87), WHITE, 0.03, shine=0.6)]
    for i, (x, z) in enumerate(((0.78, 0.3), (-0.78, 0.3), (0.78, -0.3), (-0.78, -0.3))):
        tub_parts.append(ball("Foot%d" % i, (x, 0.05, z), (0.14, 0.12, 0.14), GOLD, shine=0.8))
    for i, (x, z, s) in enumerate(((0.3, 0.05, 0.18), (0.45, -0.1, 0.14), (0.15, -0.15, 0.12), (-0.4, 0.1, 0.16),
                                   (-0.5, -0.12, 0.12), (0.0, 0.15, 0.1))):
        tub_parts.append(ball("Bubble%d" % i, (x, 0.64, z), (s, s * 0.7, s), rgb("ffffff", 0.9), shine=0.9))
    duck = group("Duck", [ball("Body", (0, 0.05, 0), (0.18, 0.13, 0.22), rgb("ffd84d")),
                          ball("Head", (0, 0.15, -0.06), 0.11, rgb("ffd84d")),
                          cone("Beak", (0, 0.14, -0.13), 0.05, 0.07, rgb("ff9a3d"), rot=(-90, 0, 0)),
                          ball("EyeL", (0.03, 0.17, -0.11), 0.02, rgb("3b2437")),
                          ball("EyeR", (-0.03, 0.17, -0.11), 0.02, rgb("3b2437"))], pos=(0.6, 0.65, -0.25),
                 rot=(0, 25, 0))
    tub_parts.append(duck)
    tub_parts += [cyl("Faucet", (0.85, 0.85, 0.3), 0.05, 0.4, METAL, shine=0.9),
                  capsule("Spout", (0.78, 1.02, 0.3), 0.04, 0.2, METAL, rot=(0, 0, 90), shine=0.9)]
    sink = group("Sink", [cyl("Pedestal", (0, 0.4, 0), 0.22, 0.8, WHITE, shine=0.6),
                          box("Bowl", (0, 0.86, 0), (0.7, 0.16, 0.5), WHITE, 0.08, shine=0.6),
                          box("Basin", (0, 0.945, -0.02), (0.5, 0.02, 0.32), rgb("d5eef8"), 0.06),
                          cyl("Tap", (0, 1.02, 0.18), 0.04, 0.18, METAL, shine=0.9),
                          group("Cup", [cyl("Cup", (0, 0.05, 0), 0.1, 0.12, rgb("f4a7b5")),
                                        capsule("Brush1", (0.02, 0.15, 0), 0.015, 0.2, rgb("8fc1e3"), rot=(0, 0, -8)),
                                        capsule("Brush2", (-0.02, 0.15, 0.01), 0.015, 0.2, rgb("ffd36e"),
                                                rot=(0, 0, 10))], pos=(0.27, 0.94, 0.12)),
                          group("Mirror", [cyl("Frame", (0, 0, 0), 0.74, 0.05, rgb("f7b58a"), rot=(90, 0, 0),
                                               depth=0.95),
                                           cyl("Glass", (0, 0, -0.03), 0.64, 0.02, rgb("dff1fb"), rot=(90, 0, 0),
                                               depth=0.85, shine=1.0)], pos=(0, 1.75, 0.22))],
                  pos=(1.25, 0, BACK - 0.3))
    towel = group("Towel", [cyl("Bar", (0, 0, 0), 0.03, 0.7, METAL, rot=(0, 0, 90)),
                            box("Towel", (0, -0.3, -0.03), (0.5, 0.62, 0.05), rgb("f4a7b5"), 0.04),
                            box("Stripe", (0, -0.5, -0.06), (0.5, 0.06, 0.02), WHITE, 0.01)],
                    pos=(2.25, 1.5, BACK - 0.05))
    wall_tiles = [box("TileBand", (0, 0.8, BACK - 0.005), (7.0, 1.6, 0.03), tile, 0.01)]
    for i in range(1, 5):
        wall_tiles.append(sharp("Grout%d" % i, (0, i * 0.32, BACK - 0.025), (7.0, 0.012, 0.01), rgb("e8f6f0")))
    for i in range(-11, 12):
        wall_tiles.append(sharp("GroutV%d" % (i + 11), (i * 0.32, 0.8, BACK - 0.025), (0.012, 1.6, 0.01),
                                rgb("e8f6f0")))
    shelf_items = [ball("Bottle1", (-0.25, 0.12, 0), (0.1, 0.2, 0.1), rgb("c3a6e8"), shine=0.7),
                   ball("Bottle2", (-0.1, 0.14, 0), (0.1, 0.24, 0.1), rgb("9fd8b5"), shine=0.7),
                   ball("Soap", (0.1, 0.06, 0), (0.14, 0.08, 0.1), rgb("ffd36e")),
                   plant("Plant", (0.3, 0.02, 0), 0.4)]
    return [
        room(rgb("fff6ea"), rgb("ffe4ea"), skirting=tile,
             extras=[checker("Tiles", (0, -0.5), 14, 12, 0.5, rgb("fffaf5"), rgb("cdeee2"))]),
        group("WallTiles", wall_tiles),
        group("Bathtub", tub_parts, pos=(-0.95, 0, 1.85)),
        sink,
        towel,
        shelf("Shelf", (-0.95, 2.15, BACK - 0.15), 1.1, items=shelf_items),
        window("Window", (-0.95, 2.9, BACK - 0.02), (0.7, 0.55), glass=rgb("d8eefb")),
        rug("Mat", (-0.6, 0, 0.9), (1.2, 0.6), rgb("9fd8b5"), inner=rgb("c6ecd9")),
        tall_plant("Plant", (-2.3, 0, 1.4), 1.0),
    ]


def car():
    body = rgb("8fd3c7")
    trim = WHITE
    wheel = rgb("4a4f63")
    parts = [box("Body", (0, 0.55, 0.1), (1.75, 0.55, 3.2), body, 0.22, shine=0.6),
             box("Skirt", (0, 0.32, 0.1), (1.8, 0.2, 3.1), shade(body, 0.85), 0.08),
             box("Hood", (0, 0.86, -0.95), (1.5, 0.12, 1.0), shade(body, 1.06), 0.06, shine=0.6),
             box("Trunk", (0, 0.86, 1.45), (1.5, 0.12, 0.5), shade(body, 1.06), 0.06, shine=0.6),
             box("Bumper", (0, 0.38, -1.55), (1.85, 0.16, 0.16), trim, 0.07, shine=0.6),
             box("BumperBack", (0, 0.38, 1.75), (1.85, 0.16, 0.16), trim, 0.07, shine=0.6),
             box("Grille", (0, 0.58, -1.5), (0.7, 0.18, 0.04), shade(body, 0.7), 0.04),
             ball("LightL", (0.6, 0.66, -1.5), (0.26, 0.2, 0.08), rgb("fff3a8"), shine=0.9),
             ball("LightR", (-0.6, 0.66, -1.5), (0.26, 0.2, 0.08), rgb("fff3a8"), shine=0.9),
             box("Plate", (0, 0.39, -1.64), (0.46, 0.1, 0.02), rgb("ffd36e"), 0.02),
             box("Windshield", (0, 1.12, -0.42), (1.45, 0.48, 0.05), rgb("cdeaf8", 0.35), 0.03, rot=(-20, 0, 0),
                 shine=1.0),
             box("ShieldFrame", (0, 1.37, -0.33), (1.5, 0.05, 0.07), trim, 0.02, rot=(-20, 0, 0)),
             box("Dash", (0, 0.9, -0.3), (1.45, 0.16, 0.25), rgb("f2d2b8"), 0.05),
             ring("Wheel", (0.36, 1.0, -0.2), 0.32, 0.04, rgb("4a2d4f"), rot=(70, 0, 0)),
             ball("Horn", (0.36, 1.0, -0.2), (0.08, 0.08, 0.04), rgb("f28b8b"), rot=(70, 0, 0))]
    wheels = []
    for i, (x, z) in enumerate(((0.8, -0.95), (-0.8, -0.95), (0.8, 1.2), (-0.8, 1.2))):
        wheels.append(cyl("Tyre%d" % i, (x, 0.3, z), 0.6, 0.26, wheel, rot=(0, 0, 90)))
        wheels.append(cyl("Hub%d" % i, (x + (0.12 if x > 0 else -0.12), 0.3, z), 0.28, 0.04, trim, rot=(0, 0, 90),
                          shine=0.8))
    seats = []
    seat = rgb("f4a7b5")
    for name, x in (("SeatDriver", 0.38), ("SeatPassenger", -0.38)):
        seats.append(box(name, (x, 0.75, 0.3), (0.6, 0.16, 0.55), seat, 0.06))
        seats.append(box(name + "Back", (x, 1.1, 0.6), (0.6, 0.62, 0.14), seat, 0.07, rot=(10, 0, 0)))
        seats.append(box(name + "Rest", (x, 1.5, 0.65), (0.34, 0.2, 0.1), seat, 0.05, rot=(10, 0, 0)))
    seats.append(box("BackSeat", (0, 0.95, 1.15), (1.4, 0.5, 0.3), seat, 0.08))
    # Body, seats and wheels are apart: each is a decoration slot of the car.
    car_nodes = [group("CarBody", parts, pos=(0, 0, 0.2)), group("Seats", seats, pos=(0, 0, 0.2)),
                 group("Wheels", wheels, pos=(0, 0, 0.2))]
    street = [box("Road", (0, -0.05, 0.5), (14, 0.1, 8), rgb("a8a3b8"), 0.02),
              box("Sidewalk", (0, 0.06, 5.0), (14, 0.14, 2.0), rgb("f2e6d8"), 0.04),
              box("Curb", (0, 0.08, 4.0), (14, 0.16, 0.12), WHITE, 0.03)]
    for i in range(-3, 4):
        street.append(box("Dash%d" % (i + 3), (0.0, 0.005, i * 2.2 + 0.5), (0.12, 0.01, 1.0), WHITE, 0.01))
    houses = []
    for i, (x, w, h, c, roof) in enumerate(((-4.5, 2.6, 2.4, "f9d3cf", "e0668f"), (-1.3, 2.8, 3.0, "fff3c9",
                                                                                    "8fc1e3"),
                                            (1.9, 2.6, 2.6, "d8f0e6", "f7b58a"), (5.0, 2.8, 3.2, "e6dcf5", "9fd8b5"))):
        hz = 7.5
        houses.append(box("House%d" % i, (x, h / 2, hz), (w, h, 2.2), rgb(c), 0.08))
        houses.append(box("Roof%d" % i, (x, h + 0.35, hz), (w * 0.75, w * 0.75, 2.3), rgb(roof), 0.08,
                          rot=(0, 0, 45)))
        houses.append(box("Door%d" % i, (x + 0.5, 0.6, hz - 1.11), (0.6, 1.1, 0.05), rgb(roof), 0.05))
        houses.append(box("Win%dA" % i, (x - 0.6, 1.4, hz - 1.11), (0.6, 0.6, 0.05), SKY_GLASS, 0.05))
        houses.append(box("Win%dB" % i, (x - 0.6, h - 0.5, hz - 1.11), (0.6, 0.5, 0.05), SKY_GLASS, 0.05))
    trees = []
    for i, x in enumerate((-3.0, 0.3, 3.4, 6.5)):
        trees.append(cyl("Trunk%d" % i, (x, 0.8, 5.3), 0.22, 1.5, WOOD_DARK))
        trees.append(ball("Crown%d" % i, (x, 2.0, 5.3), (1.4, 1.3, 1.2), LEAF if i % 2 else shade(LEAF, 0.9)))
        trees.append(ball("Crown%db" % i, (x + 0.35, 2.5, 5.2), (0.9, 0.8, 0.8), shade(LEAF, 1.12)))
    clouds = [ball("Cloud%d" % i, (x, y, 16), (s * 2.2, s, s), WHITE) for i, (x, y, s) in
              enumerate(((-3, 6.5, 1.2), (-2.2, 6.8, 0.9), (2.5, 7.5, 1.0), (3.3, 7.3, 0.8), (0.5, 9.0, 0.7)))]
    lamp = group("StreetLamp", [cyl("Pole", (0, 1.5, 0), 0.1, 3.0, rgb("4a4f63")),
                                ball("Lamp", (0, 3.1, 0), 0.3, rgb("fff3a8"), shine=0.9)], pos=(-1.9, 0, 4.4))
    return [group("Street", street), group("Houses", houses), group("Trees", trees), group("Clouds", clouds),
            lamp] + car_nodes


def clinic():
    teal = rgb("8fd3c7")
    bed_parts = [box("Base", (0, 0.35, 0), (0.8, 0.5, 1.9), rgb("e6f5ef"), 0.06),
                 box("Cushion", (0, 0.67, 0), (0.85, 0.14, 1.95), teal, 0.06),
                 box("Paper", (0, 0.745, -0.1), (0.6, 0.01, 1.7), WHITE, 0.005),
                 box("Pillow", (0, 0.8, 0.7), (0.6, 0.12, 0.35), WHITE, 0.06),
                 box("Step", (0.55, 0.12, -0.3), (0.3, 0.24, 0.5), rgb("f2d2b8"), 0.04)]
    screen_art = [cone("Scan", (0, 0.03, -0.04), 0.42, 0.3, rgb("2f5a78"), rot=(180, 0, 0), depth=0.02),
                  ball("Baby", (0.02, -0.02, -0.06), (0.12, 0.09, 0.02), rgb("cdeaf8")),
                  ball("BabyHead", (-0.06, 0.02, -0.06), 0.07, rgb("cdeaf8"))]
    machine = group("Ultrasound", [box("Cart", (0, 0.45, 0), (0.6, 0.9, 0.5), WHITE, 0.08),
                                   box("Panel", (0, 0.98, -0.05), (0.62, 0.08, 0.55), rgb("dde8f0"), 0.03,
                                       rot=(-12, 0, 0)),
                                   ball("Knob", (0.15, 1.03, -0.15), 0.06, rgb("f28b8b")),
                                   ball("Track", (-0.1, 1.03, -0.15), 0.08, rgb("8fc1e3")),
                                   cyl("Arm", (0, 1.3, 0.1), 0.06, 0.6, METAL),
                                   group("Screen", [box("Bezel", (0, 0, 0), (0.75, 0.55, 0.08), rgb("4a4f63"), 0.05),
                                                    box("Display", (0, 0, -0.04), (0.64, 0.44, 0.02),
                                                        rgb("1f2f45"), 0.02, shine=0.9)] + screen_art,
                                         pos=(0, 1.82, 0.05), rot=(5, -10, 0))],
                      pos=(-0.35, 0, 1.95))
    desk = group("Desk", [box("Top", (0, 0.76, 0), (1.4, 0.07, 0.75), WOOD, 0.03),
                          box("Drawers", (0.45, 0.38, 0), (0.45, 0.72, 0.7), shade(WOOD, 0.92), 0.04),
                          box("PanelL", (-0.65, 0.38, 0), (0.06, 0.72, 0.7), shade(WOOD, 0.92), 0.02),
                          box("Monitor", (0.2, 1.12, 0.2), (0.55, 0.36, 0.04), rgb("4a4f63"), 0.03),
                          box("MonitorScreen", (0.2, 1.12, 0.175), (0.49, 0.3, 0.01), rgb("cdeaf8"), 0.01),
                          cyl("MonitorStand", (0.2, 0.88, 0.22), 0.05, 0.2, METAL),
                          box("Papers", (-0.3, 0.805, -0.1), (0.3, 0.02, 0.38), WHITE, 0.005, rot=(0, 10, 0)),
                          group("PenCup", [cyl("Cup", (0, 0.07, 0), 0.1, 0.14, rgb("f4a7b5")),
                                           capsule("Pen", (0.01, 0.17, 0), 0.015, 0.16, rgb("8fc1e3"))],
                                pos=(-0.55, 0.8, 0.2)),
                          heart("Model", (0.55, 0.9, -0.15), 0.16, rgb("f28b8b"))],
                 pos=(1.35, 0, 1.0), rot=(0, -8, 0))
    cabinet = group("Cabinet", [box("Body", (0, 1.0, 0), (0.9, 2.0, 0.45), rgb("f2f0ea"), 0.05),
                                box("Glass", (0, 1.45, -0.23), (0.8, 0.9, 0.02), GLASS, 0.02),
                                cyl("Jar1", (-0.2, 1.2, 0), 0.16, 0.22, rgb("9fd8b5")),
                                cyl("Jar2", (0.05, 1.2, 0), 0.16, 0.26, rgb("f7b58a")),
                                cyl("Jar3", (0.25, 1.62, 0), 0.16, 0.2, rgb("c3a6e8")),
                                box("Box", (-0.15, 1.62, 0), (0.3, 0.18, 0.2), rgb("8fc1e3"), 0.02),
                                box("Board", (0, 1.5, 0), (0.8, 0.03, 0.4), WHITE, 0.01)], pos=(2.3, 0, 2.05))
    poster = picture("Poster", (0.55, 2.35, BACK - 0.03), (0.7, 0.9), rgb("8fc1e3"),
                     [heart("Heart", (0, 0.1, -0.05), 0.3, rgb("f28b8b")),
                      box("Line1", (0, -0.2, -0.05), (0.45, 0.04, 0.02), rgb("9fd8b5"), 0.01),
                      box("Line2", (0, -0.3, -0.05), (0.35, 0.04, 0.02), rgb("9fd8b5"), 0.01)])
    blinds = [box("Slat%d" % i, (0, 0.5 - i * 0.11, -0.09), (1.0, 0.04, 0.02), WHITE, 0.01, rot=(20, 0, 0))
              for i in range(10)]
    curtain = group("Curtain", [cyl("Rail", (0, 2.5, 0), 0.04, 2.2, METAL, rot=(0, 0, 90))] + [
        box("Fold%d" % i, (-0.9 + i * 0.18, 1.45, 0.03 * (i % 2)), (0.2, 2.0, 0.06), rgb("bfe3f7"), 0.04)
        for i in range(4)], pos=(-1.9, 0, 0.9), rot=(0, 90, 0))
    return [
        room(rgb("e3f1ec"), rgb("eef6fb"), accent=rgb("d6ece8"), skirting=teal),
        group("ExamBed", bed_parts, pos=(-1.2, 0, 1.2)),
        machine,
        desk,
        chair("DoctorChair", (1.35, 0, 1.65), rot=180, color=rgb("4a4f63"), seat=teal),
        chair("PatientChair", (0.75, 0, 0.25), rot=-30, color=METAL, seat=rgb("f4a7b5")),
        cabinet,
        poster,
        window("Window", (1.5, 2.45, BACK - 0.02), (1.0, 1.1), view=blinds),
        clock("Clock", (-0.35, 3.3, BACK - 0.04), teal),
        curtain,
        plant("Plant", (-2.2, 0, 2.0), 1.0),
        box("Sanitizer", (-1.2, 1.5, BACK - 0.06), (0.14, 0.25, 0.1), WHITE, 0.04),
    ]


def office():
    carpet = rgb("c9d3e6")
    wall = rgb("f3efe8")

    def desk(name, pos, rot=0.0, mug_color=rgb("f28b8b"), screen=rgb("cdeaf8")):
        return group(name, [box("Top", (0, 0.74, 0), (1.4, 0.06, 0.72), WHITE, 0.03),
                            box("LegL", (0.66, 0.37, 0), (0.06, 0.72, 0.66), rgb("9aa3b8"), 0.02),
                            box("LegR", (-0.66, 0.37, 0), (0.06, 0.72, 0.66), rgb("9aa3b8"), 0.02),
                            box("Modesty", (0, 0.45, 0.3), (1.3, 0.45, 0.03), rgb("dfe4ee"), 0.02),
                            box("Monitor", (0.1, 1.12, 0.18), (0.62, 0.4, 0.04), rgb("4a4f63"), 0.03),
                            box("Screen", (0.1, 1.12, 0.155), (0.56, 0.34, 0.01), screen, 0.01),
                            cyl("Stand", (0.1, 0.86, 0.2), 0.05, 0.2, METAL),
                            box("Keyboard", (0.1, 0.785, -0.1), (0.45, 0.025, 0.15), rgb("f2f0ea"), 0.01),
                            mug("Mug", (-0.45, 0.77, -0.05), mug_color),
                            plant("Plant", (0.58, 0.77, 0.15), 0.3)], pos=pos, rot=(0, rot, 0))

    def office_chair(name, pos, rot=0.0, color=rgb("f7b58a")):
        parts = [box("Seat", (0, 0.5, 0), (0.5, 0.1, 0.48), color, 0.05),
                 box("Back", (0, 0.85, -0.22), (0.46, 0.5, 0.08), color, 0.06),
                 cyl("Post", (0, 0.28, 0), 0.06, 0.4, METAL)]
        for i in range(5):
            parts.append(capsule("Star%d" % i, (0, 0.05, 0), 0.04, 0.5, rgb("4a4f63"), rot=(90, i * 72, 0)))
        return group(name, parts, pos=pos, rot=(0, rot, 0))

    skyline = []
    for i, (x, h, c) in enumerate(((-0.55, 0.7, "9cc7ee"), (-0.3, 1.0, "b6d7f2"), (-0.05, 0.55, "8fb8e0"),
                                   (0.2, 0.85, "a8cdee"), (0.45, 0.65, "9cc7ee"))):
        skyline.append(box("Tower%d" % i, (x, -0.55 + h / 2, -0.05), (0.22, h, 0.02), rgb(c), 0.01))
    windows = [window("Window%d" % i, (x, 2.25, BACK - 0.02), (1.3, 1.4), glass=rgb("dff1fb"), view=skyline)
               for i, x in enumerate((-1.2, 0.55))]
    board = group("Whiteboard", [box("Board", (0, 0, 0), (1.2, 0.8, 0.05), WHITE, 0.03),
                                 box("Frame", (0, -0.43, -0.03), (1.2, 0.05, 0.1), rgb("9aa3b8"), 0.02)] + [
        box("Bar%d" % i, (-0.35 + i * 0.23, -0.3 + h / 2, -0.03), (0.14, h, 0.01), rgb(c), 0.01)
        for i, (h, c) in enumerate(((0.2, "f28b8b"), (0.35, "ffd36e"), (0.3, "9fd8b5"), (0.5, "8fc1e3")))],
        pos=(2.0, 1.75, BACK - 0.05))
    cooler = group("Cooler", [box("Body", (0, 0.5, 0), (0.4, 1.0, 0.4), WHITE, 0.06),
                              cyl("Bottle", (0, 1.22, 0), 0.32, 0.44, rgb("bfe3f7", 0.8), shine=0.9),
                              box("Tap", (0, 0.8, -0.21), (0.08, 0.06, 0.04), rgb("8fc1e3"), 0.02)],
                     pos=(-2.2, 0, 1.9))
    return [
        room(carpet, wall, accent=rgb("dfe8f4"), skirting=rgb("9aa3b8")),
        *windows,
        desk("DeskAnna", (1.0, 0, 0.85), rot=-12),
        office_chair("ChairAnna", (1.05, 0, 0.3), rot=160),
        desk("DeskBack", (-1.0, 0, 1.75), rot=5, mug_color=rgb("9fd8b5"), screen=rgb("f9d3cf")),
        office_chair("ChairBack", (-1.0, 0, 1.2), rot=170, color=rgb("9fd8b5")),
        board,
        cooler,
        bookcase("Binders", (2.4, 0, 1.6), 0.8, 1.6, rgb("dfe4ee")),
        tall_plant("Plant", (-2.35, 0, 0.7), 1.0),
        clock("Clock", (-0.32, 3.4, BACK - 0.04), rgb("8fc1e3")),
    ]


def cafe():
    wall = rgb("fff1e0")
    counter = rgb("f4a7b5")
    parts = [box("Counter", (0, 0.55, 0), (2.6, 1.1, 0.7), counter, 0.06),
             box("Top", (0, 1.12, 0), (2.7, 0.06, 0.78), WOOD, 0.03)]
    for i in range(6):
        parts.append(box("Panel%d" % i, (-1.08 + i * 0.43, 0.55, -0.36), (0.34, 0.8, 0.02), shade(counter, 1.1),
                         0.03))
    dome = group("Cakes", [cyl("Stand", (0, 0.04, 0), 0.5, 0.04, WHITE),
                           cyl("Cake", (0, 0.14, 0), 0.34, 0.16, rgb("fff3c9")),
                           cyl("Icing", (0, 0.23, 0), 0.35, 0.03, rgb("f28b8b")),
                           ball("Cherry", (0, 0.28, 0), 0.06, rgb("e0445f"), shine=0.8),
                           ball("Dome", (0, 0.2, 0), (0.55, 0.55, 0.55), rgb("e8f6fb", 0.3), shine=1.0)],
                  pos=(-0.65, 1.15, -0.05))
    machine = group("Espresso", [box("Body", (0, 0.3, 0), (0.6, 0.6, 0.45), METAL, 0.06, shine=0.8),
                                 box("Top", (0, 0.62, 0), (0.5, 0.05, 0.4), rgb("4a4f63"), 0.02),
                                 cyl("Group", (0, 0.3, -0.24), 0.12, 0.1, rgb("4a4f63"), rot=(90, 0, 0)),
                                 mug("Cup", (0.05, 0.02, -0.25), WHITE, coffee=False)], pos=(0.5, 1.15, 0.05))
    cups = [mug("Cup%d" % i, (1.0 + i * 0.12, 1.15 + (0.11 if i == 1 else 0), 0.0), c, coffee=False)
            for i, c in enumerate((rgb("9fd8b5"), rgb("ffd36e"), rgb("c3a6e8")))]
    menu = group("Menu", [box("Board", (0, 0, 0), (1.4, 0.9, 0.05), rgb("4f7a6a"), 0.04),
                          box("Frame", (0, 0, 0.01), (1.5, 1.0, 0.04), WOOD, 0.04)] + [
        box("Line%d" % i, (-0.2 if i % 2 else 0.25, 0.28 - i * 0.14, -0.03), (0.5 if i % 2 else 0.3, 0.04, 0.01),
            WHITE, 0.01) for i in range(5)] + [mug("Icon", (0.4, 0.15, -0.05), rgb("ffd36e"))],
        pos=(0.3, 2.35, BACK - 0.04))
    lamps = [group("Pendant%d" % i, [cyl("Cord", (0, 0.6, 0), 0.02, 1.2, rgb("4a4f63")),
                                     cone("Shade", (0, 0.0, 0), 0.45, 0.3, c),
                                     ball("Bulb", (0, -0.12, 0), 0.12, rgb("fff6d6"), shine=0.9)],
                   pos=(x, 3.0, z)) for i, (x, z, c) in enumerate(((-0.9, 1.2, rgb("ffd36e")), (0.6, 1.3, rgb("9fd8b5")),
                                                                  (1.8, 0.9, rgb("f28b8b"))))]
    bunting = [cone("Flag%d" % i, (-2.0 + i * 0.34, 3.65, BACK - 0.08), 0.22, 0.26,
                    [rgb("f28b8b"), rgb("ffd36e"), rgb("9fd8b5"), rgb("8fc1e3")][i % 4], rot=(180, 0, 0), depth=0.02)
               for i in range(13)]
    return [
        room(rgb("f7d6c4"), wall, accent=rgb("bfe6d6"), extras=[checker("Tiles", (0, -0.5), 12, 10, 0.6,
                                                                        rgb("f9e3d5"), rgb("f2c7b3"))]),
        group("CounterGroup", parts + [dome, machine] + cups, pos=(0.9, 0, 1.9)),
        menu,
        window("Window", (-1.6, 2.0, BACK - 0.02), (1.2, 1.3), curtains=rgb("ffd36e"), sill_plant=True),
        group("Bunting", bunting),
        *lamps,
        round_table("TableFront", (-0.2, 0, 0.75), 0.8, cloth=rgb("fff6ea")),
        chair("ChairA", (-0.85, 0, 0.85), rot=90, color=WOOD_DARK, seat=rgb("9fd8b5")),
        round_table("TableBack", (-1.6, 0, 1.4), 0.7),
        chair("ChairB", (-2.1, 0, 1.5), rot=100, color=WOOD_DARK, seat=rgb("f4a7b5")),
        plant("Plant", (2.3, 0, 0.6), 1.0),
    ]


ALL = {"Living": living, "Kitchen": kitchen, "Bed": bed, "Bath": bath, "Car": car, "Clinic": clinic,
       "Office": office, "Cafe": cafe}


def template(name):
    """A set's template, and the templates of its decoration items (none outside the home)."""
    children = ALL[name]()
    models = {}
    if name in decor.ROOMS:
        children, models = decor.furnish(name, children)
    return {"name": name, "root": {"children": children}}, models
