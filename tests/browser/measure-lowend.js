// Figures of the release build on the phone most players hold (not a test): Chromium's CPU slowed
// 4x and 6x (CDP Emulation.setCPUThrottlingRate) and a link of 1.6 Mbit/s down, 750 kbit/s up and
// 150 ms round trip shared by every connection of the page and its service worker (CDP would
// throttle the two apart: here a shaping proxy of this script carries them all), 390x844, touch.
// Each figure of the game stands beside a blank page's, measured in the same minutes:
//   - fresh visit through the link: navigation to ready, to the first tap answered (the language
//     choice), to the service worker holding the build; bytes over the link until then;
//   - returning visit (service worker in charge) through the link: navigation to the first battle
//     tap shown (the start button pressed as soon as the page is ready, then the enemy);
//   - tapping 10 times a second for 5 s: frames a second as the compositor drew them and their
//     interval p95 (measure-frames.js: a requestAnimationFrame loop of this script's own would
//     make the page draw every vsync), frames dropped, touch handled p95
//     (Event Timing: the pointerdown's processing end after the finger), style recalculation per
//     tap (a trace's UpdateLayoutTree / RecalculateStyles);
//   - idle, main thread busy with the start screen up and after it, at 1x and 4x;
//   - Lighthouse 12.2.3 (mobile) on the served build: performance score, LCP, TBT.
//   node tests/browser/measure-lowend.js [DIST ...]   (default dist/; an older copy first to see
//                                                      before and after side by side)
// Where web/serve.js does not answer with the precompressed copies (X.br, X.gz) itself, the proxy
// does, as the server will; the mode is printed.
"use strict";
const fs = require("fs");
const path = require("path");
const net = require("net");
const http = require("http");
const { execFile } = require("child_process");
const h = require("./harness");
const { FRAME_CATEGORY, compositorFrames } = require("./measure-frames");

const RATES = (process.env.LOWEND_RATES || "4,6").split(",").map(Number);
const LINK = { down: 1.6e6 / 8, up: 750e3 / 8, rtt: 150 };  // bytes a second, ms
const TAPS = 50;
const IDLE_SECONDS = 8;
const VIEW = { viewport: { width: 390, height: 844 } };

const pct = (a, p) => {
  const s = [...a].sort((x, y) => x - y);
  return s.length ? s[Math.min(s.length - 1, Math.floor(p * s.length))] : NaN;
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const log = (what) => { if (process.env.MEASURE_VERBOSE) console.error(`${new Date().toISOString()} ${what}`); };

// --- the link --------------------------------------------------------------------------------

// One direction of the link: every connection's bytes take turns (4 KB at a time) through one
// bucket of RATE bytes a second, and arrive DELAY ms after they left.
class Link {
  constructor(rate, delay) {
    Object.assign(this, { rate, delay, queues: new Map(), turn: [], free: 0, busy: false, bytes: 0 });
  }
  send(sock, buf) {
    if (!this.queues.has(sock)) { this.queues.set(sock, []); this.turn.push(sock); }
    for (let i = 0; i < buf.length; i += 4096) this.queues.get(sock).push(buf.subarray(i, i + 4096));
    this.pump();
  }
  end(sock) {
    if (!this.queues.has(sock)) { this.queues.set(sock, []); this.turn.push(sock); }
    this.queues.get(sock).push(null);
    this.pump();
  }
  pump() {
    while (!this.busy && this.turn.length) {
      const sock = this.turn.shift();
      const q = this.queues.get(sock);
      const piece = q.shift();
      if (q.length) this.turn.push(sock); else this.queues.delete(sock);
      if (piece === null) { setTimeout(() => sock.end(), this.delay); continue; }
      const now = Date.now();
      this.free = Math.max(now, this.free) + (piece.length / this.rate) * 1000;
      this.bytes += piece.length;
      this.busy = true;
      setTimeout(() => {
        this.busy = false;
        setTimeout(() => { if (!sock.destroyed) sock.write(piece); }, this.delay);
        this.pump();
      }, this.free - now);
    }
  }
}

// A TCP proxy to TARGET_PORT through the link; each new connection first waits a round trip.
function shaper(targetPort) {
  const down = new Link(LINK.down, LINK.rtt / 2);
  const up = new Link(LINK.up, LINK.rtt / 2);
  const server = net.createServer((client) => {
    const pending = [];
    let upstream = null;
    client.on("data", (d) => (upstream ? up.send(upstream, d) : pending.push(d)));
    client.on("error", () => upstream && upstream.destroy());
    client.on("close", () => upstream && upstream.destroy());
    setTimeout(() => {
      if (client.destroyed) return;
      upstream = net.connect(targetPort, "127.0.0.1");
      for (const d of pending) up.send(upstream, d);
      upstream.on("data", (d) => down.send(client, d));
      upstream.on("end", () => down.end(client));
      upstream.on("error", () => client.destroy());
      client.on("end", () => up.end(upstream));
    }, LINK.rtt);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
    url: `http://localhost:${server.address().port}/`, down,
    stop: () => server.close(),
  })));
}

