// The service worker across builds, on a copy of dist/ that the test rebuilds by hand: the first
// visit downloads nothing twice, a running game is never taken over by a newer build, a build that
// cannot be cached whole (or only with another build's files) leaves no cache behind, and a
// settings file that is no JSON (a captive portal's page) is never kept.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const h = require("./harness");

const DIST = path.resolve(__dirname, "..", "..", "dist");
let dir;
let server;
let url;
let browser;
let original;  // dist/sw.js as built

const sri = (text) => "sha256-" + crypto.createHash("sha256").update(text).digest("base64");

// A build of the copy: its service worker with this version and these extra files (with no hash);
// `change` writes new contents of build files (and their hashes), `claim` gives a file the hash
// of other contents than the server has (a deployment caught halfway).
function build(version, { add = [], drop = [], change = {}, claim = {} } = {}) {
  let sw = original.replace(/const VERSION = "[^"]*";/, `const VERSION = "${version}";`);
  for (const f of drop) sw = sw.replace(`  "./${f}",\n`, "");
  sw = sw.replace('  "./index.html",\n', '  "./index.html",\n' + add.map((f) => `  "./${f}",\n`).join(""));
  for (const [f, text] of Object.entries({ ...change, ...claim })) {
    const entry = `  "./${f}": "`;
    assert.ok(sw.includes(entry), f + " has a hash in the build");
    sw = sw.replace(new RegExp(`^  "\\./${f.replace(/\./g, "\\.")}": "[^"]*",$`, "m"), `${entry}${sri(text)}",`);
  }
  for (const [f, text] of Object.entries(change)) fs.writeFileSync(path.join(dir, f), text);
  fs.writeFileSync(path.join(dir, "sw.js"), sw);
}

// The server behind a door that counts how often each path was asked for.
function counted(target) {
  const counts = new Map();
  const t = new URL(target);
  const door = http.createServer((req, res) => {
    const p = new URL(req.url, target).pathname;
    counts.set(p, (counts.get(p) || 0) + 1);
    const up = http.request({ host: t.hostname, port: t.port, path: req.url, method: req.method,
                              headers: { ...req.headers, host: t.host } }, (r) => {
      res.writeHead(r.statusCode, r.headers);
      r.pipe(res);
    });
    up.on("error", () => res.destroy());
    req.pipe(up);
  });
  return new Promise((resolve) => door.listen(0, "127.0.0.1", () => resolve({
    url: `http://127.0.0.1:${door.address().port}/`, counts,
    stop: () => { door.closeAllConnections(); door.close(); },
  })));
}

// The context's service worker versions as the browser reports them, watched from a blank page
// (no client of the game's worker): a test waits on a version's own state change.
async function versions(context) {
  const blank = await context.newPage();
  const cdp = await context.newCDPSession(blank);
  const all = new Map();
  const waiting = new Set();
  cdp.on("ServiceWorker.workerVersionUpdated", ({ versions: vs }) => {
    for (const v of vs) all.set(v.versionId, v);
    for (const w of [...waiting]) w();
  });
  await cdp.send("ServiceWorker.enable");
  return {
    list: () => [...all.values()],
    until: (pred) => new Promise((resolve) => {
      const check = () => { if (pred([...all.values()])) { waiting.delete(check); resolve(); } };
      waiting.add(check);
      check();
    }),
    close: () => blank.close(),
  };
}

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), "quir-sw-"));
  fs.cpSync(DIST, dir, { recursive: true });
  original = fs.readFileSync(path.join(DIST, "sw.js"), "utf8");
  server = await h.serve(dir);
  url = server.url;
  browser = await h.launch();
});
after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

// The page's registration after the newest worker settled (installed, or gone after a failure).
function settle(page, update) {
  return page.evaluate(async (up) => {
    const reg = await navigator.serviceWorker.getRegistration();
    if (up) await reg.update().catch(() => {});
    const w = reg.installing;
    if (w) await new Promise((r) => { w.addEventListener("statechange", () => { if (w.state !== "installing") r(); }); });
    return {
      controller: navigator.serviceWorker.controller && navigator.serviceWorker.controller.scriptURL,
      waiting: !!reg.waiting,
      caches: (await caches.keys()).sort(),
    };
  }, update !== false);
}

// The paths of one list of the built worker (FILES: cached on install; LATER: when first asked).
const listed = (name) => [...original.match(new RegExp(`^const ${name} = \\[\n([^\\]]*)\\];`, "m"))[1]
  .matchAll(/^ {2}"\.\/([^"]*)",$/gm)].map((m) => "/" + m[1]).sort();

