#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then the whole suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then a short benchmark pass and a short
# libFuzzer pass over each fuzz target of tests/fuzz: level_reader_fuzz (level files),
# table_text_fuzz (table texts), saved_values_fuzz (saved values), more_game_manifest_fuzz (the
# cross-promotion manifest), gif_decode_fuzz (GIF files) and bridge_texts_fuzz (the store
# catalogue and the ad configuration).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
build() {  # build <dir> <extra cmake args...>
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DGRIDBLADE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

source scripts/release_options.sh
build build/release "${release_options[@]}"
ctest --test-dir build/release -j "$jobs" --output-on-failure

build build/asan -DCMAKE_BUILD_TYPE=Debug -DGRIDBLADE_SANITIZE=ON -DGRIDBLADE_TESTS=ON -DGRIDBLADE_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan -j "$jobs" --output-on-failure

# Benchmarks are measured, not judged: a short pass shows they still run and prints their figures.
if [ -x build/release/bench/gridblade_bench ]; then
  build/release/bench/gridblade_bench --benchmark_min_time=0.05
fi

# The fuzz targets under libFuzzer, briefly (scripts/fuzz.sh; FUZZ_SECONDS per target).
FUZZ_SECONDS=${FUZZ_SECONDS:-20} bash scripts/fuzz.sh