// --- the server ------------------------------------------------------------------------------

// The blank page: a button that a tap changes, one loop the compositor plays (so that it draws
// every vsync, as a battle with anything moving does).
const BLANK = "<!doctype html><html><head><meta name=viewport content='width=device-width'>" +
  "<title>blank</title><style>@keyframes k { from { transform: none; } to { transform: translateY(6px); } }</style></head>" +
  "<body><button id=b style='width:200px;height:80px;animation:k 2s ease-in-out infinite alternate'>tap</button><script>" +
  "document.getElementById('b').addEventListener('pointerdown', (e) => { e.target.textContent = 'done ' + Math.random(); });" +
  "document.documentElement.dataset.ready = '1';</script></body></html>";

const TYPES = { ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8", ".wasm": "application/wasm",
                ".html": "text/html; charset=utf-8", ".json": "application/json; charset=utf-8", ".svg": "image/svg+xml",
                ".webmanifest": "application/manifest+json" };

// web/serve.js for DIST behind a small front: the blank page at /__blank, and, if the server does
// not do it itself, the precompressed copy a browser takes (brotli, else gzip).
async function serveDist(dist) {
  const server = await h.serve(dist);
  const backend = new URL(server.url);
  const own = await new Promise((resolve) => {
    http.get({ host: "127.0.0.1", port: backend.port, path: "/index.html", headers: { host: backend.host, "accept-encoding": "br, gzip" } },
             (r) => { r.resume(); resolve(!!r.headers["content-encoding"]); }).on("error", () => resolve(false));
  });
  const front = http.createServer((req, res) => {
    const p = new URL(req.url, "http://x").pathname;
    if (p === "/__blank") {
      res.writeHead(200, { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-cache" });
      res.end(BLANK);
      return;
    }
    const file = p.endsWith("/") ? p + "index.html" : p;
    const accepts = String(req.headers["accept-encoding"] || "");
    let enc = null;
    if (!own && req.method === "GET") {
      for (const [name, ext] of [["br", ".br"], ["gzip", ".gz"]])
        if (!enc && accepts.includes(name) && fs.existsSync(path.join(dist, decodeURIComponent(file) + ext))) enc = [name, ext];
    }
    const up = http.request({ host: "127.0.0.1", port: backend.port, method: req.method, path: enc ? file + enc[1] : req.url,
                              headers: { ...req.headers, host: backend.host } }, (r) => {
      const headers = { ...r.headers };
      if (enc && r.statusCode === 200) {
        headers["content-type"] = TYPES[path.extname(file)] || headers["content-type"];
        headers["content-encoding"] = enc[0];
        headers.vary = "Accept-Encoding";
      }
      res.writeHead(r.statusCode, headers);
      r.pipe(res);
    });
    up.on("error", () => res.destroy());
    req.pipe(up);
  });
  await new Promise((r) => front.listen(0, "127.0.0.1", r));
  const port = front.address().port;
  const link = await shaper(port);
  return {
    url: `http://localhost:${port}/`, link, compressed: own ? "by web/serve.js" : "by this script's front (web/serve.js does not)",
    stop: () => { link.stop(); front.closeAllConnections(); front.close(); server.stop(); },
  };
}

// --- the page through CDP --------------------------------------------------------------------

async function session(context, page, rate) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate });
  const run = async (expression, awaitPromise) => {
    const r = await cdp.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: !!awaitPromise }).catch(() => null);
    return r && r.result ? r.result.value : undefined;
  };
  const until = async (expression, ms) => {
    const end = Date.now() + (ms || 60000);
    while (Date.now() < end) {
      if (await run(expression)) return true;
      await sleep(10);
    }
    throw new Error("waited in vain for " + expression);
  };
  const touch = async (at) => {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  };
  return { cdp, run, until, touch };
}

