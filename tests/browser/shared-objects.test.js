// Prayer one's own Nerith soul is an object of its own on the page too: a refused press (too few
// crystals) hides the other prayers' Nerith soul at its start and leaves prayer one's as it was.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj, hooks } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

for (const [language, caption] of [["en", "+1 soul: Nerith"], ["ru", "+1 душа: Нерит"]]) {
  test(`prayer one's Nerith soul stays after a refused press (${language}, 360x640)`, async () => {
    const { context, page } = await h.freshGame(browser, server.url, language, {
      testHooks: true, viewport: { width: 360, height: 640 },
    });
    try {
      await h.pastTutorial(page);
      await h.still(page);
      await hooks.set(page, "Game.crystall", 25);
      await h.openScreen(page, "prayer_screen");
      await hooks.force(page, 75);  // prayer one: 61 to 90 is Nerith
      await h.press(page, "prayer_button1");
      assert.equal(await h.visible(page, "prayer_soul_nerith_one"), true, "Nerith's soul shows");
      assert.equal(await page.locator(obj("prayer_soul_nerith_one")).innerText(), caption);
      await h.press(page, "prayer_button1");  // no crystals left: refused (and drawn unavailable)
      assert.equal(await hooks.get(page, "Game.crystall"), 0);
      assert.equal(await h.visible(page, "prayer_soul_nerith_one"), true, "still there after the refusal");
      assert.equal(await h.visible(page, "prayer_soul_nerith"), false);
      await h.screenshot(page, `shared-objects-nerith-${language}`);
      assert.deepEqual(page.__errors || [], [], "no script error on the page");
    } finally {
      await context.close();
    }
  });
}
