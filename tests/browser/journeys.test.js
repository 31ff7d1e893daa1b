// One journey per subsystem through the page, pressing what a player presses. States that take
// hours of play (crystals for a prayer, masks for a level-up) and the random draws are given
// through the page's test hooks (harness.js, hooks); time that would take minutes of waiting is
// run ahead by the same hooks. Each journey leaves a screenshot in build/test-output/.
"use strict";
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj, hooks, press, waitReads, readsAbout } = h;
// Past the tutorial through the hooks (game.test.js and savecode.test.js walk the tutorial itself).
const journey = h.journeys({ moneyReads: "0" });

journey("a prayer pays 25 crystals and its roll wins the hero", async (page) => {
  await hooks.set(page, "Game.crystall", 25);
  await h.openScreen(page, "prayer_screen");
  await hooks.force(page, 95);  // prayer one: 91 to 100 is Vardun, a rare hero
  await press(page, "prayer_button1");
  await waitReads(page, "prayer_hero_vardun", "New hero: Vardun");
  assert.equal(await h.visible(page, "prayer_splash_vardun"), true, "Vardun's splash shows");
  await waitReads(page, "crystallText", "0");
  assert.equal(await hooks.get(page, "Game.premium"), 1, "Vardun is owned");
  await h.screenshot(page, "journey-prayer");

  // Without crystals the prayer draws nothing.
  await hooks.force(page, 10);
  await press(page, "prayer_button1");
  assert.equal(await h.visible(page, "prayer_soul_wendral"), false, "no Wendral soul without crystals");
  assert.equal(await hooks.get(page, "molitwaone.countwendral"), 0);
});

journey("a hero's level-up takes masks and mushrooms and raises the damage", async (page) => {
  await hooks.set(page, "Game.bones", 5);
  await hooks.set(page, "Game.bolt", 5);
  await h.openScreen(page, "heroes_screen");
  await waitReads(page, "heroes_nerith_level", "Lv. 1 / 20");
  await press(page, "heroes_nerith_levelup");
  await waitReads(page, "heroes_nerith_level", "Lv. 2 / 20");
  await waitReads(page, "damageText", "41");
  await waitReads(page, "damage_secc", "30");
  await h.screenshot(page, "journey-hero-level-up");

  await press(page, "heroes_nerith_levelup");  // no masks left
  await waitReads(page, "heroes_nerith_level", "Lv. 2 / 20");
});

journey("a common chest from the stock drops its item and vella", async (page) => {
  await hooks.set(page, "Game.chest_ob", 1);
  await h.openScreen(page, "loot_chests");
  await hooks.force(page, 150, 1, 98);  // vella 150, no rare drop, loot 98: hat 4
  await press(page, "loot_common_open");
  await waitReads(page, "loot_drop_money", "150");
  assert.equal(await h.visible(page, "loot_drop_hat4"), true, "the dropped hat 4 shows");
  assert.equal(await h.visible(page, "loot_drop_rare"), false);
  await waitReads(page, "moneyText", "150");
  assert.equal(await hooks.get(page, "openloot1.counthat4"), 1);
  await h.screenshot(page, "journey-chest");

  // The stock is spent and there are no crystals: nothing more opens.
  await press(page, "loot_common_open");
  await waitReads(page, "moneyText", "150");
  assert.equal(await hooks.get(page, "openloot1.open_count"), 1);
});

