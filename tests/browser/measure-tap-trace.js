// Where a tap's time goes on a slow phone (not a test): the release build at 390x844 with touch,
// past the tutorial, on the battle; Chromium's CPU slowed (CDP), ten taps a second on the enemy
// for five seconds, twice:
//   - a plain timeline trace: frames a second as the compositor drew them (measure-frames.js: no
//     requestAnimationFrame loop of the measurement's own, which would draw the frames a page
//     that draws only on change leaves out), frames dropped and drawn by the page, touch handled
//     p95 (Event Timing),
//     the main thread's time by trace event (style, layout, paint, layerize, commit, script...),
//     the style passes and the elements each touched;
//   - a trace with invalidation tracking: which elements had their style invalidated, and why
//     (the class, attribute or pseudo-class that changed; the node the recalc was scheduled on),
//     counted over the taps;
//   - a trace with the style engine's selector statistics: the selectors that cost the most time
//     matching over the taps, with their match attempts.
//   node tests/browser/measure-tap-trace.js [DIST ...]   (default dist/; several side by side)
//   TRACE_RATES=4,6 (default 4), TRACE_TAPS=50, TRACE_TOP=15, TRACE_SCREEN=shop_screen (a screen
//   open over the battle while tapping), TRACE_SAVE=dir (the raw traces kept there), TRACE_EVAL=js
//   (run in the page before the taps: to try a change by hand).
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("./harness");
const { FRAME_CATEGORY, compositorFrames } = require("./measure-frames");

const RATES = (process.env.TRACE_RATES || "4").split(",").map(Number);
const TAPS = Number(process.env.TRACE_TAPS || 50);
const TOP = Number(process.env.TRACE_TOP || 15);
const SCREEN = process.env.TRACE_SCREEN || "";
const VIEW = { viewport: { width: 390, height: 844 } };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const pct = (a, p) => {
  const s = [...a].sort((x, y) => x - y);
  return s.length ? s[Math.min(s.length - 1, Math.floor(p * s.length))] : NaN;
};

const TIMELINE = ["devtools.timeline", "disabled-by-default-devtools.timeline", "blink.user_timing", FRAME_CATEGORY];
const INVALIDATIONS = [...TIMELINE, "disabled-by-default-devtools.timeline.invalidationTracking", "blink.debug"];
const SELECTORS = [...TIMELINE, "disabled-by-default-blink.debug"];

// The main thread of the page's renderer in a trace.
function mainThread(trace, url) {
  const pids = new Set();
  for (const e of trace.traceEvents)
    if (e.name === "TracingStartedInBrowser" && e.args && e.args.data)
      for (const f of e.args.data.frames || []) if (f.url === url) pids.add(f.processId);
  const main = new Set(trace.traceEvents.filter((e) => e.name === "thread_name" && e.args && e.args.name === "CrRendererMain" &&
                                                       pids.has(e.pid)).map((e) => e.pid + ":" + e.tid));
  if (!main.size) throw new Error("the trace names no renderer of " + url);
  return (e) => main.has(e.pid + ":" + e.tid);
}

// Self time by event name on the main thread (a child's time is taken off its parent), and the
// style passes with the elements each touched.
function timeline(trace, onMain) {
  const evs = trace.traceEvents.filter((e) => onMain(e));
  // Complete events from B/E pairs, then nesting by time.
  const done = [];
  const stack = new Map();
  for (const e of evs) {
    if (e.ph !== "X" && e.ph !== "B" && e.ph !== "E") continue;
    if (e.ph === "X") done.push({ name: e.name, ts: e.ts, end: e.ts + (e.dur || 0), cpu: e.tdur || 0, args: e.args });
    else if (e.ph === "B") (stack.get(e.name) || stack.set(e.name, []).get(e.name)).push(e);
    else {
      const b = (stack.get(e.name) || []).pop();
      if (b) done.push({ name: e.name, ts: b.ts, end: e.ts, cpu: (e.tts || 0) - (b.tts || 0), args: Object.assign({}, b.args, e.args) });
    }
  }
  done.sort((a, b) => a.ts - b.ts || b.end - a.end);
  // Wall time and the thread's own CPU time (what a loaded machine's waits leave out).
  const self = new Map();
  const selfCpu = new Map();
  const open = [];
  for (const e of done) {
    while (open.length && open[open.length - 1].end <= e.ts) open.pop();
    const d = e.end - e.ts;
    self.set(e.name, (self.get(e.name) || 0) + d);
    selfCpu.set(e.name, (selfCpu.get(e.name) || 0) + e.cpu);
    if (open.length) {
      const p = open[open.length - 1];
      self.set(p.name, self.get(p.name) - Math.min(d, p.end - e.ts));
      selfCpu.set(p.name, selfCpu.get(p.name) - e.cpu);
    }
    open.push(e);
  }
  const passes = done.filter((e) => e.name === "UpdateLayoutTree");
  const counts = passes.map((e) => (e.args && (e.args.elementCount || (e.args.data && e.args.data.elementCount))) || 0);
  const durs = passes.map((e) => (e.end - e.ts) / 1000);
  const made = evs.filter((e) => e.name === "Layer:created").length;
  const dropped = evs.filter((e) => e.name === "Layer:deleted").length;
  return { self, selfCpu, passes: passes.length, elements: counts, passMs: durs, made, dropped };
}

