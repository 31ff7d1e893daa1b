#!/usr/bin/env node
// Fresh starts of the game, counted: each start a phone with an empty profile opening the served
// copy of dist/ (engines/site.js) until the game stands or its boot screen says it could not.
//   node tests/browser/start-stress.js [--engine webkit] [--starts 200] [--parallel 2] [--dist DIR] [--json]
// Prints the starts, the traps at the first try (a WebAssembly.RuntimeError recorded during the
// start), the starts that recovered from one (ended playing all the same) and the starts that
// failed, with every distinct failure text. Engine switches reach the browser through the
// environment (JSC_useWasmOSR=0 ... for WebKit). Chromium and Firefox reuse one browser, a
// context per start; WebKit starts a MiniBrowser per start (a driver session).
"use strict";
const { launch, ENGINES } = require("./engines/driver");
const { serveSite } = require("./engines/site");

const TRAP = /RuntimeError|Out of bounds memory access|unreachable|memory access out of bounds/i;

// One start on a fresh phone: "ready" or the failure text, and what the recorder holds once the
// game stood a moment (a trap right after the start counts too).
async function oneStart(browser, url) {
  let tab;
  for (let tries = 1; !tab; tries++) {
    // A browser that did not come up is the driver's trouble, not a start of the game.
    try { tab = await browser.phone(); } catch (e) { if (tries >= 3) throw e; }
  }
  try {
    let outcome;
    try {
      await tab.raw.goto(url);
      outcome = await tab.ready(30000);
    } catch (e) {
      outcome = "no answer: " + (e.message || e);
    }
    let errors = [];
    try {
      if (outcome === "ready") await tab.frames(3);
      errors = await tab.errors();
    } catch (e) {
      errors = [{ kind: "driver", text: String(e.message || e) }];
    }
    return classify(outcome, errors);
  } finally {
    await tab.closePhone();
  }
}

function classify(outcome, errors) {
  const traps = errors.filter((e) => TRAP.test(e.text));
  const ready = outcome === "ready";
  return {
    ready,
    trapped: traps.length > 0 || (!ready && TRAP.test(outcome)),
    text: ready ? (traps[0] && traps[0].text) || null : outcome,
    errors,
  };
}

// N starts, `parallel` at a time, each line of starts in a browser of its own (WebKit's driver
// holds one session at a time); onStart(result, i) after each.
async function stress({ engine, starts, parallel, dist, onStart }) {
  const site = await serveSite(dist);
  const browsers = [];
  const results = [];
  try {
    for (let k = 0; k < Math.max(1, parallel || 1); k++) browsers.push(await launch(engine));
    let next = 0;
    const worker = async (browser) => {
      while (next < starts) {
        const i = next++;
        const r = await oneStart(browser, site.url);
        results.push(r);
        if (onStart) onStart(r, i);
      }
    };
    await Promise.all(browsers.map(worker));
    return Object.assign(count(results), { engine, version: await browsers[0].version() });
  } finally {
    for (const b of browsers) await b.close().catch(() => {});
    site.stop();
  }
}

function count(results) {
  const texts = {};
  for (const r of results) if (r.text) texts[r.text] = (texts[r.text] || 0) + 1;
  return {
    starts: results.length,
    trappedFirst: results.filter((r) => r.trapped).length,
    recovered: results.filter((r) => r.trapped && r.ready).length,
    failed: results.filter((r) => !r.ready).length,
    // Starts that stood with some other error recorded (not a trap).
    otherErrors: results.filter((r) => !r.trapped && r.errors.length > 0).length,
    texts,
  };
}

function summary(c) {
  const pct = (n) => (c.starts ? (100 * n / c.starts).toFixed(2) : "0") + " %";
  return `${c.engine} (${c.version}): ${c.starts} starts, ${c.trappedFirst} trapped at the first try (${pct(c.trappedFirst)}), ` +
         `${c.recovered} recovered, ${c.failed} failed (${pct(c.failed)}), ${c.otherErrors} with other errors`;
}

function args(argv) {
  const o = { engine: "webkit", starts: 50, parallel: 1, dist: undefined, json: false };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const val = () => {
      if (i + 1 >= argv.length) throw new Error(`${a} needs a value`);
      return argv[++i];
    };
    if (a === "--engine") o.engine = val();
    else if (a === "--starts") o.starts = Number(val());
    else if (a === "--parallel") o.parallel = Number(val());
    else if (a === "--dist") o.dist = val();
    else if (a === "--json") o.json = true;
    else throw new Error(`unknown option ${a}`);
  }
  if (!ENGINES.includes(o.engine)) throw new Error(`--engine is one of ${ENGINES.join(", ")}`);
  if (!(Number.isInteger(o.starts) && o.starts > 0)) throw new Error("--starts is a whole number above 0");
  if (!(Number.isInteger(o.parallel) && o.parallel > 0)) throw new Error("--parallel is a whole number above 0");
  return o;
}

async function main() {
  let o;
  try { o = args(process.argv.slice(2)); } catch (e) {
    console.error(e.message);
    process.exit(2);
  }
  const t0 = Date.now();
  const c = await stress(Object.assign({}, o, {
    onStart: (r, i) => {
      if (!r.ready || r.trapped) console.error(`start ${i + 1}: ${r.ready ? "recovered" : "failed"}: ${r.text}`);
      else if ((i + 1) % 100 === 0) console.error(`${i + 1} starts`);
    },
  }));
  const jsc = Object.keys(process.env).filter((k) => k.startsWith("JSC_")).map((k) => `${k}=${process.env[k]}`);
  c.seconds = Math.round((Date.now() - t0) / 1000);
  c.switches = jsc;
  if (o.json) console.log(JSON.stringify(c));
  else {
    console.log(summary(c) + (jsc.length ? ` [${jsc.join(" ")}]` : "") + ` in ${c.seconds} s`);
    for (const [t, n] of Object.entries(c.texts)) console.log(`  ${n} x ${t}`);
  }
}

if (require.main === module) main().catch((e) => { console.error(e); process.exit(1); });

module.exports = { stress, summary, classify };
