// Journeys of the boss fights, the rewarded videos and double gold through the page: a boss
// fight won against its countdown, a video's reward after the overlay, and both kinds of double
// gold. States and draws come through the test hooks (harness.js); the test-mode video is made
// one second long. Screenshots in build/test-output/.
"use strict";
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj, hooks, press, waitReads, readsAbout, mark } = h;
const journey = h.journeys({ videoSeconds: 1, moneyReads: "0" });

// The test-mode video: it shows, counts down, ends, and the player closes it.
async function watchVideo(page) {
  const video = page.locator("#video");
  await video.waitFor({ state: "visible", timeout: 5000 });
  const close = video.locator("button");
  await close.waitFor({ state: "visible", timeout: 10000 });
  await close.tap();
  await video.waitFor({ state: "detached", timeout: 5000 });
}

journey("a boss fight started with energy is won before its countdown runs out", async (page) => {
  await hooks.set(page, "kolotitbossa.energy", 1);
  await hooks.set(page, "Game.damage", 5000);
  await h.openScreen(page, "bosses_screen");
  await waitReads(page, "bosses_energyText", "1");
  await press(page, "boss1_start");
  await waitReads(page, "bosses_energyText", "0");
  await waitReads(page, "boss1_fight_hp", "10000");
  await press(page, "boss1_attack");
  const fight = await mark(page);
  await hooks.advance(page, 3);
  await readsAbout(page, "boss1_timer", 7, 1, fight);
  await press(page, "boss1_target");
  await waitReads(page, "boss1_fight_hp", "5000");
  await h.screenshot(page, "journey-boss-fight");
  await press(page, "boss1_target");
  await waitReads(page, "boss1_loot", "Boss defeated! +2 crystals\nDouble it for a video: +2");
  await waitReads(page, "crystallText", "2");
  assert.equal(await h.visible(page, "boss1_fight"), false, "the fight is over");
  assert.equal(await hooks.get(page, "molitwaone.cubdead"), 1, "the kill counts for the story");
  // The countdown stopped with the kill: no defeat follows.
  await hooks.advance(page, 15);
  assert.equal(await h.visible(page, "boss1_defeat"), false);
  await h.screenshot(page, "journey-boss-won");
});

journey("a rewarded video pays its crystals after the overlay and the offer rests", async (page) => {
  await h.openScreen(page, "boosts_offers");
  await press(page, "boosts_crystals_video");
  await h.screenshot(page, "journey-video-overlay");
  await watchVideo(page);
  await waitReads(page, "crystallText", "4");
  assert.equal(await h.visible(page, "boosts_crystals_video"), false, "the offer rests");
  await hooks.advance(page, 300);
  await h.frames(page, 3);
  assert.equal(await h.visible(page, "boosts_crystals_video"), true, "back after 300 seconds");
  await waitReads(page, "crystallText", "4");
  await h.screenshot(page, "journey-video-reward");
});

journey("double gold for a video, then the free one, each doubles a minute of kills", async (page) => {
  await hooks.set(page, "Game.damage", 100000);
  const kill = async () => {
    const before = await hooks.get(page, "Game.money");
    const here = page.locator(obj("core_afk_check"));  // the idle check may come after a kill
    if (await here.isVisible()) await here.tap();
    await h.touch(page, obj("core_tap_area"), 1);
    await h.frames(page, 3);
    return (await hooks.get(page, "Game.money")) - before;
  };
  assert.equal(await kill(), 1, "a kill at level 1 pays 1 vella");

  await h.openScreen(page, "boosts_offers");
  await press(page, "boosts_gold_video");
  await watchVideo(page);
  assert.equal(await h.visible(page, "boosts_gold_video"), false, "the offer rests");
  await h.closeScreen(page, "boosts_offers");
  assert.equal(await kill(), 2, "double vella");
  await hooks.advance(page, 61);
  assert.equal(await kill(), 1, "the minute is over");

  await h.openScreen(page, "boosts_offers");
  await press(page, "boosts_gold_free");
  const free = await mark(page);
  await readsAbout(page, "boosts_gold_seconds", 60, 1, free);
  await h.closeScreen(page, "boosts_offers");
  assert.equal(await kill(), 2, "double vella again, without a video");
  await hooks.advance(page, 30);
  await readsAbout(page, "boosts_gold_seconds", 30, 1, free);
  await h.screenshot(page, "journey-double-gold");
  await hooks.advance(page, 31);
  await h.frames(page, 3);
  assert.equal(await h.visible(page, "boosts_gold_timer"), false, "its badge goes");
  assert.equal(await kill(), 1);
  await hooks.advance(page, 120);
  await h.openScreen(page, "boosts_offers");
  assert.equal(await h.visible(page, "boosts_gold_video"), true, "both offers back after 180 seconds");
  assert.equal(await h.visible(page, "boosts_gold_free"), true);
});