test("a first visit downloads every file once: the worker caches the copies the page loaded", async () => {
  const door = await counted(url);
  const { context, page } = await h.phone(browser, {});
  const cachedNow = () => page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const keys = await caches.keys();
    return (await (await caches.open(keys[0])).keys()).map((r) => new URL(r.url).pathname).sort();
  });
  try {
    await h.open(page, door.url);
    const cached = await cachedNow();
    const files = listed("FILES");
    const later = listed("LATER");
    assert.ok(files.includes("/quir.wasm") && later.includes("/icons/icon-512.png"), "the worker lists the build");
    assert.deepEqual(cached, files, "the whole build is cached, the home screen's icons aside");
    assert.deepEqual(later.filter((f) => door.counts.has(f)), [], "no icon is downloaded with the build");
    // The settings are asked for anew by both (the deployment's to change); the tab's icon and the
    // manifest are the browser's own to fetch, when it likes.
    const twice = [...door.counts].filter(([p, n]) => n > 1 && !["/settings.json", "/art/icon.svg", "/manifest.webmanifest"].includes(p));
    assert.deepEqual(twice, [], "no file of the page is downloaded twice");
    assert.equal(door.counts.get("/quir.wasm"), 1);

    // Once the worker runs the page, an icon the browser asks for is downloaded once and kept.
    await page.reload();
    await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
    const icon = later.find((f) => f.endsWith("icon-192.png"));
    const sizes = await page.evaluate(async (f) => {
      const out = [];
      for (let i = 0; i < 2; i++) out.push((await (await fetch(f.slice(1))).arrayBuffer()).byteLength);
      return out;
    }, icon);
    const size = fs.statSync(path.join(dir, icon)).size;
    assert.deepEqual(sizes, [size, size]);
    assert.equal(door.counts.get(icon), 1, "the icon came over the network once");
    assert.deepEqual(await cachedNow(), [...files, icon].sort(), "and stays in the build's cache");
  } finally {
    await context.close();
    door.stop();
  }
});

test("a newer build waits for the next launch; a broken one leaves no cache; portal pages are no settings", async () => {
  fs.writeFileSync(path.join(dir, "only-a.txt"), "a file of build A");
  build("aaaaaaaaaaaa", { add: ["only-a.txt"] });
  const { context, page } = await h.phone(browser, {});
  const workers = await versions(context);
  await h.open(page, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
  let s = await settle(page, false);
  assert.match(s.controller || "", /sw\.js$/, "build A's worker runs the page");
  assert.deepEqual(s.caches, ["quirendal-aaaaaaaaaaaa"]);
  const [workerA] = workers.list().filter((v) => v.status === "activated");
  assert.ok(workerA, "the browser reports build A's worker");

  // A captive portal answers for the settings: the page gets it (and warns), the cache keeps JSON.
  const settings = fs.readFileSync(path.join(dir, "settings.json"), "utf8");
  fs.writeFileSync(path.join(dir, "settings.json"), "<!doctype html><title>Log in to the Wi-Fi</title>");
  const kept = await page.evaluate(async () => {
    await (await fetch("settings.json", { cache: "no-cache" })).text();
    await new Promise((r) => setTimeout(r, 300));
    const hit = await (await caches.open("quirendal-aaaaaaaaaaaa")).match("settings.json");
    return hit ? hit.text() : null;
  });
  assert.equal(kept, settings, "the cached settings are still the JSON ones");
  fs.writeFileSync(path.join(dir, "settings.json"), settings);

  // Builds that cannot be cached whole: their install fails and leaves no cache.
  for (const [version, broken, why] of [
    ["cccccccccccc", { add: ["missing.js"] }, "names a file the server lacks"],
    ["dddddddddddd", { claim: { "art.js": "// build D's art.js, not deployed yet\n" } }, "finds another build's file on the server"],
  ]) {
    build(version, broken);
    s = await settle(page);
    assert.deepEqual(s.caches, ["quirendal-aaaaaaaaaaaa"], `no cache of a build that ${why}`);
    assert.equal(s.waiting, false, why);
  }

  // Build B drops a file of A and changes another, whose copy of A the browser's own cache still
  // holds. The running game stays with A and A's files; B caches its own.
  const artA = fs.readFileSync(path.join(dir, "art.js"), "utf8");
  const artB = artA + "// build B\n";
  fs.unlinkSync(path.join(dir, "only-a.txt"));
  build("bbbbbbbbbbbb", { change: { "art.js": artB } });
  s = await settle(page);
  assert.equal(s.waiting, true, "build B waits");
  const during = await page.evaluate(async () => {
    const r = await fetch("only-a.txt");
    const b = await (await caches.open("quirendal-bbbbbbbbbbbb")).match("art.js");
    return [r.status, await r.text(), await (await fetch("art.js")).text(), b ? await b.text() : null];
  });
  assert.deepEqual(during, [200, "a file of build A", artA, artB],
                   "the running game still gets its build's files; the next build has its own");
  assert.ok(s.caches.includes("quirendal-aaaaaaaaaaaa"));
  assert.deepEqual(page.__errors || [], []);
  await page.close();

  // With no page of A left open, B takes over (its activation removes A's cache).
  await workers.until((vs) => vs.some((v) => v.versionId !== workerA.versionId && v.status === "activated"));
  await workers.close();
  const next = await context.newPage();
  await h.open(next, url);
  const after = await next.evaluate(async () => ({
    caches: await caches.keys(),
    only: (await fetch("only-a.txt")).status,
    art: await (await fetch("art.js")).text(),
  }));
  assert.deepEqual(after, { caches: ["quirendal-bbbbbbbbbbbb"], only: 404, art: artB });
  await context.close();
});
