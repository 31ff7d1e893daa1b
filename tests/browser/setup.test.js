// tools/setup.sh on a machine that lacks every package, with dpkg, apt-get, sudo, npm and clang
// stood in for: playing installs only what building and serving need and names it first; the
// tests' set-up takes the clang runtime of the clang there is and runs no npm install scripts.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const ROOT = path.resolve(__dirname, "..", "..");

function run(purpose, clangVersion) {
  const bin = fs.mkdtempSync(path.join(os.tmpdir(), "quir-setup-"));
  const stub = (name, body) => fs.writeFileSync(path.join(bin, name), "#!/bin/sh\n" + body + "\n", { mode: 0o755 });
  stub("dpkg", "exit 1");                        // nothing is installed
  stub("sudo", 'exec "$@"');
  stub("apt-get", 'echo "apt-get $*"');
  stub("npm", 'echo "npm $*"');
  if (clangVersion) stub("clang", `[ "$1" = -dumpversion ] && echo ${clangVersion}`);
  try {
    return execFileSync("bash", [path.join(ROOT, "tools", "setup.sh"), ...(purpose ? [purpose] : [])],
                        { encoding: "utf8", env: { ...process.env, PATH: `${bin}:${process.env.PATH}` } });
  } finally {
    fs.rmSync(bin, { recursive: true, force: true });
  }
}

const installed = (out) => {
  const line = out.split("\n").find((l) => l.startsWith("apt-get install"));
  return line ? line.split(" ").filter((w) => w && !w.startsWith("-") && w !== "apt-get" && w !== "install") : [];
};

test("playing installs only what building and serving need, and says so first", () => {
  const out = run("play", "16.0.6");
  const lines = out.split("\n");
  const said = lines.findIndex((l) => /^Installing Debian packages.*: cmake make rapidjson-dev emscripten brotli$/.test(l));
  const apt = lines.findIndex((l) => l.startsWith("apt-get"));
  assert.ok(said >= 0, out);
  assert.ok(said < apt, "named before apt-get runs");
  assert.deepEqual(installed(out), ["cmake", "make", "rapidjson-dev", "emscripten", "brotli"]);
  assert.deepEqual(out.split("\n").filter((l) => l.startsWith("npm ")), ["npm ci --omit=dev --ignore-scripts --no-audit --no-fund"],
                   "of the npm packages only the build's own, with no install scripts");
});

test("the tests' set-up takes the runtime of the clang there is and runs no install scripts", () => {
  for (const version of ["14.0.6", "16.0.6", "19.1.7"]) {
    const out = run(undefined, version);
    const pkgs = installed(out);
    const major = version.split(".")[0];
    assert.ok(pkgs.includes(`libclang-rt-${major}-dev`), pkgs.join(" "));
    assert.equal(pkgs.filter((p) => p.startsWith("libclang-rt")).length, 1, pkgs.join(" "));
    for (const p of ["chromium", "firefox-esr", "webkit2gtk-driver", "xvfb", "googletest", "libgtest-dev", "libbenchmark-dev", "emscripten"])
      assert.ok(pkgs.includes(p), p);
    assert.match(out, /^npm ci --ignore-scripts/m);
  }
});
