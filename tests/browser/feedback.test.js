// Every press answered, played with a finger on a phone: a refused purchase shakes its button
// (and buzzes), a paying one floats what it paid; a casino game says how it ended; a wrong promo
// code is answered beside its submit button; the settings switch the language and back with both
// languages always offered, and the page's captions follow it from the first frame after a
// reload; the tutorial's practice enemy shows its health and its Next comes up clear of it.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj, hooks } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

// A game past the tutorial in the given language, every vibration the page asks for and every
// control that shook recorded.
async function game(lang) {
  const { context, page } = await h.phone(browser, { testHooks: true });
  await context.addInitScript(() => {
    window.__buzz = [];
    window.__shook = [];
    window.__flashed = [];
    navigator.vibrate = (ms) => { window.__buzz.push(ms); return true; };
    new MutationObserver((changes) => {
      for (const c of changes)
        for (const [cls, list] of [["fb-refused", window.__shook], ["fb-flash", window.__flashed]])
          if (c.target.classList.contains(cls) && !(c.oldValue || "").includes(cls)) list.push(c.target.dataset.name);
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["class"], attributeOldValue: true });
  });
  await h.open(page, server.url);
  await h.touch(page, obj(lang === "en" ? "core_lang_en" : "core_lang_ru"));
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  await h.pastTutorial(page);
  return { context, page };
}

const buzzes = (page) => page.evaluate(() => window.__buzz.slice());
const shook = (page) => page.evaluate(() => window.__shook.slice());
const shakes = (page, n) => page.waitForFunction((k) => window.__shook.length >= k, n, { timeout: 5000 }).catch(() => {});
const gains = (page) => page.locator(".fb-gain").allInnerTexts();

// The answer of a press may wait for the next physics step.
async function waitFor(page, fn, arg) {
  await page.waitForFunction(fn, arg, { timeout: 5000 }).catch(() => {});
}

test("a purchase without the money shakes its button and buzzes once; with the money it floats what it paid", async () => {
  const { context, page } = await game("en");
  try {
    await h.openScreen(page, "shop_screen");
    const before = await hooks.get(page, "Game.money");
    await h.touch(page, obj("shop_buy_1"));
    await shakes(page, 1);
    await h.screenshot(page, "feedback-refused-en");
    assert.deepEqual(await shook(page), ["shop_buy_1"], "the refused button shakes");
    assert.deepEqual(await buzzes(page), [10]);
    assert.equal(await hooks.get(page, "Game.money"), before, "a refusal changes nothing");
    assert.deepEqual(await gains(page), []);

    // The sound off: the shake without the buzz.
    await page.locator("#mute-button").tap();
    await h.touch(page, obj("shop_buy_1"));
    await shakes(page, 2);
    assert.deepEqual(await shook(page), ["shop_buy_1", "shop_buy_1"]);
    assert.deepEqual(await buzzes(page), [10]);
    await page.locator("#mute-button").tap();

    await page.waitForTimeout(500);  // the shake is over
    await hooks.set(page, "Game.money", 100);
    await h.touch(page, obj("shop_buy_1"));
    await waitFor(page, () => document.querySelector(".fb-gain"));
    await h.screenshot(page, "feedback-paid-en");
    assert.deepEqual(await gains(page), ["+1 damage"]);
    assert.equal((await shook(page)).length, 2, "a paying press does not shake");
    assert.deepEqual((await page.evaluate(() => window.__flashed)).sort(), ["damageText", "moneyText"],
                     "the counters that changed flash");
    assert.deepEqual(await buzzes(page), [10]);
  } finally {
    await context.close();
  }
});

test("a casino game says whether it was won or lost and by how much, in the player's language", async () => {
  for (const [lang, draw, want] of [["en", 1, "You won! +500 vella"], ["ru", 2, "Проигрыш: −500 велл"]]) {
    const { context, page } = await game(lang);
    try {
      await hooks.set(page, "Game.money", 2000);
      await h.openScreen(page, "casino_screen");
      await hooks.force(page, draw);
      await h.touch(page, obj("casino_table_500_bet"));
      const line = page.locator(`${obj("casino_table_500")} .fb-outcome`);
      await line.waitFor({ state: "visible", timeout: 5000 });
      await h.screenshot(page, `feedback-casino-${lang}`);
      assert.equal((await line.innerText()).trim(), want);
      assert.equal(await hooks.get(page, "Game.money"), draw === 1 ? 2500 : 1500);

      // Out of money the table refuses, and the last outcome stays as it was.
      await hooks.set(page, "Game.money", 0);
      await h.touch(page, obj("casino_table_500_bet"));
      await shakes(page, 1);
      assert.deepEqual(await shook(page), ["casino_table_500_bet"]);
      assert.equal((await line.innerText()).trim(), want);
    } finally {
      await context.close();
    }
  }
});

