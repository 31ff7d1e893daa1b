// Controls drawn unavailable are the ones whose press changes nothing, tried by really pressing
// them: on each screen one control the page draws unavailable is pressed (the game's counter
// stays, the press is answered as refused) and one it draws available (the counter moves). The
// layout audit compares every control in sight with the rules' answer; these presses check that
// answer against the game itself.
"use strict";
const assert = require("node:assert/strict");
const h = require("./harness");

const journey = h.journeys({ viewport: { width: 390, height: 844 } });
const { obj, hooks } = h;

const drawnOff = (page, name) => page.locator(obj(name)).getAttribute("aria-disabled").then((v) => v === "true");
// The page asks again within about a second of a change.
async function waitDrawn(page, name, off) {
  await page.waitForFunction(([sel, want]) => {
    const el = document.querySelector(sel);
    return !!el && (el.getAttribute("aria-disabled") === "true") === want;
  }, [obj(name), off], { timeout: 5000 }).catch(() => {});
  assert.equal(await drawnOff(page, name), off, `${name} drawn ${off ? "available" : "unavailable"}`);
}

const CASES = [
  // screen, the player's state, a control whose price is out of reach, one within it, the counter they pay from
  { screen: "shop_screen", state: [["Game.money", 60]], off: "shop_buy_3", on: "shop_buy_2", counter: "Game.money" },
  { screen: "prayer_screen", state: [["Game.crystall", 30]], off: null, on: "prayer_button1", counter: "Game.crystall" },
  { screen: "prayer_screen", state: [["Game.crystall", 10]], off: "prayer_button1", on: null, counter: "Game.crystall" },
  { screen: "casino_screen", state: [["Game.money", 700]], off: "casino_table_1000_bet", on: "casino_table_500_bet", counter: "Game.money" },
];

for (const c of CASES) {
  journey(`${c.screen} with ${c.state.map(([m, v]) => `${m} ${v}`).join(", ")}: ${c.off || "-"} refuses, ${c.on || "-"} pays`, async (page) => {
    for (const [m, v] of c.state) await hooks.set(page, m, v);
    await h.openScreen(page, c.screen);
    if (c.off) {
      await waitDrawn(page, c.off, true);
      const before = await hooks.get(page, c.counter);
      await page.locator(obj(c.off)).tap({ force: true });  // aria-disabled: no waiting for it to be enabled
      await page.waitForFunction((sel) => document.querySelector(sel).classList.contains("fb-refused"), obj(c.off), { timeout: 3000 });
      assert.equal(await hooks.get(page, c.counter), before, "the press took nothing");
    }
    if (c.on) {
      await waitDrawn(page, c.on, false);
      const before = await hooks.get(page, c.counter);
      await page.locator(obj(c.on)).tap();
      await h.frames(page, 3);
      assert.notEqual(await hooks.get(page, c.counter), before, "the press paid");
    }
  });
}

// A price paid: the control goes grey once the rest no longer reaches it, and the price beside it
// turns to the warning colour.
journey("shop: buying the last affordable level greys the control and warns on its price", async (page) => {
  await hooks.set(page, "Game.money", 2);
  await h.openScreen(page, "shop_screen");
  await waitDrawn(page, "shop_buy_1", false);
  await page.locator(obj("shop_buy_1")).tap();
  await waitDrawn(page, "shop_buy_1", true);
  assert.ok(await page.locator(obj("shop_price_1")).evaluate((e) => e.classList.contains("is-short")), "the price is drawn short");
});
