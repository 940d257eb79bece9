#!/usr/bin/env bash
# Regenerates every game sound: builds soundgen, renders WAVs, encodes them to Ogg Vorbis
# (quality 3) into assets/sounds/, and writes assets/sounds/sounds.json.
# Needs g++ and oggenc (Debian package vorbis-tools).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dest="${1:-$here/../../assets/sounds}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$here/build.sh" "$work/soundgen" >/dev/null
"$work/soundgen" "$work"
mkdir -p "$dest"
for wav in "$work"/*.wav; do
  name="$(basename "$wav" .wav)"
  # A fixed stream serial keeps the files byte-identical from run to run.
  oggenc --quiet --quality 3 --serial 1 --title "$name" --artist "Tendrell" -o "$dest/$name.ogg" "$wav"
done
cp "$work/sounds.json" "$dest/sounds.json"
du -ch "$dest"/*.ogg | tail -1
