// Every screen a player can open, in both languages, photographed whole (the phone's screen made
// as tall as the panel) into build/test-output/panels/ for a person to look at. Each screen's
// title must be its caption in that language.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const h = require("./harness");

const { obj, hooks } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

const SCENE = path.join(__dirname, "..", "..", "scene");
const screens = fs.readdirSync(SCENE).filter((f) => f.endsWith(".json")).sort()
  .flatMap((f) => JSON.parse(fs.readFileSync(path.join(SCENE, f), "utf8")).objects)
  .filter((o) => o.screen === true);
const PANELS = path.join(h.OUT, "panels");

// The whole page with the open screen's body unrolled.
async function photograph(page, name) {
  const phone = page.viewportSize();
  const hidden = await page.evaluate(() => {
    const body = document.querySelector(".q-screen:not([hidden]) .q-screen-body, .launcher:not([hidden]) .launcher-grid");
    return body ? body.scrollHeight - body.clientHeight : 0;
  });
  await page.setViewportSize({ width: phone.width, height: Math.min(phone.height + Math.max(hidden, 0), 8000) });
  await h.frames(page, 2);
  fs.mkdirSync(PANELS, { recursive: true });
  await page.screenshot({ path: path.join(PANELS, name + ".png") });
  await page.setViewportSize(phone);
}

for (const lang of ["ru", "en"]) {
  test(`every screen in ${lang === "ru" ? "Russian" : "English"}`, async () => {
    // At the phone's own scale a whole panel stays a picture of a sensible size.
    const { context, page } = await h.freshGame(browser, server.url, lang,
                                                { testHooks: true, deviceScaleFactor: 1 });
    await h.pastTutorial(page);
    await h.still(page);
    // A game some way in, so the panels have something to show.
    for (const [m, v] of [["Game.money", 250000], ["Game.crystall", 300], ["Game.bones", 40],
                          ["Game.bolt", 40], ["Game.shemchug", 30], ["Game.chest_ob", 3]])
      await hooks.set(page, m, v);
    await h.frames(page, 3);
    await photograph(page, `battle-${lang}`);
    await page.locator("#nav-button").tap();
    await photograph(page, `menu-${lang}`);
    const offered = await page.locator(".launcher-item").evaluateAll((els) => els.map((e) => e.dataset.screen));
    await page.locator("#launcher .q-close").tap();
    assert.ok(offered.length >= 10, "the menu offers the game's screens");

    for (const name of offered) {
      const def = screens.find((s) => s.name === name);
      await h.openScreen(page, name);
      assert.equal((await page.locator(`${obj(name)} .q-screen-title`).textContent()).trim(), def[lang],
                   `${name}'s title in ${lang}`);
      await photograph(page, `${name}-${lang}`);
      await h.closeScreen(page, name);
    }
    assert.deepEqual(page.__errors || [], []);
    await context.close();
  });
}