// The centre of an element in the page, or null if it is not shown.
const centre = (sel) => `(() => { const e = document.querySelector(${JSON.stringify(sel)}); if (!e) return null;
  const r = e.getBoundingClientRect(); return r.width ? { x: r.x + r.width / 2, y: r.y + r.height / 2 } : null; })()`;
// A promise in the page: performance.now() at the frame after SEL is gone from view.
const goneThenFrame = (sel) => `window.__gone = new Promise((done) => { const f = () => {
  const e = document.querySelector(${JSON.stringify(sel)});
  if (!e || !e.checkVisibility()) requestAnimationFrame(() => done(performance.now())); else requestAnimationFrame(f); };
  requestAnimationFrame(f); }), 0`;

// A fresh visit through the link: navigation to ready, to the first tap answered, to the worker
// holding the build; the bytes meanwhile. BLANK: the blank page instead, to ready and tap.
async function freshVisit(browser, srv, rate, blank) {
  const { context, page } = await h.phone(browser, { ...VIEW, testHooks: true });
  const s = await session(context, page, rate);
  const bytes0 = srv.link.down.bytes;
  await page.goto(srv.link.url + (blank ? "__blank" : ""), { waitUntil: "commit" });
  await s.until("document.documentElement.dataset.ready === '1'");
  const ready = await s.run("performance.now()");
  const sel = blank ? "#b" : '[data-name="core_lang_en"]';
  let at = null;
  while (!(at = await s.run(centre(sel)))) await sleep(10);
  await s.run(blank ? `window.__gone = new Promise((done) => document.getElementById("b").addEventListener("pointerdown",
                        () => requestAnimationFrame(() => done(performance.now())), { once: true })), 0` : goneThenFrame(sel));
  await s.touch(at);
  const tap = await s.run("window.__gone", true);
  let cached = NaN;
  if (!blank) {
    cached = await s.run("navigator.serviceWorker.ready.then(() => performance.now())", true);
    // The install's last answers arrive; then the link stands quiet.
    for (let last = -1; last !== srv.link.down.bytes;) { last = srv.link.down.bytes; await sleep(1500); }
  }
  const out = { ready, tap, cached, bytes: srv.link.down.bytes - bytes0 };
  return { context, page, s, out };
}

// A returning visit through the link: the start button pressed as soon as the page is ready, the
// enemy tapped until a tap is taken, and the frame after it.
async function returningVisit(page, s, srv, points) {
  await page.goto(srv.link.url, { waitUntil: "commit" });
  await s.until("document.documentElement.dataset.ready === '1'");
  const ready = await s.run("performance.now()");
  const start = await s.run(centre('[data-name="buttonevent"]'));
  if (start) await s.touch(start);
  for (let i = 0; i < 400 && !(await s.run("window.__quir.stats.firstTapAt > 0")); i++) {
    await s.touch(points.enemy);
    await sleep(30);
  }
  const shown = await s.run("new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(performance.now()))))", true);
  return { ready, shown, controlled: await s.run("!!navigator.serviceWorker.controller") };
}

