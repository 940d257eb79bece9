#!/usr/bin/env bash
# Start-up and memory of the game beside two minimal peer engines, in one
# run on this machine, all in software GL (Mesa llvmpipe) under Xvfb:
#   - time from launch to the first frame shown (median of RUNS runs),
#   - peak resident memory of the whole run (the process's own accounting),
#   - for the game, the CPU a still screen costs over STILL_SECONDS.
# The peers are a minimal LOVE project and a minimal Godot 3 project showing
# one screen (bench/peers/); a peer that is not installed is skipped with a
# message (tools/install-deps.sh --peers installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
game="${TENDRELL:-build/release/tendrell}"
runs="${RUNS:-3}"
still="${STILL_SECONDS:-60}"
settle=20  # seconds until the first day's question is up and nothing moves

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed (tools/install-deps.sh --peers)" >&2
    exit 1
fi
if [ ! -x "$game" ]; then
    echo "no game binary at $game: build it first (see docs/PERFORMANCE.md)" >&2
    exit 1
fi
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY="$display" LIBGL_ALWAYS_SOFTWARE=1

now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }

# measure NAME MARKER COMMAND...: one run; appends "first_ms peak_kib" to $work/NAME.
measure() {
    local name=$1 marker=$2
    shift 2
    local first="$work/first" rss="$work/rss"
    rm -f "$first"
    local start
    start=$(now_ms)
    /usr/bin/time -f "%M" -o "$rss" "$@" 2>&1 | while IFS= read -r line; do
        if [[ $line == *"$marker"* && ! -e $first ]]; then echo $(($(now_ms) - start)) >"$first"; fi
    done
    if [ ! -s "$first" ]; then
        echo "$name: no first frame was reported" >&2
        return
    fi
    echo "$(cat "$first") $(tail -n 1 "$rss")" >>"$work/$name"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }

printf 'wait 10\napp quit\n' >"$work/quit.txt"
ours() { measure tendrell "first frame drawn" "$game" --trace-startup --data-dir "$work/data-$1" --script "$work/quit.txt"; }

declare -A command
command[love]="love bench/peers/love"
command[godot3]="godot3 --path bench/peers/godot"
peers=()
for peer in love godot3; do
    if command -v "$peer" >/dev/null; then peers+=("$peer"); else echo "$peer is not installed: skipped" >&2; fi
done

for run in $(seq "$runs"); do
    ours "$run"
    for peer in "${peers[@]}"; do
        # shellcheck disable=SC2086
        measure "$peer" "first frame" ${command[$peer]}
    done
done

echo "| program | first frame (median of $runs) | peak resident memory (largest) |"
echo "|---|---|---|"
for name in tendrell "${peers[@]}"; do
    [ -s "$work/$name" ] || continue
    first=$(cut -d' ' -f1 "$work/$name" | median)
    peak=$(cut -d' ' -f2 "$work/$name" | sort -n | tail -n 1)
    echo "| $name | $first ms | $((peak / 1024)) MiB |"
done
base="$work/love"
if [ -s "$base" ]; then
    love_first=$(cut -d' ' -f1 "$base" | median)
    ours_first=$(cut -d' ' -f1 "$work/tendrell" | median)
    echo "first frame, tendrell / love: $(awk -v a="$ours_first" -v b="$love_first" 'BEGIN { printf "%.2f", a / b }')"
fi

# A still screen: the first day's question, after everything has settled.
printf 'wait %d\napp quit\n' $((settle + still + 5)) >"$work/still.txt"
"$game" --data-dir "$work/data-still" --script "$work/still.txt" >/dev/null 2>&1 &
pid=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
sleep "$settle"
before=$(ticks)
sleep "$still"
after=$(ticks)
wait "$pid" || true
echo "still screen: $(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$still" \
    'BEGIN { printf "%.2f", t / hz / s * 100 }') % of a core over ${still} s"
