"""The story's people as soft toy figures built from the engine's shapes.

Every figure stands on its own origin and faces +z (a level turns it to the
camera). The heroine's belly is the transform "tummy" under "Body": the belly
manager moves and scales it from flat (week 0) to round (week 40), so its
mesh is a child at the transform's origin. "Head" holds the face and hair;
hair and hat items attach there (its origin is the centre of the head, whose
top is 0.23 above it).
"""
from shapes import ball, box, capsule, cone, cyl, group, node, ring, rgb, shade

HEAD_Y = 1.42
HEAD_D = 0.46
BODY_Y = 0.9

SKIN_LIGHT = rgb("f9d9c4")
SKIN_WARM = rgb("f0c3a0")
SKIN_TAN = rgb("d9a27e")
SKIN_DEEP = rgb("a8714f")
EYE = rgb("3b2437")
BLUSH = rgb("f7a1a8")
LIP = rgb("c85a6e")
WHITE = rgb("fffaf5")


def face(skin, brows, eyes=EYE, lashes=False, freckles=False, glasses=None):
    parts = [
        ball("Face", (0, 0, 0), HEAD_D, skin),
        ball("EarL", (0.222, -0.01, 0.0), (0.06, 0.085, 0.05), skin),
        ball("EarR", (-0.222, -0.01, 0.0), (0.06, 0.085, 0.05), skin),
        ball("Nose", (0, -0.035, 0.226), 0.04, shade(skin, 0.93)),
        ball("Mouth", (0, -0.095, 0.207), (0.065, 0.024, 0.02), LIP),
        ball("CheekL", (0.13, -0.065, 0.182), (0.075, 0.045, 0.02), BLUSH),
        ball("CheekR", (-0.13, -0.065, 0.182), (0.075, 0.045, 0.02), BLUSH),
    ]
    for side, x in (("L", 0.082), ("R", -0.082)):
        parts.append(ball("Eye" + side, (x, 0.0, 0.207), (0.055, 0.075, 0.03), eyes, shine=0.8))
        parts.append(ball("Shine" + side, (x + 0.012, 0.017, 0.222), 0.02, WHITE, shine=0.9))
        parts.append(box("Brow" + side, (x, 0.078, 0.203), (0.075, 0.016, 0.02), brows, 0.008,
                         rot=(0, 0, -8 if x > 0 else 8)))
        if lashes:
            parts.append(box("Lash" + side, (x + (0.03 if x > 0 else -0.03), 0.03, 0.206), (0.03, 0.01, 0.015),
                             eyes, 0.005, rot=(0, 0, 30 if x > 0 else -30)))
    if freckles:
        for i, (x, y) in enumerate(((0.1, -0.04), (0.125, -0.025), (0.08, -0.05), (-0.1, -0.04), (-0.125, -0.025),
                                   (-0.08, -0.05))):
            parts.append(ball("Freckle%d" % i, (x, y, 0.205), 0.012, shade(skin, 0.75)))
    if glasses:
        # Browline glasses: a dark rim over each clear lens, so the eyes still show.
        lens = (0.85, 0.93, 1.0, 0.3)
        for side, x in (("L", 0.085), ("R", -0.085)):
            parts.append(cyl("Lens" + side, (x, -0.005, 0.232), 0.115, 0.01, lens, rot=(90, 0, 0), shine=1.0))
            parts.append(box("Rim" + side, (x, 0.045, 0.236), (0.12, 0.022, 0.018), glasses, 0.009))
        parts.append(box("Bridge", (0, 0.04, 0.242), (0.06, 0.014, 0.012), glasses, 0.006))
    return parts


