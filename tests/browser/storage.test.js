// What the page says of the browser's store: writes refused, then written after all ("saved
// again", once); the "not being saved" warning again after its interval even with the wall clock
// set back; records that cannot be read, however many, as one message in the player's language.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

const TEXTS = {
  en: { refused: "Progress is not being saved: the browser's storage is full or unavailable. The game goes on.",
        again: "Progress is saved again.",
        unreadable: "Some saved progress could not be read; those parts start over." },
  ru: { refused: "Прогресс не сохраняется: хранилище браузера заполнено или недоступно. Игра продолжается.",
        again: "Прогресс снова сохраняется.",
        unreadable: "Часть сохранённого прогресса не прочиталась; эти части начнутся заново." },
};

// A store that refuses the game's writes while window.__refuse is set (as a full one does).
const REFUSING = () => {
  const own = Storage.prototype.setItem;
  Storage.prototype.setItem = function (k, v) {
    if (window.__refuse && String(k).startsWith("quirendal:")) throw new DOMException("full", "QuotaExceededError");
    return own.call(this, k, v);
  };
};

const toasts = (page) => page.locator(".toast").allInnerTexts();
const store = (page) => page.evaluate(() => window.dispatchEvent(new Event("pagehide")));

async function game(language) {
  const { context, page } = await h.phone(browser, { testHooks: true });
  await context.addInitScript(REFUSING);
  await page.clock.install();
  await h.open(page, server.url);
  await page.locator(obj(language === "en" ? "core_lang_en" : "core_lang_ru")).tap();
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  await h.pastTutorial(page);
  return { context, page };
}

for (const language of ["en", "ru"]) {
  test(`refused writes written after all are answered once (${language})`, async () => {
    const { context, page } = await game(language);
    const t = TEXTS[language];
    await page.evaluate(() => { window.__refuse = true; });
    await h.hooks.set(page, "Game.money", 77);
    await store(page);
    assert.deepEqual(await toasts(page), [t.refused]);
    await page.clock.runFor(10000);            // the warning goes
    await page.evaluate(() => { window.__refuse = false; });
    await store(page);
    assert.deepEqual(await toasts(page), [t.again]);
    assert.equal(JSON.parse((await h.storeEntries(page)).SV).money, 77);
    await h.screenshot(page, `storage-saved-again-${language}`);
    await page.clock.runFor(10000);
    await store(page);
    await h.hooks.set(page, "Game.money", 78);
    await store(page);
    assert.deepEqual(await toasts(page), [], "said once");
    assert.deepEqual(page.__errors || [], []);
    await context.close();
  });
}

test("the warning comes again after its interval with the wall clock set back an hour", async () => {
  const { context, page } = await game("en");
  await page.evaluate(() => { window.__refuse = true; });
  await h.hooks.set(page, "Game.money", 5);
  await store(page);
  assert.deepEqual(await toasts(page), [TEXTS.en.refused]);
  await page.clock.runFor(10000);
  await h.hooks.set(page, "Game.money", 6);
  await store(page);
  assert.deepEqual(await toasts(page), [], "not again within the minute");
  await page.clock.setSystemTime(await page.evaluate(() => Date.now() - 3600 * 1000));
  await page.clock.runFor(61000);
  await h.hooks.set(page, "Game.money", 7);
  await store(page);
  assert.deepEqual(await toasts(page), [TEXTS.en.refused]);
  await context.close();
});

for (const language of ["en", "ru"]) {
  test(`several unreadable records are one message in the player's language, the detail in the console (${language})`, async () => {
    const { context, page } = await game(language);
    await store(page);
    const keys = Object.keys(await h.storeEntries(page)).filter((k) => k !== "Name" && k !== "SV").sort();  // the game and its language stay
    assert.ok(keys.length >= 3, keys.join());
    // Broken on a page of the site without the game (the game's page stores as it is left).
    await page.goto(server.url + "manifest.webmanifest");
    await page.evaluate((ks) => { for (const k of ks) localStorage.setItem("quirendal:" + k, "{broken"); }, keys.slice(0, 3));
    const console = [];
    page.on("console", (m) => { if (m.type() === "warning") console.push(m.text()); });
    await page.goto(server.url);
    await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
    assert.deepEqual(await toasts(page), [TEXTS[language].unreadable]);
    await h.screenshot(page, `storage-unreadable-${language}`);
    for (const k of keys.slice(0, 3)) assert.ok(console.some((c) => c.includes(`"${k}"`)), `the console names ${k}`);
    assert.deepEqual(page.__errors || [], []);
    await context.close();
  });
}
