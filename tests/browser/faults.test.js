// The page's faults a new player met, each walked again as a finger makes it: the lit tab, the
// menu's sheet, the shop after the tutorial, the boss stage, the floats, the banners, the
// tutorial's card, labels beside their numbers and the name panel.
"use strict";
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj, hooks, press } = h;
const journey = h.journeys({ moneyReads: "0" });

// What the menu bar shows lit: the tabs with their tint or the rules' marker in sight, and the
// menu button with its ring.
function lit(page) {
  return page.evaluate(() => {
    const out = [];
    for (const tab of document.querySelectorAll("[data-name='menu'] .h-tab")) {
      if (!tab.checkVisibility()) continue;
      const bg = getComputedStyle(tab).backgroundColor;
      const tinted = !/^rgba\(\d+, \d+, \d+, 0\)$/.test(bg);
      const marker = tab.querySelector(".h-marker");
      if (tinted || (marker && marker.checkVisibility({ visibilityProperty: true }))) out.push(tab.dataset.name);
    }
    if (/inset/.test(getComputedStyle(document.getElementById("nav-button")).boxShadow)) out.push("menu");
    return out;
  });
}

journey("the lit tab follows every screen; a screen of the menu lights the menu button", async (page) => {
  const cases = [
    ["a tab's screen", () => press(page, "shell_tab_profile"), ["shell_tab_profile"]],
    ["a screen of the menu", () => h.openScreen(page, "timed_expeditions"), ["menu"]],
    ["another tab", () => press(page, "shell_tab_boss"), ["shell_tab_boss"]],
    ["the arena, from the menu", () => h.openScreen(page, "arena_screen"), ["menu"]],
    ["the menu's sheet over a tab's screen", async () => { await press(page, "shell_tab_shop"); await page.locator("#nav-button").tap(); }, ["menu"]],
    ["the battle", async () => { await page.locator("#launcher .q-close").tap(); await h.closeScreen(page, "shop_screen"); }, []],
  ];
  for (const [what, go, want] of cases) {
    await go();
    await h.frames(page, 2);
    assert.deepEqual(await lit(page), want, what);
  }
});

journey("a tab tapped while the menu's sheet is open opens its screen", async (page) => {
  for (const [tab, screen] of [["shell_tab_boss", "bosses_screen"], ["shell_tab_boss", "bosses_screen"], ["shell_tab_shop", "shop_screen"]]) {
    await page.locator("#nav-button").tap();
    await page.locator("#launcher").waitFor({ state: "visible" });
    await h.touch(page, obj(tab));
    await page.locator("#launcher").waitFor({ state: "hidden", timeout: 3000 });
    assert.equal(await h.visible(page, screen), true, tab + " opens " + screen);
  }
});

// The name panel's field, typed into and sent with its Done button as a finger does.
async function giveName(page, name) {
  const field = page.locator(obj("shell_name_input"));
  await field.tap();
  await field.fill(name);
  await page.locator(`${obj("shell_name")} .fb-submit`).tap();
  await h.frames(page, 3);
}
const storedName = async (page) => (await h.storeEntries(page)).Name;

journey("Done with an empty name answers with a hint and keeps the panel open", async (page) => {
  await h.openScreen(page, "shell_name");  // the first start asks for it; the panel was closed
  for (const empty of ["", "   "]) {
    await giveName(page, empty);
    assert.equal(await h.visible(page, "shell_name"), true, JSON.stringify(empty) + " keeps the panel open");
    assert.match(await page.locator(`.fb-note[data-for="shell_name_input"]`).innerText(), /name/i);
    assert.equal(await storedName(page), undefined, "no name stored");
    assert.equal(await h.textOf(page, "shell_greeting"), "", "no greeting yet");
  }
  await giveName(page, "Ilse");
  assert.equal(await h.visible(page, "shell_name"), false, "a name closes the panel");
  assert.equal(await storedName(page), "Ilse");
  // The closed panel is out of the document: its note is read where the renderer keeps it.
  const note = await page.evaluate(() => {
    const n = window.__quir.renderer().object("shell_name").el.querySelector('.fb-note[data-for="shell_name_input"]');
    return n ? n.textContent : null;
  });
  assert.equal(note, "", "the hint is gone");
});

journey("the name is changed later from the settings and the profile", async (page) => {
  await h.openScreen(page, "shell_name");
  await giveName(page, "Ilse");
  await h.reload(page);  // a later start: the rules greet the player and keep the panel hidden
  assert.equal(await h.visible(page, "shell_name"), false);
  const ways = [
    ["the settings", () => h.openScreen(page, "shell_settings"), "shell_settings", "Maren"],
    ["the profile", () => press(page, "shell_tab_profile"), "core_character", "Tobin"],
  ];
  for (const [from, open, screen, name] of ways) {
    await open();
    await page.locator(`[data-rename="${screen}"]`).tap();
    await page.locator(obj("shell_name")).waitFor({ state: "visible", timeout: 3000 });
    await giveName(page, name);
    assert.equal(await h.visible(page, "shell_name"), false, from);
    assert.equal(await storedName(page), name, from);
    assert.match(await h.textOf(page, "shell_greeting"), new RegExp(name), from);
  }
});

