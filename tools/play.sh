#!/usr/bin/env bash
# Sets up this machine (Debian and npm packages), builds the web app and serves it on localhost.
# Open the printed address in a browser; a phone-sized window shows it as on a phone.
# PORT=8080 by default.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
. tools/web-env.sh
build_web
exec node web/serve.js dist "${PORT:-8080}"
