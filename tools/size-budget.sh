#!/usr/bin/env bash
# Build-size report of the web release and its budget: the code a phone downloads first (the
# WebAssembly module and every script, gzip -9) must stay under CODE_BUDGET bytes (300 KB).
set -euo pipefail
cd "$(dirname "$0")/.."
budget=${CODE_BUDGET:-307200}
[ -f dist/quir.wasm ] || { echo "no dist/quir.wasm: build the web app first"; exit 1; }
code=0
printf '%-28s %10s %10s\n' file bytes gzip
for f in dist/quir.wasm dist/*.js; do
  raw=$(wc -c <"$f")
  gz=$(gzip -9c "$f" | wc -c)
  printf '%-28s %10d %10d\n' "$f" "$raw" "$gz"
  case "$(basename "$f")" in
    sw.js|artlist.js) ;;  # the worker is not part of the page; the pictures are counted below
    *) code=$((code + gz)) ;;
  esac
done
other=0
for f in dist/*.css dist/*.html dist/artlist.js dist/art/* dist/icons/*; do other=$((other + $(gzip -9c "$f" | wc -c))); done
echo "code (wasm + page scripts, gzip): $code bytes; budget $budget"
echo "styles, page and art (gzip): $other bytes"
[ "$code" -le "$budget" ] || { echo "over budget by $((code - budget)) bytes"; exit 1; }
