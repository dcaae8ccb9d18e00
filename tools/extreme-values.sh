#!/bin/sh
# The whole extreme-values sweep: every key group the game reads, alone, at each extreme value,
# played under the sanitizers (the CI sample sets every key at once). Builds the asan preset first.
set -e
cd "$(dirname "$0")/.."
cmake --preset asan -G Ninja >/dev/null
cmake --build build/asan -j"${JOBS:-6}" --target stored_tests
cd tests
ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
    ../build/asan/tests/stored_tests --gtest_also_run_disabled_tests --gtest_filter='*EachKeyGroupAlone*'
