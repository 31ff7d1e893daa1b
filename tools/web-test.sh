#!/usr/bin/env bash
# Builds the web app (release, into dist/) and runs the browser tests: Debian's Chromium driven
# by playwright-core against dist/ served on localhost, and the engine journeys on Chromium,
# Firefox ESR (puppeteer-core) and WebKitGTK (WebKitWebDriver on an Xvfb the test starts), and a
# few dozen fresh starts counted in each (tests/browser/start-stress.js runs longer counts).
# Screenshots go to build/test-output/.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/web-env.sh
[ -d node_modules/playwright-core ] && [ -d node_modules/@axe-core/playwright ] && [ -d node_modules/puppeteer-core ] || npm ci --ignore-scripts --no-audit --no-fund
build_web
# The browser tests wait on frames and timers more than they compute: even on two cores two files
# run side by side.
cores=$(nproc)
node --test --test-concurrency=$(( cores > 3 ? cores - 1 : 2 )) tests/browser/
bash tools/size-budget.sh