// Ten taps a second for five seconds at POINT: the compositor's frames, Event Timing of the taps,
// style recalculation from a trace.
async function tapping(browser, page, s, point) {
  await s.run(`window.__events = [];
    new PerformanceObserver((l) => { for (const e of l.getEntries()) if (e.name === "pointerdown")
      window.__events.push({ handled: e.processingEnd - e.startTime, shown: e.duration }); })
      .observe({ type: "event", durationThreshold: 16 }); 0`);
  await browser.startTracing(page, { categories: ["devtools.timeline", "disabled-by-default-devtools.timeline", FRAME_CATEGORY] });
  for (let i = 0; i < TAPS; i++) {
    await s.touch(point);
    await sleep(100);
  }
  const trace = JSON.parse((await browser.stopTracing()).toString("utf8"));
  await sleep(300);
  const events = await s.run("window.__events.slice()");
  const frames = compositorFrames(trace, page.url());
  // Taps under Event Timing's 16 ms threshold are not reported: they count as 0 here, so a p95
  // under 16 ms reads "< 16".
  const pad = (key) => events.map((e) => e[key]).concat(new Array(Math.max(0, TAPS - events.length)).fill(0));
  let recalc = 0;
  // The page's own renderer: the frame of its address as the trace's start names it.
  const here = page.url();
  const pids = new Set();
  for (const e of trace.traceEvents)
    if (e.name === "TracingStartedInBrowser" && e.args && e.args.data)
      for (const f of e.args.data.frames || []) if (f.url === here) pids.add(f.processId);
  const main = new Set(trace.traceEvents.filter((e) => e.name === "thread_name" && e.args && e.args.name === "CrRendererMain" &&
                                                       pids.has(e.pid)).map((e) => e.pid + ":" + e.tid));
  if (!main.size) throw new Error("the trace names no renderer of " + here);
  const open = new Map();
  for (const e of trace.traceEvents) {
    if (!main.has(e.pid + ":" + e.tid) || (e.name !== "UpdateLayoutTree" && e.name !== "RecalculateStyles")) continue;
    if (e.ph === "X") recalc += e.dur || 0;
    else if (e.ph === "B") open.set(e.pid + ":" + e.tid + e.name, e.ts);
    else if (e.ph === "E" && open.has(e.pid + ":" + e.tid + e.name)) recalc += e.ts - open.get(e.pid + ":" + e.tid + e.name);
  }
  return {
    fps: frames.fps, rafP95: frames.gapP95, droppedPerS: frames.droppedPerS, commitsPerS: frames.commitsPerS,
    handledP95: pct(pad("handled"), 0.95), shownP95: pct(pad("shown"), 0.95),
    recalcPerTap: recalc / 1000 / TAPS,
  };
}

