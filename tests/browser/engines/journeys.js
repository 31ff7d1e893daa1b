// The journeys every engine plays at 390x844, with a finger where the engine takes one: a start,
// taps taking the enemy's health, the menu and six screens (screenshots in
// build/test-output/engines/ to lay side by side), a refused and a paying purchase, a reload
// keeping the progress, a save code carried to another phone, the second tab's notice, and a
// launch offline through the service worker. Every page's script errors, rejections and console
// errors are recorded by the served copy (site.js) and must stay none.
"use strict";
const { describe, test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const path = require("path");
const { launch, obj } = require("./driver");
const { serveSite } = require("./site");
const { OUT } = require("../harness");

const SHOTS = path.join(OUT, "engines");
const num = (text) => Number(String(text).replace(/[^\d]/g, ""));

function journeys(engine) {
  describe(`the game on ${engine}`, () => {
    let site;
    let browser;
    before(async () => {
      site = await serveSite();
      browser = await launch(engine);
    });
    after(async () => {
      if (browser) await browser.close();
      if (site) site.stop();
    });

    // A fresh phone past the first-run questions and the tutorial (through the test hooks: 0
    // vella, 1 damage), at the battle; body(tab); then no page error.
    async function played(url, body) {
      const tab = await browser.phone();
      try {
        assert.equal(await tab.open(url || site.url + "?hooks"), "ready");
        await enterGame(tab, true);
        await still(tab);
        await body(tab);
        assert.deepEqual(await tab.errors(), [], "no error on the page");
      } finally {
        await tab.closePhone();
      }
    }

    test("taps take the enemy's health; the menu opens six screens", async () => {
      await played(null, async (tab) => {
        const hp = () => tab.evaluate((sel) => document.querySelector(sel).innerText.trim(), obj("scoreText"));
        const before = await hp();
        assert.match(before, /^\d+ HP$/);
        await tab.press("core_tap_area");
        await tab.waitFor(([sel, was]) => document.querySelector(sel).innerText.trim() !== was,
                          [obj("scoreText"), before], "the enemy's health changing");
        assert.equal(num(await hp()), num(before) - 1, "one tap, one hit point");
        await tab.screenshot(path.join(SHOTS, `${engine}-1-battle.png`));

        await tab.tap("#nav-button");
        await tab.waitFor(() => !!document.querySelector(".launcher-item[data-screen]"), null, "the menu");
        await tab.screenshot(path.join(SHOTS, `${engine}-2-menu.png`));
        await tab.tap("#nav-button");  // the menu's button closes it again
        await tab.waitFor(() => !document.querySelector(".launcher-item[data-screen]") ||
                                 document.querySelector(".launcher-item[data-screen]").getClientRects().length === 0,
                          null, "the menu closing").catch(() => {});
        for (const [i, screen] of [[3, "shop_screen"], [4, "heroes_screen"], [5, "loot_chests"], [6, "shell_settings"]].entries()) {
          void i;
          await openScreen(tab, screen[1]);
          await tab.frames(2);
          await tab.screenshot(path.join(SHOTS, `${engine}-${screen[0]}-${screen[1]}.png`));
          await closeScreen(tab, screen[1]);
        }
      });
    });

    test("a purchase without the vella shakes its button; vella got by taps pay for it", async () => {
      await played(null, async (tab) => {
        await watchCues(tab);
        await openScreen(tab, "shop_screen");
        const price = num(await text(tab, "shop_price_1"));
        const damage = num(await text(tab, "damageText"));
        await tab.press("shop_buy_1");
        await tab.waitFor(() => window.__refused.length > 0, null, "the refused cue");
        assert.deepEqual(await tab.evaluate(() => window.__refused), ["shop_buy_1"]);
        assert.equal(num(await text(tab, "damageText")), damage, "a refusal buys nothing");
        await closeScreen(tab, "shop_screen");

        await tapUntil(tab, async () => num(await text(tab, "moneyText")) >= price);
        const money = num(await text(tab, "moneyText"));
        await openScreen(tab, "shop_screen");
        await tab.press("shop_buy_1");
        await tab.waitReads("damageText", String(damage + 1));
        await tab.waitReads("moneyText", String(money - price));
        assert.equal((await tab.evaluate(() => window.__refused)).length, 1, "a paying press does not shake");
        await closeScreen(tab, "shop_screen");

        // The reload keeps what was bought and what is left.
        assert.equal(await tab.reload(), "ready");
        await enterGame(tab, false);
        await tab.waitReads("damageText", String(damage + 1));
        await tab.waitReads("moneyText", String(money - price));
      });
    });

    test("a save code exported on one phone gives the same game on another", async () => {
      let code;
      let want;
      await played(null, async (tab) => {
        await tab.evaluate(() => { window.__quir.test.set("Game", "money", 4321); window.__quir.test.set("Game", "crystall", 40); });
        await tab.waitReads("moneyText", "4321");
        await openScreen(tab, "shell_settings");
        await tab.tap("#savecode .savecode-button");
        code = await tab.waitFor(() => document.getElementById("savecode-out").value, null, "a save code");
        assert.match(code, /^QRD1\./);
        want = { money: "4321", crystals: "40" };
      });
      await played(null, async (tab) => {
        await tab.waitReads("moneyText", "0");
        await openScreen(tab, "shell_settings");
        await tab.evaluate((c) => {
          const input = document.getElementById("savecode-in");
          input.value = c;
          input.dispatchEvent(new Event("input", { bubbles: true }));
        }, code);
        await tab.tap("#savecode-import");
        await tab.waitFor(() => !!document.querySelector(".savecode-question"), null, "the question before replacing");
        await tab.evaluate(() => { window.__before = true; });
        await tab.tap("#savecode-replace");
        // The page relaunches with the imported records.
        await tab.waitFor(() => !window.__before && document.documentElement.dataset.ready === "1", null,
                          "the relaunch", 20000);
        await enterGame(tab, false);
        await tab.waitReads("moneyText", want.money);
        await tab.waitReads("crystallText", want.crystals);
      });
    });

    test("a second tab says the game is open in the first", async () => {
      await played(null, async (tab) => {
        const second = await tab.newTab();
        try {
          await second.open(site.url + "?hooks");
          await second.waitFor(() => {
            const n = document.getElementById("tab-notice");
            return n && n.getClientRects().length > 0 && n.querySelector("h2").innerText.trim();
          }, null, "the notice").then((title) => assert.equal(title, "The game is open in another tab"));
          await second.screenshot(path.join(SHOTS, `${engine}-7-second-tab.png`));
          assert.deepEqual(await second.errors(), []);
        } finally {
          await second.close();
        }
      });
    });

    test("a returning player launches offline through the service worker", async () => {
      const own = await serveSite();
      try {
        await played(own.url, async (tab) => {
          const active = await tab.evaluate(() => Promise.race([
            navigator.serviceWorker.ready.then((r) => !!r.active),
            new Promise((r) => setTimeout(() => r(false), 10000)),
          ]));
          assert.equal(active, true, "the worker is active");
          own.halt();
          assert.equal(await tab.reload(), "ready");
          assert.equal(await tab.evaluate(() => !!navigator.serviceWorker.controller), true, "the worker serves the page");
          await enterGame(tab, false);
          await tab.waitReads("osnowattack", "Tap the enemy!");
        });
      } finally {
        own.stop();
      }
    });
  });
}

// Past the first-run questions (English) and, on a fresh profile, the tutorial through the test
// hooks; then the launch's start button.
async function enterGame(tab, fresh) {
  if (fresh) {
    await tab.press("core_lang_en");
    await tab.frames(3);
  }
  if (await tab.visible(`${obj("shell_name")} .q-close`)) await tab.tap(`${obj("shell_name")} .q-close`);
  if (fresh && await tab.evaluate(() => !!(window.__quir && window.__quir.test))) {
    await tab.evaluate(() => {
      window.__quir.test.set("molitwaone", "greatobuchenuie", 1);
      window.__quir.test.set("buy1", "proshlapokupka", 2);
    });
  }
  await tab.waitFor((sel) => {
    const el = document.querySelector(sel);
    return el && el.getClientRects().length > 0;
  }, obj("buttonevent"), "the start button", 3000).catch(() => {});
  if (await tab.visible(obj("buttonevent"))) await tab.press("buttonevent");
  await tab.frames(2);
}

async function openScreen(tab, name) {
  await tab.tap("#nav-button");
  await tab.tap(`.launcher-item[data-screen="${name}"]`);
  await tab.waitFor((sel) => { const el = document.querySelector(sel); return el && el.getClientRects().length > 0; },
                    obj(name), `${name} open`);
}

async function closeScreen(tab, name) {
  await tab.tap(`${obj(name)} .q-close`);
  await tab.waitFor((sel) => { const el = document.querySelector(sel); return !el || el.getClientRects().length === 0; },
                    obj(name), `${name} closed`);
}

const text = (tab, name) => tab.evaluate((sel) => document.querySelector(sel).innerText.trim(), obj(name));

// Taps on the enemy (answering the idle check where it comes up) until done() holds.
async function tapUntil(tab, done) {
  for (let i = 0; i < 200; i++) {
    if (await done()) return;
    if (await tab.visible(obj("core_afk_check"))) await tab.press("core_afk_check");
    await tab.press("core_tap_area");
    await tab.frames(2);
  }
  throw new Error("200 taps and still not there");
}

// Every control that gets the refused cue (its shake) recorded in window.__refused.
function watchCues(tab) {
  return tab.evaluate(() => {
    window.__refused = [];
    new MutationObserver((changes) => {
      for (const c of changes)
        if (c.target.classList.contains("fb-refused") && !(c.oldValue || "").includes("fb-refused"))
          window.__refused.push(c.target.dataset.name);
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["class"], attributeOldValue: true });
  });
}

// The page's animations stopped for a still picture.
function still(tab) {
  return tab.evaluate(() => {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync("*, *::before, *::after { animation: none !important; transition: none !important; }");
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  });
}

module.exports = { journeys, enterGame };