def arm(side, sleeve, skin, sleeve_kind, angle=8.0, length=0.47, stripe=None):
    x = 0.225 if side == "L" else -0.225
    parts = []
    if sleeve_kind == "bare":
        parts.append(capsule("Upper", (0, -length / 2 + 0.02, 0), 0.1, length, skin))
    elif sleeve_kind == "short":
        parts.append(capsule("Upper", (0, -0.19, 0), 0.1, length - 0.04, skin))
        parts.append(ball("Sleeve", (0, -0.06, 0), (0.15, 0.18, 0.15), sleeve))
    else:
        parts.append(capsule("Sleeve", (0, -length / 2 + 0.02, 0), 0.115, length, sleeve))
        parts.append(cyl("Cuff", (0, -length + 0.05, 0), 0.11, 0.04, shade(sleeve, 0.9)))
        if stripe:
            parts.append(capsule("SleeveStripe", (0.055 if side == "L" else -0.055, -length / 2 + 0.02, 0), 0.03,
                                 length * 0.9, stripe))
    parts.append(ball("Hand", (0, -length + 0.01, 0.01), (0.1, 0.11, 0.1), skin))
    return group("Arm" + side, parts, pos=(x, 0.19, 0), rot=(0, 0, angle if side == "L" else -angle))


HIP_Y = 0.58


def legs(color, shoe, boots=None, stripe=None):
    """Two legs hung from the hips, so a pose can swing them forward to sit."""
    parts = []
    for side, x in (("L", 0.085), ("R", -0.085)):
        leg = [capsule("Thigh", (0, -0.27, 0), 0.115, 0.56, color),
               box("Shoe", (0, -0.535, 0.035), (0.13, 0.09, 0.22), shoe, 0.04, shine=0.4)]
        if boots:
            leg.append(cyl("Boot", (0, -0.43, 0), 0.14, 0.2, boots, shine=0.5))
        if stripe:
            leg.append(capsule("LegStripe", (0.06 if side == "L" else -0.06, -0.27, 0), 0.025, 0.5, stripe))
        parts.append(group("Leg" + side, leg, pos=(x, HIP_Y, 0)))
    return group("Legs", parts)


def torso(color, width=0.4, depth=0.27, height=0.46, belly=0.0):
    parts = [box("Torso", (0, 0.02, 0), (width, height, depth), color, 0.12)]
    if belly:
        parts.append(ball("Paunch", (0, -0.1, 0.0), (width * 0.92, 0.34, depth + 2 * belly), color))
    return parts


# The head nods a little on its own, the body breathes.
HEAD_SWAY = {"type": "IdleBreath", "breathAmount": 0.0, "swayDegrees": 4.0, "tiltDegrees": 2.5, "swaySpeed": 0.8}


def figure(name, body, head, legs_group, root_scale=1.0, breath=0.014, extra_root=None):
    root = node(name, scale=root_scale if root_scale != 1.0 else None,
                components=[{"type": "Animator", "controller": "Idle"},
                            {"type": "IdleBreath", "breathAmount": breath}],
                children=[legs_group, group("Body", body, pos=(0, BODY_Y, 0)),
                          node("Head", (0, HEAD_Y, 0), components=[HEAD_SWAY], children=head)] + (extra_root or []))
    root.pop("name")
    return {"name": name, "root": root}


# ---------------------------------------------------------------------------
# The heroine
#
# Every outfit is a whole heroine model (tools/levelgen/wardrobe.py lists
# them): the same face, hands and figure in other clothes. Her own hair is
# the group "s4studio_mesh_1" (the wardrobe takes it off when it puts a hair
# item on the head), her belly the transform "tummy" under "Body".

HERO_HAIR = rgb("a4482b")
BUILT_IN_HAIR = "s4studio_mesh_1"


def classic_hair(name, hair=HERO_HAIR):
    hair_light = shade(hair, 1.18)
    return group(name, [
        ball("Cap", (0, 0.065, -0.045), (0.5, 0.49, 0.5), hair),
        ball("Fringe", (0.03, 0.15, 0.1), (0.42, 0.17, 0.28), hair, rot=(-18, 0, -8)),
        ball("Swoop", (0.11, 0.125, 0.155), (0.2, 0.1, 0.12), hair_light, rot=(0, 0, -25)),
        box("Back", (0, -0.2, -0.1), (0.46, 0.5, 0.2), hair, 0.09),
        capsule("LockL", (0.205, -0.15, 0.03), 0.1, 0.4, hair, rot=(0, 0, 4)),
        capsule("LockR", (-0.205, -0.15, 0.03), 0.1, 0.4, hair, rot=(0, 0, -4)),
        ball("Curl", (0, -0.44, -0.1), (0.42, 0.12, 0.2), hair_light),
        ball("ClipA", (-0.16, 0.17, 0.13), 0.06, rgb("ffd36e"), shine=0.6),
        ball("ClipB", (-0.2, 0.15, 0.1), 0.05, rgb("ffd36e"), shine=0.6),
    ])


