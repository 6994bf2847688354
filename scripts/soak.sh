#!/usr/bin/env bash
# The soak run: 1,000 fights headless in one process (or the number given), a row of resident
# memory and live objects every 100 fights. Needs build/release with the benchmarks on.
# Usage: scripts/soak.sh [FIGHTS] [FIGHTS_BETWEEN_ROWS]
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/release/bench/gridblade_soak
[[ -x $program ]] || { echo "build first: $program is missing (GRIDBLADE_BENCHMARKS=ON)" >&2; exit 1; }
exec "$program" "${1:-1000}" "${2:-100}" 2>/dev/null
