#!/usr/bin/env bash
# Installs what Tendrell needs, builds it and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTENDRELL_TESTS=OFF -DTENDRELL_BENCH=OFF >/dev/null
ninja -C build/release tendrell
exec build/release/tendrell "$@"
