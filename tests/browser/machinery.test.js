// The page's own machinery, on the page's clock (Playwright's clock drives its timers, frames and
// performance.now): the autosave every 30 s of play, the store when the page is hidden, the
// catch-up cap after a stall, a press inside a hidden panel; a browser that refuses storage; an
// offline launch through the service worker; audio that starts on the first gesture.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj, hooks, waitReads } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

// A game past the tutorial on a page whose clock the test holds (stopped: it moves only when the
// test runs it). options: playwright's, plus { initScript }.
async function clockedGame(language, options) {
  const { initScript, ...own } = options || {};
  const { context, page } = await h.phone(browser, Object.assign({ testHooks: true }, own));
  if (initScript) await context.addInitScript(initScript);
  await page.clock.install();
  await h.open(page, server.url);
  await page.locator(obj(language === "en" ? "core_lang_en" : "core_lang_ru")).tap();
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  await h.pastTutorial(page);
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
  return { context, page };
}

// The record "SV" as stored, or null.
async function storedGame(page) {
  const sv = (await h.storeEntries(page)).SV;
  return sv ? JSON.parse(sv) : null;
}

const stat = (page, name) => page.evaluate((n) => window.__quir.stats[n], name);

test("the autosave stores after 30 s of play, and not before", async () => {
  const { context, page } = await clockedGame("en");
  await hooks.set(page, "Game.money", 111);
  // Second by second until the first autosave (the game has played a moment before).
  for (let s = 0; s < 31 && (await stat(page, "pauses")) === 0; s++) await page.clock.runFor(1000);
  assert.equal((await storedGame(page))?.money, 111, "the first autosave within 31 s");
  await hooks.set(page, "Game.money", 222);
  await page.clock.runFor(28000);
  assert.equal((await storedGame(page)).money, 111, "no store 28 s after the last");
  await page.clock.runFor(3000);
  assert.equal((await storedGame(page)).money, 222, "the next one 30 s after the last");
  await context.close();
});

test("hiding the page stores the game, and so does showing it again", async () => {
  const { context, page } = await clockedGame("ru");
  const setVisibility = (hidden) => page.evaluate((hd) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => hd });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hd ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await hooks.set(page, "Game.money", 333);
  await page.clock.runFor(1000);
  assert.equal(await storedGame(page), null, "nothing stored yet");
  await setVisibility(true);
  assert.equal((await storedGame(page)).money, 333);
  await setVisibility(false);
  await hooks.set(page, "Game.money", 444);
  await setVisibility(true);
  assert.equal((await storedGame(page)).money, 444);
  await context.close();
});

test("after a stall of 5 s the game catches up at most 1/3 s of steps", async () => {
  const { context, page } = await clockedGame("en");
  await page.clock.runFor(1000);
  const before = await stat(page, "steps");
  await page.clock.fastForward(5000);  // one frame, 5 s after the last
  const steps = (await stat(page, "steps")) - before;
  assert.ok(steps >= 16 && steps <= 17, `${steps} steps of 0.02 s after the stall`);
  await context.close();
});

test("a control inside a panel the rules hide cannot be pressed", async () => {
  const { context, page } = await clockedGame("en");
  await hooks.set(page, "Game.bones", 5);
  await hooks.set(page, "Game.bolt", 5);
  await h.openScreen(page, "heroes_screen");
  // The same level-up as the shown button, inside the panel of an ascended hero (hidden).
  const hidden = page.locator(obj("heroes_nerith_levelup_ascended"));
  assert.equal(await hidden.isVisible(), false);
  await hidden.dispatchEvent("click");
  await page.clock.runFor(1000);
  assert.equal(await hooks.get(page, "Game.bones"), 5, "no masks spent");
  await waitReads(page, "heroes_nerith_level", "Lv. 1 / 20");
  await page.locator(obj("heroes_nerith_levelup")).tap();
  await page.clock.runFor(1000);
  await waitReads(page, "heroes_nerith_level", "Lv. 2 / 20");
  await context.close();
});

