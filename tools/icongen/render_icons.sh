#!/usr/bin/env bash
# Renders the interface icons to 128x128 white-on-transparent PNGs in assets/sprites/icons/.
# Sources: Bootstrap Icons SVGs (Debian package bootstrap-icons, MIT) and our own SVGs beside this
# script. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dest="${1:-$here/../../assets/sprites/icons}"
bootstrap=/usr/share/bootstrap-icons/svg
size=128
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# game icon name -> source SVG
icons=(
  "coin=$bootstrap/coin.svg"
  "heart=$bootstrap/heart-fill.svg"
  "baby_bottle=$here/baby_bottle.svg"
  "star=$bootstrap/star-fill.svg"
  "settings=$bootstrap/gear-fill.svg"
  "play=$bootstrap/play-fill.svg"
  "video=$bootstrap/camera-video-fill.svg"
  "close=$bootstrap/x-lg.svg"
  "sound_on=$bootstrap/volume-up-fill.svg"
  "sound_off=$bootstrap/volume-mute-fill.svg"
  "effects_on=$bootstrap/bell-fill.svg"
  "effects_off=$bootstrap/bell-slash-fill.svg"
  "vibration_on=$bootstrap/phone-vibrate-fill.svg"
  "vibration_off=$bootstrap/phone-fill.svg"
  "gift=$bootstrap/gift-fill.svg"
  "lock=$bootstrap/lock-fill.svg"
  "check=$bootstrap/check-lg.svg"
  "home=$bootstrap/house-heart-fill.svg"
  "shop=$bootstrap/bag-heart-fill.svg"
  "restart=$bootstrap/arrow-counterclockwise.svg"
  "skip=$bootstrap/skip-forward-fill.svg"
  "hand=$here/hand_point.svg"
)

mkdir -p "$dest"
for entry in "${icons[@]}"; do
  name="${entry%%=*}"
  source="${entry#*=}"
  # White fill, and one unit of margin around the 16-unit grid so antialiased edges are not clipped.
  sed -e 's/currentColor/#ffffff/g' -e 's/viewBox="0 0 16 16"/viewBox="-1 -1 18 18"/' "$source" > "$work/$name.svg"
  rsvg-convert --width "$size" --height "$size" --format png --output "$dest/$name.png" "$work/$name.svg"
done
ls "$dest"