# The outfit she wears before any choice.
DEFAULT_OUTFIT = {
    "top": rgb("f4a7b5"), "sleeves": "short", "bottom": ("skirt", 0.62, 0.64), "shoes": rgb("e0668f"),
    "collar": WHITE, "bow": rgb("e0668f"),
}

SKIRT_TOP = 0.08      # the skirt's narrow end, under the torso
TORSO_FRONT = 0.135   # the torso's front face


def _skirt_front(y, length, width, depth):
    """Half width and front depth of the skirt cone at height y (body space)."""
    t = max(0.0, min(1.0, (SKIRT_TOP - y) / length))
    return width / 2 * t, depth / 2 * t


def _pattern_spots(kind, length, width, depth, trousers):
    """(x, y, z) spots on the front of the top and of the skirt for a pattern."""
    spots = [(x, y, TORSO_FRONT + 0.012) for x, y in ((-0.12, 0.14), (0.1, 0.04), (-0.05, -0.08), (0.13, -0.12))]
    if trousers:
        return spots
    rows = [SKIRT_TOP - length * f for f in (0.45, 0.65, 0.85)]
    for row, y in enumerate(rows):
        half, front = _skirt_front(y, length, width, depth)
        for x in ((-0.55, 0.0, 0.55) if row % 2 == 0 else (-0.3, 0.3)):
            px = x * half
            pz = front * max(0.0, 1.0 - (x * x)) ** 0.5 + 0.01
            spots.append((px, y, pz))
    return spots


def _flower(name, pos, petal, centre, size=0.05):
    parts = [ball("Heart", (0, 0, 0.005), size * 0.7, centre)]
    for i, (dx, dy) in enumerate(((0, 1), (0.95, 0.31), (0.59, -0.81), (-0.59, -0.81), (-0.95, 0.31))):
        parts.append(ball("Petal%d" % i, (dx * size * 0.7, dy * size * 0.7, 0), (size, size, size * 0.4), petal))
    return group(name, parts, pos=pos)


def _pattern(outfit, length, width, depth):
    pattern = outfit.get("pattern")
    if not pattern:
        return [], []
    kind, colour = pattern[0], pattern[1]
    trousers = outfit["bottom"][0] != "skirt"
    body, bump = [], []
    if kind in ("dots", "flowers", "stars"):
        for i, (x, y, z) in enumerate(_pattern_spots(kind, length, width, depth, trousers)):
            if kind == "flowers":
                body.append(_flower("Flower%d" % i, (x, y, z), colour, pattern[2] if len(pattern) > 2 else WHITE))
            elif kind == "stars":
                body.append(box("Star%d" % i, (x, y, z), (0.05, 0.05, 0.015), colour, 0.005, rot=(0, 0, 45)))
            else:
                body.append(ball("Dot%d" % i, (x, y, z), (0.06, 0.06, 0.02), colour))
        # The belly carries the pattern too; the spots grow with it.
        for i, (x, y) in enumerate(((0.0, 0.05), (-0.09, -0.05), (0.09, -0.06))):
            bump.append(ball("BumpDot%d" % i, (x, y, 0.165), (0.06, 0.06, 0.05), colour))
    elif kind == "stripes":
        for i, y in enumerate((0.18, 0.08, -0.02, -0.12)):
            body.append(box("Stripe%d" % i, (0, y, TORSO_FRONT + 0.004), (0.36, 0.045, 0.02), colour, 0.01))
        if not trousers:
            for i, f in enumerate((0.35, 0.6, 0.85)):
                y = SKIRT_TOP - length * f
                half, front = _skirt_front(y, length, width, depth)
                body.append(group("Band%d" % i, [ring("Ring", (0, 0, 0), half * 2 + 0.02, 0.035, colour)],
                                  pos=(0, y, 0), scale=(1.0, 1.0, front / max(half, 1e-3))))
        for i, y in enumerate((0.06, -0.06)):
            bump.append(box("BumpStripe%d" % i, (0, y, 0.15), (0.3, 0.05, 0.06), colour, 0.02))
    elif kind == "check":
        for i, x in enumerate((-0.12, 0.0, 0.12)):
            body.append(box("CheckV%d" % i, (x, 0.02, TORSO_FRONT + 0.004), (0.04, 0.42, 0.015), colour, 0.005))
        for i, y in enumerate((0.14, 0.02, -0.1)):
            body.append(box("CheckH%d" % i, (0, y, TORSO_FRONT + 0.006), (0.36, 0.04, 0.015), colour, 0.005))
        if not trousers:
            for i, f in enumerate((0.4, 0.7)):
                y = SKIRT_TOP - length * f
                half, front = _skirt_front(y, length, width, depth)
                body.append(group("Band%d" % i, [ring("Ring", (0, 0, 0), half * 2 + 0.02, 0.03, colour)],
                                  pos=(0, y, 0), scale=(1.0, 1.0, front / max(half, 1e-3))))
        bump.append(box("BumpCheckV", (0, 0, 0.16), (0.05, 0.3, 0.05), colour, 0.02))
        bump.append(box("BumpCheckH", (0, 0, 0.16), (0.3, 0.05, 0.05), colour, 0.02))
    elif kind == "ribs":
        for i, x in enumerate((-0.13, -0.045, 0.045, 0.13)):
            body.append(box("Rib%d" % i, (x, 0.02, TORSO_FRONT + 0.004), (0.035, 0.42, 0.02), colour, 0.012))
        for i, x in enumerate((-0.06, 0.06)):
            bump.append(box("BumpRib%d" % i, (x, 0, 0.15), (0.05, 0.3, 0.06), colour, 0.02))
    return body, bump


