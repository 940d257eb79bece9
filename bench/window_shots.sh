#!/usr/bin/env bash
# Screenshots of the first day, its question, the week reward, the wardrobe and
# the home, taken in a window under Xvfb with software GL (as a player's screen
# is drawn, not offscreen), into the folder given. Compare two folders with
# tools/pngdiff.py. No location is asked for, so no consent page comes first.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:?usage: bench/window_shots.sh OUTPUT_FOLDER}")"
game="${TENDRELL:-build/release/tendrell}"
mkdir -p "$out"
for script in play home; do
    data="$(mktemp -d)"
    sed "s|OUT|$out|g" "bench/shots/$script.txt" >"$data/script.txt"
    LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 600x1000x24" \
        timeout 300 "$game" --geo-url "" --data-dir "$data" --script "$data/script.txt" >/dev/null
    rm -rf "$data"
done
echo "screenshots in $out"
