#!/usr/bin/env python3
"""Builds the level templates and the level list from the story files.

Reads assets/story/levels.json (the day sequence and flags) and the staging
block of each record in assets/story/levels/, and writes:
  assets/templates/Levels/<Level N | Bonus N>.json   one template per day
  assets/resources/Levels/WorkLevels.json             the 197-slot level list
Slots past the authored days repeat the authored templates in order, so the
whole story can be played while later days are being written.

Run from the repository root: python3 tools/levelgen/build_levels.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
SLOTS = 197

# Where each character stands in a set: (x, z, facing in degrees).
PLACES = [(0.0, 0.0, 180.0), (1.3, 0.4, 215.0), (-1.3, 0.4, 145.0), (2.4, 1.2, 230.0)]


def staging_of(record_name):
    with open(os.path.join(ASSETS, "story", "levels", record_name + ".json"), encoding="utf-8") as f:
        return json.load(f).get("staging", {})


def character_nodes(characters):
    nodes = []
    for i, name in enumerate(characters):
        x, z, facing = PLACES[i % len(PLACES)]
        nodes.append({"name": name, "template": "Characters/" + name,
                      "position": [x, 0.0, z], "rotation": [0.0, facing, 0.0]})
    return nodes


def camera_path(count):
    # A slow push-in towards the characters, a little from above.
    points = [([0.0, 2.3, -6.2], [12.0, 0.0, 0.0]), ([0.6, 1.9, -5.0], [9.0, -4.0, 0.0]),
              ([-0.3, 1.7, -4.2], [7.0, 3.0, 0.0])]
    return [{"name": "Point%d" % (i + 1), "position": p, "rotation": r} for i, (p, r) in enumerate(points[:count])]


def level_template(name, entry):
    staging = staging_of(entry["levelData"])
    characters = staging.get("characters", ["Anna"])
    level = {"type": "Level", "levelData": entry["levelData"],
             "questionStartDelay": staging.get("questionStartDelay", 6.0),
             "cameraMoveDelay": staging.get("cameraMoveDelay", 0.5),
             "cameraPathParent": "CameraPath", "womanLevelTr": "Marks/WomanMark",
             "runtimeLevelAnimator": "Woman" + staging.get("room", "Living")}
    if "Anna" in characters:
        level["womanAnimationController"] = "Anna"
    for flag in ("isSpecialBonusOnEnd", "isBonusLevel", "isOfferGiftLevel"):
        if entry.get(flag):
            level[flag] = True
    if entry.get("nextLevel"):
        level["nextLevel"] = "Levels/" + entry["nextLevel"]
    if entry.get("bonusLevelName"):
        level["bonusLevelName"] = entry["bonusLevelName"]
    anna_place = PLACES[characters.index("Anna")] if "Anna" in characters else PLACES[0]
    root = {"components": [level], "children": [
        {"name": "Set", "template": "Sets/" + staging.get("room", "Living")},
        *character_nodes(characters),
        {"name": "Marks", "children": [{"name": "WomanMark", "position": [anna_place[0], 0.0, anna_place[1]],
                                         "rotation": [0.0, anna_place[2], 0.0]}]},
        {"name": "CameraPath", "children": camera_path(3)},
    ]}
    return {"name": name, "root": root}


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    with open(os.path.join(ASSETS, "story", "levels.json"), encoding="utf-8") as f:
        story = json.load(f)
    authored = []
    for entry in story["days"] + story.get("bonus", []):
        write(os.path.join(ASSETS, "templates", "Levels", entry["template"] + ".json"),
              level_template(entry["template"], entry))
        if "index" in entry:
            authored.append("Levels/" + entry["template"])
    levels = [authored[i % len(authored)] for i in range(SLOTS)]
    write(os.path.join(ASSETS, "resources", "Levels", "WorkLevels.json"), {"levels": levels})
    print("wrote %d templates, %d authored days, %d slots" % (len(story["days"]) + len(story.get("bonus", [])),
                                                              len(authored), SLOTS))


if __name__ == "__main__":
    main()
