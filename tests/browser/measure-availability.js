// What the question "which controls would change nothing" costs the page's main thread
// (availability.js over qw_unavailable): the shop open with its twenty controls, in a fresh game
// (2 vella: nearly all refused) and a rich one (nearly all taken). Prints, for each build folder
// given (dist/ by default): the time of one question (forty timed together), the questions a second and
// the main-thread time a second while the game changes all the time, and the questions asked
// over seconds with nothing changing.
//   node tests/browser/measure-availability.js [DIST ...]
"use strict";
const h = require("./harness");

const PLAY_SECONDS = 10;

async function measure(browser, dist, rich) {
  const server = await h.serve(dist);
  const { context, page } = await h.freshGame(browser, server.url, "en", { testHooks: true, deviceScaleFactor: 1 });
  try {
    await h.pastTutorial(page);
    if (rich) {
      for (const [m, v] of [["Game.money", 98765432], ["Game.crystall", 54321], ["Game.level", 72], ["Game.damage", 54321]])
        await h.hooks.set(page, m, v);
    } else {
      await h.hooks.set(page, "Game.money", 2);
    }
    await h.openScreen(page, "shop_screen");
    await h.frames(page, 5);
    const one = await page.evaluate(async () => {
      const m = await import("./availability.js");
      // The browser compiles hot WebAssembly again for speed after a while (as it does within a
      // minute of play): asked some hundred times first. Its clock ticks in 0.1 ms: forty
      // questions timed together.
      for (let i = 0; i < 300; i++) m.probe();
      let controls = 0, refused = 0;
      const t0 = performance.now();
      for (let i = 0; i < 40; i++) controls = m.probe();
      const us = ((performance.now() - t0) * 1000) / 40;
      for (const el of document.querySelectorAll(".q-screen:not([hidden]) [aria-disabled='true']")) refused++;
      return { controls, refused, us: Math.round(us), all: document.querySelectorAll(".q-screen:not([hidden]) button.q-button:not([hidden])").length };
    });
    // Play: something on the page changes every frame (a counter set a few times a second).
    const live = await page.evaluate(async (seconds) => {
      const m = await import("./availability.js");
      const s = m.availabilityStats;
      const from = { calls: s.calls, ms: s.ms };
      const end = performance.now() + seconds * 1000;
      let money = 1000;
      while (performance.now() < end) {
        window.__quir.test.set("Game", "money", money++);
        await new Promise((r) => setTimeout(r, 50));
      }
      return { calls: s.calls - from.calls, ms: s.ms - from.ms };
    }, PLAY_SECONDS);
    // Idle: nothing changes (after the last change's question).
    await page.waitForTimeout(1000);
    const idle = await page.evaluate(async () => {
      const m = await import("./availability.js");
      const before = m.availabilityStats.calls;
      await new Promise((r) => setTimeout(r, 3000));
      return m.availabilityStats.calls - before;
    });
    return { one, live, idle };
  } finally {
    await context.close();
    server.stop();
  }
}

(async () => {
  const dists = process.argv.slice(2);
  if (!dists.length) dists.push(h.DIST);
  const browser = await h.launch();
  try {
    for (const dist of dists) {
      for (const rich of [false, true]) {
        const { one, live, idle } = await measure(browser, dist, rich);
        console.log(`${dist} ${rich ? "rich" : "fresh"}: ${one.all} buttons, ${one.controls} in sight asked, ${one.refused} drawn refused; ` +
                    `one question ${one.us} us; while playing ${(live.calls / PLAY_SECONDS).toFixed(1)}/s, ` +
                    `${(live.ms / PLAY_SECONDS).toFixed(3)} ms a second; idle 3 s: ${idle} questions`);
      }
    }
  } finally {
    await browser.close();
  }
})().catch((e) => { console.error(e); process.exit(1); });
