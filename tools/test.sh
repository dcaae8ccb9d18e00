#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and runs every test (one process each).
# TARNWICK_SANITIZE=1 runs them under AddressSanitizer and UndefinedBehaviorSanitizer as well.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh default
ctest --preset default -j "$(nproc)"
if [ "${TARNWICK_SANITIZE:-0}" = "1" ]; then
  bash tools/build.sh asan
  ctest --preset asan -j "$(nproc)"
fi