def _bottom(outfit, skin):
    """The skirt or trousers, and the legs."""
    kind = outfit["bottom"][0]
    shoes = outfit.get("shoes", rgb("e0668f"))
    if kind == "skirt":
        _, length, width = outfit["bottom"]
        colour = outfit.get("skirt", outfit["top"])
        depth = width * 0.78
        skirt = [cone("Skirt", (0, SKIRT_TOP - length / 2, 0), width, length, colour, depth=depth)]
        leg = outfit.get("tights", skin)
        return skirt, legs(leg, shoes, boots=outfit.get("boots")), (length, width, depth)
    colour = outfit.get("trousers", outfit["top"])
    hips = [box("Hips", (0, -0.27, 0), (0.38, 0.24, 0.27), colour, 0.09)]
    return hips, legs(colour, shoes, boots=outfit.get("boots"), stripe=outfit.get("leg_stripe")), (0.5, 0.64, 0.5)


def _extras(outfit):
    parts = []
    top = outfit["top"]
    if outfit.get("collar"):
        colour = outfit["collar"]
        if outfit.get("sailor"):
            parts.append(box("SailorCollar", (0, 0.19, 0.1), (0.34, 0.12, 0.1), colour, 0.03, rot=(25, 0, 0)))
        else:
            parts.append(ball("CollarL", (0.055, 0.215, 0.1), (0.12, 0.035, 0.09), colour, rot=(0, 0, -18)))
            parts.append(ball("CollarR", (-0.055, 0.215, 0.1), (0.12, 0.035, 0.09), colour, rot=(0, 0, 18)))
    if outfit.get("bow"):
        parts.append(ball("Bow", (0, 0.18, 0.145), (0.08, 0.05, 0.04), outfit["bow"]))
    if outfit.get("belt"):
        parts.append(box("Belt", (0, -0.17, 0.0), (0.42, 0.06, 0.3), outfit["belt"], 0.03))
    if outfit.get("buttons"):
        for i, y in enumerate((0.15, 0.05, -0.05)):
            parts.append(ball("Button%d" % i, (0, y, TORSO_FRONT + 0.012), 0.04, outfit["buttons"], shine=0.6))
    if outfit.get("bib"):
        colour = outfit["bib"]
        parts.append(box("Bib", (0, 0.0, TORSO_FRONT - 0.005), (0.26, 0.26, 0.03), colour, 0.03))
        parts.append(box("StrapL", (0.1, 0.17, TORSO_FRONT - 0.005), (0.05, 0.16, 0.03), colour, 0.01))
        parts.append(box("StrapR", (-0.1, 0.17, TORSO_FRONT - 0.005), (0.05, 0.16, 0.03), colour, 0.01))
        parts.append(box("Pocket", (0, -0.02, TORSO_FRONT + 0.012), (0.12, 0.08, 0.015), shade(colour, 0.85), 0.01))
    if outfit.get("cardigan"):
        colour = outfit["cardigan"]
        for side, x in (("L", 0.15), ("R", -0.15)):
            parts.append(box("Cardigan" + side, (x, 0.0, 0.0), (0.13, 0.5, 0.29), colour, 0.05))
    if outfit.get("coat"):
        colour = outfit["coat"]
        parts.append(box("Coat", (0, 0.0, 0.0), (0.43, 0.5, 0.3), colour, 0.12))
        parts.append(cone("CoatTail", (0, -0.3, 0), 0.6, 0.46, colour, depth=0.46))
        for i, y in enumerate((0.12, 0.0, -0.12, -0.3)):
            parts.append(ball("CoatButton%d" % i, (0.07, y, 0.16 if y > -0.2 else 0.2), 0.045, shade(colour, 0.6)))
        parts.append(box("Hood", (0, 0.2, -0.14), (0.34, 0.16, 0.12), shade(colour, 0.92), 0.05))
    if outfit.get("sash"):
        parts.append(box("Sash", (0, -0.12, 0.0), (0.43, 0.12, 0.31), outfit["sash"], 0.04))
        parts.append(ball("SashKnot", (0, -0.12, 0.17), (0.1, 0.08, 0.05), shade(outfit["sash"], 0.85)))
    if outfit.get("neckline"):
        parts.append(ball("Neckline", (0, 0.2, 0.11), (0.14, 0.05, 0.04), outfit["neckline"]))
    return parts


