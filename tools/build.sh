#!/usr/bin/env bash
# Configures and builds quietly; the build's whole output goes to build/logs/build-<what>.txt and
# its last lines are shown when it fails. Used by run.sh and test.sh.
#   tools/build.sh game      the game alone (the tarnwick target) in build/default; a new build
#                            folder is configured without tests and benchmarks, so that playing
#                            needs none of their packages
#   tools/build.sh PRESET    a preset (default, asan) with its tests, and benchmarks where it has them
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
what="${1:-default}"
logs="build/logs"
mkdir -p "$logs"
log="$logs/build-$what.txt"

case "$what" in
  game)
    label="the game" preset=default target=(--target tarnwick)
    if [ -f build/default/CMakeCache.txt ]; then options=(); else options=(-DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=OFF); fi ;;
  default) label="the default preset" preset=default target=() options=(-DTARNWICK_TESTS=ON -DTARNWICK_BENCH=ON) ;;
  *) label="the $what preset" preset="$what" target=() options=(-DTARNWICK_TESTS=ON) ;;
esac

started=$SECONDS
fail() {
  tail -n 40 "$log" >&2
  echo "tarnwick: the build failed (whole output in $root/$log)" >&2
  exit 1
}
configure() {
  # A build folder that exists reconfigures itself when it must; options change it on purpose.
  [ -f "build/$preset/CMakeCache.txt" ] && [ ${#options[@]} -eq 0 ] && return 0
  cmake --preset "$preset" -G Ninja "${options[@]}"
}
echo "tarnwick: building $label (output in $log)" >&2
configure >"$log" 2>&1 || fail
cmake --build --preset "$preset" "${target[@]}" -j "${JOBS:-$(nproc)}" >>"$log" 2>&1 || fail
# Ninja's own steps, not its look at the globbed folders.
steps=$(grep '^\[[0-9]*/[0-9]*\] ' "$log" | grep -cv 'Re-checking globbed\|Re-running CMake' || true)
if [ "$steps" -gt 0 ]; then
  echo "tarnwick: built $label in $((SECONDS - started)) s ($steps steps)" >&2
fi
