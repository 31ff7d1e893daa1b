#!/usr/bin/env bash
# Sets up a machine and runs every test: unit tests and scenarios on the native and the
# sanitizer builds, then the web build and its browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
for preset in native sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
done
SECONDS_EACH=${FUZZ_SECONDS:-15} bash tools/fuzz-smoke.sh
bash tools/web-test.sh
