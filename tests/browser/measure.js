// Figures of the release build (not a test): code size; the first load (requests, bytes); the time
// from navigation to the first tap accepted for a returning player (service worker installed,
// progress stored); script time per frame while tapping ten times a second; the idle cost beside
// a blank page that runs an empty requestAnimationFrame loop, measured side by side; DOM mutations
// while idle.
//   node tests/browser/measure.js [DIST ...]   (default dist/; several builds are measured in one
//                                               run, one after the other, e.g. an older copy first)
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const h = require("./harness");

const IDLE_SECONDS = 8;
const FIRST_TAP_RUNS = 7;

function pct(a, p) {
  const s = [...a].sort((x, y) => x - y);
  return s.length ? s[Math.min(s.length - 1, Math.floor(p * s.length))] : NaN;
}
const gzip = (buf) => zlib.gzipSync(buf, { level: 9 }).length;
const kb = (n) => (n / 1024).toFixed(1) + " KB";

// Every request of a fresh phone's first load, until the game stands and the network is quiet.
async function firstLoad(browser, url) {
  const { context, page } = await h.phone(browser, { testHooks: true });
  const seen = [];
  page.on("response", (r) => seen.push(r.body().then((b) => ({ url: r.url(), raw: b.length, gz: gzip(b) }),
                                                     () => ({ url: r.url(), raw: 0, gz: 0 }))));
  await h.open(page, url);
  await page.waitForLoadState("networkidle");
  await h.frames(page, 10);
  const files = await Promise.all(seen);
  return { context, page, files };
}

