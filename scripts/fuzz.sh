#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 in build/fuzz (no tests, no benchmarks) and runs
# each for a bounded time: FUZZ_SECONDS (default 20) per target. The level reader starts from
# the shipped level files, both as stored and inflated. A crash stops the script with the
# input saved under build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=${JOBS:-$(nproc)}
seconds=${FUZZ_SECONDS:-20}
dir=build/fuzz

CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRIDBLADE_FUZZ=ON -DGRIDBLADE_TESTS=OFF -DGRIDBLADE_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target fuzz content

seeds="$dir/corpus/level_reader_fuzz"
mkdir -p "$seeds" "$dir/artifacts"
for level in "$dir"/content/streaming/LevelData/*.lmd; do
  name=$(basename "$level" .lmd)
  cp "$level" "$seeds/$name.lmd"
  gzip -dc <"$level" >"$seeds/$name.raw"
done

# The table texts start from the shipped tables, each behind a selector byte; the saved values
# from the two wrapper forms.
seeds="$dir/corpus/table_text_fuzz"
mkdir -p "$seeds"
i=0
for table in "$dir"/content/resources/*Template.txt; do
  { printf "\\$(printf '%03o' "$i")"; cat "$table"; } >"$seeds/$(basename "$table" .txt)"
  i=$((i + 1))
done
seeds="$dir/corpus/saved_values_fuzz"
mkdir -p "$seeds"
printf '\000{"keys":["1001"],"values":[2]}' >"$seeds/dictionary"
printf '\001{"target":["1001","1002"]}' >"$seeds/list"
printf '\013638000000000000000000' >"$seeds/ticks"

# The cross-promotion manifest from a small manifest; GIF decoding from a one-pixel GIF.
seeds="$dir/corpus/more_game_manifest_fuzz"
mkdir -p "$seeds"
printf '{"a": {"open": "true", "name": "A", "name-chinese": "甲", "gif-hash": "D41D8CD98F00B204E9800998ECF8427E", "gif": "a.gif", "url": "https://a.test/"}, "b": {"open": "false"}}' >"$seeds/manifest"
seeds="$dir/corpus/gif_decode_fuzz"
mkdir -p "$seeds"
printf 'GIF89a\001\000\001\000\200\000\000\000\000\000\377\377\377!\371\004\001\000\000\000\000,\000\000\000\000\001\000\001\000\000\002\002D\001\000;' >"$seeds/pixel.gif"

# The bridge's texts from the shipped catalogue, a store update and an ad configuration.
seeds="$dir/corpus/bridge_texts_fuzz"
mkdir -p "$seeds"
printf '\000[{"productId":"A","price":"1","title":"a","description":"d"}]' >"$seeds/catalogue"
printf '\002A#%%#9#%%#T#%%#D#%%#B#%%#8' >"$seeds/update"
printf '\003{"slot":"top","count":2,"on":true,"n":{"a":[1]}}' >"$seeds/ad_config"

for target in "$dir"/tests/fuzz/*_fuzz; do
  name=$(basename "$target")
  mkdir -p "$dir/corpus/$name"
  echo "fuzz: $name for ${seconds}s"
  log="$dir/$name.log"
  if ! ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$dir/artifacts/$name-" "$dir/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $name failed (input saved under $dir/artifacts/)"
    exit 1
  fi
  grep -E "^(Done|stat::number_of_executed_units|stat::new_units_added)" "$log" || true
done
