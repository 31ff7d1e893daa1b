// What the launch's main thread does on a slow phone (not a test): the release build at 390x844
// with touch, Chromium's CPU slowed (CDP), a fresh visit and a returning one (the worker in
// charge, progress stored), each traced from the navigation to ready:
//   - every task of the main thread over 50 ms, with what it holds: the trace events by self time
//     (script, the module's compile, style, layout, parse...) and the script functions by self
//     time from the trace's own CPU profile;
//   - navigation to ready, to the start screen painted, and the sum over 50 ms of each long task
//     (as Lighthouse counts blocking time);
//   - the page's own user timing marks, when the build sets them.
//   node tests/browser/measure-launch.js [DIST ...]   (default dist/; several side by side)
//   LAUNCH_RATE=4 (default), LAUNCH_RUNS=3 (medians of the figures; the tasks are the last run's;
//   the builds take turns run by run),
//   LAUNCH_TOP=10, LAUNCH_SAVE=dir (the raw traces kept there), LAUNCH_WITHIN=regex (the time of the
//   functions whose names match, with what they call: a build linked with --profiling-funcs names
//   the module's own), LAUNCH_CALLERS=regex (who calls the functions whose names match)
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("./harness");

const RATE = Number(process.env.LAUNCH_RATE || 4);
const RUNS = Number(process.env.LAUNCH_RUNS || 3);
const TOP = Number(process.env.LAUNCH_TOP || 10);
const WITHIN = process.env.LAUNCH_WITHIN ? new RegExp(process.env.LAUNCH_WITHIN) : null;
const CALLERS = process.env.LAUNCH_CALLERS ? new RegExp(process.env.LAUNCH_CALLERS) : null;
const VIEW = { viewport: { width: 390, height: 844 } };
const CATEGORIES = ["devtools.timeline", "disabled-by-default-devtools.timeline", "blink.user_timing", "v8", "v8.execute",
                    "disabled-by-default-v8.compile", "v8.wasm", "disabled-by-default-v8.cpu_profiler", "loading"];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (a) => { const s = [...a].sort((x, y) => x - y); return s.length ? s[Math.floor((s.length - 1) / 2)] : NaN; };

// The renderer main thread of the page at URL.
function mainThread(events, url) {
  const pids = new Set();
  for (const e of events)
    if ((e.name === "TracingStartedInBrowser" || e.name === "FrameCommittedInBrowser") && e.args && e.args.data) {
      for (const f of e.args.data.frames || []) if (f.url && f.url.startsWith(url)) pids.add(f.processId);
      if (e.args.data.url && e.args.data.url.startsWith(url) && e.args.data.processId) pids.add(e.args.data.processId);
    }
  const main = new Set(events.filter((e) => e.name === "thread_name" && e.args && e.args.name === "CrRendererMain" &&
                                            (!pids.size || pids.has(e.pid))).map((e) => e.pid + ":" + e.tid));
  return (e) => main.has(e.pid + ":" + e.tid);
}

// Complete events (X, and B/E pairs) of one thread, in time order.
function completes(events) {
  const done = [];
  const stack = new Map();
  for (const e of events) {
    if (e.ph === "X") done.push({ name: e.name, ts: e.ts, end: e.ts + (e.dur || 0), args: e.args || {} });
    else if (e.ph === "B") (stack.get(e.name) || stack.set(e.name, []).get(e.name)).push(e);
    else if (e.ph === "E") {
      const b = (stack.get(e.name) || []).pop();
      if (b) done.push({ name: e.name, ts: b.ts, end: e.ts, args: Object.assign({}, b.args, e.args) });
    }
  }
  return done.sort((a, b) => a.ts - b.ts || b.end - a.end);
}

// Self time by a name inside [from, to): a child's time is taken off its parent.
function selfTimes(done, from, to, nameOf) {
  const self = new Map();
  const open = [];
  for (const e of done) {
    if (e.end <= from || e.ts >= to) continue;
    while (open.length && open[open.length - 1].end <= e.ts) open.pop();
    const d = Math.min(e.end, to) - Math.max(e.ts, from);
    const n = nameOf(e);
    self.set(n, (self.get(n) || 0) + d);
    if (open.length) {
      const p = open[open.length - 1];
      self.set(p.key, self.get(p.key) - Math.min(d, p.end - e.ts));
    }
    open.push({ end: e.end, key: n });
  }
  return self;
}

const eventName = (e) => {
  const d = e.args.data || {};
  if (e.name === "FunctionCall" || e.name === "EvaluateScript" || e.name === "v8.compile" || e.name === "v8.compileModule")
    return `${e.name} ${path.basename(String(d.url || d.fileName || "")) || "?"}${d.functionName ? " " + d.functionName : ""}`;
  if (e.name === "TimerFire" || e.name === "FireAnimationFrame" || e.name === "EventDispatch") return `${e.name} ${d.type || ""}`.trim();
  return e.name;
};

