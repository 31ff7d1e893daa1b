// The save code of the settings screen: a game exported, copied and imported on a fresh profile
// is the same game; a broken or foreign code is refused in the player's language and changes
// nothing. Screenshots in build/test-output/.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj, hooks, waitReads } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

const CLIPBOARD = { permissions: ["clipboard-read", "clipboard-write"] };

async function exportCode(page) {
  await h.openScreen(page, "shell_settings");
  await page.locator("#savecode .savecode-button", { hasText: /Get the code|Получить код/ }).tap();
  const code = await page.locator("#savecode-out").inputValue();
  assert.match(code, /^QRD1\./, "a save code shows");
  return code;
}

async function pasteAndLoad(page, code) {
  await page.locator("#savecode-in").fill(code);
  await page.locator("#savecode-import").tap();
}

const status = (page) => page.locator("#savecode-status").innerText();

// A save code around any JSON text, made the way the game makes one (its checksum whole).
function codeOf(json, prefix) {
  const bytes = Buffer.from(json, "utf8");
  let hash = 2166136261;
  for (const b of bytes) hash = Math.imul(hash ^ b, 16777619) >>> 0;
  return (prefix || "QRD1.") + bytes.toString("base64url") + "." + hash.toString(16).padStart(8, "0");
}
const LEVEL_0 = JSON.stringify({ v: 1, records: { SV: JSON.stringify({ level: 0 }) } });

test("a save code exported, copied and imported on a fresh profile gives the same game", async () => {
  const a = await h.phone(browser, Object.assign({ testHooks: true }, CLIPBOARD));
  await h.open(a.page, server.url);
  await a.page.locator(obj("core_lang_en")).tap();
  const name = a.page.locator(obj("shell_name_input"));
  await name.tap();
  await name.fill("Ann");
  await name.press("Enter");
  await h.frames(a.page, 3);
  await h.closeNamePanel(a.page);
  await h.finishTutorial(a.page);
  await hooks.set(a.page, "Game.bones", 5);
  await hooks.set(a.page, "Game.bolt", 5);
  await hooks.set(a.page, "Game.crystall", 40);
  await h.openScreen(a.page, "heroes_screen");
  await a.page.locator(obj("heroes_nerith_levelup")).tap();
  await waitReads(a.page, "heroes_nerith_level", "Lv. 2 / 20");

  const code = await exportCode(a.page);
  const saved = await h.storeEntries(a.page);  // the export stored every record
  await a.page.locator("#savecode-copy").tap();
  await a.page.waitForFunction(() => !document.getElementById("savecode-status").hidden);
  assert.equal(await status(a.page), "The code is copied.");
  assert.equal(await a.page.evaluate(() => navigator.clipboard.readText()), code);
  await h.screenshot(a.page, "savecode-export");
  await a.context.close();

  // Another phone, a game of its own begun in Russian.
  const b = await h.freshGame(browser, server.url, "ru");
  await h.openScreen(b.page, "shell_settings");
  await pasteAndLoad(b.page, code);
  assert.equal(await b.page.locator(".savecode-question").innerText(),
               "Текущий прогресс заменится прогрессом из кода. Продолжить?");
  // The question and its buttons come into sight whole, clear of the menu bar below the screen.
  const inSight = await b.page.evaluate(() => {
    const box = document.querySelector(".savecode-confirm").getBoundingClientRect();
    const view = document.getElementById("savecode-replace").closest(".q-screen-body").getBoundingClientRect();
    return box.top >= view.top - 1 && box.bottom <= view.bottom + 1;
  });
  assert.ok(inSight, "the question stands whole in the screen");
  await h.screenshot(b.page, "savecode-import-confirm");
  await Promise.all([
    b.page.waitForEvent("load"),
    b.page.locator("#savecode-replace").tap(),
  ]);
  await b.page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
  await h.frames(b.page, 3);
  assert.deepEqual(await h.storeEntries(b.page), saved, "the store holds the exported save");
  await h.enter(b.page);
  // The imported game: its language, its name, its hero and damage.
  await waitReads(b.page, "osnowattack", "Tap the enemy!");
  await waitReads(b.page, "shell_greeting", "Welcome, Ann");  // the rules write it in Russian; the page in English
  await waitReads(b.page, "damageText", "42");
  await waitReads(b.page, "crystallText", "40");
  await h.openScreen(b.page, "heroes_screen");
  await waitReads(b.page, "heroes_nerith_level", "Lv. 2 / 20");
  await h.screenshot(b.page, "savecode-imported");
  assert.deepEqual(b.page.__errors || [], []);
  await b.context.close();
});

test("a broken or foreign code is refused in the player's language and changes nothing", async () => {
  // A browser whose clipboard API refuses: the copy falls back to the selection.
  const { context, page } = await h.freshGame(browser, server.url, "ru", CLIPBOARD);
  await h.finishTutorial(page);
  await page.addInitScript(() => {
    navigator.clipboard.writeText = () => Promise.reject(new Error("refused"));
  });
  await h.reload(page);
  const code = await exportCode(page);
  await page.locator("#savecode-copy").tap();
  await page.waitForFunction(() => !document.getElementById("savecode-status").hidden);
  assert.equal(await status(page), "Код скопирован.");
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), code);
  const saved = await h.storeEntries(page);

  const middle = Math.floor(code.length / 2);
  const damaged = code.slice(0, middle) + (code[middle] === "A" ? "B" : "A") + code.slice(middle + 1);
  const cases = [
    { lang: "ru", code: damaged, says: "Код повреждён или скопирован не полностью. Ничего не изменилось." },
    { lang: "ru", code: code.slice(0, -3), says: "Код повреждён или скопирован не полностью. Ничего не изменилось." },
    { lang: "ru", code: codeOf(LEVEL_0), says: "В коде прогресс, которого в игре не бывает. Ничего не изменилось." },
    { lang: "ru", code: codeOf(JSON.stringify({ v: 2, records: {} })),
      says: "Код сделан более новой версией игры. Загрузите его, когда игра обновится. Ничего не изменилось." },
    { lang: "en", code: codeOf(LEVEL_0), says: "The code holds progress the game cannot reach. Nothing has changed." },
    { lang: "en", code: codeOf(JSON.stringify({ v: 2 }), "QRD2."),
      says: "This code was made by a newer version of the game. Load it once the game is updated. Nothing has changed." },
    { lang: "en", code: "my progress, please", says: "This is not a Quirendal save code. Nothing has changed." },
    { lang: "en", code: "   ", says: "Paste a code first." },
  ];
  for (const c of cases) {
    if (c.lang === "en" && (await h.visible(page, "shell_englang"))) await page.locator(obj("shell_englang")).tap();
    await pasteAndLoad(page, c.code);
    await waitReads(page, "moneyText", "0");
    assert.equal(await status(page), c.says, JSON.stringify(c.code));
    assert.equal(await page.locator(".savecode-confirm").isVisible(), false, "nothing to confirm");
    assert.deepEqual(await h.storeEntries(page), saved, "the store is unchanged");
  }
  await h.screenshot(page, "savecode-refused");

  // A good code the player thinks better of.
  await pasteAndLoad(page, code);
  await page.locator(".savecode-confirm .savecode-button", { hasText: "Cancel" }).tap();
  assert.equal(await page.locator(".savecode-confirm").isVisible(), false);
  assert.deepEqual(await h.storeEntries(page), saved);
  assert.deepEqual(page.__errors || [], []);
  await context.close();
});