test("a browser that refuses storage: the warning, the game goes on, an import is refused", async () => {
  // As a browser that blocks site data: the stores and the locks refuse.
  const initScript = () => {
    const refuse = () => { throw new DOMException("The operation is insecure.", "SecurityError"); };
    Object.defineProperty(window, "localStorage", { configurable: true, get: refuse });
    Object.defineProperty(window, "sessionStorage", { configurable: true, get: refuse });
    if (navigator.locks) navigator.locks.request = () => Promise.reject(new DOMException("denied", "SecurityError"));
  };
  const { context, page } = await h.phone(browser);
  await context.addInitScript(initScript);
  await h.open(page, server.url);
  const warning = "Прогресс не сохраняется: хранилище браузера заполнено или недоступно. Игра продолжается.";
  await page.locator(".toast", { hasText: warning }).waitFor({ timeout: 5000 });
  await h.screenshot(page, "storage-refused");
  await page.locator(obj("core_lang_ru")).tap();
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  await h.finishTutorial(page);   // five taps, two vella and the first sword: the game goes on
  await waitReads(page, "damageText", "2");

  await h.openScreen(page, "shell_settings");
  await page.locator("#savecode .savecode-button", { hasText: "Получить код" }).tap();
  const code = await page.locator("#savecode-out").inputValue();
  await page.locator("#savecode-in").fill(code);
  await page.locator("#savecode-import").tap();
  await page.locator("#savecode-replace").tap();
  await page.waitForFunction(() => !document.getElementById("savecode-status").hidden);
  assert.equal(await page.locator("#savecode-status").innerText(),
               "Прогресс не записан: хранилище браузера заполнено или недоступно. Ничего не изменилось.");
  await h.frames(page, 5);
  assert.equal(await page.locator("html[data-ready='1']").count(), 1, "no relaunch");
  assert.deepEqual(page.__errors || [], []);
  await context.close();
});

test("a returning player launches offline through the service worker", async () => {
  const own = await h.serve();  // this test's own server, stopped to go offline
  const { context, page } = await h.phone(browser);
  await h.open(page, own.url);
  await page.locator(obj("core_lang_en")).tap();
  // The worker has cached the build and is active (it controls the page from the next launch on:
  // a running game never changes builds).
  await page.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active));
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  own.stop();
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  await waitReads(page, "osnowattack", "Tap the enemy!");
  await h.touch(page, obj("buttonevent"));
  await h.screenshot(page, "offline-launch");
  assert.deepEqual(page.__errors || [], []);
  await context.close();
});

// --- audio ---------------------------------------------------------------------------------------

// What the page holds, read without giving it a user gesture (Playwright's own evaluation does).
async function peek(cdp, expression) {
  const r = await cdp.send("Runtime.evaluate", { expression, returnByValue: true, userGesture: false });
  return r.result.value;
}
async function until(cdp, expression, what) {
  for (let i = 0; i < 200; i++) {
    if (await peek(cdp, expression)) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error("never: " + what);
}

test("audio starts on the first gesture after a reload, with no warning", async () => {
  const { context, page } = await h.freshGame(browser, server.url, "en");
  const warnings = [];
  page.on("console", (m) => { if (m.type() === "warning" || m.type() === "error") warnings.push(m.text()); });
  const cdp = await context.newCDPSession(page);
  await page.goto(server.url);   // a new page (the old one stored the language): no gesture yet
  await until(cdp, "document.documentElement.dataset.ready === '1'", "the page ready");
  await new Promise((r) => setTimeout(r, 500));
  assert.equal(await peek(cdp, "navigator.userActivation.hasBeenActive"), false);
  assert.equal(await peek(cdp, "Quir.sound.state"), "none", "no audio before a gesture");
  // A finger on the start button, through the browser's own touch input.
  const at = await peek(cdp, `(() => { const r = document.querySelector('[data-name="buttonevent"]').getBoundingClientRect();
                                       return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await new Promise((r) => setTimeout(r, 300));
  assert.deepEqual(warnings, []);
  await until(cdp, "Quir.sound.state === 'running'", "audio running on the first gesture");
  await context.close();
});