// The script functions' self time from the trace's CPU profile samples, by window.
function profileSamples(events, onMain) {
  const out = [];
  const nodes = new Map();  // by profile, by node id
  const at = new Map();     // by profile: the time of its last sample
  const threads = new Set(events.filter(onMain).map((e) => e.pid + ":" + e.tid));
  const mine = new Set();
  for (const e of events) {
    if (e.name === "Profile" && e.args && e.args.data && threads.has(e.pid + ":" + e.tid)) {
      mine.add(e.pid + ":" + e.id);
      at.set(e.pid + ":" + e.id, e.args.data.startTime);
      nodes.set(e.pid + ":" + e.id, new Map());
    }
    const key = e.pid + ":" + e.id;
    if (e.name !== "ProfileChunk" || !mine.has(key) || !e.args || !e.args.data) continue;
    const p = e.args.data.cpuProfile || {};
    const own = nodes.get(key);
    for (const n of p.nodes || []) own.set(n.id, n);
    for (const n of p.nodes || []) if (n.parent !== undefined) n.up = own.get(n.parent);
    const deltas = e.args.data.timeDeltas || [];
    let t = at.get(key);
    (p.samples || []).forEach((id, i) => {
      t += deltas[i] || 0;
      out.push({ ts: t, node: own.get(id) });
    });
    at.set(key, t);
  }
  const name = (n) => {
    if (!n) return "?";
    const f = n.callFrame || {};
    return `${f.functionName || "(anonymous)"} ${path.basename(f.url || "") || ""}`.trim();
  };
  return { out, name };
}

async function trace(browser, page, run) {
  await browser.startTracing(page, { categories: CATEGORIES });
  await run();
  return JSON.parse((await browser.stopTracing()).toString());
}

// Waits through CDP with a small expression (the harness's own waits inject scripts of their own,
// which would stand in the trace beside the page's).
async function launchOnce(browser, page, cdp, url) {
  const value = async (expression) => {
    const r = await cdp.send("Runtime.evaluate", { expression, returnByValue: true }).catch(() => null);
    return r && r.result ? r.result.value : undefined;
  };
  const t = await trace(browser, page, async () => {
    await page.goto(url, { waitUntil: "commit" });
    const end = Date.now() + 120000;
    while (!(await value("document.documentElement.dataset.ready === '1'"))) {
      if (Date.now() > end) throw new Error("the page never got ready");
      await sleep(20);
    }
    await sleep(1500 * RATE / 4);  // what the launch leaves for after ready
  });
  return { trace: t, ready: await value("window.__quir.stats.readyAt") };
}

function analyse(t, url, label) {
  const events = t.traceEvents || t;
  const onMain = mainThread(events, url);
  const mine = events.filter(onMain);
  const done = completes(mine);
  const nav = mine.find((e) => e.name === "navigationStart" || e.name === "markAsMainFrame") || done[0];
  const t0 = (events.find((e) => e.name === "navigationStart" && e.args && e.args.data && String(e.args.data.documentLoaderURL || "").startsWith(url)) || nav).ts;
  const tasks = done.filter((e) => (e.name === "RunTask" || e.name === "ThreadControllerImpl::RunTask") && e.ts >= t0);
  // Tasks nest in some builds' traces: the outermost only.
  const outer = [];
  for (const e of tasks) if (!outer.length || e.ts >= outer[outer.length - 1].end) outer.push(e);
  const long = outer.filter((e) => e.end - e.ts > 50000);
  const tbt = long.reduce((s, e) => s + (e.end - e.ts - 50000), 0) / 1000;
  const { out: samples, name } = profileSamples(events, onMain);
  const marks = mine.filter((e) => e.cat === "blink.user_timing" && /^quir:/.test(e.name))
    .map((e) => `${e.name} ${((e.ts - t0) / 1000).toFixed(0)}`);
  const lines = [`${label}: ${long.length} tasks over 50 ms, blocking ${tbt.toFixed(0)} ms` + (marks.length ? `; marks (ms): ${[...new Set(marks)].join(", ")}` : "")];
  for (const task of long) {
    const ms = (task.end - task.ts) / 1000;
    lines.push(`  task at ${((task.ts - t0) / 1000).toFixed(0)} ms, ${ms.toFixed(0)} ms:`);
    const self = [...selfTimes(done, task.ts, task.end, eventName)].filter(([n]) => n !== "RunTask" && n !== "ThreadControllerImpl::RunTask")
      .sort((a, b) => b[1] - a[1]).slice(0, TOP);
    lines.push("    events: " + self.map(([n, us]) => `${n} ${(us / 1000).toFixed(1)}`).join("; "));
    const by = new Map();
    let n = 0;
    for (const s of samples) if (s.ts >= task.ts && s.ts < task.end) { const k = name(s.node); by.set(k, (by.get(k) || 0) + 1); n++; }
    if (n) {
      const top = [...by].sort((a, b) => b[1] - a[1]).slice(0, TOP);
      lines.push("    functions, self (share of samples): " + top.map(([k, c]) => `${k} ${(100 * c / n).toFixed(0)}%`).join("; "));
      // Time inside each function and what it calls, for the functions LAUNCH_WITHIN names.
      if (WITHIN) {
        const incl = new Map();
        for (const s of samples) {
          if (s.ts < task.ts || s.ts >= task.end) continue;
          const seen = new Set();
          for (let p = s.node; p; p = p.up) {
            const k = name(p);
            if (WITHIN.test(k) && !seen.has(k)) { seen.add(k); incl.set(k, (incl.get(k) || 0) + 1); }
          }
        }
        const topIn = [...incl].sort((a, b) => b[1] - a[1]).slice(0, 3 * TOP);
        lines.push("    functions, with their callees: " + topIn.map(([k, c]) => `${k} ${(100 * c / n).toFixed(0)}%`).join("; "));
      }
      // Who calls the functions LAUNCH_CALLERS names (their own time, by the script function
      // under them).
      if (CALLERS) {
        const by = new Map();
        for (const s of samples) {
          if (s.ts < task.ts || s.ts >= task.end || !s.node || !CALLERS.test(name(s.node))) continue;
          let p = s.node.up;
          while (p && !(p.callFrame && p.callFrame.url)) p = p.up;
          const chain = [];
          for (let q = p; q && chain.length < 3; q = q.up) chain.push(name(q));
          const k = chain.join(" < ");
          by.set(k, (by.get(k) || 0) + 1);
        }
        const top = [...by].sort((a, b) => b[1] - a[1]).slice(0, TOP);
        lines.push("    callers: " + top.map(([k, c]) => `${k} ${(100 * c / n).toFixed(0)}%`).join("; "));
      }
    }
  }
  return { lines, tbt, long: long.length };
}

