# Environment for Debian's Emscripten (sourced by the web scripts): its output runs under Node.js
# 18-21 only without their fetch. The web preset itself finds the toolchain and gives Emscripten
# the NODE_PATH to its JavaScript modules.
emscripten_node_options() {
  local major
  major=$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0)
  if [ "$major" -ge 18 ] && [ "$major" -le 21 ]; then echo "--no-experimental-fetch"; fi
}
build_web() {
  NODE_OPTIONS="$(emscripten_node_options)" cmake --preset web >/dev/null
  NODE_OPTIONS="$(emscripten_node_options)" cmake --build --preset web -j"${JOBS:-4}"
}
