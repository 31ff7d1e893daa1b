// The page's cost on a phone: every picture comes in the one art file and plays offline, the app
// installs with its PNG icons, and animations spend nothing the player does not see: an idle game
// writes nothing to the page, an animation asked on a hidden object starts only when the object
// is shown (if it would still run), loops are not rewound, and reduced motion stops the loops.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const h = require("./harness");

const { obj } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

// Every picture of the page that a player sees has been drawn.
async function picturesDrawn(page) {
  await page.waitForFunction(() => [...document.querySelectorAll("img.q-art")]
    .filter((i) => i.offsetParent !== null).every((i) => i.complete), null, { timeout: 5000 }).catch(() => {});
  return page.evaluate(() => {
    const shown = [...document.querySelectorAll("img.q-art")].filter((i) => i.offsetParent !== null);
    return { shown: shown.length, broken: shown.filter((i) => !i.complete || !i.naturalWidth).map((i) => i.closest("[data-name]").dataset.name) };
  });
}

// Width and height of a PNG from its header.
function pngSize(bytes) {
  const b = Buffer.from(bytes);
  assert.equal(b.toString("latin1", 1, 4), "PNG");
  return [b.readUInt32BE(16), b.readUInt32BE(20)];
}

test("the pictures come in one file, the app installs with PNG icons, and it plays offline", async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "quir-profile-"));
  const context = await h.persistentPhone(dir, { locale: "en-US" });
  try {
    const page = context.pages()[0] || await context.newPage();
    const asked = [];
    page.on("request", (r) => asked.push(new URL(r.url()).pathname));
    await h.open(page, server.url);
    await page.locator(obj("core_lang_en")).tap();
    await h.frames(page, 3);
    const online = await picturesDrawn(page);
    assert.ok(online.shown > 3, "the first screen shows pictures");
    assert.deepEqual(online.broken, []);
    assert.deepEqual(asked.filter((p) => /\/art\//.test(p) && !/\/art\/icon\.svg$/.test(p)), [],
                     "no picture is asked for on its own");

    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    let errors = null;
    for (let i = 0; i < 20; i++) {
      errors = (await cdp.send("Page.getInstallabilityErrors")).installabilityErrors;
      if (!errors.length) break;
      await page.waitForTimeout(250);
    }
    assert.deepEqual(errors, []);

    const icons = await page.evaluate(async () => {
      const m = await (await fetch("manifest.webmanifest")).json();
      const apple = document.querySelector('link[rel="apple-touch-icon"]').getAttribute("href");
      const out = [];
      for (const i of m.icons.filter((x) => x.type === "image/png").concat([{ src: apple, sizes: "180x180", purpose: "apple" }]))
        out.push({ sizes: i.sizes, purpose: i.purpose, bytes: Array.from(new Uint8Array(await (await fetch(i.src)).arrayBuffer()).slice(0, 24)) });
      return out;
    });
    for (const i of icons) assert.equal(pngSize(i.bytes).join("x"), i.sizes, `the ${i.purpose} icon is ${i.sizes}`);
    const purposes = icons.map((i) => i.purpose + " " + i.sizes);
    for (const want of ["any 192x192", "any 512x512", "maskable 512x512", "apple 180x180"]) assert.ok(purposes.includes(want), want);

    // Offline: the service worker has every file the page needs.
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
    await h.frames(page, 5);
    const offline = await picturesDrawn(page);
    assert.ok(offline.shown > 3);
    assert.deepEqual(offline.broken, []);
    assert.deepEqual(page.__errors || [], []);
  } finally {
    await context.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

// A game past the tutorial standing in the battle, with the test hooks.
async function battle(options) {
  const { context, page } = await h.freshGame(browser, server.url, "en", Object.assign({ testHooks: true }, options));
  await h.pastTutorial(page);
  await h.frames(page, 10);
  return { context, page };
}

test("an idle game writes nothing to the page, and reduced motion runs no loop", async () => {
  for (const reducedMotion of ["no-preference", "reduce"]) {
    const { context, page } = await battle({ reducedMotion });
    try {
      const quiet = await page.evaluate(() => new Promise((resolve) => {
        // Records reach the callback at the end of each task, so they are gathered there.
        let pending = [];
        const mo = new MutationObserver((list) => { pending = pending.concat(list); });
        mo.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
        const s = window.__quir.stats;
        const out = { frames: 0, quiet: 0, mutations: [] };
        const f = () => {
          const m = pending.concat(mo.takeRecords());
          pending = [];
          out.frames++;
          if (s.journal[s.journal.length - 1] === 0) {
            out.quiet++;
            for (const r of m) out.mutations.push(`${r.type} ${r.attributeName || ""} on ${r.target.dataset ? r.target.dataset.name : r.target.nodeName}`);
          }
          if (out.frames < 120) requestAnimationFrame(f); else { mo.disconnect(); resolve(out); }
        };
        requestAnimationFrame(() => { pending = []; mo.takeRecords(); requestAnimationFrame(f); });
      }));
      assert.ok(quiet.quiet > 100, `${reducedMotion}: the game stood idle (${quiet.quiet} of ${quiet.frames} frames)`);
      assert.deepEqual(quiet.mutations.slice(0, 5), [], `${reducedMotion}: no DOM mutation in an idle frame`);
      const loops = await page.evaluate(() => document.getAnimations()
        .filter((a) => a.effect.getTiming().iterations === Infinity).map((a) => a.animationName));
      if (reducedMotion === "reduce") assert.deepEqual(loops, [], "no loop runs with reduced motion");
    } finally {
      await context.close();
    }
  }
});

test("an animation asked on a hidden object starts when it is shown, if it would still run", async () => {
  const { context, page } = await battle();
  try {
    // A hidden object inside shown panels (the rules show and hide such objects).
    const pick = () => page.evaluate(() => {
      const R = window.__quir.renderer();
      const o = R.objs.find((x) => !x.shown && x.kind === "image" && x.def.parent && !x.screen && x.stepShown === undefined &&
                                   R.visibleWithParents(R.byName.get(x.def.parent)) && !x.shot);
      return o.id;
    });
    const ask = (id) => page.evaluate((i) => {
      const R = window.__quir.renderer();
      window.__asked = { mutations: 0, mo: new MutationObserver((l) => { window.__asked.mutations += l.length; }) };
      window.__asked.mo.observe(R.objs[i].el, { attributes: true });
      R.play(i, "lvlupanim");  // a one-shot of 1.4 s
    }, id);
    const show = (id) => page.evaluate((i) => {
      const R = window.__quir.renderer();
      const mutations = window.__asked.mutations + window.__asked.mo.takeRecords().length;
      window.__asked.mo.disconnect();
      const o = R.objs[i];
      o.shown = true;  // as the rules show it
      R.applyShown(o);
      R.applyJournal();
      return mutations;
    }, id);
    const running = (id) => page.evaluate((i) => {
      const el = window.__quir.renderer().objs[i].el;
      return el.getAnimations().filter((a) => a.animationName === "k-level-up" && a.playState === "running")
        .map((a) => Math.round(a.currentTime));
    }, id);

    const soon = await pick();
    await ask(soon);
    await page.waitForTimeout(400);
    assert.equal(await show(soon), 0, "the ask on the hidden object touched nothing");
    const at = await running(soon);
    assert.equal(at.length, 1, "shown while it would still run, it runs");
    assert.ok(at[0] >= 300 && at[0] < 1400, `it goes on from where it would be (${at[0]} ms in)`);

    const late = await pick();
    await ask(late);
    await page.waitForTimeout(1600);
    assert.equal(await show(late), 0);
    await h.frames(page, 2);
    assert.deepEqual(await running(late), [], "shown after it would have ended, nothing plays");
  } finally {
    await context.close();
  }
});

test("an event's one-shot rewinds at every ask, a loop or a one-shot asked every step does not", async () => {
  const { context, page } = await battle();
  try {
    // Three pictures in view that no animation has touched yet, one for each kind.
    const targets = await page.evaluate(() => {
      const R = window.__quir.renderer();
      return R.objs.filter((x) => x.kind === "image" && R.visibleWithParents(x) && !x.shot && !x.loops && x.el.offsetWidth > 0 &&
                                  !x.el.classList.contains("h-effect")).slice(0, 3).map((x) => x.id);
    });
    assert.equal(targets.length, 3);
    // Asks every frame for 40 frames; the animation's time read each frame before the ask.
    const times = (target, name, keyframes) => page.evaluate(([i, n, k]) => new Promise((resolve) => {
      const R = window.__quir.renderer();
      const out = [];
      const asked = [];  // the page's clock at each ask: the renderer times a play by it
      let left = 40;
      let a = null;  // kept: an ended animation is no longer listed by getAnimations()
      const f = () => {
        a = a || R.objs[i].el.getAnimations().find((x) => x.animationName === k) || null;
        out.push(a ? a.currentTime : null);
        asked.push(performance.now());
        R.play(i, n);
        R.applyJournal();
        if (--left) requestAnimationFrame(f); else resolve({ out, asked });
      };
      requestAnimationFrame(f);
    }), [target, name, keyframes]);
    // Where an animation went back: for each, how long it had run by the page's clock, from the
    // ask that started that play to the ask that started it again. (Its own time is the frame's,
    // which on a loaded machine lags behind the clock a play is judged by.)
    const rewinds = ({ out: t, asked }) => {
      const ran = [];
      let from = t.findIndex((x) => x !== null) - 1;
      for (let j = 1; j < t.length; j++) {
        if (x(t[j]) && x(t[j - 1]) && t[j] < t[j - 1]) {
          ran.push(asked[j - 1] - asked[Math.max(from, 0)]);
          from = j - 1;
        }
      }
      return ran;
    };
    const x = (v) => v !== null;

    const loop = await times(targets[0], "animstar", "k-twinkle");
    assert.deepEqual(rewinds(loop), [], "a loop asked every frame runs on");
    assert.ok(loop.out[loop.out.length - 1] > 300, "and it runs");

    const once = await times(targets[1], "a-step-animation", "k-pulse");  // a name asked every step: 300 ms
    assert.ok(rewinds(once).length >= 1, "a one-shot asked every step plays again once it ended");
    for (const t of rewinds(once)) assert.ok(t >= 290, `it plays to its end before it plays again (went back after ${t} ms)`);

    const fresh = (await times(targets[2], "animationudar", "k-impact")).out.filter((v) => v !== null);  // a tap's: 220 ms
    assert.ok(fresh.length >= 30, "the tap's animation plays");
    assert.ok(Math.max(...fresh.slice(3)) < 120, `an event's one-shot starts again at every ask (${Math.round(Math.max(...fresh.slice(3)))} ms at most)`);
  } finally {
    await context.close();
  }
});

test("an idle game keeps the game's time from its timer, and nothing runs while the page is hidden", async () => {
  const { context, page } = await battle();
  try {
    await page.waitForTimeout(2500);  // no input, nothing changing: the game stands idle
    const r = await page.evaluate(async () => {
      const s = window.__quir.stats;
      const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
      const setHidden = (hidden) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
        document.dispatchEvent(new Event("visibilitychange"));
      };
      const a = s.steps;
      const t0 = performance.now();
      await wait(1000);
      const idle = { steps: s.steps - a, seconds: (performance.now() - t0) / 1000 };
      setHidden(true);
      await wait(100);
      const b = s.steps;
      await wait(1000);
      const hidden = s.steps - b;
      setHidden(false);
      const c = s.steps;
      await wait(500);
      return { idle, hidden, shown: s.steps - c };
    });
    const expected = r.idle.seconds / 0.02;
    assert.ok(Math.abs(r.idle.steps - expected) <= expected * 0.2, `idle, the steps keep pace with real time (${r.idle.steps} in ${r.idle.seconds.toFixed(2)} s)`);
    assert.equal(r.hidden, 0, "no step while the page is hidden");
    assert.ok(r.shown > 10, `the steps come back when it is shown (${r.shown} in 0.5 s)`);
  } finally {
    await context.close();
  }
});

test("the battle asks for a page frame only when the picture changes, and its steps still cover real time", async () => {
  const { context, page } = await battle();
  try {
    await page.evaluate(() => {
      const own = window.requestAnimationFrame.bind(window);
      window.__asked = 0;
      window.requestAnimationFrame = (f) => { window.__asked++; return own(f); };
    });
    // Frames asked and steps run over MS of real time, nothing touched meanwhile.
    const still = (ms) => page.evaluate((wait) => new Promise((resolve) => {
      const s = window.__quir.stats;
      const a = window.__asked, steps = s.steps, t0 = performance.now();
      setTimeout(() => resolve({ asked: window.__asked - a, steps: s.steps - steps, seconds: (performance.now() - t0) / 1000 }), wait);
    }), ms);
    const cases = [
      // The enemy's breath, the hint and the letter loop on the compositor: nothing to draw.
      { when: "idle, the loops running", before: () => page.waitForTimeout(2500) },
      // Still within the active time after a tap, once its effects have played.
      { when: "just after a tap", before: async () => { await h.touch(page, obj("core_tap_area")); await page.waitForTimeout(900); } },
    ];
    for (const c of cases) {
      await c.before();
      const r = await still(1200);
      assert.equal(r.asked, 0, `${c.when}: no page frame asked while nothing changes`);
      const expected = r.seconds / 0.02;
      assert.ok(Math.abs(r.steps - expected) <= expected * 0.2, `${c.when}: the steps keep pace with real time (${r.steps} in ${r.seconds.toFixed(2)} s)`);
    }
    const taps = await page.evaluate(() => window.__quir.stats.taps);
    const asked = await page.evaluate(() => window.__asked);
    await h.touch(page, obj("core_tap_area"));
    await page.waitForFunction((n) => window.__quir.stats.taps > n, taps, { timeout: 5000 });
    assert.ok(await page.evaluate((a) => window.__asked > a, asked), "a tap asks for the frame that takes it");
  } finally {
    await context.close();
  }
});

test("a picture gets its address when its object is first shown, and then it is drawn", async () => {
  const { context, page } = await battle();
  try {
    // The battle's pictures the player has not seen in this game (no kill yet: gear not worn,
    // finds not found, the enemies still waiting).
    const unseen = () => page.evaluate(() => {
      const R = window.__quir.renderer();
      return R.objs.filter((o) => o.built && o.def.art && R.isUnder(o, "battle") && !R.visibleWithParents(o))
        .map((o) => o.el.querySelector(":scope > img.q-art")).filter(Boolean)
        .map((img) => ({ name: img.closest("[data-name]").dataset.name, src: img.hasAttribute("src") }));
    });
    const hidden = await unseen();
    assert.ok(hidden.length > 0, "the battle holds pictures nobody sees yet");
    assert.deepEqual(hidden.filter((p) => p.src).map((p) => p.name), [], "no hidden picture has an address");
    // The pictures in sight, once drawn (a screen's list further down loads as it is scrolled
    // near): how many, and the objects of those not drawn within 5 s.
    const look = () => page.evaluate(() => {
      const shown = [...document.querySelectorAll("img.q-art")].filter((i) => {
        const r = i.getBoundingClientRect();
        return i.offsetParent !== null && r.width > 0 && r.bottom > 0 && r.top < innerHeight;
      });
      return { shown: shown.length, broken: shown.filter((i) => !i.complete || !i.naturalWidth).map((i) => i.closest("[data-name]").dataset.name) };
    });
    const inSight = async () => {
      let r = await look();
      for (let end = Date.now() + 5000; r.broken.length && Date.now() < end; r = await look()) await page.waitForTimeout(100);
      return r;
    };
    let drawn = await inSight();
    assert.ok(drawn.shown > 0, "the battle shows pictures");
    assert.deepEqual(drawn.broken, [], "every picture in sight is drawn");
    await h.openScreen(page, "shop_screen");
    drawn = await inSight();
    assert.ok(drawn.shown > 0, "the shop shows pictures");
    assert.deepEqual(drawn.broken, [], "the shop's pictures in sight are drawn once it opens");
  } finally {
    await context.close();
  }
});