journey("an egg bought, placed and broken hatches the pet of the last tap", async (page) => {
  await hooks.set(page, "Game.money", 100000);
  await h.openScreen(page, "loot_pets");
  await press(page, "pet_egg_common_buy");
  await waitReads(page, "pet_egg_common_count", "x1");
  await waitReads(page, "moneyText", "0");
  await press(page, "pet_egg_common_place");
  await waitReads(page, "pet_egg_common_hp", "10000000 HP");
  await waitReads(page, "pet_egg_common_count", "x0");

  await hooks.set(page, "Game.damage", 6000000);
  await hooks.force(page, 1, 2);  // the first tap draws pet 1, the breaking one pet 2
  await press(page, "pet_egg_common_tap");
  await waitReads(page, "pet_egg_common_hp", "4000000 HP");
  await press(page, "pet_egg_common_tap");
  await waitReads(page, "pet_egg_common_hp", "0 HP");
  assert.equal(await h.visible(page, "pet_egg_common_hatched2"), true, "pet 2 hatches");
  assert.equal(await h.visible(page, "pet_egg_common_tap"), false, "the incubator is empty");
  await waitReads(page, "pet_row2_count", "x1");
  await waitReads(page, "pet_row1_count", "x0");
  await waitReads(page, "pet_total_damage", "8");
  await waitReads(page, "pet_total_hp", "10");
  await h.screenshot(page, "journey-egg");
});

journey("the forge brews a damage potion, and drunk it doubles the taps for 30 seconds", async (page) => {
  await hooks.set(page, "Game.bones", 4);
  await hooks.set(page, "Game.bolt", 4);
  await hooks.set(page, "Game.shemchug", 1);
  await h.openScreen(page, "loot_forge");
  await press(page, "forge_potion");  // one pearl short
  assert.equal(await h.visible(page, "craftitemoneObject"), false, "no potion yet");

  await hooks.set(page, "Game.shemchug", 2);
  await press(page, "forge_potion");
  await waitReads(page, "craftitemoneText", "x1");
  assert.equal(await h.visible(page, "craftitemoneObject"), true, "the potion button shows");
  assert.equal(await hooks.get(page, "Game.bones"), 0);
  await h.screenshot(page, "journey-forge");

  // Drunk, it doubles the tap damage for 30 seconds.
  await h.closeScreen(page, "loot_forge");
  await press(page, "craftitemoneObject");
  await waitReads(page, "boosts_potion_seconds", "30");
  assert.equal(await h.visible(page, "craftitemoneObject"), false, "no potion left");
  await h.touch(page, obj("core_tap_area"), 1);
  await h.frames(page, 3);
  await waitReads(page, "scoreText", "3 HP");  // 1 damage, doubled
  await hooks.advance(page, 31);
  await h.frames(page, 3);
  assert.equal(await h.visible(page, "boosts_potion_timer"), false, "the boost is over");
});

journey("a quest's check takes its cost, pays it and shows the next quest", async (page) => {
  // The quests open from the second chapter on.
  await press(page, "shell_questopen");
  assert.equal(await h.visible(page, "shell_quests_closed"), true, "not yet in the first chapter");
  assert.equal(await h.visible(page, "shell_questpanel"), false);
  await hooks.set(page, "Game.glawa", 2);
  await press(page, "shell_questopen");
  await page.locator(obj("shell_questpanel")).waitFor({ state: "visible", timeout: 5000 });

  await hooks.set(page, "Game.bones", 9);
  await press(page, "progress_quest_check");  // one mask short
  assert.equal(await h.visible(page, "progress_quest1"), true);
  await waitReads(page, "moneyText", "0");

  await hooks.set(page, "Game.bones", 12);
  await press(page, "progress_quest_check");
  await waitReads(page, "moneyText", "1000");
  await waitReads(page, "crystallText", "1");
  await waitReads(page, "progress_quest_blue", "1");
  assert.equal(await h.visible(page, "progress_quest1"), false, "the first quest is done");
  assert.equal(await h.visible(page, "progress_quest2"), true, "the second one shows");
  assert.equal(await hooks.get(page, "Game.bones"), 2);
  await h.screenshot(page, "journey-quest");
});