def heroine(name, outfit):
    """The heroine in one outfit (a dict of shape, colour and pattern, see DEFAULT_OUTFIT)."""
    skin = SKIN_LIGHT
    top = outfit["top"]
    sleeve = outfit.get("sleeve_colour", outfit.get("cardigan", outfit.get("coat", top)))
    sleeves = outfit.get("sleeves", "short")
    bottom, legs_group, (length, width, depth) = _bottom(outfit, skin)
    pattern, bump_pattern = _pattern(outfit, length, width, depth)
    belly = outfit.get("belly", outfit.get("bib", outfit.get("coat", top)))
    body = torso(top, width=0.39) + bottom + [cyl("Neck", (0, 0.27, 0), 0.1, 0.1, skin)] + _extras(outfit) + pattern
    body.append(node("tummy", (0, -0.1, 0.06), scale=(0.9, 0.9, 0.35),
                     children=[ball("Bump", (0, 0, 0), 0.34, belly)] + bump_pattern))
    for side in ("L", "R"):
        body.append(arm(side, sleeve, skin, "short" if sleeves == "short" else "long" if sleeves == "long" else "bare",
                        stripe=outfit.get("sleeve_stripe")))
    hair = outfit.get("hair", HERO_HAIR)
    head = face(skin, shade(hair, 0.8), lashes=True) + [classic_hair(BUILT_IN_HAIR, hair)]
    figure_node = figure(name, body, head, legs_group)
    figure_node["root"]["components"].append({"type": "WomanAnimationController"})
    return figure_node


def anna():
    return heroine("Anna", DEFAULT_OUTFIT)


# ---------------------------------------------------------------------------
# The people around her

