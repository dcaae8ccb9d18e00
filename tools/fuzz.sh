#!/usr/bin/env bash
# Builds the text loader's libFuzzer target with clang (build/fuzz) and runs it for SECONDS
# (default 60) on the corpus in build/fuzz/corpus, seeded with the table tests' text fixtures.
# Ends on one line: how many inputs ran and that none failed; the fuzzer's whole output is kept in
# build/logs/fuzz.txt, and a crash or a leak shows its report and fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-60}"
mkdir -p build/logs build/fuzz/corpus
log=build/logs/fuzz.txt
if ! { CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DTARNWICK_FUZZ=ON -DTARNWICK_BENCH=OFF &&
       cmake --build build/fuzz --target xml_loader_fuzz -j "${JOBS:-$(nproc)}"; } >build/logs/build-fuzz.txt 2>&1; then
  tail -n 40 build/logs/build-fuzz.txt >&2
  echo "fuzz: the fuzz target did not build (whole output in build/logs/build-fuzz.txt)" >&2
  exit 1
fi
status=0
build/fuzz/tests/fuzz/xml_loader_fuzz -max_total_time="$seconds" -print_final_stats=1 \
  build/fuzz/corpus tests/data/xml/*/xml >"$log" 2>&1 || status=$?
runs="$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)"
if [ "$status" -ne 0 ] || [ -z "$runs" ]; then
  grep -m 1 -A 40 -E '==[0-9]+==ERROR|runtime error|deadly signal|Timeout|out-of-memory' "$log" >&2 || tail -n 40 "$log" >&2
  echo "fuzz: the text loader failed on an input (exit $status; whole output in $log)" >&2
  exit 1
fi
echo "fuzz: $runs inputs in $seconds s, none failed (the text loader; output in $log)"
