#!/usr/bin/env bash
# Sets up, builds and runs the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDBLADE_TESTS=OFF -DGRIDBLADE_BENCHMARKS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target gridblade
exec build/release/app/gridblade "$@"
