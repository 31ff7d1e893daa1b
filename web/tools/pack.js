#!/usr/bin/env node
// The last step of the web build, after assemble.cmake: what a phone downloads made small.
//   node web/tools/pack.js DIST
// 1. Every script and the stylesheet minified in place, one file at a time (no bundling: each file
//    stays the module or script the page names), each with its source map beside it (X.map, for
//    debugging; the page never asks for it and the service worker does not cache it). The service
//    worker itself stays as written: it is small, and fetched apart from the page.
// 2. The build's version taken again from the files as shipped, and the service worker given the
//    SHA-256 of each file it caches, so that it can take a file from the browser's own cache only
//    when it is this build's (sw.js).
// 3. Precompressed copies beside each text and WebAssembly file: X.gz (gzip -9) and X.br (brotli),
//    each only where it is smaller. The settings have none: the deployment edits settings.json
//    without a rebuild, and a copy beside it would go stale.
"use strict";
const fs = require("fs");
const path = require("path");
const crypto = require("crypto");
const { spawnSync } = require("child_process");

const dist = path.resolve(process.argv[2] || path.join(__dirname, "..", "..", "dist"));
let esbuild;
try {
  esbuild = require("esbuild");
} catch (e) {
  console.error("pack.js: esbuild is missing; run `npm ci` in the repository first");
  process.exit(1);
}

const read = (f) => fs.readFileSync(path.join(dist, f));
const sha256 = (buf) => crypto.createHash("sha256").update(buf).digest();

// --- 1. minified, with maps --------------------------------------------------------------------
// A file already packed (quir.js when the linker had nothing to do) is left alone: its map is the
// one written with it.
const JS_MARK = (name) => `//# sourceMappingURL=${name}.map\n`;
const CSS_MARK = (name) => `/*# sourceMappingURL=${name}.map */\n`;
function minify(name) {
  const css = name.endsWith(".css");
  const mark = css ? CSS_MARK(path.basename(name)) : JS_MARK(path.basename(name));
  const src = read(name).toString("utf8");
  if (src.endsWith(mark) && fs.existsSync(path.join(dist, name + ".map"))) return;
  // A module may have its top-level names shortened; a classic script shares them with the others.
  const isModule = !css && /^\s*(import|export)\b/m.test(src);
  const out = esbuild.transformSync(src, {
    loader: css ? "css" : "js",
    minify: true,
    sourcemap: "external",
    sourcefile: path.basename(name),
    sourcesContent: true,
    legalComments: "none",
    ...(isModule ? { format: "esm" } : {}),
  });
  for (const w of out.warnings) console.error(`pack.js: ${name}: ${w.text}`);
  fs.writeFileSync(path.join(dist, name), out.code.replace(/\n?$/, "\n") + mark);
  fs.writeFileSync(path.join(dist, name + ".map"), out.map);
}

const top = fs.readdirSync(dist).filter((f) => fs.statSync(path.join(dist, f)).isFile());
for (const f of top) if ((f.endsWith(".js") && f !== "sw.js") || f.endsWith(".css")) minify(f);

// --- 2. version and hashes ---------------------------------------------------------------------
const swPath = path.join(dist, "sw.js");
let sw = fs.readFileSync(swPath, "utf8");
const oldVersion = (sw.match(/const VERSION = "([0-9a-f]+)";/) || [])[1];
if (!oldVersion || !sw.includes("@INTEGRITY@")) {
  console.error("pack.js: dist/sw.js is not the one assemble.cmake writes (no version or no @INTEGRITY@)");
  process.exit(1);
}
const listed = [...sw.matchAll(/^ {2}"\.\/([^"]+)",$/gm)].map((m) => m[1]);
// As assemble.cmake does it, over the files as shipped: every listed file but the stamp.
const version = sha256(Buffer.from(listed.filter((f) => f !== "build.js").sort()
  .map((f) => sha256(read(f)).toString("hex")).join(""))).toString("hex").slice(0, 12);
const stamp = read("build.js").toString("utf8");
if (!stamp.includes(oldVersion)) {
  console.error("pack.js: dist/build.js does not hold the build's version " + oldVersion);
  process.exit(1);
}
fs.writeFileSync(path.join(dist, "build.js"), stamp.split(oldVersion).join(version));
const integrity = {};
for (const f of listed) {
  if (f === "settings.json") continue;  // the deployment's to change
  integrity["./" + f] = "sha256-" + sha256(read(f)).toString("base64");
}
integrity["./"] = integrity["./index.html"];
sw = sw.replace(`const VERSION = "${oldVersion}";`, `const VERSION = "${version}";`)
  .replace("@INTEGRITY@", Object.entries(integrity).map(([f, h]) => `\n  ${JSON.stringify(f)}: "${h}",`).join("") + "\n");
fs.writeFileSync(swPath, sw);

// --- 3. precompressed copies -------------------------------------------------------------------
const TEXT = /\.(js|css|html|json|webmanifest|wasm|svg|map|txt)$/;
function walk(dir, out = []) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) walk(p, out);
    else out.push(p);
  }
  return out;
}
function compressed(tool, args, file) {
  const r = spawnSync(tool, args.concat([file]), { maxBuffer: 1 << 28 });
  if (r.error || r.status !== 0) {
    console.error(`pack.js: ${tool} failed on ${file}: ${r.error ? r.error.message : r.stderr}`);
    if (r.error && r.error.code === "ENOENT") console.error(`pack.js: install Debian's ${tool} (tools/setup.sh does)`);
    process.exit(1);
  }
  return r.stdout;
}
const files = walk(dist);
for (const f of files) {
  const m = f.match(/^(.*)\.(gz|br)$/);
  if (m && (!files.includes(m[1]) || !TEXT.test(m[1]))) fs.rmSync(f);  // its file is gone
}
for (const f of files) {
  if (!TEXT.test(f) || path.relative(dist, f) === "settings.json") continue;
  const size = fs.statSync(f).size;
  for (const [ext, tool, args] of [["gz", "gzip", ["-9", "-n", "-c"]], ["br", "brotli", ["-q", "11", "-c"]]]) {
    const z = compressed(tool, args, f);
    const to = f + "." + ext;
    if (z.length < size) fs.writeFileSync(to, z);
    else fs.rmSync(to, { force: true });
  }
}
for (const f of ["settings.json.gz", "settings.json.br"]) fs.rmSync(path.join(dist, f), { force: true });
