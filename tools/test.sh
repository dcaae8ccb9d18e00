#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and runs every test (one process each):
# the default build, then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the text loader's fuzz target for a minute.
#   TARNWICK_SANITIZE=0     skips the sanitizer pass
#   TARNWICK_FUZZ_SECONDS=N fuzzes for N seconds (0 skips the fuzz run)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh default
ctest --preset default -j "$(nproc)"

if [ "${TARNWICK_SANITIZE:-1}" != "0" ]; then
  bash tools/build.sh asan
  ctest --preset asan -j "$(nproc)"
fi

fuzz_seconds="${TARNWICK_FUZZ_SECONDS:-60}"
if [ "$fuzz_seconds" != "0" ]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARNWICK_FUZZ=ON -DTARNWICK_BENCH=OFF >/dev/null
  cmake --build build/fuzz --target xml_loader_fuzz -j "$(nproc)"
  mkdir -p build/fuzz/corpus
  build/fuzz/tests/fuzz/xml_loader_fuzz -max_total_time="$fuzz_seconds" -print_final_stats=1 \
    build/fuzz/corpus tests/data/xml/*/xml 2>&1 | tail -n 12
fi
