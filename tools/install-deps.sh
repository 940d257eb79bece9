#!/usr/bin/env bash
# Installs the Debian packages Tendrell needs to build, run and test.
# Fast when everything is already there: it only calls apt-get for missing packages.
# With --peers it also installs what bench/peers.sh compares the game with.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libepoxy-dev libglm-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libsqlite3-dev libcurl4-openssl-dev libzip-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libcpp-httplib-dev
  fonts-comfortaa fonts-dejavu-core fonts-noto-cjk clang-tidy
  clang libclang-rt-14-dev
  chromium  # the story map is opened in a headless browser by its test
)
if [ "${1:-}" = "--peers" ]; then
  PACKAGES+=(xvfb time love godot3)
fi

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
