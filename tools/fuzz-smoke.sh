#!/usr/bin/env bash
# Builds the libFuzzer targets and gives each a short run from the committed corpus (which keeps
# every crash reproducer found so far). SECONDS_EACH sets the length of each run (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${SECONDS_EACH:-20}
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$(nproc)"
for t in records settings script savecode; do
  work=$(mktemp -d)
  echo "fuzz_$t: ${secs}s"
  build/sanitize/fuzz/fuzz_$t -max_total_time="$secs" -print_final_stats=1 -artifact_prefix="$work/" \
    "$work" "fuzz/corpus/$t" 2>&1 | grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)' || true
  if ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* >/dev/null 2>&1; then
    echo "fuzz_$t found a problem; reproducers:"; ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* 2>/dev/null
    exit 1
  fi
  rm -rf "$work"
done
