// The decorative loops (a boss hovering, a pet, a glowing hat) are asked every step, on screens
// open or not: a loop's class goes on an object only while it can be seen, and every asked loop
// runs once its screen opens.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

test("a looping animation's class is never put on a hidden object", async () => {
  const { context, page } = await h.phone(browser, { testHooks: true });
  await context.addInitScript(() => {
    // The loops' classes (art.js: the rows that play "loop").
    const LOOPS = ["qa-flicker", "qa-twinkle", "qa-hover", "qa-glow", "qa-shimmer"];
    window.__loops = [];
    new MutationObserver((changes) => {
      for (const c of changes)
        for (const cls of LOOPS)
          if (c.target.classList.contains(cls) && !(c.oldValue || "").includes(cls))
            window.__loops.push({ name: c.target.dataset.name, seen: c.target.checkVisibility() });
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["class"], attributeOldValue: true });
  });
  await h.open(page, server.url);
  await page.locator(obj("core_lang_en")).tap();
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  await h.pastTutorial(page);
  await h.hooks.advance(page, 10);   // the loops asked, every screen closed
  await h.frames(page, 5);
  const screens = await page.evaluate(() => window.__quir.renderer().navigable().map((s) => s.def.name));
  for (const name of screens) {
    await h.openScreen(page, name);
    await h.frames(page, 5);
    await h.closeScreen(page, name);
    await h.frames(page, 3);
  }
  const loops = await page.evaluate(() => window.__loops);
  const names = new Set(loops.map((l) => l.name));
  for (const inScreen of ["aboss1", "pet_row1_anim", "premiumanim1"]) assert.ok(names.has(inScreen), `${inScreen}'s loop runs once shown`);
  assert.deepEqual(loops.filter((l) => !l.seen).map((l) => l.name), [], "no loop put on a hidden object");
  assert.deepEqual(page.__errors || [], []);
  await context.close();
});
