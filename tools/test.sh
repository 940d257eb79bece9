#!/usr/bin/env bash
# Installs what Tendrell needs, builds it with AddressSanitizer and
# UndefinedBehaviorSanitizer, checks the authored content, runs every test and
# gives each fuzz target a short run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTENDRELL_SANITIZE=ON >/dev/null
ninja -C build/sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build/sanitize/tendrell --check-content --content assets
ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)"
# A short run of every fuzz target: each must start from its seeds and find nothing.
if command -v clang++ >/dev/null 2>&1; then
  bash tools/fuzz.sh "${FUZZ_SMOKE_SECONDS:-10}"
fi
bash tools/tidy-changed.sh build/sanitize
