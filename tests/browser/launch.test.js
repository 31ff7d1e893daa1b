// The launch makes only what the player sees: a screen nobody opened is not built by the scripts
// that add to it (the save code and the rename button in the settings, the rename button in the
// profile, the fights' stage in the bosses, the arena's picture); what they add comes with the
// screen when it is first built, once, in its place. The screens made in slices once the game
// runs are held back here (the renderer's first slice waits 500 ms) so that what the launch
// itself built is all there is to see, however slow the machine.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

let server;
let browser;
before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

// Holds the renderer's slices (its one 500 ms timer) until window.__releaseSlices().
function holdSlices() {
  const own = window.setTimeout;
  const held = [];
  window.setTimeout = function (fn, ms, ...rest) {
    if (ms === 500 && !window.__slicesFree) { held.push(fn); return 0; }
    return own.call(window, fn, ms, ...rest);
  };
  window.__releaseSlices = () => { window.__slicesFree = true; for (const fn of held.splice(0)) own.call(window, fn, 0); };
}

// The screens whose elements exist, by scene name, and the ones the player has open or queued.
const screens = (page) => page.evaluate(() => {
  const r = window.__quir.renderer();
  const name = (id) => r.objects()[id].def.name;
  return {
    built: r.parts.filter((p) => p.done).map((p) => p.screen.def.name).sort(),
    open: [r.openScreen, ...r.screenQueue].filter((id) => id >= 0).map(name).sort(),
  };
});

// What the scripts add to the settings, the profile and the bosses, counted in each screen's own
// elements (a closed screen stands out of the document).
const added = (page) => page.evaluate(() => {
  const r = window.__quir.renderer();
  const inScreen = (name, sel) => [...r.object(name).el.querySelectorAll(sel)];
  const kids = inScreen("shell_settings", "[data-rename], .savecode, [data-name='shell_exit']");
  return {
    settingsRename: inScreen("shell_settings", '[data-rename="shell_settings"]').length,
    profileRename: inScreen("core_character", '[data-rename="core_character"]').length,
    saveCode: inScreen("shell_settings", "#savecode-keep").length,
    // In the settings, in the page's order: the rename button, the save code, the way out.
    order: kids.map((k) => (k.dataset.rename ? "rename" : k.dataset.name === "shell_exit" ? "exit" : "savecode")),
    cards: inScreen("bosses_screen", ".h-fight-card").length,
    stageHeads: inScreen("bosses_screen", ".h-fight-card > .stage-head").length,
  };
});

for (const visit of ["first", "returning"]) {
  test(`a ${visit} launch builds only the screens it opens; the rest comes with each screen, once`, async () => {
    const { context, page } = await h.phone(browser, { testHooks: true, locale: "en-US" });
    try {
      if (visit === "returning") {
        await h.open(page, server.url);
        await page.locator(h.obj("core_lang_en")).tap();
        await h.frames(page, 3);
        await h.closeNamePanel(page);
        await h.pastTutorial(page);
        await page.evaluate(() => localStorage.setItem("quirendal:Name", "Bench"));
      }
      await context.addInitScript(holdSlices);
      await h.open(page, server.url);
      const launched = await screens(page);
      assert.deepEqual(launched.built, launched.open, "the launch built only the screens it opened");
      if (visit === "first") assert.ok(launched.open.length > 0, "a first visit opens the language choice");

      // The held slices build the rest; what the scripts add comes with each screen.
      await page.evaluate(() => window.__releaseSlices());
      await page.waitForFunction(() => window.__quir.renderer().parts.every((p) => p.done), null, { timeout: 30000 });
      if (visit === "first") {
        await page.locator(h.obj("core_lang_en")).tap();
        await h.frames(page, 3);
        await h.closeNamePanel(page);
        await h.pastTutorial(page);
      }
      const got = await added(page);
      assert.equal(got.settingsRename, 1);
      assert.equal(got.profileRename, 1);
      assert.equal(got.saveCode, 1);
      assert.deepEqual(got.order, ["rename", "savecode", "exit"]);
      assert.ok(got.cards > 0, "the bosses have fight cards");
      assert.equal(got.stageHeads, got.cards, "one stage head on each fight card");
      await h.openScreen(page, "shell_settings");
      await h.closeScreen(page, "shell_settings");
      await h.openScreen(page, "shell_settings");
      assert.deepEqual(await added(page), got, "opening again adds nothing");
      assert.deepEqual(page.__errors || [], [], "no script error on the page");
    } finally {
      await context.close();
    }
  });
}
