#!/usr/bin/env bash
# Plays short headless scripts with offscreen drawing and writes screenshots
# of the first day, a week reward, a game over and the talk in Japanese and
# Korean, and of the home (each room of upgrade mode before and after a style,
# a day's decorating) to docs/screenshots (or the folder given).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshots}"
game="${TENDRELL:-build/release/tendrell}"
mkdir -p "$out"
run() {  # script, language
    local data
    data="$(mktemp -d)"
    sed -e "s|OUT|$out|g" -e "s|LANG|$2|g" "tools/screenshots/$1.txt" |
        "$game" --headless --render --data-dir "$data" --lang "$2" --script - >/dev/null
    rm -rf "$data"
}
run first_day en
run week_reward en
run game_over en
for language in ja ko ru zh-Hans; do run talk "$language"; done
run home_rooms en
run home_days en
echo "screenshots in $out"
