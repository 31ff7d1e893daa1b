#!/usr/bin/env bash
# Builds the web app (release, into dist/) and runs the browser tests: Debian's Chromium driven
# by playwright-core against dist/ served on localhost. Screenshots go to build/test-output/.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/web-env.sh
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
build_web
node --test tests/browser/
