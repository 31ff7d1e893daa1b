// Two tabs of one phone's browser: one plays and stores at a time. The second says the game is
// open in the other, in the player's language; taking over there makes the first store once and
// stop; a page left behind (no Web Locks, or an older build) never stores over newer records.
// Screenshots of the notice in build/test-output/.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj, hooks } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

const PHONE = { viewport: { width: 390, height: 844 }, testHooks: true };
const TITLES = {
  elsewhere: { ru: "Игра открыта в другой вкладке", en: "The game is open in another tab" },
  updated: { ru: "Игра обновилась в другой вкладке", en: "The game was updated in another tab" },
};

// A game past the tutorial in the first tab; the context's clock is the test's (running on).
async function firstTab(language, options) {
  const { context, page } = await h.phone(browser, Object.assign({}, PHONE, options));
  await page.clock.install();
  await h.open(page, server.url);
  await page.locator(obj(language === "en" ? "core_lang_en" : "core_lang_ru")).tap();
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  await h.pastTutorial(page);
  return { context, page };
}

async function tapEnemy(page, n) {
  for (let i = 0; i < n; i++) {
    await h.touch(page, obj("core_tap_area"));
    await h.frames(page, 2);
  }
}

async function secondTab(context, route) {
  const page = await context.newPage();
  page.on("pageerror", (e) => { page.__errors = (page.__errors || []).concat(String(e)); });
  if (route) await route(page);
  await h.open(page, server.url);
  return page;
}

// The page is left (its pagehide) and closed.
async function leave(page) {
  await page.goto("about:blank");
  await page.close();
}

const money = async (page) => JSON.parse((await h.storeEntries(page)).SV || "{}").money;
const notice = (page) => page.locator("#tab-notice");

async function seesNotice(page, kind, language) {
  await notice(page).waitFor({ state: "visible", timeout: 5000 });
  assert.equal(await page.locator("#tab-notice h2").innerText(), TITLES[kind][language]);
  const box = await page.locator("#tab-notice-play").boundingBox();
  assert.ok(box.width >= 44 && box.height >= 44, `the control is ${box.width}x${box.height}`);
}

test("the second tab says the game is open in the first; the first's progress survives the second's pagehide", async () => {
  const { context, page: a } = await firstTab("ru");
  await tapEnemy(a, 10);
  await a.clock.runFor(31000);             // the first autosave
  const first = await money(a);
  assert.equal(first, await hooks.get(a, "Game.money"));

  const b = await secondTab(context);
  await seesNotice(b, "elsewhere", "ru");
  await h.screenshot(b, "tabs-second-ru");
  assert.equal(await b.locator(obj("core_tap_area")).evaluate((el) => el.closest("[inert]") !== null), true,
               "nothing behind the notice can be pressed");
  // More progress in the first tab, stored after the second one launched.
  await hooks.set(a, "Game.money", first + 500);
  await a.clock.runFor(31000);
  assert.equal(await money(a), first + 500);
  await leave(b);
  assert.equal(await money(a), first + 500, "the second tab stored nothing");
  await hooks.set(a, "Game.money", first + 750);
  await a.clock.runFor(31000);
  assert.equal(await money(a), first + 750, "the first tab's autosave");
  assert.deepEqual(a.__errors || [], []);
  await context.close();
});

test("taking over in the second tab: the first stores once, stops storing and shows the notice", async () => {
  const { context, page: a } = await firstTab("en");
  await tapEnemy(a, 10);
  await hooks.set(a, "Game.money", 1234);   // not stored yet
  const b = await secondTab(context);
  await seesNotice(b, "elsewhere", "en");    // the first tab's language, before it stored anything
  const pausesBefore = await a.evaluate(() => window.__quir.stats.pauses);
  await Promise.all([b.waitForEvent("load"), b.locator("#tab-notice-play").tap()]);
  await b.waitForSelector("html[data-ready='1']", { timeout: 20000 });
  await seesNotice(a, "elsewhere", "en");
  await h.screenshot(a, "tabs-taken-over-en");
  assert.equal(await a.evaluate(() => window.__quir.stats.pauses), pausesBefore + 1, "the first stored once");
  assert.equal(await notice(b).isVisible(), false);
  await h.closeNamePanel(b);
  await h.enter(b);
  await h.waitReads(b, "moneyText", "1234");

  // The second tab plays and stores; the first stores nothing more, not even as it is left.
  await tapEnemy(b, 5);
  await hooks.set(b, "Game.money", 4321);
  await b.clock.runFor(31000);
  assert.equal(await money(b), 4321, "the second tab's autosave");
  assert.equal(await a.evaluate(() => window.__quir.stats.pauses), pausesBefore + 1);
  await leave(a);
  assert.equal(await money(b), 4321);
  assert.deepEqual(b.__errors || [], []);
  await context.close();
});

