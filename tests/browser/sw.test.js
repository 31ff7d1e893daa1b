// The service worker across builds, on a copy of dist/ that the test rebuilds by hand: a running
// game is never taken over by a newer build, a build that cannot be cached whole leaves no cache
// behind, and a settings file that is no JSON (a captive portal's page) is never kept.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const h = require("./harness");

const DIST = path.resolve(__dirname, "..", "..", "dist");
let dir;
let server;
let url;
let browser;
let original;  // dist/sw.js as built

// A build of the copy: its service worker with this version and these extra files.
function build(version, { add = [], drop = [] } = {}) {
  let sw = original.replace(/const VERSION = "[^"]*";/, `const VERSION = "${version}";`);
  for (const f of drop) sw = sw.replace(`  "./${f}",\n`, "");
  sw = sw.replace('  "./index.html",\n', '  "./index.html",\n' + add.map((f) => `  "./${f}",\n`).join(""));
  fs.writeFileSync(path.join(dir, "sw.js"), sw);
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

test("a newer build waits for the next launch; a broken one leaves no cache; portal pages are no settings", async () => {
  fs.writeFileSync(path.join(dir, "only-a.txt"), "a file of build A");
  build("aaaaaaaaaaaa", { add: ["only-a.txt"] });
  const { context, page } = await h.phone(browser, {});
  await h.open(page, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
  let s = await settle(page, false);
  assert.match(s.controller || "", /sw\.js$/, "build A's worker runs the page");
  assert.deepEqual(s.caches, ["quirendal-aaaaaaaaaaaa"]);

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

  // Build C names a file the server lacks: its install fails and leaves no cache.
  build("cccccccccccc", { add: ["missing.js"] });
  s = await settle(page);
  assert.deepEqual(s.caches, ["quirendal-aaaaaaaaaaaa"], "no empty cache of the failed build");
  assert.equal(s.waiting, false);

  // Build B drops a file of A. The running game stays with A and A's files.
  fs.unlinkSync(path.join(dir, "only-a.txt"));
  build("bbbbbbbbbbbb");
  s = await settle(page);
  assert.equal(s.waiting, true, "build B waits");
  const during = await page.evaluate(async () => {
    const r = await fetch("only-a.txt");
    return [r.status, await r.text()];
  });
  assert.deepEqual(during, [200, "a file of build A"], "the running game still gets its build's files");
  assert.ok(s.caches.includes("quirendal-aaaaaaaaaaaa"));
  assert.deepEqual(page.__errors || [], []);
  await page.close();

  // The next launch (no page of A left open) runs build B.
  const next = await context.newPage();
  await h.open(next, url);
  const after = await next.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (let i = 0; i < 50 && (await caches.keys()).length > 1; i++) await new Promise((r) => setTimeout(r, 100));
    return { caches: await caches.keys(), only: (await fetch("only-a.txt")).status };
  });
  assert.deepEqual(after, { caches: ["quirendal-bbbbbbbbbbbb"], only: 404 });
  await context.close();
});