// Navigation to the first tap accepted: a finger on the enemy as soon as the page says it is ready
// (asked through CDP every few milliseconds: Playwright's own waiting would first load its helper
// script into the new page, a delay of its own).
async function firstTap(page, url, at) {
  const cdp = await page.context().newCDPSession(page);
  await page.goto(url, { waitUntil: "commit" });
  for (let i = 0; i < 4000; i++) {
    const r = await cdp.send("Runtime.evaluate", { expression: "document.documentElement.dataset.ready === '1'", returnByValue: true })
      .catch(() => null);
    if (r && r.result && r.result.value === true) break;
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForFunction(() => window.__quir.stats.firstTapAt > 0);
  const r = await page.evaluate(() => ({ tap: window.__quir.stats.firstTapAt, ready: window.__quir.stats.readyAt }));
  await cdp.detach();
  return r;
}

// Main-thread busy time (CDP TaskDuration) of the idle game and of a blank page with an empty
// requestAnimationFrame loop, over the same seconds; mutations the game's page saw meanwhile.
async function idle(browser, page) {
  const blank = await h.phone(browser);
  await blank.page.setContent("<!doctype html><title>blank</title><script>" +
                              "(function f() { requestAnimationFrame(f); })();</script>");
  const pages = [page, blank.page];
  const cdps = await Promise.all(pages.map((p) => p.context().newCDPSession(p)));
  await Promise.all(cdps.map((c) => c.send("Performance.enable")));
  await page.evaluate(() => {
    window.__mutations = 0;
    window.__mo = new MutationObserver((list) => { window.__mutations += list.length; });
    window.__mo.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
  });
  const metrics = async (c) => Object.fromEntries((await c.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const before = await Promise.all(cdps.map(metrics));
  await page.waitForTimeout(IDLE_SECONDS * 1000);
  const after = await Promise.all(cdps.map(metrics));
  const mutations = await page.evaluate(() => { window.__mo.disconnect(); return window.__mutations; });
  await blank.context.close();
  const busy = (i) => (after[i].TaskDuration - before[i].TaskDuration) / (after[i].Timestamp - before[i].Timestamp);
  const wall = after[0].Timestamp - before[0].Timestamp;
  return {
    game: busy(0), blank: busy(1),
    recalcs: (after[0].RecalcStyleCount - before[0].RecalcStyleCount) / wall,
    mutations: mutations / wall,
  };
}

async function measure(browser, dist) {
  const step = (what) => { if (process.env.MEASURE_VERBOSE) console.error(`${new Date().toISOString()} ${what}`); };
  const out = {};
  const size = (f) => (fs.existsSync(path.join(dist, f)) ? gzip(fs.readFileSync(path.join(dist, f))) : 0);
  out.code = size("quir.js") + size("quir.wasm");
  const sw = fs.readFileSync(path.join(dist, "sw.js"), "utf8");
  out.cached = (sw.match(/^\s+"\.\/[^"]*",$/gm) || []).length + 1;

  const server = await h.serve(dist);
  const url = server.url;
  step("first load");
  const { context, page, files } = await firstLoad(browser, url);
  step("returning player");
  out.requests = files.length;
  out.raw = files.reduce((n, f) => n + f.raw, 0);
  out.gz = files.reduce((n, f) => n + f.gz, 0);

  // A returning player: past the language choice and the tutorial, progress stored, the service
  // worker in charge of the page.
  await page.locator(h.obj("core_lang_en")).tap();
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  await h.pastTutorial(page);
  await page.evaluate(() => localStorage.setItem("quirendal:Name", "Bench"));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await h.reload(page);
  out.controlled = await page.evaluate(() => !!navigator.serviceWorker.controller);
  const at = await h.openPoint(page, h.obj("core_tap_area"));
  const taps = [];
  const readies = [];
  step("first taps");
  for (let i = 0; i < FIRST_TAP_RUNS; i++) {
    const r = await firstTap(page, url, at);
    taps.push(r.tap);
    readies.push(r.ready);
  }
  out.firstTap = taps;
  out.ready = readies;
  await h.frames(page, 5);
  await h.enter(page);

  // Tapping: ten taps a second for five seconds.
  step("tapping");
  const cdp = await context.newCDPSession(page);
  await page.evaluate(() => { const s = window.__quir.stats; s.frameMs.length = 0; s.writes.length = 0; s.journal.length = 0; });
  for (let i = 0; i < 50; i++) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(100);
  }
  out.tapping = await page.evaluate(() => window.__quir.stats.frameMs.slice());
  await page.waitForTimeout(3000);  // the last tap's animations end, the game stands idle
  if (process.env.MEASURE_QUICK) { await context.close(); server.stop(); out.idle = out.idleReduced = { game: NaN, blank: NaN, recalcs: NaN, mutations: NaN }; return out; }

  step("idle");
  out.idle = await idle(browser, page);
  await page.emulateMedia({ reducedMotion: "reduce" });
  await page.waitForTimeout(500);
  out.idleReduced = await idle(browser, page);
  await context.close();
  server.stop();
  return out;
}

function report(dist, m) {
  const med = (a) => pct(a, 0.5);
  console.log(`== ${path.relative(process.cwd(), dist) || dist}`);
  console.log(`code (gzip): quir.js + quir.wasm ${m.code} B (${kb(m.code)})`);
  console.log(`first load: ${m.requests} requests, ${kb(m.raw)} raw, ${kb(m.gz)} gzip; the service worker caches ${m.cached} files`);
  console.log(`returning player (service worker in charge: ${m.controlled ? "yes" : "no"}): navigation to ready ${med(m.ready).toFixed(0)} ms, ` +
              `to the first tap accepted ${med(m.firstTap).toFixed(0)} ms (median of ${m.firstTap.length}; ` +
              `${Math.min(...m.firstTap).toFixed(0)}-${Math.max(...m.firstTap).toFixed(0)} ms)`);
  console.log(`script time per frame while tapping 10/s (${m.tapping.length} frames): p50 ${pct(m.tapping, 0.5).toFixed(2)} ms, ` +
              `p95 ${pct(m.tapping, 0.95).toFixed(2)} ms, max ${Math.max(...m.tapping).toFixed(2)} ms`);
  for (const [what, i] of [["idle", m.idle], ["idle, reduced motion", m.idleReduced]]) {
    console.log(`${what} (${IDLE_SECONDS} s): main thread busy ${(i.game * 100).toFixed(1)} % (blank rAF page ${(i.blank * 100).toFixed(1)} %, ` +
                `ratio ${(i.game / i.blank).toFixed(2)}); ${i.recalcs.toFixed(1)} style recalculations/s; ${i.mutations.toFixed(1)} DOM mutations/s`);
  }
}

(async () => {
  const dists = process.argv.slice(2).map((d) => path.resolve(d));
  if (!dists.length) dists.push(h.DIST);
  const browser = await h.launch();
  for (const d of dists) report(d, await measure(browser, d));
  await browser.close();
})().catch((e) => { console.error(e); process.exit(1); });
