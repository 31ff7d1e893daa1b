// A fault in the game's module (a WebAssembly trap, forced by the test build's qw_testTrap in the
// call named): the page stores nothing of what the trap left, launches again from the last stored
// records and tells the player so in their language; a start that traps is tried once more, and
// a second trap says what to do. Screenshots in build/test-output/.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj, hooks } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

const RESTARTED = {
  ru: "Произошёл сбой, и игра перезапустилась с последнего сохранения.",
  en: "Something went wrong, and the game restarted from the last save.",
};
const FAILED = {
  ru: "В игре произошёл сбой",
  en: "The game stopped because of a fault",
};
const VIEWS = {
  portrait: { width: 390, height: 844 },
  small: { width: 360, height: 640 },
  landscape: { width: 844, height: 390 },
};

const stored = (page) => page.evaluate(() => window.dispatchEvent(new Event("pagehide")));
const money = (page) => hooks.get(page, "Game.money");

// The page's own starts of the module trap, the first `n` of them (counted in sessionStorage
// across the page's reloads), in qw_start itself.
function trapStarts(context, n) {
  return context.addInitScript((count) => {
    let made;
    Object.defineProperty(window, "createQuir", {
      configurable: true,
      get() { return made; },
      set(f) {
        made = (opts) => f(opts).then((M) => {
          const start = M._qw_start;
          M._qw_start = (...a) => {
            const k = Number(sessionStorage.getItem("test:starts") || 0) + 1;
            sessionStorage.setItem("test:starts", String(k));
            return k <= count ? M._qw_testTrap() : start(...a);
          };
          return M;
        });
      },
    });
  }, n);
}
const starts = (page) => page.evaluate(() => Number(sessionStorage.getItem("test:starts")));

// A trap in a later call: what makes the page call it.
const calls = [
  // call, language, view, what makes the call
  ["steps", "en", "portrait", async () => {}],                  // the clock's next frame
  ["press", "ru", "small", (page) => h.touch(page, obj("core_tap_area"))],
  ["pause", "en", "landscape", (page) => stored(page)],          // the page is left
  ["text", "ru", "landscape", (page) => hooks.set(page, "Game.money", 5)],  // the journal's read
];
for (const [call, language, view, make] of calls) {
  test(`a trap in ${call}: the game relaunches from the last save, the player is told, nothing newer is stored`, async () => {
    const { context, page } = await h.freshGame(browser, server.url, language, { testHooks: true, viewport: VIEWS[view] });
    await h.pastTutorial(page);
    await hooks.set(page, "Game.money", 300);
    await stored(page);
    const before = await h.storeEntries(page);
    assert.equal(JSON.parse(before.SV).money, 300);
    await hooks.set(page, "Game.money", 900);   // newer than the save: lost with the trap
    await h.frames(page, 3);

    await page.evaluate((c) => window.__quir.test.trap(c), call);
    await Promise.all([page.waitForEvent("load", { timeout: 20000 }), make(page)]);
    await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
    assert.deepEqual(await h.storeEntries(page), before, "the store is as the last save left it");
    const notice = page.locator(".toast", { hasText: RESTARTED[language] });
    await notice.waitFor({ timeout: 5000 });
    await h.still(page);
    await h.screenshot(page, `recovery-restarted-${call}-${language}-${view}`);
    assert.equal(await money(page), 300, "the game plays from the last save");
    await h.closeNamePanel(page);
    await h.enter(page);
    const played = () => page.evaluate(() => [window.__quir.stats.taps, window.__quir.stats.steps]);
    const [taps, steps] = await played();
    await h.touch(page, obj("core_tap_area"));
    await h.frames(page, 10);
    const [taps2, steps2] = await played();
    assert.ok(taps2 === taps + 1 && steps2 > steps, "the relaunched game plays");
    assert.deepEqual(page.__errors || [], [], "no script error on the page");
    await context.close();
  });
}

test("a start that traps once is tried again and plays", async () => {
  const { context, page } = await h.phone(browser, { locale: "en-US", viewport: VIEWS.portrait });
  await trapStarts(context, 1);
  await page.goto(server.url);
  await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
  assert.equal(await starts(page), 2);
  await page.locator(".toast", { hasText: RESTARTED.en }).waitFor({ timeout: 5000 });
  assert.equal(await page.locator("#fault").count(), 0);
  await page.locator(obj("core_lang_en")).tap();
  assert.deepEqual(page.__errors || [], []);
  await context.close();
});

test("a start that traps twice says what to do, in the player's language, and stores nothing", async () => {
  for (const language of ["ru", "en"]) {
    for (const [view, viewport] of Object.entries(VIEWS)) {
      const { context, page } = await h.phone(browser, { locale: language === "en" ? "en-US" : "ru-RU", viewport });
      await h.open(page, server.url);
      await stored(page);
      const before = await h.storeEntries(page);
      await trapStarts(context, 2);
      await page.reload();
      await page.locator("#fault").waitFor({ timeout: 20000 });
      assert.equal(await starts(page), 2, "tried once more, then no more");
      assert.equal(await page.locator("#fault-title").innerText(), FAILED[language]);
      assert.match(await page.locator("#fault-text").innerText(),
                   language === "en" ? /Reload the page in a while.*save code/ : /Обновите страницу чуть позже.*код сохранения/);
      const box = await page.locator("#fault-reload").boundingBox();
      assert.ok(box.width >= 44 && box.height >= 44, `the control is ${box.width}x${box.height}`);
      await h.still(page);
      await h.screenshot(page, `recovery-failed-${language}-${view}`);
      assert.deepEqual(await h.storeEntries(page), before, "nothing stored");
      assert.equal(await page.locator("html[data-ready='1']").count(), 0);
      assert.deepEqual(page.__errors || [], []);
      // A reload by hand tries afresh (the fault gone).
      await page.evaluate(() => sessionStorage.setItem("test:starts", "5"));
      await page.reload();
      await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
      assert.equal(await page.locator("#fault").count(), 0);
      await context.close();
    }
  }
});