// Main-thread busy share of PAGE and of a blank page with an empty rAF loop, side by side.
async function idle(browser, page, rate) {
  const blank = await h.phone(browser, VIEW);
  await blank.page.setContent("<!doctype html><title>blank</title><script>(function f() { requestAnimationFrame(f); })();</script>");
  const cdps = await Promise.all([page, blank.page].map((p) => p.context().newCDPSession(p)));
  for (const c of cdps) {
    await c.send("Emulation.setCPUThrottlingRate", { rate });
    await c.send("Performance.enable");
  }
  const metrics = async (c) => Object.fromEntries((await c.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  await sleep(1000);
  const before = await Promise.all(cdps.map(metrics));
  await sleep(IDLE_SECONDS * 1000);
  const after = await Promise.all(cdps.map(metrics));
  await blank.context.close();
  for (const c of cdps.slice(0, 1)) await c.detach();
  const busy = (i) => (after[i].TaskDuration - before[i].TaskDuration) / (after[i].Timestamp - before[i].Timestamp);
  return { game: busy(0), blank: busy(1), recalcs: (after[0].RecalcStyleCount - before[0].RecalcStyleCount) / IDLE_SECONDS };
}

function lighthouse(url) {
  const cli = path.join(h.DIST, "..", "node_modules", "lighthouse", "cli", "index.js");
  const chrome = process.env.CHROME_PATH || "/usr/bin/chromium";
  return new Promise((resolve) => {
    execFile(process.execPath, [cli, url, "--only-categories=performance", "--output=json", "--output-path=stdout", "--quiet",
                                "--chrome-flags=--headless=new --no-sandbox --disable-gpu"],
             { env: { ...process.env, CHROME_PATH: chrome }, maxBuffer: 1 << 28 }, (err, stdout) => {
      try {
        const r = JSON.parse(stdout);
        const a = r.audits;
        const save = (id) => (a[id] && a[id].details && a[id].details.overallSavingsBytes) || 0;
        resolve({ score: r.categories.performance.score, lcp: a["largest-contentful-paint"].numericValue,
                  tbt: a["total-blocking-time"].numericValue, fcp: a["first-contentful-paint"].numericValue,
                  unusedCss: save("unused-css-rules"), compression: save("uses-text-compression") });
      } catch (e) {
        resolve({ error: String(err || e).slice(0, 200) });
      }
    });
  });
}

// --- one build ---------------------------------------------------------------------------------

async function measure(browser, dist) {
  const srv = await serveDist(dist);
  const out = { compressed: srv.compressed, rates: {} };
  try {
    for (const rate of RATES) {
      const r = (out.rates[rate] = {});
      log(`${dist} ${rate}x fresh`);
      r.blankFresh = (await freshVisit(browser, srv, rate, true));
      await r.blankFresh.context.close();
      r.blankFresh = r.blankFresh.out;
      const fresh = await freshVisit(browser, srv, rate, false);
      r.fresh = fresh.out;
      const { context, page, s } = fresh;
      // A returning player: past the tutorial, progress stored, the worker in charge.
      await s.cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
      await h.frames(page, 3);
      await h.closeNamePanel(page);
      await h.pastTutorial(page);
      await page.evaluate(() => localStorage.setItem("quirendal:Name", "Bench"));
      await page.reload();
      await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
      await h.frames(page, 3);
      await h.closeNamePanel(page);
      await h.enter(page);
      const points = { enemy: await h.openPoint(page, h.obj("core_tap_area")) };
      await s.cdp.send("Emulation.setCPUThrottlingRate", { rate });
      log(`${dist} ${rate}x returning`);
      const back = [];
      for (let i = 0; i < 3; i++) back.push(await returningVisit(page, s, srv, points));
      r.returning = { ready: pct(back.map((b) => b.ready), 0.5), shown: pct(back.map((b) => b.shown), 0.5), controlled: back.every((b) => b.controlled) };
      const blankBack = [];
      {
        const b = await freshVisit(browser, srv, rate, true);
        for (let i = 0; i < 3; i++) {
          await b.page.goto(srv.link.url + "__blank", { waitUntil: "commit" });
          await b.s.until("document.documentElement.dataset.ready === '1'");
          await b.s.run(`window.__gone = new Promise((done) => document.getElementById("b").addEventListener("pointerdown",
                          () => requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now()))), { once: true })), 0`);
          await b.s.touch(await b.s.run(centre("#b")));
          blankBack.push(await b.s.run("window.__gone", true));
        }
        await b.context.close();
      }
      r.blankReturning = pct(blankBack, 0.5);
      log(`${dist} ${rate}x tapping`);
      await h.enter(page);
      await sleep(1000);
      r.tapping = await tapping(browser, page, s, points.enemy);
      const b = await h.phone(browser, VIEW);
      await b.page.goto(srv.url + "__blank");
      const bs = await session(b.context, b.page, rate);
      r.blankTapping = await tapping(browser, b.page, bs, await bs.run(centre("#b")));
      await b.context.close();
      await s.cdp.detach();
      await context.close();
    }
    // Idle, at 1x and 4x: the start screen up (a returning launch), then after pressing it.
    log(`${dist} idle`);
    const { context, page } = await h.phone(browser, { ...VIEW, testHooks: true });
    await h.open(page, srv.url);
    await page.locator(h.obj("core_lang_en")).tap();
    await h.frames(page, 3);
    await h.closeNamePanel(page);
    await h.pastTutorial(page);
    await page.evaluate(() => localStorage.setItem("quirendal:Name", "Bench"));
    out.idle = {};
    for (const rate of [1, 4]) {
      await page.reload();
      await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
      await h.frames(page, 3);
      await h.closeNamePanel(page);
      await sleep(2000);
      out.idle["start screen " + rate + "x"] = await idle(browser, page, rate);
      await h.enter(page);
      await sleep(3000);
      out.idle["after the start " + rate + "x"] = await idle(browser, page, rate);
    }
    await context.close();
    log(`${dist} lighthouse`);
    out.lighthouse = await lighthouse(srv.url);
    out.lighthouseBlank = await lighthouse(srv.url + "__blank");
  } finally {
    srv.stop();
  }
  return out;
}

// --- the report ------------------------------------------------------------------------------

function report(dists, ms) {
  const ms0 = (v) => (Number.isFinite(v) ? v.toFixed(0) + " ms" : "-");
  const rows = [];
  const row = (what, f) => rows.push([what, ...ms.map(f)]);
  for (const rate of RATES) {
    const R = (m) => m.rates[rate];
    row(`fresh ${rate}x: navigation -> ready`, (m) => `${ms0(R(m).fresh.ready)} (blank ${ms0(R(m).blankFresh.ready)})`);
    row(`fresh ${rate}x: navigation -> first tap answered`, (m) => `${ms0(R(m).fresh.tap)} (blank ${ms0(R(m).blankFresh.tap)})`);
    row(`fresh ${rate}x: navigation -> build cached by the worker`, (m) => ms0(R(m).fresh.cached));
    row(`fresh ${rate}x: bytes over the link`, (m) => `${(R(m).fresh.bytes / 1024).toFixed(0)} KB (blank ${(R(m).blankFresh.bytes / 1024).toFixed(1)} KB)`);
    row(`returning ${rate}x: navigation -> ready`, (m) => ms0(R(m).returning.ready) + (R(m).returning.controlled ? "" : " (no worker!)"));
    row(`returning ${rate}x: navigation -> first battle tap shown`, (m) => `${ms0(R(m).returning.shown)} (blank ${ms0(R(m).blankReturning)})`);
    row(`tapping 10/s ${rate}x: frames a second`, (m) => `${R(m).tapping.fps.toFixed(1)} (blank ${R(m).blankTapping.fps.toFixed(1)})`);
    row(`tapping 10/s ${rate}x: frame interval p95`, (m) => `${R(m).tapping.rafP95.toFixed(1)} ms (blank ${R(m).blankTapping.rafP95.toFixed(1)})`);
    row(`tapping 10/s ${rate}x: frames dropped a second`, (m) => `${R(m).tapping.droppedPerS.toFixed(1)} (blank ${R(m).blankTapping.droppedPerS.toFixed(1)})`);
    row(`tapping 10/s ${rate}x: frames the page drew a second`, (m) => `${R(m).tapping.commitsPerS.toFixed(1)} (blank ${R(m).blankTapping.commitsPerS.toFixed(1)})`);
    const lt16 = (v) => (v < 16 ? "< 16 ms" : v.toFixed(0) + " ms");
    row(`tapping 10/s ${rate}x: touch handled p95`, (m) => `${lt16(R(m).tapping.handledP95)} (blank ${lt16(R(m).blankTapping.handledP95)})`);
    row(`tapping 10/s ${rate}x: touch to next paint p95`, (m) => `${lt16(R(m).tapping.shownP95)} (blank ${lt16(R(m).blankTapping.shownP95)})`);
    row(`tapping 10/s ${rate}x: style recalculation per tap`, (m) => `${R(m).tapping.recalcPerTap.toFixed(2)} ms (blank ${R(m).blankTapping.recalcPerTap.toFixed(2)})`);
  }
  for (const k of Object.keys(ms[0].idle))
    row(`idle, ${k}: main thread busy`, (m) => `${(m.idle[k].game * 100).toFixed(1)} % / blank ${(m.idle[k].blank * 100).toFixed(1)} % = ` +
                                              `${(m.idle[k].game / m.idle[k].blank).toFixed(2)}x; ${m.idle[k].recalcs.toFixed(0)} recalcs/s`);
  const lh = (l) => (l.error ? "failed: " + l.error : `${l.score.toFixed(2)} / LCP ${(l.lcp / 1000).toFixed(1)} s / TBT ${l.tbt.toFixed(0)} ms`);
  row("Lighthouse mobile: performance / LCP / TBT", (m) => `${lh(m.lighthouse)} (blank ${lh(m.lighthouseBlank)})`);
  row("Lighthouse: to save by compression / unused CSS", (m) => (m.lighthouse.error ? "-" :
    `${(m.lighthouse.compression / 1024).toFixed(0)} KiB / ${(m.lighthouse.unusedCss / 1024).toFixed(0)} KiB`));
  row("precompressed copies served", (m) => m.compressed);
  const heads = ["figure", ...dists.map((d) => path.relative(process.cwd(), d) || d)];
  const width = heads.map((_, i) => Math.max(...[heads, ...rows].map((r) => String(r[i]).length)));
  for (const r of [heads, ...rows]) console.log(r.map((c, i) => String(c).padEnd(width[i])).join(" | "));
}

(async () => {
  const dists = process.argv.slice(2).map((d) => path.resolve(d));
  if (!dists.length) dists.push(h.DIST);
  const browser = await h.launch();
  const ms = [];
  for (const d of dists) ms.push(await measure(browser, d));
  await browser.close();
  report(dists, ms);
})().catch((e) => { console.error(e); process.exit(1); });