def henry():
    hair = rgb("6b4530")
    shirt = rgb("8fc1e3")
    trousers = rgb("3d4f7a")
    body = torso(shirt, width=0.43, depth=0.29) + [
        box("Hips", (0, -0.3, 0), (0.4, 0.2, 0.27), trousers, 0.09),
        box("CollarL", (0.055, 0.22, 0.11), (0.1, 0.04, 0.08), WHITE, 0.02, rot=(0, 0, -20)),
        box("CollarR", (-0.055, 0.22, 0.11), (0.1, 0.04, 0.08), WHITE, 0.02, rot=(0, 0, 20)),
        ball("Pocket", (0.1, 0.08, 0.14), (0.09, 0.08, 0.02), shade(shirt, 0.92)),
        cyl("Neck", (0, 0.27, 0), 0.11, 0.1, SKIN_WARM),
        arm("L", shirt, SKIN_WARM, "long", angle=7),
        arm("R", shirt, SKIN_WARM, "long", angle=7),
    ]
    hair_parts = [
        ball("Cap", (0, 0.075, -0.04), (0.49, 0.43, 0.49), hair),
        ball("Quiff", (0.04, 0.19, 0.11), (0.28, 0.13, 0.2), hair, rot=(-15, 0, -10)),
        ball("SideL", (0.19, 0.02, -0.02), (0.1, 0.2, 0.26), hair),
        ball("SideR", (-0.19, 0.02, -0.02), (0.1, 0.2, 0.26), hair),
    ]
    head = face(SKIN_WARM, shade(hair, 0.8)) + [group("Hair", hair_parts)]
    return figure("Henry", body, head, legs(trousers, rgb("7a4b33")), root_scale=1.08)


def shana():
    hair = rgb("9b6fd6")
    top = rgb("ffd05c")
    skirt = rgb("ff6f91")
    body = torso(top, width=0.38, height=0.42) + [
        box("Stripe", (0, 0.02, 0.135), (0.3, 0.06, 0.02), rgb("4fc7b8"), 0.02),
        box("Stripe2", (0, -0.09, 0.135), (0.3, 0.05, 0.02), rgb("ff6f91"), 0.02),
        cone("Skirt", (0, -0.3, 0), 0.56, 0.34, skirt, depth=0.46),
        ball("Dot1", (0.12, -0.38, 0.19), 0.05, WHITE),
        ball("Dot2", (-0.1, -0.34, 0.16), 0.05, WHITE),
        ball("Dot3", (0.0, -0.43, 0.22), 0.05, WHITE),
        cyl("Neck", (0, 0.26, 0), 0.1, 0.1, SKIN_TAN),
        arm("L", top, SKIN_TAN, "short", angle=12),
        arm("R", top, SKIN_TAN, "short", angle=12),
        ring("BangleL", (0.0, -0.02, 0), 0.1, 0.03, rgb("4fc7b8")),
    ]
    hair_parts = [
        ball("Cap", (0, 0.07, -0.04), (0.5, 0.47, 0.5), hair),
        ball("Fringe", (0, 0.15, 0.11), (0.4, 0.14, 0.25), hair, rot=(-20, 0, 0)),
        ball("BunL", (0.17, 0.22, -0.02), 0.19, hair),
        ball("BunR", (-0.17, 0.22, -0.02), 0.19, hair),
        ring("TieL", (0.14, 0.17, -0.02), 0.1, 0.04, rgb("4fc7b8"), rot=(0, 0, -40)),
        ring("TieR", (-0.14, 0.17, -0.02), 0.1, 0.04, rgb("ffd05c"), rot=(0, 0, 40)),
        ring("HoopL", (0.228, -0.09, 0.0), 0.09, 0.02, rgb("ffcf4d"), rot=(0, 0, 90), shine=0.8),
        ring("HoopR", (-0.228, -0.09, 0.0), 0.09, 0.02, rgb("ffcf4d"), rot=(0, 0, 90), shine=0.8),
    ]
    head = face(SKIN_TAN, shade(hair, 0.6), lashes=True, freckles=True) + [group("Hair", hair_parts)]
    return figure("Shana", body, head, legs(rgb("4fc7b8"), rgb("ff8a3d")), root_scale=0.97)


