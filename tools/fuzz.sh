#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60),
# all at once, from a seed corpus made of the game's own files. Findings land
# in build/fuzz/findings/<target>/; the exec count of every run is printed.
#   bash tools/fuzz.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
TARGETS=(story templates scenes texts script remote store records answers)
# FUZZ_TARGETS="a b" runs only those.
read -r -a TARGETS <<<"${FUZZ_TARGETS:-${TARGETS[*]}}"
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
seed records "$save"/analytics.jsonl
printf '{"event":"level_achieved_1","t":1}\n{"thirdPartySharing":false,"t":2}\n' >"$WORK/seeds/records/attribution.jsonl"
printf '{"forgotten":true,"t":3}\n' >"$WORK/seeds/records/forgotten.jsonl"
mkdir -p "$WORK/seeds/answers"
printf '{"country":"Germany","countryCode":"DE","status":"success"}' >"$WORK/seeds/answers/geo.json"
printf 'Sun, 06 Nov 1994 08:49:37 GMT' >"$WORK/seeds/answers/date.txt"

mkdir -p "$WORK/logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export TENDRELL_ASSETS="$PWD/assets"
# FUZZ_PARALLEL targets run at a time (default: all of them), so a shared
# machine can give the fuzzers fewer cores at the price of a longer run.
PARALLEL="${FUZZ_PARALLEL:-${#TARGETS[@]}}"
status=0
run() {  # run TARGET: in the background, its pid in $!
  local target="$1" corpus="$WORK/corpus/$1" findings="$BUILD/findings/$1"
  mkdir -p "$corpus" "$findings"
  "$BUILD/fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$WORK/seeds/$target" \
    >"$WORK/logs/$target.log" 2>&1 &
}
report() {  # report TARGET PID
  local result=ok runs
  wait "$2" || { result=FINDING; status=1; }
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$WORK/logs/$1.log" | grep -o '[0-9]*$' || echo "?")
  printf '%-10s %-8s %s runs in %s s\n' "$1" "$result" "$runs" "$SECONDS_EACH"
}
for ((first = 0; first < ${#TARGETS[@]}; first += PARALLEL)); do
  batch=("${TARGETS[@]:first:PARALLEL}")
  pids=()
  for target in "${batch[@]}"; do
    run "$target"
    pids+=($!)
  done
  for i in "${!batch[@]}"; do report "${batch[$i]}" "${pids[$i]}"; done
done
[ "$status" -eq 0 ] || echo "findings and logs: $BUILD/findings/, $WORK/logs/"
exit "$status"