// The page's animations run again (the journeys start with them stopped).
const moving = (page) => page.evaluate(() => { document.adoptedStyleSheets = []; });
// Whether a player sees the element: laid out, not transparent, not hidden by visibility.
const seen = (page, name) => page.locator(obj(name)).first()
  .evaluate((e) => e.checkVisibility({ opacityProperty: true, visibilityProperty: true }));

journey("the mini-boss banner leaves after its few seconds though the rules keep it shown", async (page) => {
  await moving(page);
  await hooks.set(page, "Game.minibossactive", 1);
  await hooks.set(page, "Game.minibosshp", 0);
  await page.waitForFunction((sel) => document.querySelector(sel).checkVisibility({ opacityProperty: true }), obj("dobiwoff"), { timeout: 5000 });
  await page.waitForFunction((sel) => !document.querySelector(sel).checkVisibility({ opacityProperty: true, visibilityProperty: true }),
                             obj("dobiwoff"), { timeout: 20000 }).catch(() => {});
  assert.equal(await seen(page, "dobiwoff"), false, "the banner has left");
  assert.equal(await page.locator(obj("dobiwoff")).evaluate((e) => e.hidden), false, "the rules still show it");
});

// The tutorial walked from a fresh game (the journeys above start past it).
const { test, before, after } = require("node:test");
let served;
before(async () => { served = await h.start(); });
after(() => h.stop(served.server, served.browser));

test("after the practice kill the tutorial's card says the enemy is beaten where it stood", async () => {
  for (const language of ["ru", "en"]) {
    const { context, page } = await h.freshGame(served.browser, served.server.url, language,
                                                { deviceScaleFactor: 1, viewport: { width: 390, height: 844 } });
    try {
      await h.still(page);
      for (const name of ["buttonevent", "ui_tut_next1", "ui_tut_next2"]) await press(page, name);
      for (let i = 0; i < 5; i++) await press(page, "obuch_samslime");
      await page.locator(obj("ui_tut_next3")).waitFor({ state: "visible", timeout: 5000 });
      const field = await page.locator(obj("obuch_fakepole")).evaluate((e) => {
        const after = getComputedStyle(e, "::after");
        return { hidden: e.hidden, held: e.getBoundingClientRect().height, content: after.content, visibility: after.visibility };
      });
      assert.equal(field.hidden, true, "the rules hid the practice field");
      assert.ok(field.held > 100, "its place is kept, so Next does not come up under the finger");
      assert.equal(field.visibility, "visible", language);
      assert.match(field.content, language === "ru" ? /Враг повержен/ : /Enemy defeated/, language);
      await h.screenshot(page, "faults-tutorial-kill-" + language);
    } finally {
      await context.close();
    }
  }
});

// Where an outcome stands on the stage: its share of the card's width and how far its centre is
// from the card's.
function placeOn(page, name, card) {
  return page.evaluate(([n, c]) => {
    const r = document.querySelector(`[data-name="${n}"]`).getBoundingClientRect();
    const k = document.querySelector(`[data-name="${c}"]`).getBoundingClientRect();
    return { share: r.width / k.width, off: Math.abs((r.left + r.right) / 2 - (k.left + k.right) / 2) };
  }, [name, card]);
}

journey("the boss stage shows only the fight on now, its outcome centred, one call to action",
  { viewport: { width: 390, height: 844 } }, async (page) => {
    const tap = async (name) => { await h.touch(page, obj(name)); await h.frames(page, 3); };
    const centred = async (name) => {
      const p = await placeOn(page, name, "boss1_card");
      assert.ok(p.share > 0.8 && p.off < 12, name + " stands across the stage: " + JSON.stringify(p));
    };
    await hooks.set(page, "kolotitbossa.energy", 5);
    await h.openScreen(page, "bosses_screen");
    await tap("boss1_start");
    assert.equal(await seen(page, "boss1_attack"), true);
    assert.equal(await seen(page, "boss1_start"), false, "Fight folds while Attack! stands");
    await tap("boss1_attack");
    await hooks.advance(page, 10.5);
    await h.frames(page, 3);
    assert.equal(await seen(page, "boss1_defeat"), true, "the loss shows");
    await centred("boss1_defeat");

    await tap("boss1_start");  // the next fight
    assert.equal(await seen(page, "boss1_attack"), true);
    assert.equal(await seen(page, "boss1_defeat"), false, "the loss before folds away");
    assert.equal(await page.locator(obj("boss1_defeat")).evaluate((e) => e.hidden), false, "the rules keep its panel");
    await hooks.set(page, "Game.damage", 100000);
    await tap("boss1_attack");
    await h.touch(page, obj("boss1_target"));
    await page.locator(obj("boss1_loot")).waitFor({ state: "visible", timeout: 5000 });
    await centred("boss1_loot");
    await h.screenshot(page, "faults-boss-won");

    await tap("boss1_start");  // and the one after
    assert.equal(await seen(page, "boss1_loot"), false, "the win before folds away during the fight");
    assert.equal(await seen(page, "boss1_start"), false);
    await h.screenshot(page, "faults-boss-next-fight");
    await page.locator(`${obj("boss1_card")} .stage-back`).tap();
    await h.frames(page, 3);
    assert.equal(await seen(page, "boss1_loot_double"), true, "the win's press stays one tap away on the list");
  });