test("the promo field's submit button sends the code; a wrong one is answered, a right one pays", async () => {
  const { context, page } = await game("en");
  try {
    await h.openScreen(page, "promo_screen");
    const submit = page.locator('[data-submits="promo_input"]');
    const box = await submit.boundingBox();
    assert.ok(box.width >= 44 && box.height >= 44, `the submit button is ${box.width}x${box.height}`);
    const note = page.locator('.fb-note[data-for="promo_input"]');

    await page.locator(obj("promo_input")).tap();
    await page.keyboard.type("WRONG1");
    await h.touch(page, '[data-submits="promo_input"]');
    await note.waitFor({ state: "visible", timeout: 5000 });
    await h.screenshot(page, "feedback-promo-wrong-en");
    assert.equal((await note.innerText()).trim(), "That code did not work");

    await page.locator(obj("promo_input")).fill("P7364");
    await h.touch(page, '[data-submits="promo_input"]');
    await waitFor(page, () => document.querySelector('.fb-note[data-for="promo_input"]').innerText === "Code accepted");
    assert.equal((await note.innerText()).trim(), "Code accepted");
    assert.equal(await hooks.get(page, "Game.crystall"), 35, "the code paid once, not once for the blur and once for the tap");
    assert.ok((await gains(page)).includes("+35 crystals"));
  } finally {
    await context.close();
  }
});

test("the settings switch the language and back, both languages always offered; captions follow from the first frame", async () => {
  const { context, page } = await game("en");
  try {
    const title = (name) => page.locator(`${obj(name)} .q-screen-title`).textContent();
    await h.openScreen(page, "shell_settings");
    assert.equal(await title("shell_settings"), "Settings");
    await h.touch(page, obj("shell_ruslang"));
    await waitFor(page, () => document.documentElement.lang === "ru");
    await h.frames(page, 3);
    await h.screenshot(page, "feedback-settings-ru");
    assert.equal(await title("shell_settings"), "Настройки");
    assert.ok(await h.visible(page, "shell_ruslang") && await h.visible(page, "shell_englang"),
              "both languages stay offered");
    await h.touch(page, obj("shell_englang"));
    await waitFor(page, () => document.documentElement.lang === "en");
    await h.frames(page, 3);
    assert.equal(await title("shell_settings"), "Settings");
    assert.ok(await h.visible(page, "shell_ruslang") && await h.visible(page, "shell_englang"));

    // Back in Russian, closed and opened again: still both.
    await h.touch(page, obj("shell_ruslang"));
    await h.closeScreen(page, "shell_settings");
    await h.openScreen(page, "shell_settings");
    assert.ok(await h.visible(page, "shell_ruslang") && await h.visible(page, "shell_englang"));
    await h.touch(page, obj("shell_englang"));
    await h.frames(page, 3);
    await h.closeScreen(page, "shell_settings");

    // After a reload (leaving the page stores the language) the stylesheet's captions are English before anything else happens.
    await page.reload();
    const first = await page.evaluate(() => new Promise((resolve) => {
      const look = () => {
        if (document.documentElement.dataset.ready !== "1") { requestAnimationFrame(look); return; }
        const el = document.querySelector('[data-name="levelText"]');
        resolve([document.documentElement.lang, getComputedStyle(el, "::before").content]);
      };
      look();
    }));
    assert.deepEqual(first, ["en", '"Stage"']);  // the stage level's caption, "Этап" in Russian
  } finally {
    await context.close();
  }
});

