// Journeys of the fights as a player fights them: a boss fight won and one lost, tapped with a
// finger on the boss's stage, and the world boss hit. The test hooks only give the state (energy,
// damage) and run time ahead; every tap is a touch on the screen where the player sees the thing.
// Screenshots in build/test-output/.
"use strict";
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj, hooks, waitReads } = h;
const journey = h.journeys({ videoSeconds: 1 });

// A tap where the player sees the control, and the frames that answer it.
async function press(page, name) {
  await h.touch(page, obj(name));
  await h.frames(page, 3);
}

// One finger at a point of the screen, wherever it lands.
async function touchAt(page, at) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y, id: 0 }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
  await h.frames(page, 3);
}

function centre(page, name) {
  return page.locator(obj(name)).first().evaluate((el) => {
    const r = el.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
}

// Where an object stands, and whether the whole of it is inside the viewport.
function box(page, name) {
  return page.locator(obj(name)).first().evaluate((el) => {
    const r = el.getBoundingClientRect();
    return { w: r.width, h: r.height, inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight };
  });
}

// The controls a player sees and can press (the one under their centre is theirs) that overlap
// the object: none may.
function controlsOver(page, name) {
  return page.locator(obj(name)).first().evaluate((panel) => {
    const p = panel.getBoundingClientRect();
    const out = [];
    for (const c of document.querySelectorAll("button, input, [role=button]")) {
      if (panel.contains(c) || c.contains(panel)) continue;
      const r = c.getBoundingClientRect();
      if (!r.width || !r.height) continue;
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      if (!hit || !c.contains(hit)) continue;
      if (r.left < p.right && r.right > p.left && r.top < p.bottom && r.bottom > p.top)
        out.push(c.dataset.name || c.className || c.textContent.trim());
    }
    return out;
  });
}

// The share of health a health label's bar shows: its fill's horizontal scale.
function barShare(page, name) {
  return page.locator(obj(name)).first().evaluate((el) => {
    const t = getComputedStyle(el, "::before").transform;
    const m = /^matrix\(([^,]+)/.exec(t);
    return m ? Number(m[1]) : t === "none" ? 1 : NaN;
  });
}

async function staged(page, card) {
  return page.locator(obj(card)).evaluate((el) => el.classList.contains("is-staged"));
}

journey("a boss fight is won on its stage, tapping the boss and its battle cry",
  { language: "en", viewport: { width: 390, height: 844 } }, async (page) => {
    await hooks.set(page, "kolotitbossa.energy", 1);
    await hooks.set(page, "Game.damage", 4000);
    await h.openScreen(page, "bosses_screen");
    await press(page, "boss1_start");
    assert.equal(await staged(page, "boss1_card"), true, "the fight opens its stage");
    const boss = await box(page, "boss1_target");
    assert.ok(boss.inside && boss.h >= 150 && boss.w >= 200, "the boss is drawn large, inside the screen: " + JSON.stringify(boss));
    await waitReads(page, "boss1_fight_hp", "10000");
    assert.equal(await barShare(page, "boss1_fight_hp"), 1, "the health bar starts full");
    await waitReads(page, "boss1_timer", "10");
    assert.deepEqual(await controlsOver(page, "boss1_attack"), [], "Attack! stands clear");

    await press(page, "boss1_attack");
    await touchAt(page, await centre(page, "boss1_target"));
    await waitReads(page, "boss1_fight_hp", "6000");
    assert.ok(Math.abs(await barShare(page, "boss1_fight_hp") - 0.6) < 0.01, "the bar shows the health left");
    // A finger on "Attack!" while the time runs lands on the boss.
    await touchAt(page, await centre(page, "boss1_attack"));
    await waitReads(page, "boss1_fight_hp", "2000");
    assert.ok(Math.abs(await barShare(page, "boss1_fight_hp") - 0.2) < 0.01, "the bar goes down with the health");
    await h.screenshot(page, "fights-boss-tapped");
    await touchAt(page, await centre(page, "boss1_target"));

    await waitReads(page, "boss1_loot", "Boss defeated! +2 crystals\nDouble it for a video: +2");
    await waitReads(page, "crystallText", "2");
    assert.equal(await staged(page, "boss1_card"), true, "the win stands on the stage");
    assert.deepEqual(await controlsOver(page, "boss1_loot"), [], "the win panel stands clear of every other control");
    await h.screenshot(page, "fights-boss-won");

    await page.locator(`${obj("boss1_card")} .stage-back`).tap();
    await h.frames(page, 3);
    assert.equal(await staged(page, "boss1_card"), false, "back to the list of bosses");
    assert.equal(await h.visible(page, "boss2_start"), true);
  });

journey("a boss fight is lost when the time runs out, then extra time after an ad break",
  { language: "ru", viewport: { width: 360, height: 640 } }, async (page) => {
    await hooks.set(page, "kolotitbossa.energy", 1);
    await h.openScreen(page, "bosses_screen");
    await press(page, "boss1_start");
    await press(page, "boss1_attack");
    await touchAt(page, await centre(page, "boss1_target"));
    await waitReads(page, "boss1_fight_hp", "9999");
    await hooks.advance(page, 10.5);
    await h.frames(page, 3);
    await waitReads(page, "boss1_defeat", "Время вышло: босс устоял\nБой проигран\nЕщё время за видео");
    assert.equal(await h.visible(page, "boss1_attack"), false, "no Attack! after the loss");
    assert.equal(await staged(page, "boss1_card"), true, "the loss stands on the stage");
    assert.deepEqual(await controlsOver(page, "boss1_defeat"), [], "the loss panel stands clear of every other control");
    await waitReads(page, "boss1_fight_hp", "9999");
    await h.screenshot(page, "fights-boss-lost");

    await press(page, "boss1_extra_offer");
    const ad = page.locator("#video");
    await ad.waitFor({ state: "visible", timeout: 5000 });
    assert.match(await ad.innerText(), /Рекламная пауза[\s\S]*Реклама закончится через 1 с/, "an ad break with its countdown");
    await ad.locator("button").waitFor({ state: "visible", timeout: 10000 });
    await ad.locator("button").tap();
    await h.frames(page, 3);
    assert.equal(await h.visible(page, "boss1_extra"), true, "extra time is offered");
    assert.deepEqual(await controlsOver(page, "boss1_extra"), [], "the extra-time button stands clear");
    await h.screenshot(page, "fights-boss-extra-time");
    await press(page, "boss1_extra");
    await touchAt(page, await centre(page, "boss1_extra"));  // its battle cry, on the boss
    await waitReads(page, "boss1_fight_hp", "9998");
    await hooks.advance(page, 10.5);
    await h.frames(page, 3);
    assert.equal(await h.visible(page, "boss1_fight"), false, "the extra time ran out: the fight is over");
    assert.equal(await staged(page, "boss1_card"), false, "and its stage gives way to the list");
  });

journey("the world boss is drawn inside the screen and takes the taps",
  { language: "en", viewport: { width: 844, height: 390 } }, async (page) => {
    await hooks.set(page, "Game.damage", 1234);
    await h.openScreen(page, "skorrath_screen");
    const dragon = await box(page, "skorrath_boss");
    assert.ok(dragon.inside && dragon.w >= 120 && dragon.h >= 120, "the dragon stands inside the screen: " + JSON.stringify(dragon));
    await touchAt(page, await centre(page, "skorrath_boss"));
    // The rules write "ХП"; the page shows it in English.
    await waitReads(page, "skorrath_hp", "99998766 HP");
    await touchAt(page, await centre(page, "skorrath_boss"));
    await waitReads(page, "skorrath_hp", "99997532 HP");
    await h.screenshot(page, "fights-world-boss");
  });
