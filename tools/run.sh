#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and starts the game in a window.
# Extra arguments go to the game (for example --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh default
exec build/default/tarnwick --assets "$PWD/assets" "$@"
