# Environment for Debian's Emscripten (sourced by the web scripts): it finds its JavaScript
# modules through NODE_PATH, and its output runs under Node.js 18-21 only without their fetch.
export NODE_PATH=/usr/share/nodejs
emscripten_node_options() {
  local major
  major=$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0)
  if [ "$major" -ge 18 ] && [ "$major" -le 21 ]; then echo "--no-experimental-fetch"; fi
}
build_web() {
  NODE_OPTIONS="$(emscripten_node_options)" cmake --preset web >/dev/null
  NODE_OPTIONS="$(emscripten_node_options)" cmake --build --preset web -j"${JOBS:-4}"
}
