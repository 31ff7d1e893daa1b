// The web app as a player meets it, on a phone in portrait with touch: first run, the tutorial,
// taps, a purchase, a reload, a name. Each test leaves a screenshot in build/test-output/.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

const obj = (name) => `[data-name="${name}"]`;

// Visible, and the text a player reads.
async function reads(page, name) {
  const loc = page.locator(obj(name)).first();
  if (!(await loc.isVisible())) return null;
  return (await loc.innerText()).trim();
}

async function waitReads(page, name, want) {
  await page.waitForFunction(([sel, w]) => {
    const el = document.querySelector(sel);
    return el && el.offsetParent !== null && el.innerText.trim() === w;
  }, [obj(name), want], { timeout: 5000 }).catch(() => {});
  assert.equal(await reads(page, name), want, `${name} should read ${JSON.stringify(want)}`);
}

// A fresh game past the first-run questions: language chosen, name panel closed.
async function freshGame(language) {
  const { context, page } = await h.phone(browser);
  await h.open(page, server.url);
  await page.locator(obj(language === "en" ? "core_lang_en" : "core_lang_ru")).tap();
  await h.frames(page, 3);
  const close = page.locator(`${obj("shell_name")} .q-close`);
  if (await close.isVisible()) await close.tap();
  return { context, page };
}

async function tapEnemy(page, n) {
  for (let i = 0; i < n; i++) {
    // The game's idle check may come up after any kill; a player answers it.
    const here = page.locator(obj("core_afk_check"));
    if (await here.isVisible()) await here.tap();
    await h.touch(page, obj("core_tap_area"), 1);
    await h.frames(page, 2);
  }
}

test("first run asks for a language once, and the labels follow the choice", async () => {
  const { context, page } = await h.phone(browser);
  await h.open(page, server.url);
  assert.equal(await page.locator(obj("langcheck")).isVisible(), true, "the language panel shows");
  await h.screenshot(page, "first-run-language");
  await page.locator(obj("core_lang_en")).tap();
  await h.frames(page, 3);
  assert.equal(await page.locator(obj("langcheck")).isVisible(), false);
  // A label the rules fill per language, a fixed caption and a screen title, all in English.
  assert.equal((await page.locator(obj("minib_text")).textContent()).trim(), "MINI BOSS");
  await waitReads(page, "osnowattack", "Tap the enemy!");
  assert.equal(await page.locator(obj("core_tap_area")).getAttribute("aria-label") ??
               (await page.locator(obj("core_tap_area")).innerText()).trim(), "Attack the enemy");
  assert.equal((await page.locator(`${obj("shell_name")} .q-screen-title`).textContent()).trim(),
               "What is your name?");
  await h.screenshot(page, "first-run-english");

  await page.locator(`${obj("shell_name")} .q-close`).tap();
  await page.locator(obj("core_lang_ru")).evaluate(() => {});  // still in the DOM, hidden
  await page.reload();
  await page.waitForSelector("html[data-ready='1']");
  await h.frames(page, 3);
  assert.equal(await page.locator(obj("langcheck")).isVisible(), false, "asked only once");
  await waitReads(page, "osnowattack", "Tap the enemy!");
  await context.close();
});

test("five taps kill the practice enemy and pay 2 vella", async () => {
  const { context, page } = await freshGame("ru");
  await page.locator(obj("buttonevent")).tap();
  await h.frames(page, 3);
  assert.equal(await page.locator(obj("tavikiha")).isVisible(), true, "the guide appears");
  // The guide speaks one speech at a time; the practice enemy comes with the third.
  for (const next of ["ui_tut_next1", "ui_tut_next2"]) await page.locator(obj(next)).tap();
  const enemy = page.locator(obj("obuch_samslime"));
  for (let i = 0; i < 4; i++) await enemy.tap();
  await h.frames(page, 3);
  await waitReads(page, "moneyText", "0");
  assert.equal(await enemy.isVisible(), true, "four taps leave it standing");
  await enemy.tap();
  await h.frames(page, 3);
  assert.equal(await enemy.isVisible(), false, "the fifth tap kills it");
  await waitReads(page, "moneyText", "2");
  assert.equal(await page.locator(obj("ui_tut_next3")).isVisible(), true, "the guide goes on");
  await h.screenshot(page, "tutorial-practice-enemy");
  await context.close();
});

