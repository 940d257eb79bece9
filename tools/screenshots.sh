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
play() {  # script file, language
    local data
    data="$(mktemp -d)"
    # A test script marks its screenshots with "# screenshot NAME" comments.
    sed -e "s|^# screenshot \(.*\)$|screenshot OUT/\1.png|" -e "s|OUT|$out|g" -e "s|LANG|$2|g" "$1" |
        "$game" --headless --render --data-dir "$data" --lang "$2" --script - >/dev/null
    rm -rf "$data"
}
run() { play "tools/screenshots/$1.txt" "$2"; }
run first_day en
run week_reward en
run game_over en
for language in ja ko ru zh-Hans; do run talk "$language"; done
run home_rooms en
play tests/scripts/home_new_player.txt en
echo "screenshots in $out"
