#!/usr/bin/env bash
# Build-size report of the web release and its budget, in the bytes the server ships: each file as
# its precompressed copy (dist/X.br for a browser that takes brotli, dist/X.gz for one that takes
# gzip only), or as it is where the build wrote none. The code a phone downloads first (the
# WebAssembly module and every script, gzip) must stay under CODE_BUDGET bytes (300 KB), and a
# first visit as a whole (every file the service worker caches on install, brotli) under
# FIRST_BUDGET bytes (250 KB).
set -euo pipefail
cd "$(dirname "$0")/.."
budget=${CODE_BUDGET:-307200}
first_budget=${FIRST_BUDGET:-256000}
[ -f dist/quir.wasm ] || { echo "no dist/quir.wasm: build the web app first"; exit 1; }
# What the server sends for FILE in ENCODING (gz or br).
shipped() { if [ -f "$1.$2" ]; then wc -c <"$1.$2"; else wc -c <"$1"; fi; }
code=0; codebr=0
printf '%-28s %10s %10s %10s\n' file bytes gzip brotli
for f in dist/quir.wasm dist/*.js; do
  raw=$(wc -c <"$f"); gz=$(shipped "$f" gz); br=$(shipped "$f" br)
  printf '%-28s %10d %10d %10d\n' "$f" "$raw" "$gz" "$br"
  case "$(basename "$f")" in
    sw.js|artlist.js) ;;  # the worker is not part of the page; the pictures are counted below
    *) code=$((code + gz)); codebr=$((codebr + br)) ;;
  esac
done
other=0; otherbr=0
for f in dist/*.css dist/*.html dist/artlist.js dist/art/* dist/icons/*; do
  case "$f" in *.gz|*.br|*.map) continue ;; esac
  other=$((other + $(shipped "$f" gz))); otherbr=$((otherbr + $(shipped "$f" br)))
done
echo "code (wasm + page scripts): $code bytes gzip, $codebr brotli; budget $budget (gzip)"
echo "styles, page and art: $other bytes gzip, $otherbr brotli"
# A first visit: the worker's install list (the page has loaded each of them; "./" is index.html).
first=0
while read -r f; do
  [ "$f" = "" ] && f=index.html
  first=$((first + $(shipped "dist/$f" br)))
done < <(sed -n '/^const FILES = \[$/,/^\];$/s/^  "\.\/\(.*\)",$/\1/p' dist/sw.js)
echo "first visit (the worker's install list, brotli): $first bytes; budget $first_budget"
[ "$code" -le "$budget" ] || { echo "over budget by $((code - budget)) bytes"; exit 1; }
[ "$first" -le "$first_budget" ] || { echo "first visit over budget by $((first - first_budget)) bytes"; exit 1; }
