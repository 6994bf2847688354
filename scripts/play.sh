#!/usr/bin/env bash
# Sets up, builds and runs the game, passing its arguments through. Relative paths in them
# (an --offscreen folder, a --script, a --screenshot) are taken from where it was run.
set -euo pipefail
here=$PWD
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh
source scripts/release_options.sh
cmake -S . -B build/release -G Ninja "${release_options[@]}" >/dev/null
cmake --build build/release -j "$(nproc)" --target gridblade
cd "$here"
exec "$root/build/release/app/gridblade" "$@"