// Invalidation records, counted by what changed and where.
function invalidations(trace, onMain) {
  const by = new Map();
  const add = (k) => by.set(k, (by.get(k) || 0) + 1);
  const node = (d) => {
    const n = d.nodeName || "?";
    return n.replace(/ class='[^']*'/, (m) => (m.length > 70 ? m.slice(0, 67) + "…'" : m));
  };
  for (const e of trace.traceEvents) {
    if (!onMain(e) || !e.args || !e.args.data) continue;
    const d = e.args.data;
    if (e.name === "ScheduleStyleInvalidationTracking") {
      const what = d.changedClass ? "class ." + d.changedClass : d.changedAttribute ? "attribute [" + d.changedAttribute + "]" :
        d.changedId ? "id #" + d.changedId : d.changedPseudo ? "pseudo :" + d.changedPseudo : "?";
      add(`scheduled  ${what} on ${node(d)}`);
    } else if (e.name === "StyleRecalcInvalidationTracking") {
      add(`recalc     ${d.reason || "?"}${d.extraData ? " (" + d.extraData + ")" : ""} on ${node(d)}`);
    } else if (e.name === "StyleInvalidatorInvalidationTracking") {
      const sets = (d.invalidationList || []).map((s) => [...(s.classes || []).map((c) => "." + c), ...(s.attributes || []).map((a) => "[" + a + "]"),
        ...(s.tagNames || []).map((t) => t), ...(s.ids || []).map((i) => "#" + i), s.subtree ? "subtree" : ""].filter(Boolean).join(" ")).join("|");
      add(`invalidator ${d.reason || "?"}${d.selectorPart ? " " + d.selectorPart : ""}${sets ? " {" + sets + "}" : ""} on ${node(d)}`);
    }
  }
  return [...by].sort((a, b) => b[1] - a[1]);
}

// Selector statistics of every style pass, summed by selector.
function selectorStats(trace, onMain) {
  const by = new Map();
  for (const e of trace.traceEvents) {
    if (!onMain(e) || e.name !== "SelectorStats" || !e.args || !e.args.selector_stats) continue;
    for (const s of e.args.selector_stats.selector_timings || []) {
      const k = s.selector;
      const o = by.get(k) || by.set(k, { us: 0, attempts: 0, matches: 0 }).get(k);
      o.us += s["elapsed (us)"] || 0;
      o.attempts += s.match_attempts || 0;
      o.matches += s.match_count || 0;
    }
  }
  return [...by].sort((a, b) => b[1].us - a[1].us);
}

async function battle(browser, url) {
  const { context, page } = await h.phone(browser, { ...VIEW, testHooks: true });
  await h.open(page, url);
  await page.locator(h.obj("core_lang_en")).tap();
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  await h.pastTutorial(page);
  await page.evaluate(() => localStorage.setItem("quirendal:Name", "Bench"));
  await h.reload(page);
  if (SCREEN) await h.openScreen(page, SCREEN);
  if (process.env.TRACE_EVAL) await page.evaluate(process.env.TRACE_EVAL);
  const point = await h.openPoint(page, h.obj(SCREEN ? "shop_buy_1" : "core_tap_area"));
  return { context, page, point };
}

async function tapRun(browser, page, cdp, point, categories) {
  const run = async (expression, awaitPromise) =>
    (await cdp.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: !!awaitPromise })).result.value;
  await run(`window.__events = [];
    new PerformanceObserver((l) => { for (const e of l.getEntries()) if (e.name === "pointerdown")
      window.__events.push(e.processingEnd - e.startTime); }).observe({ type: "event", durationThreshold: 16 }); 0`);
  await browser.startTracing(page, { categories });
  for (let i = 0; i < TAPS; i++) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: point.x, y: point.y }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await sleep(100);
  }
  const trace = JSON.parse((await browser.stopTracing()).toString("utf8"));
  await sleep(300);
  const events = await run("window.__events.slice()");
  const handled = events.concat(new Array(Math.max(0, TAPS - events.length)).fill(0));
  return { trace, frames: compositorFrames(trace, page.url()), handledP95: pct(handled, 0.95) };
}

