#!/usr/bin/env bash
# Renders the wardrobe shop icons from the models: the game draws each outfit,
# hair item and hat offscreen on the wardrobe stage ("wardrobe icon ITEM" puts
# the wardrobe woman in it and frames her), and crop_icon.py cuts a rounded
# square out of each frame into assets/sprites/wardrobe/<Item>.png.
# Needs a built game (build/sanitize or $TENDRELL) and Python 3 with PIL
# (Debian package python3-pil).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../.."
game="${TENDRELL:-$root/build/sanitize/tendrell}"
dest="$root/assets/sprites/wardrobe"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

items=$(/usr/bin/python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(" ".join(dict.fromkeys(d["allWomanDressDataList"]+d["hairDressDataList"]+d["hatDressDataList"])))' "$root/assets/wardrobe/Wardrobe.json")
{
  echo "wait 3"
  for item in $items; do
    echo "wardrobe icon $item"
    echo "frames 3"
    echo "screenshot $work/$item.png"
  done
} > "$work/icons.txt"
"$game" --headless --render --content "$root/assets" --data-dir "$work/data" --script "$work/icons.txt" > "$work/log.txt" 2>&1 || {
  cat "$work/log.txt"; exit 1; }
mkdir -p "$dest"
for item in $items; do
  /usr/bin/python3 "$here/crop_icon.py" "$work/$item.png" "$dest/$item.png"
done
ls "$dest"
