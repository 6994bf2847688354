#!/usr/bin/env bash
# The kill soak: the real program killed (SIGKILL) at random moments, 200 times (or the number
# given), each run on the store the last kill left, through the tutorial and through home
# draws, purchases and upgrades. A line per kill, a summary per chain; stops with a non-zero
# status at the first store that is broken or has lost progress. Needs build/release with
# the tests on.
# Usage: scripts/kill_soak.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
tests=build/release/tests/app_tests
[[ -x $tests ]] || { echo "build first: $tests is missing (GRIDBLADE_TESTS=ON)" >&2; exit 1; }
kills=${1:-200}
[[ $kills =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/kill_soak.sh [KILLS]" >&2; exit 2; }
GRIDBLADE_KILLS=$kills exec "$tests" --gtest_filter='ProcessKill.*' --gtest_brief=1
