// The menu as a player reads it: what can be used now first, grouped, what makes the hero
// stronger (the shop) at the top; what is not open yet at the end, grey, each saying when it
// opens; a screen reached before its feature opens says so at its top. In a fresh game and in
// one past the first chapter, in both languages.
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const h = require("./harness");

const { obj, hooks } = h;
const journey = h.journeys({ moneyReads: "0" });

const WHEN = { ru: "Откроется на 100-м этапе, в главе 2", en: "Opens at stage 100, in chapter 2" };
const LATER = { ru: "ОТКРОЕТСЯ ПОЗЖЕ", en: "OPENS LATER" };
const CLOSED_FIRST = ["core_chapters_part", "shell_questpanel"];  // closed in a fresh game, in the scene's order
const GROUPS = {
  ru: ["СТАТЬ СИЛЬНЕЕ", "СРАЖЕНИЯ", "НАГРАДЫ", "ИГРА"],
  en: ["GROW STRONGER", "FIGHTS", "REWARDS", "GAME"],
};

// Each screen names its group: one without would sink to the last group unseen.
test("every screen of the scene names one of the menu's groups", () => {
  const dir = path.join(__dirname, "../../scene");
  const screens = fs.readdirSync(dir).filter((f) => f.endsWith(".json"))
    .flatMap((f) => JSON.parse(fs.readFileSync(path.join(dir, f), "utf8")).objects || []).filter((o) => o.screen);
  assert.ok(screens.length > 20);
  for (const o of screens) assert.ok(["grow", "fight", "rewards", "game"].includes(o.menuGroup), o.name);
});

// The headings and the screens under each, in order.
function grouped(tiles) {
  const out = [];
  for (const t of tiles) {
    if (t.heading !== undefined) out.push({ heading: t.heading, screens: [] });
    else out[out.length - 1].screens.push(t);
  }
  return out;
}

// The menu's tiles in their order: the screen, whether it stands closed, its line of when it
// opens, whether it is a control, whether its picture is grey and whether all it shows lies
// inside its box; the heading before the closed.
async function menuTiles(page) {
  await page.locator("#nav-button").tap();
  await page.locator("#launcher").waitFor({ state: "visible" });
  return page.evaluate(() => [...document.querySelectorAll("#launcher .launcher-grid > *")].map((e) => {
    if (!e.dataset.screen) return { heading: e.innerText.trim() };
    const art = e.querySelector(".q-art, .q-emblem");
    return {
      screen: e.dataset.screen,
      closed: e.classList.contains("is-closed"),
      when: e.querySelector(".launcher-when") ? e.querySelector(".launcher-when").innerText.trim() : null,
      control: e.tagName === "BUTTON",
      grey: !!art && /grayscale\(1\)/.test(getComputedStyle(art).filter),
      fits: [...e.children].every((c) => {
        const [o, i] = [e.getBoundingClientRect(), c.getBoundingClientRect()];
        return i.top >= o.top && i.bottom <= o.bottom && i.left >= o.left && i.right <= o.right;
      }),
    };
  }));
}

// The line at the top of the open screen, null when it says nothing.
const notice = (page) => page.evaluate(() => {
  const n = document.querySelector(".q-screen:not([hidden]) .chrome-opens");
  return n && n.checkVisibility() ? n.innerText.trim() : null;
});

// The first chapter change, by a kill as the rules make it.
async function reachChapterTwo(page) {
  await hooks.set(page, "Game.level", 99);
  await hooks.set(page, "Game.killstat", 9);
  await hooks.set(page, "Game.odinn", 20);
  await hooks.set(page, "Game.nullobj", 80);
  await hooks.set(page, "Game.score", 0);
  await page.waitForFunction(() => window.__quir.get("Game", "glawa") === 2, null, { timeout: 10000 });
  await h.frames(page, 3);
}

for (const language of ["en", "ru"]) {
  journey(`a fresh game (${language}): the open screens first, the chapters and the quests last, grey, saying when they open`,
          { language }, async (page) => {
    const tiles = await menuTiles(page);
    const groups = grouped(tiles);
    assert.deepEqual(groups.map((g) => g.heading), [...GROUPS[language], LATER[language]],
                     "the groups, then what opens later");
    assert.equal(groups[0].screens[0].screen, "shop_screen", "the shop first");
    const open = groups.slice(0, -1).flatMap((g) => g.screens);
    const closed = groups[groups.length - 1].screens;
    assert.deepEqual(closed.map((t) => t.screen), CLOSED_FIRST, "closed: the chapters and the quests, at the end");
    for (const t of closed) {
      assert.equal(t.closed, true, t.screen);
      assert.equal(t.when, WHEN[language], t.screen + " says when it opens");
      assert.equal(t.grey, true, t.screen + " stands grey");
      assert.equal(t.fits, true, t.screen + ": its picture and lines inside the tile");
    }
    for (const t of open) {
      assert.deepEqual([t.closed, t.when, t.grey, t.control, t.fits], [false, null, false, true, true], t.screen + " stands open");
    }
    assert.ok(open.some((t) => t.screen === "shop_screen") && open.some((t) => t.screen === "timed_expeditions"));
    // The quests cannot be opened before they open: that tile is no control. The chapters can,
    // and their screen says when switching opens; an open screen says nothing of the kind.
    assert.deepEqual(closed.map((t) => t.control), [true, false]);
    await page.locator(`.launcher-item[data-screen="core_chapters_part"]`).tap();
    await page.locator(obj("core_chapters_part")).waitFor({ state: "visible" });
    assert.equal(await notice(page), WHEN[language]);
    await h.closeScreen(page, "core_chapters_part");
    await h.openScreen(page, "shop_screen");
    assert.equal(await notice(page), null, "the shop is open");
  });

  journey(`past the first chapter (${language}): every screen open, the quests among them and opened from the menu`,
          { language }, async (page) => {
    await reachChapterTwo(page);
    const groups = grouped(await menuTiles(page));
    assert.deepEqual(groups.map((g) => g.heading), GROUPS[language], "no heading of what opens later");
    const tiles = groups.flatMap((g) => g.screens);
    for (const t of tiles) assert.deepEqual([t.closed, t.when, t.grey, t.control, t.fits], [false, null, false, true, true], t.screen);
    const under = (heading) => groups.find((g) => g.heading === heading).screens.map((t) => t.screen);
    assert.ok(under(GROUPS[language][3]).includes("core_chapters_part"), "the chapters back in their group");
    assert.ok(under(GROUPS[language][2]).includes("shell_questpanel"), "the quests among the rewards");
    // The quests' tile presses the quest tab as a finger would: the rules show the quests.
    await page.locator(`.launcher-item[data-screen="shell_questpanel"]`).tap();
    await page.locator(obj("shell_questpanel")).waitFor({ state: "visible", timeout: 5000 });
    await h.closeScreen(page, "shell_questpanel");
    await h.openScreen(page, "core_chapters_part");
    assert.equal(await notice(page), null, "the chapters are open");
    assert.equal(await h.visible(page, "chapter_switch2"), true);
  });
}

journey("the chapters' screen, open as the first chapter ends, stops saying when it opens", async (page) => {
  await h.openScreen(page, "core_chapters_part");
  assert.equal(await notice(page), WHEN.en);
  await reachChapterTwo(page);
  await page.waitForFunction(() => !document.querySelector(".q-screen:not([hidden]) .chrome-opens")?.checkVisibility(),
                             null, { timeout: 5000 });
  assert.equal(await notice(page), null);
  assert.equal(await h.visible(page, "chapter_switch2"), true);
});