// Every place a gain takes over its rise (sampled each frame until it is gone): past the screen's
// edge, or over a control the player sees.
function watchGains(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const faults = new Set();
    let seenOne = false;
    const t0 = performance.now();
    const look = () => {
      const gains = [...document.querySelectorAll(".fb-gain")].filter((g) => g.checkVisibility({ opacityProperty: true }));
      const controls = [...document.querySelectorAll("button, input")].filter((c) => c.checkVisibility({ opacityProperty: true, visibilityProperty: true }));
      for (const g of gains) {
        seenOne = true;
        const r = g.getBoundingClientRect();
        if (r.left < 0 || r.top < 0 || r.right > document.documentElement.clientWidth || r.bottom > innerHeight)
          faults.add(g.textContent + " past the edge");
        for (const c of controls) {
          const q = c.getBoundingClientRect();
          const hit = document.elementFromPoint(q.left + q.width / 2, q.top + q.height / 2);
          if (!hit || !c.contains(hit)) continue;  // not the player's to see
          if (Math.min(r.right, q.right) - Math.max(r.left, q.left) > 2 && Math.min(r.bottom, q.bottom) - Math.max(r.top, q.top) > 2)
            faults.add(g.textContent + " over " + (c.dataset.name || c.getAttribute("aria-label") || c.className));
        }
      }
      if (performance.now() - t0 < 1800) requestAnimationFrame(look);
      else resolve({ seenOne, faults: [...faults] });
    };
    requestAnimationFrame(look);
  }));
}

for (const [language, viewport] of [["ru", { width: 360, height: 640 }], ["en", { width: 390, height: 844 }]]) {
  journey(`a gain rises in free space, inside the screen (${language}, ${viewport.width} px)`, { language, viewport }, async (page) => {
    await moving(page);
    await hooks.set(page, "Game.money", 100000);
    await h.openScreen(page, "shop_screen");
    for (const item of ["shop_buy_1", "shop_buy_2"]) {
      const watching = watchGains(page);
      await h.touch(page, obj(item));
      const { seenOne, faults } = await watching;
      assert.ok(seenOne, item + " floats its gain");
      assert.deepEqual(faults, [], item);
    }
  });
}

journey("at speed the damage numbers merge: a handful on screen at most", async (page) => {
  await moving(page);
  await hooks.set(page, "Game.damage", 3);
  await hooks.set(page, "Game.score", 1000000);
  const watching = page.evaluate(() => new Promise((resolve) => {
    let most = 0, biggest = 0;
    const t0 = performance.now();
    const look = () => {
      const up = [...document.querySelectorAll(".q-float")].filter((f) => Number(getComputedStyle(f).opacity) > 0.05);
      most = Math.max(most, up.length);
      for (const f of up) biggest = Math.max(biggest, Number(f.textContent) || 0);
      if (performance.now() - t0 < 2500) requestAnimationFrame(look); else resolve({ most, biggest });
    };
    requestAnimationFrame(look);
  }));
  for (let i = 0; i < 40; i++) await h.touch(page, obj("core_tap_area"));
  const { most, biggest } = await watching;
  assert.ok(most >= 1, "the hits float their damage");
  assert.ok(most <= 5, most + " numbers at once");
  assert.ok(biggest >= 3 && biggest % 3 === 0, "a number reads the sum of its hits: " + biggest);
});

journey("a weapon's level number stands on the line of its name's level word", async (page) => {
  await h.openScreen(page, "shop_screen");
  const rows = await page.evaluate(() => [...document.querySelectorAll('[data-name^="shop_row_"]')].slice(0, 6).map((row) => {
    const n = row.dataset.name.slice("shop_row_".length);
    const name = row.querySelector(".q-label:first-of-type").getBoundingClientRect();
    const level = row.querySelector(`[data-name="shop_level_${n}"]`).getBoundingClientRect();
    return { n, nameBottom: name.bottom, levelTop: level.top, levelBottom: level.bottom, nameRight: name.right, levelLeft: level.left };
  }));
  assert.ok(rows.length >= 6);
  for (const r of rows) {
    assert.ok(r.levelTop < r.nameBottom && r.levelBottom > r.nameBottom - 24, `row ${r.n}: the number on the name's last line`);
    assert.ok(r.levelLeft >= r.nameRight - 1, `row ${r.n}: after the name`);
  }
});