def hans():
    hair = rgb("c9b27c")
    suit = rgb("55607e")
    body = torso(suit, width=0.47, depth=0.31, height=0.5, belly=0.025) + [
        box("Shirt", (0, 0.13, 0.13), (0.14, 0.2, 0.05), WHITE, 0.02),
        box("Tie", (0, 0.06, 0.165), (0.06, 0.26, 0.02), rgb("d9475e"), 0.015),
        box("Knot", (0, 0.2, 0.165), (0.06, 0.05, 0.03), rgb("b83349"), 0.015),
        box("LapelL", (0.08, 0.12, 0.15), (0.06, 0.22, 0.03), shade(suit, 0.85), 0.015, rot=(0, 0, -18)),
        box("LapelR", (-0.08, 0.12, 0.15), (0.06, 0.22, 0.03), shade(suit, 0.85), 0.015, rot=(0, 0, 18)),
        box("Hips", (0, -0.3, 0), (0.44, 0.24, 0.29), suit, 0.1),
        ball("Button", (0, -0.1, 0.22), 0.03, shade(suit, 0.6), shine=0.7),
        box("Hanky", (0.13, 0.13, 0.16), (0.07, 0.03, 0.02), rgb("ffd05c"), 0.01),
        cyl("Neck", (0, 0.28, 0), 0.12, 0.1, SKIN_WARM),
        arm("L", suit, SKIN_WARM, "long", angle=9),
        arm("R", suit, SKIN_WARM, "long", angle=9),
    ]
    hair_parts = [
        ball("Cap", (0, 0.09, -0.05), (0.48, 0.4, 0.48), hair),
        ball("Slick", (0.03, 0.17, 0.04), (0.44, 0.14, 0.36), hair, rot=(-10, 0, -6)),
        ball("Part", (-0.1, 0.19, 0.1), (0.16, 0.06, 0.18), shade(hair, 1.12), rot=(-10, 0, 10)),
        ball("Moustache", (0, -0.068, 0.215), (0.12, 0.03, 0.03), shade(hair, 0.8)),
    ]
    head = face(SKIN_WARM, shade(hair, 0.7), glasses=rgb("6a5a7a")) + [group("Hair", hair_parts)]
    return figure("Hans", body, head, legs(suit, rgb("2d2a33")), root_scale=1.05)


def conrad():
    grey = rgb("d9d9de")
    cardigan = rgb("b07a55")
    trousers = rgb("d6c3a1")
    body = torso(cardigan, width=0.44, depth=0.3, belly=0.04) + [
        box("Shirt", (0, 0.12, 0.125), (0.13, 0.2, 0.05), rgb("e8f0d8"), 0.02),
        ball("Button1", (0, 0.0, 0.175), 0.03, rgb("6b4530")),
        ball("Button2", (0, -0.1, 0.17), 0.03, rgb("6b4530")),
        box("Hips", (0, -0.3, 0), (0.42, 0.22, 0.28), trousers, 0.1),
        cyl("Neck", (0, 0.27, 0), 0.11, 0.1, SKIN_LIGHT),
        arm("L", cardigan, SKIN_LIGHT, "long", angle=8),
        arm("R", cardigan, SKIN_LIGHT, "long", angle=8),
    ]
    hair_parts = [
        ball("Crown", (0, 0.02, -0.09), (0.44, 0.38, 0.34), grey),
        ball("TuftL", (0.2, 0.03, -0.02), (0.1, 0.15, 0.2), grey),
        ball("TuftR", (-0.2, 0.03, -0.02), (0.1, 0.15, 0.2), grey),
        capsule("Moustache", (0, -0.062, 0.212), 0.045, 0.16, grey, rot=(0, 0, 90)),
        box("BrowL2", (0.085, 0.09, 0.2), (0.085, 0.024, 0.02), grey, 0.01),
        box("BrowR2", (-0.085, 0.09, 0.2), (0.085, 0.024, 0.02), grey, 0.01),
        cyl("Cap", (0, 0.17, 0.0), 0.44, 0.1, rgb("8a9a6b"), rot=(-8, 0, 0)),
        box("Peak", (0, 0.14, 0.2), (0.3, 0.03, 0.14), rgb("7a8a5d"), 0.015, rot=(-8, 0, 0)),
    ]
    head = face(SKIN_LIGHT, grey, glasses=rgb("8a6a4a")) + [group("Hair", hair_parts)]
    return figure("Conrad", body, head, legs(trousers, rgb("6b4530")), root_scale=1.03, breath=0.011)


