#!/usr/bin/env bash
# Installs the missing Debian packages: `play` what building and playing the game needs, `all`
# (the default) that and what the tests, benchmarks and the fuzz run need on top.
# As root it runs apt-get itself; otherwise it uses sudo where there is one, and where it cannot
# install it says which command to run as root.
set -euo pipefail

# Building and playing the game.
play_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev libpugixml-dev
  librsvg2-bin
  fonts-noto-cjk fonts-liberation2 fonts-dejavu-core
  python3 lame
)
# The tests, the benchmarks, the fuzz run (clang) and the checks written in Python.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  python3 xvfb xauth
)

case "${1:-all}" in
  play) packages=("${play_packages[@]}") ;;
  all) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: tools/install-deps.sh [play|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "tarnwick: these Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root (su -), then run this again:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

echo "tarnwick: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! { "${as_root[@]}" apt-get update -qq && \
       "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >/dev/null; then
  echo "tarnwick: the packages could not be installed (above). As root, run:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