journey("a casino game doubles the stake or takes it, and uses one game of the stock", async (page) => {
  await hooks.set(page, "Game.money", 500);
  await h.openScreen(page, "casino_screen");
  await hooks.force(page, 1);  // a win
  await press(page, "casino_table_500_bet");
  await waitReads(page, "moneyText", "1000");
  await waitReads(page, "casino_stock_count", "9/10");
  await hooks.force(page, 2);  // a loss
  await press(page, "casino_table_500_bet");
  await waitReads(page, "moneyText", "500");
  await waitReads(page, "casino_stock_count", "8/10");
  await press(page, "casino_table_1000_bet");  // a stake above the purse
  await waitReads(page, "casino_stock_count", "8/10");
  await h.screenshot(page, "journey-casino");

  await hooks.advance(page, 90);  // a game comes back every 90 seconds
  await waitReads(page, "casino_stock_count", "9/10");
});

journey("promo codes: exact codes only, the crystal code once; the hidden grant at its amount", async (page) => {
  await h.openScreen(page, "promo_screen");
  const field = page.locator(obj("promo_input"));
  const enter = async (code) => {
    await field.tap();
    await field.fill(code);
    await field.press("Enter");
    await h.frames(page, 3);
  };
  await enter("p7364");
  await waitReads(page, "crystallText", "0");
  await enter("P7364");
  await waitReads(page, "crystallText", "35");
  await enter("P7364");
  await waitReads(page, "crystallText", "35");
  // The money code grants at every entry, the same text entered again included.
  await enter("K71T5N4");
  await enter("K71T5N4");
  assert.equal(await hooks.get(page, "Game.crystall"), 400000035);
  assert.equal(await hooks.get(page, "Game.money"), 400000000);
  await h.screenshot(page, "journey-promo");

  // The hidden grant shows only while the purse holds its amount, and pays at a press.
  assert.equal(await h.visible(page, "promo_cheatbut"), false);
  await hooks.set(page, "Game.money", 777);
  await waitReads(page, "promo_cheatbut", "Secret gift");
  await press(page, "promo_cheatbut");
  assert.equal(await hooks.get(page, "Game.money"), 2000777);
  assert.equal(await hooks.get(page, "Game.crystall"), 401000035);
  await waitReads(page, "promo_cheatbut", null);
});

journey("an ability strikes, cools down behind its copy and comes back", async (page) => {
  await hooks.set(page, "Game.damage", 2);
  await hooks.set(page, "Game.score", 100);
  await hooks.set(page, "Game.superudardamage", 10);
  await press(page, "ability1_ready");
  const struck = await h.mark(page);
  await waitReads(page, "scoreText", "80 HP");
  assert.equal(await h.visible(page, "ability1_ready"), false, "the real button hides");
  assert.equal(await h.visible(page, "ability1_cooling"), true, "its copy shows");
  await hooks.advance(page, 10);
  await readsAbout(page, "ability1_time", 15, 3, struck);
  await h.screenshot(page, "journey-ability");
  await hooks.advance(page, 16);
  await h.frames(page, 3);
  assert.equal(await h.visible(page, "ability1_ready"), true, "ready again after 25 seconds");
  assert.equal(await h.visible(page, "ability1_cooling"), false);
});

journey("an expedition runs ten minutes and its loot is collected", async (page) => {
  await hooks.set(page, "Game.damage", 1999);
  await h.openScreen(page, "timed_expeditions");
  await press(page, "timed_exp1_start1");  // too weak to go
  assert.equal(await h.visible(page, "timed_exp1_start1"), true);

  await hooks.set(page, "Game.damage", 2000);
  await press(page, "timed_exp1_start1");
  const sent = await h.mark(page);
  assert.equal(await h.visible(page, "timed_exp1_start1"), false, "the start buttons hide");
  await hooks.advance(page, 100);
  await readsAbout(page, "timed_exp1_time", 500, 3, sent);
  await hooks.advance(page, 501);
  await waitReads(page, "timed_exp1_collect", "Collect the loot");
  await press(page, "timed_exp1_collect");
  await waitReads(page, "moneyText", "1000");
  assert.equal(await hooks.get(page, "Game.bolt"), 3, "three mushrooms");
  assert.equal(await h.visible(page, "timed_exp1_collect"), false);
  assert.equal(await h.visible(page, "timed_exp1_start1"), true, "ready to go again");
  await h.screenshot(page, "journey-expedition");
});

