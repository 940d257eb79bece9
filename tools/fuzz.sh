#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60),
# all at once, from a seed corpus made of the game's own files. Findings land
# in build/fuzz/findings/<target>/; the exec count of every run is printed.
#   bash tools/fuzz.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
TARGETS=(story templates scenes texts script remote store)
BUILD=build/fuzz
WORK="$BUILD/work"

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTENDRELL_FUZZ=ON -DTENDRELL_TESTS=OFF -DTENDRELL_BENCH=OFF >/dev/null
ninja -C "$BUILD" -j "${FUZZ_BUILD_JOBS:-6}" >/dev/null

# The seeds: every authored file a target reads, and a save of a short game.
seed() {  # seed TARGET FILE...
  local target="$1"
  shift
  mkdir -p "$WORK/seeds/$target"
  for file in "$@"; do
    [ -f "$file" ] && cp "$file" "$WORK/seeds/$target/$(echo "$file" | tr '/ ' '__')"
  done
  return 0
}
rm -rf "$WORK/seeds"
shopt -s globstar nullglob
seed story assets/story/levels/*.json assets/story/levels.json
seed templates assets/templates/**/*.json
seed scenes assets/scenes/*.json
seed texts assets/texts/*.json
seed script tests/scripts/*.txt
seed remote assets/settings/*.json
printf '{"reward_amount": "250", "reward_ads_multiplier": "3", "ad_reward": "1"}' >"$WORK/seeds/remote/ab.json"
save="$WORK/save"
rm -rf "$save"
"$BUILD/tendrell" --headless --content assets --data-dir "$save" --script tests/scripts/loading.txt >/dev/null 2>&1 || true
seed store "$save"/preferences.db "$save"/preferences.backup.db

mkdir -p "$WORK/logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export TENDRELL_ASSETS="$PWD/assets"
pids=()
for target in "${TARGETS[@]}"; do
  corpus="$WORK/corpus/$target"
  findings="$BUILD/findings/$target"
  mkdir -p "$corpus" "$findings"
  "$BUILD/fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$WORK/seeds/$target" \
    >"$WORK/logs/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!TARGETS[@]}"; do
  target="${TARGETS[$i]}"
  if wait "${pids[$i]}"; then result=ok; else result=FINDING; status=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$WORK/logs/$target.log" | grep -o '[0-9]*$' || echo "?")
  printf '%-10s %-8s %s runs in %s s\n' "$target" "$result" "$runs" "$SECONDS_EACH"
done
[ "$status" -eq 0 ] || echo "findings and logs: $BUILD/findings/, $WORK/logs/"
exit "$status"