async function measure(browser, dist, rate, tag) {
  const server = await h.serve(dist);
  try {
    const { context, page, point } = await battle(browser, server.url);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate });
    await sleep(1000);
    const elements = await page.evaluate(() => document.getElementsByTagName("*").length);
    const a = await tapRun(browser, page, cdp, point, TIMELINE);
    const onMain = mainThread(a.trace, page.url());
    const tl = timeline(a.trace, onMain);
    await sleep(1000);
    const b = await tapRun(browser, page, cdp, point, INVALIDATIONS);
    const inv = invalidations(b.trace, mainThread(b.trace, page.url()));
    await sleep(1000);
    const c = await tapRun(browser, page, cdp, point, SELECTORS);
    const sel = selectorStats(c.trace, mainThread(c.trace, page.url()));
    if (process.env.TRACE_SAVE) {
      fs.mkdirSync(process.env.TRACE_SAVE, { recursive: true });
      fs.writeFileSync(path.join(process.env.TRACE_SAVE, `${tag}-${rate}x-timeline.json`), JSON.stringify(a.trace));
      fs.writeFileSync(path.join(process.env.TRACE_SAVE, `${tag}-${rate}x-invalidations.json`), JSON.stringify(b.trace));
      fs.writeFileSync(path.join(process.env.TRACE_SAVE, `${tag}-${rate}x-selectors.json`), JSON.stringify(c.trace));
    }
    await context.close();
    return { elements, frames: a.frames, handledP95: a.handledP95, tl, inv, sel };
  } finally {
    server.stop();
  }
}

function print(dist, rate, m) {
  const ms = (us) => (us / 1000 / TAPS).toFixed(2);
  const f = m.frames;
  console.log(`\n== ${path.relative(process.cwd(), dist) || dist} at ${rate}x: ${m.elements} elements; ${f.fps.toFixed(1)} frames a second ` +
              `(interval p95 ${f.gapP95.toFixed(1)} ms), dropped ${f.droppedPerS.toFixed(1)} a second, without the page's update ` +
              `${f.partialPerS.toFixed(1)}, drawn by the page ${f.commitsPerS.toFixed(1)}; ` +
              `touch handled p95 ${m.handledP95 < 16 ? "< 16" : m.handledP95.toFixed(0)} ms`);
  const style = (m.tl.self.get("UpdateLayoutTree") || 0) + (m.tl.self.get("RecalculateStyles") || 0);
  console.log(`style passes ${m.tl.passes} (${(m.tl.passes / TAPS).toFixed(1)} a tap), style ${ms(style)} ms a tap; ` +
              `a pass: median ${pct(m.tl.passMs, 0.5).toFixed(2)} ms, p95 ${pct(m.tl.passMs, 0.95).toFixed(2)} ms; ` +
              `elements a pass: median ${pct(m.tl.elements, 0.5)}, p95 ${pct(m.tl.elements, 0.95)}, max ${Math.max(0, ...m.tl.elements)}`);
  console.log(`layers made / dropped a tap: ${(m.tl.made / TAPS).toFixed(1)} / ${(m.tl.dropped / TAPS).toFixed(1)}`);
  const styleCpu = (m.tl.selfCpu.get("UpdateLayoutTree") || 0) + (m.tl.selfCpu.get("RecalculateStyles") || 0);
  console.log(`main thread, self time a tap (ms; wall, the thread's CPU): style ${ms(styleCpu)} ms CPU a tap`);
  for (const [k, v] of [...m.tl.self].sort((x, y) => y[1] - x[1]).slice(0, TOP))
    console.log(`  ${ms(v).padStart(7)}  ${ms(m.tl.selfCpu.get(k) || 0).padStart(7)}  ${k}`);
  console.log(`invalidations over ${TAPS} taps (count):`);
  for (const [k, v] of m.inv.slice(0, TOP * 2)) console.log(`  ${String(v).padStart(6)}  ${k}`);
  const all = m.sel.reduce((a, [, v]) => a + v.us, 0);
  console.log(`selector matching, ${ms(all)} ms a tap in all (traced; the costliest, ms a tap / attempts / matches):`);
  for (const [k, v] of m.sel.slice(0, TOP))
    console.log(`  ${ms(v.us).padStart(7)}  ${String(v.attempts).padStart(7)}  ${String(v.matches).padStart(6)}  ${k.length > 110 ? k.slice(0, 107) + "..." : k}`);
}

(async () => {
  const dists = process.argv.slice(2).map((d) => path.resolve(d));
  if (!dists.length) dists.push(h.DIST);
  const browser = await h.launch();
  for (const rate of RATES)
    for (const [i, d] of dists.entries()) print(d, rate, await measure(browser, d, rate, "build" + i));
  await browser.close();
})().catch((e) => { console.error(e); process.exit(1); });