test("the tutorial: the practice enemy shows its health, Next comes up clear of it, the shop's hint leaves at the end", async () => {
  for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
    const { context, page } = await h.phone(browser, { viewport });
    try {
      await h.open(page, server.url);
      await h.touch(page, obj("core_lang_en"));
      await h.frames(page, 3);
      await h.closeNamePanel(page);
      const tap = (name) => page.locator(obj(name)).tap();
      await tap("buttonevent");
      await tap("ui_tut_next1");
      await tap("ui_tut_next2");
      const hp = page.locator(`${obj("obuch_samslime")} .fb-hp-text`);
      assert.equal(await hp.innerText(), "5 / 5");
      await tap("obuch_samslime");
      assert.equal(await hp.innerText(), "4 / 5");
      const enemy = await page.locator(obj("obuch_samslime")).boundingBox();
      for (let i = 0; i < 4; i++) await tap("obuch_samslime");
      const next = page.locator(obj("ui_tut_next3"));
      await next.waitFor({ state: "visible", timeout: 5000 });
      const n = await next.boundingBox();
      const apart = (a, b) => a.x >= b.x + b.width || a.x + a.width <= b.x || a.y >= b.y + b.height || a.y + a.height <= b.y;
      assert.ok(apart(n, enemy), `Next ${JSON.stringify(n)} is clear of where the enemy stood ${JSON.stringify(enemy)}`);
      assert.ok(n.y + n.height <= viewport.height, "and on the screen");
      // The enemy's fall is said to screen readers: that line takes no room on the page.
      const doc = await page.evaluate(() => [document.documentElement.scrollHeight, document.documentElement.scrollWidth]);
      assert.deepEqual(doc, [viewport.height, viewport.width], "the page stays the size of the screen (taps cannot scroll it)");
      // A tap landing just as a speech comes up does not press the speech's own button.
      const swallowed = await page.evaluate(() => new Promise((resolve) => {
        document.querySelector('[data-name="ui_tut_next3"]').click();
        const b = document.querySelector('[data-name="ui_tut_next4"]').getBoundingClientRect();
        const at = document.elementFromPoint(b.x + b.width / 2, b.y + b.height / 2);
        resolve(!at.closest('[data-name="ui_tut_next4"]'));
      }));
      assert.ok(swallowed, "the new Next takes no tap at once");
      await tap("ui_tut_next4");
      await tap("ui_tut_next5");
      await page.locator(obj("shop_screen")).waitFor({ state: "visible", timeout: 5000 });
      await tap("shop_buy_1");
      await h.frames(page, 3);
      assert.equal(await h.reads(page, "shop_hint_on"), "Well done! Go back to Tavik");
      await h.closeScreen(page, "shop_screen");
      await tap("ui_tut_next6");
      await tap("obuch_prodolshenie");
      await h.frames(page, 3);
      await h.openScreen(page, "shop_screen");
      assert.equal(await h.reads(page, "shop_hint_on"), null);
      assert.equal(await h.reads(page, "shop_hint_off"), null);
    } finally {
      await context.close();
  }
  }
});

// Every screen with a control that the game refuses at the start of play (no vella, crystals,
// energy or items): its press shakes that control.
const REFUSED = [
  // screen, a control it refuses
  ["arena_screen", "arena_battle"],
  ["casino_screen", "casino_table_500_bet"],
  ["core_chapters_part", "chapter_switch1"],
  ["equip_screen", "equip_hat1"],
  ["heroes_screen", "heroes_nerith_levelup"],
  ["prayer_screen", "prayer_button1"],
  ["story_screen", "progress_step1_claim"],
  ["loot_chests", "loot_common_open"],
  ["loot_pets", "pet_egg_common_buy"],
  ["loot_forge", "forge_potion"],
  ["progress_achievements", "progress_ach_line1_tier1"],
  ["progress_levels", "progress_track_standard_claim"],
  ["shop_screen", "shop_buy_2"],
  ["shop_spells_screen", "shop_ability_buy_1"],
  ["shop_secret_screen", "shop_hat_buy_1"],
  ["skins_screen", "skins_skin2_buy"],
  ["timed_expeditions", "timed_exp1_start1"],
];
test("a refused press shakes its control on every screen that has one", async () => {
  const { context, page } = await game("en");
  try {
    for (const [screen, control] of REFUSED) {
      await h.openScreen(page, screen);
      await page.locator(obj(control)).first().scrollIntoViewIfNeeded();
      const before = (await shook(page)).length;
      await h.touch(page, obj(control));
      await shakes(page, before + 1);
      assert.deepEqual((await shook(page)).slice(before), [control], screen);
      await h.closeScreen(page, screen);
    }
    assert.deepEqual(page.__errors || [], []);
  } finally {
    await context.close();
  }
});