// One run of one build: a fresh launch, then a returning one, traced; added to R.
async function measureOnce(browser, dist, url, run, R) {
  const { rows, last } = R;
  {
    {
      const { context, page } = await h.phone(browser, { ...VIEW, testHooks: true });
      const cdp = await context.newCDPSession(page);
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: RATE });
      const fresh = await launchOnce(browser, page, cdp, url);
      // A returning player: a name given, the first fight won, the worker in charge.
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
      await h.frames(page, 3);
      await h.closeNamePanel(page);
      await h.pastTutorial(page);
      await page.evaluate(() => localStorage.setItem("quirendal:Name", "Bench"));
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.goto(url);
      await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
      await sleep(500);
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: RATE });
      const back = await launchOnce(browser, page, cdp, url);
      for (const [k, v] of [["fresh", fresh], ["returning", back]]) {
        const a = analyse(v.trace, url, `${k} ${RATE}x`);
        rows[k].push({ ready: v.ready, tbt: a.tbt, long: a.long });
        last[k] = a.lines;
        if (process.env.LAUNCH_SAVE) {
          fs.mkdirSync(process.env.LAUNCH_SAVE, { recursive: true });
          fs.writeFileSync(path.join(process.env.LAUNCH_SAVE, `${path.basename(path.resolve(dist))}-${k}-${run}.json`), JSON.stringify(v.trace));
        }
      }
      await context.close();
    }
  }
}

(async () => {
  const dists = process.argv.slice(2).length ? process.argv.slice(2) : [h.DIST];
  const browser = await h.launch();
  // The builds take turns, run by run, so that each run of one stands beside a run of the other
  // in the same minutes of a busy machine.
  const results = dists.map(() => ({ rows: { fresh: [], returning: [] }, last: {} }));
  const servers = [];
  try {
    for (const d of dists) servers.push(await h.serve(d));
    for (let run = 0; run < RUNS; run++)
      for (let i = 0; i < dists.length; i++) await measureOnce(browser, dists[i], servers[i].url, run, results[i]);
  } finally {
    for (const s of servers) s.stop();
    await browser.close();
  }
  dists.forEach((d, i) => {
    const r = results[i];
    console.log(`\n== ${d} (CPU ${RATE}x, ${RUNS} runs, medians)`);
    for (const k of ["fresh", "returning"]) {
      const rs = r.rows[k];
      console.log(`${k}: navigation -> ready ${median(rs.map((x) => x.ready)).toFixed(0)} ms (${rs.map((x) => x.ready.toFixed(0)).join(", ")}); ` +
                  `tasks over 50 ms ${median(rs.map((x) => x.long))}; blocking ${median(rs.map((x) => x.tbt)).toFixed(0)} ms (${rs.map((x) => x.tbt.toFixed(0)).join(", ")})`);
    }
    for (const k of ["fresh", "returning"]) for (const l of r.last[k] || []) console.log(l);
  });
})().catch((e) => { console.error(e); process.exit(1); });
