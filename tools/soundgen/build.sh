#!/usr/bin/env bash
# Builds the sound synthesizer. Usage: build.sh [OUTPUT_BINARY]  (default: /tmp/tendrell-soundgen)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-/tmp/tendrell-soundgen}"
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror "$here/soundgen.cpp" -o "$out"
echo "$out"
