#!/usr/bin/env bash
# Runs the whole browser suite again and again on a busy machine: each run pinned to a slice of
# CPUs beside a CPU load in the same slice (stress-ng workers; the browsers the tests start inherit
# the slice), one line per run: rc, seconds, tests passed and failed, the failing tests' names.
#
#   bash tools/loaded-runs.sh RUNS [CPUS [LOAD [FILES]]]
#
# CPUS   the slice, as taskset takes it (9-14, 0,2,4-7); default every CPU of the machine
# LOAD   stress-ng CPU workers beside each run; default twice the slice's cores; 0 runs unloaded
# FILES  test files run side by side; default the slice's cores less one (at least 2)
#
# dist/ must be built first. Each run's log (the spec reporter) and its TAP go to
# build/loaded-runs/<date-time>/ (or LOADED_RUNS_OUT), with the summary lines in summary.txt.
# The exit status is 0 only when every run passed.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: $0 RUNS [CPUS [LOAD [FILES]]]" >&2; exit 2; }
[ $# -ge 1 ] && [ $# -le 4 ] || usage
runs=$1
cpus=${2:-0-$(( $(nproc --all) - 1 ))}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a whole number from 1" >&2; exit 2; }
[[ $cpus =~ ^[0-9]+(-[0-9]+)?(,[0-9]+(-[0-9]+)?)*$ ]] || { echo "CPUS must be a list such as 9-14 or 0,2,4-7" >&2; exit 2; }
taskset -c "$cpus" true || { echo "CPUS $cpus: not CPUs of this machine" >&2; exit 2; }

# The slice's cores, counted from the list.
cores=0
IFS=, read -ra parts <<< "$cpus"
for p in "${parts[@]}"; do
  if [[ $p == *-* ]]; then
    lo=${p%-*} hi=${p#*-}
    [ "$hi" -ge "$lo" ] || { echo "CPUS: $p runs backwards" >&2; exit 2; }
    cores=$(( cores + hi - lo + 1 ))
  else
    cores=$(( cores + 1 ))
  fi
done

load=${3:-$(( 2 * cores ))}
files=${4:-$(( cores > 3 ? cores - 1 : 2 ))}
[[ $load =~ ^[0-9]+$ ]] || { echo "LOAD must be a whole number (0: no load)" >&2; exit 2; }
[[ $files =~ ^[1-9][0-9]*$ ]] || { echo "FILES must be a whole number from 1" >&2; exit 2; }
[ -f dist/index.html ] || { echo "dist/ is not built (. tools/web-env.sh && build_web)" >&2; exit 2; }
if [ "$load" -gt 0 ]; then command -v stress-ng >/dev/null || { echo "stress-ng is not installed" >&2; exit 2; }; fi

out=${LOADED_RUNS_OUT:-build/loaded-runs/$(date -u +%Y%m%d-%H%M%S)}
mkdir -p "$out"
summary="$out/summary.txt"
# The commit the runs are of (a copy outside git names it in LOADED_RUNS_COMMIT).
commit=${LOADED_RUNS_COMMIT:-}
if [ -z "$commit" ] && git rev-parse --git-dir >/dev/null 2>&1; then
  commit=$(git rev-parse --short HEAD)
  git diff --quiet HEAD -- || commit="$commit+changes"
fi

stress=
stop_load() {
  if [ -n "$stress" ]; then
    kill "$stress" 2>/dev/null || true
    wait "$stress" 2>/dev/null || true
    stress=
  fi
}
trap stop_load EXIT
trap 'stop_load; exit 130' INT TERM

echo "commit ${commit:-unknown}, cpus $cpus ($cores cores), load $load, files side by side $files, logs in $out" | tee "$summary"
failed_runs=0
for i in $(seq 1 "$runs"); do
  if [ "$load" -gt 0 ]; then
    stress-ng --cpu "$load" --taskset "$cpus" --quiet &
    stress=$!
    sleep 1
  fi
  log="$out/run-$i.log"
  tap="$out/run-$i.tap"
  begin=$(date +%s.%N)
  set +e
  taskset -c "$cpus" node --test --test-concurrency="$files" \
    --test-reporter=spec --test-reporter-destination="$log" \
    --test-reporter=tap --test-reporter-destination="$tap" tests/browser/ 2>>"$log"
  rc=$?
  set -e
  end=$(date +%s.%N)
  loadavg=$(cut -d' ' -f1 /proc/loadavg)
  stop_load
  pass=$(sed -n 's/^# pass \([0-9]*\)$/\1/p' "$tap" | tail -1)
  fail=$(sed -n 's/^# fail \([0-9]*\)$/\1/p' "$tap" | tail -1)
  # The failing tests by name; a file that failed outside any of its tests is named by its path.
  names=$(grep -E '^ *not ok [0-9]+ - ' "$tap" | sed -E 's/^ *not ok [0-9]+ - //; s/ # .*$//' || true)
  tests=$(grep -v '\.js$' <<< "$names" | sed '/^$/d' || true)
  [ -n "$tests" ] || tests=$(sed '/^$/d' <<< "$names" | sed "s|^$PWD/||")
  [ "$rc" -eq 0 ] || failed_runs=$(( failed_runs + 1 ))
  verdict=$([ "$rc" -eq 0 ] && echo green || echo FAILED)
  line=$(printf 'run %d: rc %d, %.0f s, pass %s fail %s, load average %s, %s' \
         "$i" "$rc" "$(awk -v a="$begin" -v b="$end" 'BEGIN { print b - a }')" "${pass:-?}" "${fail:-?}" "$loadavg" "$verdict")
  [ -z "$tests" ] || line="$line: $(paste -sd ';' <<< "$tests" | sed 's/;/; /g')"
  echo "$line" | tee -a "$summary"
done
echo "$(( runs - failed_runs )) of $runs runs green" | tee -a "$summary"
[ "$failed_runs" -eq 0 ]
