#!/usr/bin/env bash
# Installs what playing needs on a fresh Debian machine (build/logs/ keeps the build's output),
# builds the game alone, and starts it in a window. Runs from any folder; extra arguments go to the
# game (for example --headless --script FILE), with relative paths taken from the folder it was
# called from.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/install-deps.sh" play
bash "$root/tools/build.sh" game
exec "$root/build/default/tarnwick" "$@"