// The journeys of the boss fights, the rewarded videos and double gold come with their subsystem.

journey("a reload in the middle keeps every subsystem's progress", async (page) => {
  await hooks.set(page, "Game.bones", 5);
  await hooks.set(page, "Game.bolt", 5);
  await hooks.set(page, "Game.crystall", 25);
  await hooks.set(page, "Game.chest_ob", 1);
  await hooks.set(page, "Game.damage", 2000);
  await h.openScreen(page, "heroes_screen");
  await press(page, "heroes_nerith_levelup");
  await h.openScreen(page, "prayer_screen");
  await hooks.force(page, 45);  // Seffa
  await press(page, "prayer_button1");
  await h.openScreen(page, "loot_chests");
  await hooks.force(page, 100, 1, 1);  // 100 vella, hat 1
  await press(page, "loot_common_open");
  await h.openScreen(page, "timed_expeditions");
  await press(page, "timed_exp1_start1");
  await hooks.advance(page, 200);
  await h.closeScreen(page, "timed_expeditions");
  await press(page, "ability2_ready");
  await hooks.advance(page, 5);
  await h.frames(page, 3);
  // Vella are left out: the damage per second of the level-up goes on killing in real time.
  const labels = ["damageText", "damage_secc", "crystallText", "heroes_nerith_level",
                  "heroes_seffa_souls", "loot_artifacts"];
  const members = ["Game.damage", "molitwaone.countseffa", "molitwaone.lvlnerith",
                   "openloot1.counthat1", "openloot1.open_count", "Game.hat1active",
                   "regeexpone.aschet", "regeexpone.lootsa2000", "timer2.schet2"];
  const read = async () => {
    const out = {};
    for (const l of labels) out[l] = await h.textOf(page, l);
    for (const m of members) out[m] = await hooks.get(page, m);
    return out;
  };
  const before = await read();
  const vella = await hooks.get(page, "Game.money");
  const number = async (name) => Number((await h.textOf(page, name)).match(/\d+/)[0]);
  const spellLeft = await number("ability2_time");
  const tripLeft = await number("timed_exp1_time");
  const leftAt = Date.now();

  await h.reload(page);
  await h.frames(page, 5);
  assert.deepEqual(await read(), before, "the same game after the reload");
  assert.ok(await hooks.get(page, "Game.money") >= vella, "no vella lost");
  // The timers go on from where they stood: less by no more than the real time since, which the
  // game played on until it was left and again since it stands.
  const goneOn = async (name, left) => {
    const since = (Date.now() - leftAt) / 1000;
    await readsAbout(page, name, left - since / 2, since / 2 + 1.5);
  };
  await goneOn("ability2_time", spellLeft);
  assert.equal(await h.visible(page, "ability2_ready"), false, "the spell still cools down");
  await h.openScreen(page, "timed_expeditions");
  await goneOn("timed_exp1_time", tripLeft);
  await h.screenshot(page, "journey-after-reload");
  // The expedition goes on from where it stood.
  await hooks.advance(page, tripLeft + 1);
  const mushrooms = await hooks.get(page, "Game.bolt");  // kills drop some as well
  await press(page, "timed_exp1_collect");
  // The press reaches the game at the next frame, which a loaded machine may be slow to draw.
  await page.waitForFunction((m) => window.__quir.get("Game", "bolt") >= m + 3, mushrooms, { timeout: 10000 }).catch(() => {});
  assert.ok(await hooks.get(page, "Game.bolt") >= mushrooms + 3, "its three mushrooms");
  assert.equal(await h.visible(page, "timed_exp1_collect"), false, "collected once");
});
