#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy at the root) on the C++ sources changed by the
# last commit and in the working tree; the whole tree takes several minutes.
# Usage: tools/tidy-changed.sh BUILD_DIR   (a build with compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/sanitize}"
base="HEAD~1"
git rev-parse --verify -q "$base" >/dev/null || base="$(git hash-object -t tree /dev/null)"
mapfile -t files < <( { git diff --name-only --diff-filter=AM "$base" -- 'src/*.cpp' 'app/*.cpp';
                         git ls-files --others --exclude-standard -- 'src/*.cpp' 'app/*.cpp'; } | sort -u)
if [ ${#files[@]} -eq 0 ]; then
  echo "clang-tidy: no changed sources"
  exit 0
fi
echo "clang-tidy: ${#files[@]} changed source(s)"
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "${files[@]/#/$PWD/}" >"$build/clang-tidy.log" 2>&1 || {
  grep -E "warning:|error:" "$build/clang-tidy.log" | sort -u
  exit 1
}
