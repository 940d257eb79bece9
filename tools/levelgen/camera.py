"""The camera's view as the engine computes it, for framing path points.

Rotations are Euler degrees applied Z, then X, then Y; the camera looks along
its +z with x to the right; the picture is the 1080 x 1920 canvas (y down).
"""
import math

CANVAS_W, CANVAS_H = 1080.0, 1920.0
ASPECT = CANVAS_W / CANVAS_H


def _rx(t):
    c, s = math.cos(t), math.sin(t)
    return [[1, 0, 0], [0, c, -s], [0, s, c]]


def _ry(t):
    c, s = math.cos(t), math.sin(t)
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]


def _rz(t):
    c, s = math.cos(t), math.sin(t)
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def _mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def rotation(euler):
    x, y, z = (math.radians(v) for v in euler)
    return _mul(_ry(y), _mul(_rx(x), _rz(z)))


def apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


def transform_point(position, euler, local):
    """A point given in an object's frame, in the world."""
    p = apply(rotation(euler), local)
    return [position[i] + p[i] for i in range(3)]


def project(cam_pos, cam_euler, point, fov):
    """The canvas point (x, y down) and depth of a world point."""
    m = rotation(cam_euler)
    rel = [point[i] - cam_pos[i] for i in range(3)]
    eye = [sum(m[k][i] * rel[k] for k in range(3)) for i in range(3)]  # m transposed
    if eye[2] <= 1e-6:
        return None
    t = math.tan(math.radians(fov) / 2)
    nx = eye[0] / (eye[2] * t * ASPECT)
    ny = eye[1] / (eye[2] * t)
    return ((nx + 1) / 2 * CANVAS_W, (1 - ny) / 2 * CANVAS_H, eye[2])


def aim(cam_pos, focus, canvas_point, fov):
    """The camera rotation (pitch, yaw, 0) that shows focus at canvas_point."""
    t = math.tan(math.radians(fov) / 2)
    a = (canvas_point[0] / CANVAS_W * 2 - 1) * t * ASPECT
    b = (1 - canvas_point[1] / CANVAS_H * 2) * t
    rel = [focus[i] - cam_pos[i] for i in range(3)]
    length = math.sqrt(sum(v * v for v in rel))
    w = [v / length for v in rel]
    d_len = math.sqrt(a * a + b * b + 1)
    lo, hi = math.radians(-85), math.radians(85)
    for _ in range(80):  # b cos(p) - sin(p) falls as the pitch p grows
        mid = (lo + hi) / 2
        if (b * math.cos(mid) - math.sin(mid)) / d_len > w[1]:
            lo = mid
        else:
            hi = mid
    pitch = (lo + hi) / 2
    k = b * math.sin(pitch) + math.cos(pitch)
    yaw = math.atan2(w[0], w[2]) - math.atan2(a, k)
    return (round(math.degrees(pitch), 3), round(math.degrees(yaw), 3), 0.0)
