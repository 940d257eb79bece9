"""Small builders for template nodes made of the engine's built-in shapes.

Sizes are in world units (the shapes are one unit across before scaling).
A rounded box gets its corner radius in world units; the template stores it
relative to the box's middle side (the shape's radius scales with the box).
"""


def _r(values):
    return [round(float(v), 4) for v in values]


def node(name, pos=None, rot=None, scale=None, components=None, children=None, template=None):
    n = {"name": name}
    if template:
        n["template"] = template
    if pos is not None and any(pos):
        n["position"] = _r(pos)
    if rot is not None and any(rot):
        n["rotation"] = _r(rot)
    if scale is not None:
        n["scale"] = _r(scale) if isinstance(scale, (list, tuple)) else round(float(scale), 4)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def group(name, children, pos=None, rot=None, scale=None):
    return node(name, pos, rot, scale, children=children)


def renderer(primitive, color, roundness=None, shininess=None, texture=None):
    c = {"type": "MeshRenderer", "primitive": primitive, "color": _r(color if len(color) == 4 else list(color) + [1.0])}
    if roundness is not None:
        c["roundness"] = round(roundness, 4)
    if shininess is not None:
        c["shininess"] = round(shininess, 3)
    if texture:
        c["texture"] = texture
    return c


def mesh(name, primitive, pos, size, color, rot=None, shine=None, children=None):
    return node(name, pos, rot, size, components=[renderer(primitive, color, shininess=shine)], children=children)


def box(name, pos, size, color, radius=0.04, rot=None, shine=None, children=None):
    """A rounded box; radius is the corner radius in world units."""
    # The corner radius scales with each side: measured against the middle
    # side, the broad faces keep their radius and thin slabs stay flat.
    middle = max(sorted(size)[1], 1e-3)
    roundness = min(0.5, radius / middle)
    return node(name, pos, rot, size, components=[renderer("roundedBox", color, roundness, shine)], children=children)


def sharp(name, pos, size, color, rot=None, shine=None):
    return mesh(name, "cube", pos, size, color, rot, shine)


def ball(name, pos, size, color, rot=None, shine=None):
    size = size if isinstance(size, (list, tuple)) else (size, size, size)
    return mesh(name, "sphere", pos, size, color, rot, shine)


def cyl(name, pos, diameter, height, color, rot=None, shine=None, depth=None):
    return mesh(name, "cylinder", pos, (diameter, height, depth if depth else diameter), color, rot, shine)


def cone(name, pos, diameter, height, color, rot=None, shine=None, depth=None):
    return mesh(name, "cone", pos, (diameter, height, depth if depth else diameter), color, rot, shine)


def capsule(name, pos, diameter, height, color, rot=None, shine=None, depth=None):
    # The capsule is one unit tall and half a unit across before scaling.
    return mesh(name, "capsule", pos, (diameter * 2, height, (depth if depth else diameter) * 2), color, rot, shine)


def ring(name, pos, diameter, thickness, color, rot=None, shine=None):
    # The torus's ring radius is 0.35 and its tube 0.15 before scaling.
    scale_xz = diameter / 0.7
    scale_y = thickness / 0.3
    return mesh(name, "torus", pos, (scale_xz, scale_y, scale_xz), color, rot, shine)


def plane(name, pos, size, color, rot=None):
    return mesh(name, "plane", pos, (size[0], 1.0, size[1]), color, rot)


def shade(color, factor):
    """A darker (factor < 1) or lighter (factor > 1, towards white) version of a colour."""
    if factor <= 1.0:
        return tuple(c * factor for c in color[:3])
    t = factor - 1.0
    return tuple(c + (1.0 - c) * t for c in color[:3])


def rgb(hex_text, alpha=None):
    hex_text = hex_text.lstrip("#")
    c = tuple(int(hex_text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return c + (alpha,) if alpha is not None else c