test("the stamp is read before every write: a newer one stored without a storage event stops the tab", async () => {
  const { context, page: a } = await firstTab("en");
  await a.clock.runFor(31000);                // an autosave: the stamp stands where this tab wrote it
  const saved = await h.storeEntries(a);
  // A write this tab never hears of (the storage event goes to other documents only, and a tab
  // frozen meanwhile hears of none).
  const stamp = await a.evaluate(() => {
    const s = JSON.parse(localStorage.getItem("quirendal-stamp"));
    s.gen += 3;
    localStorage.setItem("quirendal-stamp", JSON.stringify(s));
    return JSON.stringify(s);
  });
  await hooks.set(a, "Game.money", 4242);
  await a.evaluate(() => window.dispatchEvent(new Event("pagehide")));   // a store pass
  assert.deepEqual(await h.storeEntries(a), saved, "nothing written");
  assert.equal(await a.evaluate(() => localStorage.getItem("quirendal-stamp")), stamp);
  await seesNotice(a, "elsewhere", "en");
  await a.clock.runFor(31000);
  assert.deepEqual(await h.storeEntries(a), saved, "nor at the next autosave");
  assert.deepEqual(a.__errors || [], []);
  await context.close();
});

// Without Web Locks both tabs play; the stamp beside the records decides who may store.
const NO_LOCKS = () => { Object.defineProperty(Navigator.prototype, "locks", { configurable: true, get: () => undefined }); };
const cases = [
  { what: "a tab whose save is older", build: null, kind: "elsewhere", language: "ru" },
  { what: "an older build's page", build: "a-newer-build", kind: "updated", language: "en" },
];
for (const c of cases) {
  test(`without Web Locks, ${c.what} never stores over newer records`, async () => {
    // Service workers off: the newer build's stamp is served to the second tab alone.
    const { context, page: a } = await firstTab(c.language, { serviceWorkers: "block" });
    await context.addInitScript(NO_LOCKS);
    await h.reload(a);                      // the first tab, without Web Locks too
    await a.clock.runFor(31000);           // the first tab's autosave
    const route = c.build && ((p) => p.route("**/build.js", (r) => r.fulfill({
      contentType: "text/javascript",
      body: `export const build = ${JSON.stringify(c.build)};`,
    })));
    const b = await secondTab(context, route);
    await h.enter(b);
    await hooks.set(b, "Game.money", 777);
    await leave(b);                         // the second tab stores on its pagehide
    assert.equal(await money(a), 777);

    await seesNotice(a, c.kind, c.language);
    await h.screenshot(a, `tabs-behind-${c.kind}-${c.language}`);
    await a.clock.runFor(31000);
    await a.evaluate(() => window.dispatchEvent(new Event("pagehide")));
    assert.equal(await money(a), 777, "the tab behind stored nothing");
    // Nor does a save code of its own game imported there (the controls sit behind the notice:
    // a script presses them).
    const status = await a.evaluate(() => {
      // The settings screen is closed, so out of the document: its section is found through it.
      const settings = window.__quir.renderer().byName.get("shell_settings").el;
      const by = (id) => settings.querySelector("#" + id);
      settings.querySelector("#savecode .savecode-button").click();
      by("savecode-in").value = by("savecode-out").value;
      by("savecode-replace").click();
      return by("savecode-status").textContent;
    });
    assert.match(status, /Nothing has changed|Ничего не изменилось/);
    assert.equal(await money(a), 777);
    await context.close();
  });
}
