#!/usr/bin/env bash
# Builds the web app and serves it on localhost; open the printed address in a browser (a
# phone-sized window shows it as on a phone). PORT=8080 by default. What building and serving
# need and this machine lacks (cmake, make, RapidJSON, Emscripten, Node.js) is installed first,
# named before it is; nothing of the tests is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh play
. tools/web-env.sh
echo "Building the web app into dist/ ..."
build_web >/dev/null
exec node web/serve.js dist "${PORT:-8080}"
