#!/usr/bin/env bash
# Plays short headless scripts with offscreen drawing and writes screenshots
# of the first day, a week reward, a game over, the talk in Japanese and
# Korean, a few written story days and five days with the newborn to
# docs/screenshots (or the folder given).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshots}"
game="${TENDRELL:-build/release/tendrell}"
mkdir -p "$out"
run() {  # script, language, more sed expressions for the script
    local data script="$1" language="$2"
    shift 2
    data="$(mktemp -d)"
    sed -e "s|OUT|$out|g" -e "s|LANG|$language|g" "$@" "tools/screenshots/$script.txt" |
        "$game" --headless --render --fps "${FPS:-60}" --data-dir "$data" --lang "$language" --script - >/dev/null
    rm -rf "$data"
}
day() {  # day number, language: that written day's question
    local start=""
    if [ $((($1 - 1) % 3)) -eq 0 ]; then start="tap StartButton"; fi
    run story_day "$2" -e "s|INDEX|$(($1 - 1))|g" -e "s|DAY|$1|g" -e "s|START|$start|g"
}
run first_day en
run week_reward en
run game_over en
for language in ja ko ru zh-Hans; do run talk "$language"; done
day 13 en
day 45 en
day 30 ja
day 35 ru
day 48 en
# Slow offscreen drawing: eight frames a second are enough for still pictures.
FPS=8 run newborn en
echo "screenshots in $out"
