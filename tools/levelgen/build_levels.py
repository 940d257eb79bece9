#!/usr/bin/env python3
"""Builds the story's 3D content: the sets, the characters and one level
template per story day, and the level list.

Reads assets/story/levels.json (the day sequence and flags) and the staging
block of each record in assets/story/levels/ (room, cast, mood), stages each
day by staging.py, and writes:
  assets/templates/Sets/<Room>.json                  the furnished rooms (sets.py)
  assets/templates/Characters/<Name>.json            the people (characters.py)
  assets/templates/Levels/<Level N | Bonus N>.json   one template per day
  assets/resources/Levels/WorkLevels.json            the 197-slot level list
Slots of days not written yet repeat the written templates in order, so the
whole story can be played while later days are being written.

People who speak a result without being in the day's talk (ENTRANCES in
staging.py) are written as hidden figures; the game shows the one who speaks
the result the player picked.

Each level's camera path has three points that glide from a wide view of
the room to a closer one; every point is aimed so that the heroine sits in
the free band of the portrait picture, between the HUD at the top and the
talk panels at the bottom.

Run from the repository root: python3 tools/levelgen/build_levels.py
Add --report to print where the heroine lands in each camera point.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import camera  # noqa: E402
import characters  # noqa: E402
import decor  # noqa: E402
import sets  # noqa: E402
from shapes import node  # noqa: E402
from staging import ENTRANCES, MOODS, STAGING  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
SLOTS = 197
FOV = 50.0  # the main camera's vertical field of view (assets/scenes/Main1.json)

# Where the other people stand when a record's staging does not say:
# (x, z, facing) beside and a little behind the heroine.
DEFAULT_PLACES = [(0.75, 0.6, 205.0), (-0.85, 0.65, 150.0), (1.35, 1.0, 215.0)]
HEROINE = (0.0, 0.35, 175.0)

# The camera path around the heroine, from far to near: the camera's offset
# from her, the height on her that is aimed at, and where in the picture it
# goes (canvas pixels, y down). The HUD covers the picture down to about 500
# pixels, the talk panel starts at 1300 and the question panel at 1060, so
# the last points, where the camera is while the question is asked, frame
# her higher and closer.
PATH = [((0.6, 2.5, -6.6), 0.95, (560, 900)),
        ((-0.35, 2.15, -5.7), 1.0, (540, 870)),
        ((0.2, 1.95, -4.9), 1.1, (525, 840))]
# In the car she sits, seen over the bonnet.
CAR_PATH = [((-0.9, 2.35, -5.6), 0.85, (600, 860)),
            ((-0.3, 2.05, -4.8), 0.95, (560, 830)),
            ((0.1, 1.9, -4.2), 1.0, (540, 800))]


def staging_of(record_name):
    with open(os.path.join(ASSETS, "story", "levels", record_name + ".json"), encoding="utf-8") as f:
        return json.load(f).get("staging", {})


def place_of(cast, name, index):
    spot = cast.get(name, {})
    if "at" in spot:
        return spot
    if name == "Anna":
        return {"at": HEROINE}
    return {"at": DEFAULT_PLACES[(index - 1) % len(DEFAULT_PLACES)]}


def rotation_of(spot):
    x, z, facing = spot["at"]
    if spot.get("lying"):
        return [-90.0, facing, 0.0]
    return [0.0, facing, spot.get("tilt", 0.0)]


def position_of(spot):
    x, z, facing = spot["at"]
    return [x, spot.get("y", 0.0), z]


def character_node(name, spot):
    position = position_of(spot)
    n = node(name, position, rotation_of(spot), template="Characters/" + name)
    components = []
    if spot.get("pose"):
        components.append(dict({"type": "FigurePose"}, **spot["pose"]))
    if components:
        n["components"] = components
    if spot.get("props"):
        n["children"] = spot["props"]
    return n


def camera_path(anna_spot, cast_spots, kind):
    ax, ay, az = position_of(anna_spot)
    # Aim a little towards the others, so the group reads together.
    others = [position_of(s)[0] for s in cast_spots]
    centre = ax if not others else ax * 0.8 + (sum(others) / len(others)) * 0.2
    points = []
    for i, (offset, height, canvas_point) in enumerate(CAR_PATH if kind == "car" else PATH):
        position = [ax + offset[0], ay + offset[1], az + offset[2]]
        focus = [centre, ay + height, az]
        rotation = camera.aim(position, focus, canvas_point, FOV)
        points.append(node("Point%d" % (i + 1), position, rotation))
    return points


def level_template(name, entry, report):
    story_staging = staging_of(entry["levelData"])
    stage = STAGING.get(entry["levelData"], {})
    names = story_staging.get("characters", ["Anna"])
    cast = stage.get("cast", {})
    spots = {n: place_of(cast, n, i) for i, n in enumerate(names)}
    room = story_staging.get("room", "Living")
    mood = dict({"type": "LevelMood"}, **MOODS[stage.get("mood", "day")])
    level = {"type": "Level", "levelData": entry["levelData"],
             "questionStartDelay": story_staging.get("questionStartDelay", 6.0),
             "cameraMoveDelay": story_staging.get("cameraMoveDelay", 0.5),
             "cameraPathParent": "CameraPath", "womanLevelTr": "Marks/WomanMark",
             "runtimeLevelAnimator": "Woman" + room}
    if "Anna" in names:
        level["womanAnimationController"] = "Anna"
    for flag in ("isSpecialBonusOnEnd", "isBonusLevel", "isOfferGiftLevel", "isForceChangeSkin",
                 "isLastGiftChangeSkinLevel", "isShouldShowDecorMenuAtEnd"):
        if entry.get(flag):
            level[flag] = True
    # The wardrobe's outfit references (asset names of assets/wardrobe/items, see docs/CONTENT.md).
    for key in ("dressToForceWear", "dressToGift", "dressToGiftNum", "dressGiftTaken"):
        if entry.get(key):
            level[key] = entry[key]
    if entry.get("isShouldShowDecorMenuAtEnd"):
        level["decorMenuType"] = entry.get("decorMenuType", 0)
    if entry.get("nextLevel"):
        level["nextLevel"] = "Levels/" + entry["nextLevel"]
    if entry.get("bonusLevelName"):
        level["bonusLevelName"] = entry["bonusLevelName"]

    anna = spots.get("Anna", {"at": HEROINE})
    mark = node("WomanMark", position_of(anna), rotation_of(anna))
    if stage.get("anna_pose") or anna.get("pose"):
        pose = dict(stage.get("anna_pose", {}), **anna.get("pose", {}))
        mark["components"] = [dict({"type": "FigurePose", "poseWoman": True}, **pose)]
    others = [spots[n] for n in names if n != "Anna"]
    path = camera_path(anna, others, stage.get("camera", ""))
    if report:
        report_framing(name, path, anna, spots)
    children = [node("Set", template="Sets/" + room)]
    children += [character_node(n, spots[n]) for n in names]
    # Who comes in only for the result they speak waits hidden in place.
    for n, spot in ENTRANCES.get(entry["levelData"], {}).items():
        children.append(dict(character_node(n, spot), active=False))
    if stage.get("props"):
        children.append(node("Props", children=stage["props"]))
    children += [node("Marks", children=[mark]), node("CameraPath", children=path)]
    if room in decor.ROOMS:
        children.append(decor_camera(room))
    return {"name": name, "root": {"components": [level, mood], "children": children}}


# Where the camera goes while the player decorates: the room seen whole, in the
# upper part of the picture, above the decoration shop's card.
DECOR_VIEWS = {"Car": ((-2.6, 3.4, -4.6), (0.0, 0.9, 0.4)), "Kitchen": ((0.3, 3.5, -5.6), (0.0, 1.6, 1.6))}
DECOR_VIEW = ((0.3, 3.5, -5.6), (0.0, 1.4, 1.6))


def decor_camera(room):
    position, focus = DECOR_VIEWS.get(room, DECOR_VIEW)
    rotation = camera.aim(list(position), list(focus), (540, 620), FOV)
    return node("DecorCamera", position, rotation,
                components=[{"type": "DecorRoomCamera", "smoothPos": 3.0, "smoothRot": 3.0}])


def report_framing(name, path, anna, spots):
    ax, ay, az = position_of(anna)
    print(name)
    for point in path:
        pos, rot = point["position"], point.get("rotation", [0, 0, 0])
        head = camera.project(pos, rot, [ax, ay + 1.66, az], FOV)
        belly = camera.project(pos, rot, [ax, ay + 0.8, az], FOV)
        feet = camera.project(pos, rot, [ax, ay, az], FOV)
        cast = []
        for n, s in spots.items():
            p = position_of(s)
            q = camera.project(pos, rot, [p[0], p[1] + 1.4, p[2]], FOV)
            cast.append("%s@%d" % (n, q[0]) if q else n + "@behind")
        print("  %s head %4.0f belly %4.0f feet %4.0f  x %4.0f  %s" % (
            point["name"], head[1], belly[1], feet[1], head[0], " ".join(cast)))


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_home_resources():
    items, names = decor.catalogue()
    write(os.path.join(ASSETS, "resources", "Home", "DecorItems.json"), items)
    write(os.path.join(ASSETS, "resources", "Home", "RoomStyles.json"), decor.room_styles())
    write_item_names(names)


def write_item_names(names):
    """The items' names go to the end of the text table's extra entries, one line
    each like the rest of the file; earlier item lines are replaced."""
    path = os.path.join(ASSETS, "texts", "LocalizationDatabase.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    keys = set(names)
    lines = [line for line in lines if not any('"name": "%s"' % k in line for k in keys)]
    end = max(i for i, line in enumerate(lines) if line.strip() == "]")
    entry_lines = ['    {"name": %s, "locals": %s}' % (json.dumps(k), json.dumps(v, ensure_ascii=False))
                   for k, v in names.items()]
    last = end - 1
    if not lines[last].rstrip().endswith(","):
        lines[last] = lines[last].rstrip() + ","
    lines[end:end] = [line + "," for line in entry_lines[:-1]] + entry_lines[-1:]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    report = "--report" in sys.argv
    templates = os.path.join(ASSETS, "templates")
    for room in sets.ALL:
        set_template, models = sets.template(room)
        write(os.path.join(templates, "Sets", room + ".json"), set_template)
        for item_key, model in models.items():
            write(os.path.join(templates, "Decor", item_key + ".json"), {"name": item_key, "root": model})
    write_home_resources()
    for name, build in characters.ALL.items():
        write(os.path.join(templates, "Characters", name + ".json"), build())
    with open(os.path.join(ASSETS, "story", "levels.json"), encoding="utf-8") as f:
        story = json.load(f)
    by_index = {}
    for entry in story["days"] + story.get("bonus", []):
        write(os.path.join(templates, "Levels", entry["template"] + ".json"),
              level_template(entry["template"], entry, report))
        if "index" in entry:
            by_index[entry["index"]] = "Levels/" + entry["template"]
    # Written days keep their own slots (stretches may be written out of order);
    # the slots still to be written repeat the written days in order.
    authored = [by_index[i] for i in sorted(by_index)]
    levels = [by_index.get(i, authored[i % len(authored)]) for i in range(SLOTS)]
    write(os.path.join(ASSETS, "resources", "Levels", "WorkLevels.json"), {"levels": levels})
    print("wrote %d sets, %d characters, %d levels (%d authored days), %d slots" % (
        len(sets.ALL), len(characters.ALL), len(story["days"]) + len(story.get("bonus", [])), len(authored), SLOTS))


if __name__ == "__main__":
    main()
