// Figures of the release build (not a test): code size, time to the first tap accepted, script
// time per frame while tapping, DOM writes in frames where nothing changed.
//   node tests/browser/measure.js        (after tools/web-test.sh or a web build)
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const h = require("./harness");

function pct(a, p) {
  const s = [...a].sort((x, y) => x - y);
  return s.length ? s[Math.min(s.length - 1, Math.floor(p * s.length))] : NaN;
}

(async () => {
  const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(h.DIST, f)), { level: 9 }).length;
  const js = gz("quir.js");
  const wasm = gz("quir.wasm");
  const page_ = ["index.html", "app.js", "renderer.js", "art.js", "sound.js", "artlist.js", "style.css"]
    .reduce((n, f) => n + gz(f), 0);
  console.log(`code (gzip): quir.js ${js} B + quir.wasm ${wasm} B = ${js + wasm} B (${((js + wasm) / 1024).toFixed(1)} KB)`);
  console.log(`page scripts and styles (gzip): ${page_} B`);

  const server = await h.serve();
  const browser = await h.launch();
  const { context, page } = await h.phone(browser);
  await page.goto(server.url);
  // The first tap goes in as soon as the page can take one.
  await page.waitForSelector("html[data-ready='1']");
  await page.locator('[data-name="core_lang_en"]').tap();
  await context.close();

  const fresh = await h.phone(browser);
  const p = fresh.page;
  await p.goto(server.url);
  await p.evaluate(() => localStorage.setItem("quirendal:SV", JSON.stringify({ langCheck: 1, language: 101, score: 5, level: 1, sotka: 100, needexp: 250, damage: 1 })));
  await p.evaluate(() => localStorage.setItem("quirendal:Name", "Bench"));
  await p.reload();
  await p.waitForSelector("html[data-ready='1']");
  const at = await h.openPoint(p, '[data-name="core_tap_area"]');
  const cdp = await p.context().newCDPSession(p);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await p.waitForFunction(() => window.__quir.stats.firstTapAt > 0);
  const t = await p.evaluate(() => ({ ready: window.__quir.stats.readyAt, tap: window.__quir.stats.firstTapAt,
                                      nav: performance.getEntriesByType("navigation")[0].duration }));
  console.log(`navigation to ready: ${t.ready.toFixed(0)} ms; to the first tap accepted: ${t.tap.toFixed(0)} ms`);

  // Tapping: ten taps a second for five seconds.
  await p.evaluate(() => { window.__quir.stats.frameMs.length = 0; window.__quir.stats.writes.length = 0; window.__quir.stats.journal.length = 0; });
  for (let i = 0; i < 50; i++) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await p.waitForTimeout(100);
  }
  const tapping = await p.evaluate(() => window.__quir.stats.frameMs.slice());
  console.log(`script time per frame while tapping (${tapping.length} frames): p50 ${pct(tapping, 0.5).toFixed(3)} ms, p95 ${pct(tapping, 0.95).toFixed(3)} ms, max ${Math.max(...tapping).toFixed(3)} ms`);

  // Quiet frames: no input. Mutations are counted per frame by an observer of the whole page.
  const quiet = await p.evaluate(() => new Promise((resolve) => {
    const mo = new MutationObserver(() => {});
    mo.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
    const s = window.__quir.stats;
    const out = { frames: 0, quietFrames: 0, quietMutations: 0, quietWrites: 0 };
    let n = 0;
    const f = () => {
      const m = mo.takeRecords().length;
      const j = s.journal[s.journal.length - 1];
      out.frames++;
      if (j === 0) { out.quietFrames++; out.quietMutations += m; out.quietWrites += s.writes[s.writes.length - 1]; }
      if (++n < 180) requestAnimationFrame(f); else { mo.disconnect(); resolve(out); }
    };
    requestAnimationFrame(() => { mo.takeRecords(); requestAnimationFrame(f); });
  }));
  console.log(`frames where no object's shown or text changed: ${quiet.quietFrames} of ${quiet.frames}; DOM mutations in them: ${quiet.quietMutations} (renderer's own count: ${quiet.quietWrites})`);
  await browser.close();
  server.stop();
})().catch((e) => { console.error(e); process.exit(1); });
