#!/usr/bin/env bash
# Installs what Quirendal needs on a Debian machine, and says what before it does.
#   bash tools/setup.sh play   building the web app and serving it (tools/play.sh; of the npm
#                              packages only the build's minifier)
#   bash tools/setup.sh        all of that and what the tests need: both native builds, the
#                              browser tests' Chromium, Firefox ESR and WebKitGTK (its WebDriver
#                              and MiniBrowser, on Xvfb), and the npm packages of the lock file
set -euo pipefail
cd "$(dirname "$0")/.."
purpose=${1:-test}
pkgs=(cmake make rapidjson-dev emscripten brotli)
if [ "$purpose" != play ]; then
  pkgs+=(g++ googletest libgtest-dev libbenchmark-dev chromium python3)
  # The same journeys on the other engines of phones: Gecko, and WebKit on an X server of its own.
  pkgs+=(firefox-esr webkit2gtk-driver xvfb)
  # The sanitizer build needs the clang runtime of the very clang that compiles it.
  if command -v clang >/dev/null 2>&1; then
    pkgs+=("libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev")
  else
    pkgs+=(clang libclang-rt-dev)  # Debian's default clang and its runtime, one version
  fi
fi
missing=()
for p in "${pkgs[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
# Node.js may come from elsewhere than Debian (bringing its own npm); only a machine without it
# gets Debian's.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
[ "$purpose" = play ] || command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_=""; [ "$(id -u)" -ne 0 ] && sudo_="sudo"
  echo "Installing Debian packages${sudo_:+ (with sudo)}: ${missing[*]}"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq "${missing[@]}"
fi
# The packages' own install scripts are not run: playwright-core and puppeteer-core need none
# (the browsers are Debian's, and none may download one), esbuild (the web build's minifier) finds its binary package without one.
# Playing takes only what the build needs (esbuild, the one package that is no development one).
if [ -f package-lock.json ]; then
  if [ "$purpose" = play ]; then
    npm ci --omit=dev --ignore-scripts --no-audit --no-fund
  else
    npm ci --ignore-scripts --no-audit --no-fund
  fi
fi
