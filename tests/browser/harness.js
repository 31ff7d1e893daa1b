// Shared set-up of the browser tests: dist/ served on localhost, Debian's Chromium (found on PATH
// or named by QUIR_CHROMIUM) driven by playwright-core, a phone in portrait with touch.
"use strict";
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { chromium } = require("playwright-core");

const ROOT = path.resolve(__dirname, "..", "..");
const DIST = path.join(ROOT, "dist");
const OUT = path.join(ROOT, "build", "test-output");

function findChromium() {
  if (process.env.QUIR_CHROMIUM) return process.env.QUIR_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome", "google-chrome-stable"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch (e) { /* next */ }
  }
  throw new Error("no Chromium found on PATH; set QUIR_CHROMIUM to its path");
}

// Serves dist/ (or another folder) on a free port of 127.0.0.1.
function serve(root) {
  return new Promise((resolve, reject) => {
    const p = spawn(process.execPath, [path.join(ROOT, "web", "serve.js"), root || DIST, "0"],
                    { stdio: ["ignore", "pipe", "inherit"] });
    let out = "";
    p.stdout.on("data", (d) => {
      out += d;
      const m = out.match(/http:\/\/localhost:(\d+)\//);
      if (m) resolve({ url: `http://localhost:${m[1]}/`, stop: () => p.kill() });
    });
    p.on("exit", (code) => reject(new Error("the server ended with " + code)));
  });
}

async function launch() {
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync"];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

// A browser with a profile kept in DIR (not incognito: installability is judged only there), as
// one phone context.
async function persistentPhone(dir, options) {
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launchPersistentContext(dir, Object.assign({ executablePath: findChromium(), headless: true, args }, PHONE, options || {}));
}

const PHONE = {
  viewport: { width: 360, height: 640 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
  locale: "ru-RU",
};

// A phone with a fresh profile. { testHooks: true } opens the page with the test hooks on (see
// hooks below); any other option is playwright's own.
async function phone(browser, options) {
  const { testHooks, ...own } = options || {};
  const context = await browser.newContext(Object.assign({}, PHONE, own));
  if (testHooks) await context.addInitScript(() => { window.QUIR_TEST_HOOKS = true; });
  const page = await context.newPage();
  page.on("pageerror", (e) => { page.__errors = (page.__errors || []).concat(String(e)); });
  page.on("dialog", (d) => { page.__dialogs = (page.__dialogs || []).concat(d.message()); d.dismiss(); });
  return { context, page };
}

async function open(page, url) {
  await page.goto(url);
  await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
}

async function screenshot(page, name) {
  fs.mkdirSync(OUT, { recursive: true });
  await page.screenshot({ path: path.join(OUT, name + ".png") });
}

// One finger (or several at once) on the screen at the centre of an element, through the
// browser's own touch input, then lifted. Several fingers reach the page as one event each, and a
// busy machine may draw a frame between them: for several, the answer is true when every finger
// landed before the page's next frame, as fingers put down together do. One finger is looked at
// no further (its press may well reload the page).
async function touch(page, selector, fingers) {
  const n = fingers || 1;
  const at = await openPoint(page, selector);
  if (n > 1) {
    await page.evaluate((k) => {
      const seen = { downs: 0, together: true };
      window.__fingers = seen;
      const down = () => {
        // Registered after the page's own frame (asked for by the page before this listener
        // ran), so this runs in the frame that first takes the press.
        if (++seen.downs === 1) requestAnimationFrame(() => { if (seen.downs < k) seen.together = false; });
        if (seen.downs === k) document.removeEventListener("pointerdown", down, true);
      };
      document.addEventListener("pointerdown", down, true);
    }, n);
  }
  const cdp = await page.context().newCDPSession(page);
  const points = Array.from({ length: n }, (_, i) => ({ x: at.x + i * 24, y: at.y, id: i }));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
  return n === 1 || page.evaluate(() => window.__fingers.together);
}

// A point of an element that no other control covers (taps there reach the element itself).
async function openPoint(page, selector) {
  const p = await page.locator(selector).first().evaluate((el) => {
    const r = el.getBoundingClientRect();
    for (let fy = 0.5; fy < 0.95; fy += 0.05)
      for (const fx of [0.5, 0.4, 0.6, 0.3, 0.7]) {
        const x = r.left + r.width * fx;
        const y = r.top + r.height * fy;
        const hit = document.elementFromPoint(x, y);
        const hit2 = document.elementFromPoint(x + 24, y);
        if (hit && el.contains(hit) && hit2 && el.contains(hit2)) return { x, y };
      }
    return null;
  });
  if (!p) throw new Error("no open point on " + selector);
  return p;
}

// The text a player reads on an object of the scene (by its scene name).
// A closed screen stands out of the document: its objects are read from the renderer then.
async function textOf(page, name) {
  return page.evaluate((n) => {
    const o = window.__quir.renderer().byName.get(n);
    const el = document.querySelector(`[data-name="${n}"]`) || (o && o.el);
    return el.innerText.trim();
  }, name);
}

// Lets the game run some frames (physics steps come from real time).
function frames(page, n) {
  return page.evaluate((k) => new Promise((r) => {
    let i = 0;
    const f = () => (++i >= k ? r() : requestAnimationFrame(f));
    requestAnimationFrame(f);
  }), n || 3);
}

const obj = (name) => `[data-name="${name}"]`;

// A fresh game past the first-run questions: language chosen, name panel closed.
async function freshGame(browser, url, language, options) {
  const { context, page } = await phone(browser, options);
  await open(page, url);
  await page.locator(obj(language === "en" ? "core_lang_en" : "core_lang_ru")).tap();
  await frames(page, 3);
  await closeNamePanel(page);
  return { context, page };
}

async function closeNamePanel(page) {
  const close = page.locator(`${obj("shell_name")} .q-close`);
  if (await close.isVisible()) await close.tap();
}

// The tutorial as a player goes through it: the start button, the guide's speeches, five taps on
// the practice enemy (2 vella), the first sword bought with them in the shop, and the end. The
// game stands then with 0 vella and 2 damage. Afterwards the start button stands at every launch;
// enter() presses it.
async function finishTutorial(page) {
  const tap = (name) => page.locator(obj(name)).tap();
  await tap("buttonevent");
  await tap("ui_tut_next1");
  await tap("ui_tut_next2");
  for (let i = 0; i < 5; i++) await tap("obuch_samslime");
  await tap("ui_tut_next3");
  await tap("ui_tut_next4");
  await tap("ui_tut_next5");
  await page.locator(obj("shop_screen")).waitFor({ state: "visible", timeout: 5000 });
  await tap("shop_buy_1");
  await frames(page, 3);
  await closeScreen(page, "shop_screen");
  await tap("ui_tut_next6");
  await tap("obuch_prodolshenie");
  await frames(page, 3);
}

// A game past the tutorial given through the test hooks: the tutorial's own end (its finished
// flag, the first purchase's mark), then the start button as at every launch. 0 vella, 1 damage.
async function pastTutorial(page) {
  await hooks.set(page, "molitwaone.greatobuchenuie", 1);
  await hooks.set(page, "buy1.proshlapokupka", 2);
  await enter(page);
}

async function enter(page) {
  const start = page.locator(obj("buttonevent"));
  await start.waitFor({ state: "visible", timeout: 3000 }).catch(() => {});
  if (await start.isVisible()) await start.tap();
  await frames(page, 2);
}

// A screen opened the way a player does: the menu, then the screen's entry.
async function openScreen(page, name) {
  await page.locator("#nav-button").tap();
  await page.locator(`.launcher-item[data-screen="${name}"]`).tap();
  await page.locator(obj(name)).waitFor({ state: "visible", timeout: 5000 });
}

async function closeScreen(page, name) {
  await page.locator(`${obj(name)} .q-close`).tap();
  await page.locator(obj(name)).waitFor({ state: "hidden", timeout: 5000 });
}

// A reload as the player makes one, waiting for the game to stand again.
async function reload(page) {
  await page.reload();
  await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
  await frames(page, 3);
  await closeNamePanel(page);
  await enter(page);
}

// Stops the page's animations and transitions: taps need not wait for a sheet to settle, and a
// screenshot shows the still picture.
// A constructed style sheet: the page's policy refuses <style> elements.
function still(page) {
  return page.evaluate(() => {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync("*, *::before, *::after { animation: none !important; transition: none !important; }");
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  });
}

// The test hooks of a page opened with { testHooks: true }: a player's state given directly
// ("Game.money", 500), the next random draws forced, game time run ahead, a member read.
const hooks = {
  set: (page, member, value) => page.evaluate(([m, v]) => {
    const [c, f] = m.split(".");
    window.__quir.test.set(c, f, v);
  }, [member, value]),
  force: (page, ...values) => page.evaluate((vs) => window.__quir.test.force(...vs), values),
  advance: (page, seconds) => page.evaluate((s) => window.__quir.test.advance(s), seconds),
  videoSeconds: (page, seconds) => page.evaluate((s) => window.__quir.test.videoSeconds(s), seconds),
  get: (page, member) => page.evaluate((m) => {
    const [c, f] = m.split(".");
    return window.__quir.get(c, f);
  }, member),
};

// What a player reads on an object: null while it is not visible.
async function reads(page, name) {
  const loc = page.locator(obj(name)).first();
  if (!(await loc.isVisible())) return null;
  return (await loc.innerText()).trim();
}

// Waits until the object shows the text (or, with null, until it is hidden), then asserts it.
async function waitReads(page, name, want) {
  await page.waitForFunction(([sel, w]) => {
    const el = document.querySelector(sel);
    const shown = !!el && el.offsetParent !== null;
    return w === null ? !shown : shown && el.innerText.trim() === w;
  }, [obj(name), want], { timeout: 10000 }).catch(() => {});
  const got = await reads(page, name);
  if (got !== want) throw new Error(`${name} reads ${JSON.stringify(got)}, not ${JSON.stringify(want)}`);
}

// A timer label: the first number it reads is within `slack` of `want`. The game's clock also
// runs in real time while a test looks: given `since` (mark(page) when the countdown stood at
// `want` plus what was run ahead since), the seconds played since then are taken off `want`.
const mark = (page) => page.evaluate(() => window.__quir.stats.steps);
async function readsAbout(page, name, want, slack, since) {
  const sl = slack === undefined ? 3 : slack;
  const expected = () => page.evaluate(([w, from]) => (from === null ? w : w - (window.__quir.stats.steps - from) * 0.02),
                                      [want, since === undefined ? null : since]);
  const near = (t, w) => {
    const m = t && t.match(/-?\d+/);
    return m && Math.abs(Number(m[0]) - w) <= sl;
  };
  await page.waitForFunction(([sel, w, s, from]) => {
    const el = document.querySelector(sel);
    const m = el && el.offsetParent !== null && el.innerText.match(/-?\d+/);
    const now = from === null ? w : w - (window.__quir.stats.steps - from) * 0.02;
    return m && Math.abs(Number(m[0]) - now) <= s;
  }, [obj(name), want, sl, since === undefined ? null : since], { timeout: 5000 }).catch(() => {});
  const got = await reads(page, name);
  const w = await expected();
  if (!near(got, w)) throw new Error(`${name} reads ${JSON.stringify(got)}, not about ${Math.round(w * 10) / 10}`);
  return got;
}

async function visible(page, name) {
  return page.locator(obj(name)).first().isVisible();
}

// Every entry the game keeps in the browser's store, by key (prefix taken off).
function storeEntries(page) {
  return page.evaluate(() => {
    const out = {};
    for (let i = 0; i < localStorage.length; i++) {
      const k = localStorage.key(i);
      if (k.startsWith("quirendal:")) out[k.slice(10)] = localStorage.getItem(k);
    }
    return out;
  });
}

// What every test file starts with: dist/ served and one Chromium; stop() ends both.
async function start() {
  return { server: await serve(), browser: await launch() };
}
async function stop(server, browser) {
  if (browser) await browser.close();
  if (server) server.stop();
}

// A test file of journeys: dist/ served and one Chromium for the file, and journey(title, [view,]
// body) for each test: a fresh profile with the test hooks on, past the tutorial (0 vella,
// 1 damage) with the page's animations stopped, then body(page); the page must raise no script
// error on the way. Defaults and view: language ("en"), viewport, videoSeconds (the test-mode
// video's length), moneyReads (what the vella counter reads before the body starts).
function journeys(defaults) {
  const { test, before, after } = require("node:test");
  const assert = require("node:assert/strict");
  let server;
  let browser;
  before(async () => ({ server, browser } = await start()));
  after(() => stop(server, browser));
  return (title, view, body) => {
    if (!body) [view, body] = [{}, view];
    const v = Object.assign({ language: "en" }, defaults, view);
    test(title, async () => {
      const options = { testHooks: true, deviceScaleFactor: 1 };
      if (v.viewport) options.viewport = v.viewport;
      const { context, page } = await freshGame(browser, server.url, v.language, options);
      try {
        await pastTutorial(page);
        await still(page);
        if (v.videoSeconds) await hooks.videoSeconds(page, v.videoSeconds);
        if (v.moneyReads !== undefined) await waitReads(page, "moneyText", v.moneyReads);
        await body(page);
        assert.deepEqual(page.__errors || [], [], "no script error on the page");
      } finally {
        await context.close();
      }
    });
  };
}

// A press of a control by its scene name, and the frames that answer it. A control drawn
// unavailable (aria-disabled) still takes the press, where Playwright's tap would wait for it to
// be enabled: it is tapped once it is visible. The press is over once the finger's events have
// reached the page (the landing, and the click a control presses on), however slow the machine.
// The game's idle check comes up over everything after one kill in 249 (kills go on in real time
// and in time run ahead): a press it took away is answered as a player does, "I'm here", and made
// again. A press that lands on anything else is an error naming what it landed on.
async function press(page, name) {
  const control = page.locator(obj(name));
  const here = page.locator(obj("core_afk_check"));
  for (let attempt = 1; ; attempt++) {
    await control.waitFor({ state: "visible", timeout: 5000 });
    // A finger first scrolls the control clear of the bars that stay put (the menu at the bottom):
    // a forced tap lands on whatever is on top of the control's centre.
    await control.evaluate((el) => {
      el.scrollIntoView({ block: "center" });
      const seen = { down: null, clicked: false, noClick: false, el };
      window.__press = seen;
      const named = (t) => {
        const o = t.closest && t.closest("[data-name]");
        return o ? o.dataset.name : String(t.nodeName).toLowerCase();
      };
      document.addEventListener("pointerdown", (e) => { seen.down = { on: el.contains(e.target), name: named(e.target) }; },
                                { capture: true, once: true });
      // The battle's tap areas take their tap as the finger lands and cancel the click.
      window.addEventListener("touchstart", (e) => { if (e.defaultPrevented) seen.noClick = true; }, { once: true });
      document.addEventListener("click", () => { seen.clicked = true; }, { capture: true, once: true });
    });
    await control.tap({ force: true });
    const down = await page.waitForFunction(() => {
      const s = window.__press;
      return s.down && (!s.down.on || s.clicked || s.noClick || s.el.disabled) && s.down;
    }, null, { timeout: 30000 }).then((d) => d.jsonValue());
    if (down.on) break;
    const idleCheck = down.name === "core_afk_check" || (await here.isVisible());
    if (!idleCheck || attempt === 3) throw new Error(`the press of ${name} landed on ${down.name}`);
    if (down.name !== "core_afk_check") await here.tap();
    await here.waitFor({ state: "hidden", timeout: 10000 });
  }
  await frames(page, 3);
}

// The page's wasm module, kept where a test can see it (the page itself hands it to no one).
function keepModule(context) {
  return context.addInitScript(() => {
    let made;
    Object.defineProperty(window, "createQuir", {
      configurable: true,
      get() { return made; },
      set(f) { made = (opts) => f(opts).then((M) => { window.__module = M; return M; }); },
    });
  });
}

module.exports = {
  keepModule,
  start, stop, journeys, press, openPoint, serve, launch, phone, open, screenshot, touch, textOf, frames, OUT, DIST, obj,
  freshGame, closeNamePanel, finishTutorial, pastTutorial, enter, openScreen, closeScreen, reload, still, hooks, reads, waitReads, readsAbout, mark, visible,
  storeEntries, persistentPhone,
};