def jim():
    hair = rgb("e38b3c")
    hoodie = rgb("7fcf8b")
    jeans = rgb("5e7fb8")
    body = torso(hoodie, width=0.42, depth=0.29, height=0.48) + [
        box("Pocket", (0, -0.1, 0.14), (0.24, 0.1, 0.03), shade(hoodie, 0.9), 0.03),
        ball("Hood", (0, 0.2, -0.13), (0.34, 0.18, 0.16), shade(hoodie, 0.92)),
        capsule("StringL", (0.05, 0.12, 0.15), 0.015, 0.14, WHITE),
        capsule("StringR", (-0.05, 0.12, 0.15), 0.015, 0.14, WHITE),
        box("Hips", (0, -0.3, 0), (0.4, 0.2, 0.27), jeans, 0.09),
        cyl("Neck", (0, 0.27, 0), 0.1, 0.1, SKIN_LIGHT),
        arm("L", hoodie, SKIN_LIGHT, "long", angle=10),
        arm("R", hoodie, SKIN_LIGHT, "long", angle=10),
    ]
    hair_parts = [ball("Cap", (0, 0.08, -0.04), (0.49, 0.43, 0.49), hair)]
    for i, (x, z, tilt) in enumerate(((0.0, 0.08, 0), (0.12, 0.04, -25), (-0.12, 0.04, 25), (0.06, -0.08, -12),
                                      (-0.06, -0.08, 12), (0.0, 0.16, 0))):
        hair_parts.append(cone("Spike%d" % i, (x, 0.25, z), 0.13, 0.16, hair, rot=(10 if z > 0.1 else 0, 0, tilt)))
    head = face(SKIN_LIGHT, shade(hair, 0.8), freckles=True) + [group("Hair", hair_parts)]
    return figure("Jim", body, head, legs(jeans, WHITE), root_scale=1.04)


def dr_rose():
    hair = rgb("3d2a3a")
    coat = rgb("fbfbf8")
    scrubs = rgb("6fc9c2")
    body = torso(scrubs, width=0.38) + [
        box("Coat", (0, 0.0, -0.01), (0.42, 0.5, 0.29), coat, 0.12),
        cone("CoatTail", (0, -0.3, -0.01), 0.56, 0.56, coat, depth=0.42),
        box("LapelL", (0.07, 0.12, 0.14), (0.06, 0.22, 0.03), shade(coat, 0.93), 0.015, rot=(0, 0, -16)),
        box("LapelR", (-0.07, 0.12, 0.14), (0.06, 0.22, 0.03), shade(coat, 0.93), 0.015, rot=(0, 0, 16)),
        box("Badge", (0.12, 0.06, 0.15), (0.08, 0.05, 0.02), rgb("f4a7b5"), 0.01),
        capsule("TubeL", (0.065, 0.1, 0.15), 0.02, 0.24, rgb("5a6b7a"), rot=(0, 0, -14)),
        capsule("TubeR", (-0.065, 0.1, 0.15), 0.02, 0.24, rgb("5a6b7a"), rot=(0, 0, 14)),
        cyl("Chest", (0.0, -0.03, 0.16), 0.07, 0.02, rgb("b8c4cc"), rot=(90, 0, 0), shine=0.9),
        cyl("Neck", (0, 0.27, 0), 0.1, 0.1, SKIN_DEEP),
        arm("L", coat, SKIN_DEEP, "long", angle=8),
        arm("R", coat, SKIN_DEEP, "long", angle=8),
    ]
    hair_parts = [
        ball("Cap", (0, 0.07, -0.045), (0.5, 0.47, 0.5), hair),
        ball("Fringe", (-0.04, 0.15, 0.1), (0.42, 0.15, 0.27), hair, rot=(-18, 0, 10)),
        ball("Bun", (0, 0.18, -0.2), 0.2, hair),
        ball("Rose", (0.12, 0.2, -0.12), 0.08, rgb("e0668f")),
    ]
    head = face(SKIN_DEEP, shade(hair, 0.9), lashes=True) + [group("Hair", hair_parts)]
    return figure("DrRose", body, head, legs(scrubs, rgb("f4f4f4")))


ALL = {"Anna": anna, "Henry": henry, "Shana": shana, "Hans": hans, "Conrad": conrad, "Jim": jim, "DrRose": dr_rose}
