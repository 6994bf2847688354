#!/usr/bin/env bash
# Builds the game and writes pictures of it to look at without a display, under build/pictures/:
#   fixtures/*.png   the SDL tests' offscreen fixtures (interface, world, fonts)
#   offscreen/*.png  the first scene rendered headless every half second up to 2 s
#   window.png       the game's own window under a virtual X server (Xvfb), its frame at 1 s
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=${JOBS:-$(nproc)}
source scripts/release_options.sh
cmake -S . -B build/release -G Ninja "${release_options[@]}" >/dev/null
cmake --build build/release -j "$jobs" --target gridblade sdl_tests

out=build/pictures
rm -rf "$out"
mkdir -p "$out/fixtures" "$out/offscreen"
# A fresh preference store each time, so the pictures do not depend on earlier runs.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

GRIDBLADE_PICTURES_DIR="$PWD/$out/fixtures" build/release/tests/sdl_tests \
  --gtest_filter='Offscreen*:MissingFonts*:DemoScene*' >"$out/fixtures.log" 2>&1 || { cat "$out/fixtures.log"; exit 1; }
GRIDBLADE_DATA_DIR="$data" build/release/app/gridblade --offscreen "$out/offscreen" --every 0.5 --at 2 >/dev/null
GRIDBLADE_DATA_DIR="$data" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1400x24" \
  build/release/app/gridblade --screenshot "$out/window.png" --at 1

find "$out" -name '*.png' | sort