test("taps on the battle area take hit points, kills pay vella, two fingers do nothing", async () => {
  // Two fingers put down together: when a busy machine drew a frame between them, the first one
  // stood alone at that frame and was a tap of its own, as on a phone; a new game is tried then.
  let context;
  let page;
  for (let attempt = 1; ; attempt++) {
    ({ context, page } = await freshGame("en"));
    await waitReads(page, "scoreText", "5 HP");
    if (await h.touch(page, obj("core_tap_area"), 2)) break;
    await context.close();
    assert.ok(attempt < 5, "two fingers landed in one frame in none of 5 tries");
  }
  await h.frames(page, 3);
  await waitReads(page, "scoreText", "5 HP");
  await h.screenshot(page, "battle-two-fingers");

  await tapEnemy(page, 1);
  await waitReads(page, "scoreText", "4 HP");
  // A mouse click is one touch as well.
  const at = await h.openPoint(page, obj("core_tap_area"));
  await page.mouse.click(at.x, at.y);
  await h.frames(page, 2);
  await waitReads(page, "scoreText", "3 HP");
  await tapEnemy(page, 3);
  await waitReads(page, "moneyText", "1");
  await waitReads(page, "scoreText", "7 HP");
  await tapEnemy(page, 3);
  await h.screenshot(page, "battle-tapping");
  await context.close();
});

test("buying the first weapon raises the damage, and a reload keeps the progress", async () => {
  const { context, page } = await freshGame("en");
  await tapEnemy(page, 12);  // 5 + 7 hit points: two kills, 2 vella
  await waitReads(page, "moneyText", "2");
  await waitReads(page, "damageText", "1");

  await page.locator("#nav-button").tap();
  await page.locator('.launcher-item[data-screen="shop_screen"]').tap();
  assert.equal(await page.locator(obj("shop_screen")).isVisible(), true, "the shop opens");
  await page.locator(obj("shop_buy_1")).tap();
  await h.frames(page, 3);
  await waitReads(page, "damageText", "2");
  await waitReads(page, "moneyText", "0");
  await waitReads(page, "shop_level_1", "1");
  await h.screenshot(page, "shop-first-weapon");

  await page.reload();
  await page.waitForSelector("html[data-ready='1']");
  await h.frames(page, 3);
  const close = page.locator(`${obj("shell_name")} .q-close`);
  if (await close.isVisible()) await close.tap();
  await waitReads(page, "damageText", "2");
  await waitReads(page, "moneyText", "0");
  await waitReads(page, "scoreText", "7 HP");
  await h.screenshot(page, "after-reload");
  await context.close();
});

test("a name that looks like markup shows as text", async () => {
  const { context, page } = await h.phone(browser);
  await h.open(page, server.url);
  await page.locator(obj("core_lang_ru")).tap();
  const input = page.locator(obj("shell_name_input"));
  await input.tap();
  const name = "<img src=x onerror=alert(1)>";
  await input.fill(name);
  await input.press("Enter");
  await h.frames(page, 3);
  await waitReads(page, "shell_greeting", "Ваше имя: " + name);
  assert.equal(await page.locator(`${obj("shell_greeting")} img`).count(), 0);
  assert.equal(page.__dialogs, undefined, "no script ran");
  await h.screenshot(page, "name-as-text");

  await page.reload();
  await page.waitForSelector("html[data-ready='1']");
  await h.frames(page, 3);
  await waitReads(page, "shell_greeting", "Добро пожаловать: " + name);
  assert.equal(page.__dialogs, undefined);
  await context.close();
});
