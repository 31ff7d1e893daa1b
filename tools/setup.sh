#!/usr/bin/env bash
# Installs what building, playing and testing Quirendal needs: Debian packages, then the npm
# packages of the lock file.
set -euo pipefail
cd "$(dirname "$0")/.."
pkgs=(g++ cmake make googletest libgtest-dev libbenchmark-dev rapidjson-dev emscripten chromium
      clang libclang-rt-14-dev python3)
missing=()
for p in "${pkgs[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
# Node.js may come from elsewhere than Debian (bringing its own npm); only a machine without it
# gets Debian's.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_=""; [ "$(id -u)" -ne 0 ] && sudo_="sudo"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq "${missing[@]}"
fi
if [ -f package-lock.json ]; then npm ci --no-audit --no-fund; fi
