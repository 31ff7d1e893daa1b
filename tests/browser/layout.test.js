// The layout audit (tests/browser/audit.js) over every screen the page's menu opens, scrolled page
// by page, on three phone screens (portrait 360x640 and 390x844, landscape 844x390), in Russian
// and English, in a fresh game and in a late one; and the accessibility rules of axe over the
// same screens. Each picture is also checked for text in the other language and for controls
// drawn available or not otherwise than the rules answer (availability.js). Screenshots of every audited picture go to build/test-output/layout/; the figures
// (violations by kind) to build/test-output/layout/audit.json.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { AxeBuilder } = require("@axe-core/playwright");
const h = require("./harness");
const { auditInPage, languageInPage, controlsInSight } = require("./audit");

const { obj, hooks } = h;
const OUT = path.join(h.OUT, "layout");
const VIEWPORTS = [[360, 640], [390, 844], [844, 390]];
const LANGS = ["ru", "en"];

const SCENE = path.join(__dirname, "..", "..", "scene");
const defs = fs.readdirSync(SCENE).filter((f) => f.endsWith(".json")).sort()
  .flatMap((f) => JSON.parse(fs.readFileSync(path.join(SCENE, f), "utf8")).objects);
// The menu's tabs and the screens they open.
const OPENS = Object.fromEntries(defs.filter((d) => d.parent === "menu" && d.opens).map((d) => [d.name, d.opens]));

// A late game: riches of every kind, a high stage and character level, the second chapter open,
// heroes owned, an enemy with a four-digit health.
const LATE = [
  ["Game.money", 98765432], ["Game.crystall", 54321], ["Game.shemchug", 77], ["Game.bolt", 64],
  ["Game.bones", 58], ["Game.chest_ob", 5], ["Game.chest_elite", 3], ["Game.craftitemone", 4],
  ["Game.level", 72], ["Game.tek_lvl", 14], ["Game.exp", 380], ["Game.needexp", 550],
  ["Game.damage", 54321], ["Game.score", 5460], ["Game.glawa", 2],
  // a mini-boss just beaten: its banner stands from now on
  ["Game.minibosshp", 0], ["Game.minibossactive", 1],
  // double gold running: its timer badge stands over the battle
  ["Game.goldschet123", 1],
  ["molitwaone.vardunone", 1], ["molitwaone.pimsyone", 1], ["molitwaone.countnerith", 6],
];

// Latin words a Russian screen may show: the units and marks the game writes beside figures that
// read the same in Russian. Each must say why.
const LATIN_IN_RUSSIAN = [
  "II", "III", "IV",  // Roman numerals: the prayers' and secret hats' numbers read so in Russian too
];

// Objects whose screens are being rebuilt as fights of their own (the world boss drawn inside its
// screen): their violations are listed in audit.json under "pending", not failed on. Take a name
// off this list as soon as its fight stage is in.
const PENDING = new Set([]);

let server;
let browser;
const pending = [];
const figures = {};  // "WxH lang state" -> { kind: count }
const found = [];    // every distinct violation: "where: kind name (detail)"

before(async () => {
  server = await h.serve();
  browser = await h.launch();
  fs.rmSync(OUT, { recursive: true, force: true });
  fs.mkdirSync(OUT, { recursive: true });
});
after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
  fs.writeFileSync(path.join(OUT, "audit.json"), JSON.stringify({ figures, found, pending }, null, 1));
});

// One picture audited (and photographed); each violation counted once per run.
async function look(run, where) {
  await h.frames(run.page, 2);
  const v = await run.page.evaluate(auditInPage, OPENS);
  v.push(...await run.page.evaluate(languageInPage, { lang: run.lang, allow: LATIN_IN_RUSSIAN }));
  v.push(...await availabilityDrawn(run.page));
  await run.page.screenshot({ path: path.join(OUT, `${run.tag.replace(/ /g, "-")}-${where}.png`) });
  for (const x of v) {
    // Counters move while the audit runs: one violation whatever figure it shows.
    const key = `${x.kind} ${x.name} (${x.detail.replace(/\d+/g, "#")})`;
    if (run.seen.has(key)) continue;
    run.seen.add(key);
    if (PENDING.has(x.name.split(" ")[0])) { pending.push(`${run.tag} ${where}: ${key}`); continue; }
    run.counts[x.kind] = (run.counts[x.kind] || 0) + 1;
    found.push(`${run.tag} ${where}: ${key}`);
  }
}

// Every control in sight is drawn unavailable exactly when the rules say its press would change
// nothing now. The page asks again after a change within a second or so: a control drawn
// otherwise than the rules' answer for three seconds is a fault.
async function availabilityDrawn(page) {
  let wrong = [];
  for (const until = Date.now() + 3000; ;) {
    const list = await page.evaluate(controlsInSight);
    const said = await page.evaluate(async (ids) => (await import("./availability.js")).answers(ids), list.map((c) => c.id));
    if (!said) return [];
    wrong = list.filter((c, i) => c.drawn !== (said[i] === 1));
    if (!wrong.length || Date.now() > until) break;
    await page.waitForTimeout(250);
  }
  return wrong.map((c) => ({ kind: "availability", name: c.name,
                             detail: c.drawn ? "drawn unavailable, but a press would change something" : "drawn available, but a press would change nothing" }));
}

// The open screen (or the menu's sheet) scrolled through, a picture a page.
async function lookScrolled(run, where) {
  const body = run.page.locator(".q-screen:not([hidden]) > .q-screen-body, #launcher:not([hidden]) .launcher-grid").first();
  const [full, seen] = await body.evaluate((b) => [b.scrollHeight, b.clientHeight]);
  const pages = Math.min(12, 1 + Math.ceil(Math.max(0, full - seen - 2) / Math.max(1, seen - 40)));
  for (let i = 0; i < pages; i++) {
    await body.evaluate((b, k) => { b.scrollTop = k * (b.clientHeight - 40); }, i);
    await look(run, `${where}-${i + 1}`);
  }
}

// The menu's controls pressed in the page (the journeys tap them as a finger does; here only the
// pictures they lead to matter, and some hundred screens must open in a few minutes).
const press = (page, selector) => page.evaluate((sel) => document.querySelector(sel).click(), selector);
const shows = (page, selector, yes) => page.waitForFunction(([sel, y]) => {
  const el = document.querySelector(sel);
  return !!(el && el.offsetParent !== null) === y;
}, [selector, yes], { timeout: 5000 });

async function everyScreen(run, state) {
  const { page } = run;
  await look(run, `${state}-battle`);
  await press(page, "#nav-button");
  await shows(page, "#launcher", true);
  await lookScrolled(run, `${state}-menu`);
  const list = await page.locator(".launcher-item").evaluateAll((els) => els.map((e) => e.dataset.screen));
  await press(page, "#launcher .q-close");
  for (const name of list) {
    await press(page, "#nav-button");
    await press(page, `.launcher-item[data-screen="${name}"]`);
    await shows(page, obj(name), true);
    await lookScrolled(run, `${state}-${name}`);
    // axe over each screen once (a late game shows the most), the page around it below.
    if (run.axe && state === "late") await axeCheck(run, `${state}-${name}`, obj(name));
    await press(page, `${obj(name)} .q-close`);
    await shows(page, obj(name), false);
  }
  return list;
}

async function axeCheck(run, where, only) {
  // The rule that a control's name holds its visible caption is still marked experimental.
  let b = new AxeBuilder({ page: run.page }).options({ rules: { "label-content-name-mismatch": { enabled: true } } });
  if (only) b = b.include(only);
  const r = await b.analyze();
  for (const v of r.violations) {
    // Zoom forbidden by the page counts as much as the serious ones.
    if (v.impact !== "serious" && v.impact !== "critical" && v.id !== "meta-viewport") continue;
    const key = `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).slice(0, 3).join(", ")}`;
    if (run.axeSeen.has(key)) continue;
    run.axeSeen.add(key);
    run.axeFound.push(`${run.tag} ${where}: ${v.impact} ${key}`);
  }
}

// A whole run: the first launch's questions, the battle and every screen in a fresh game, then
// the same in a late game.
async function audit([w, hh], lang, withAxe) {
  const run = { tag: `${w}x${hh} ${lang}`, lang: lang, counts: {}, seen: new Set(), axe: withAxe, axeSeen: new Set(), axeFound: [] };
  const { context, page } = await h.phone(browser, {
    testHooks: true, viewport: { width: w, height: hh }, deviceScaleFactor: 1, locale: lang === "ru" ? "ru-RU" : "en-US",
  });
  run.page = page;
  await h.open(page, server.url);
  await h.still(page);
  await look(run, "first-language");
  if (withAxe) await axeCheck(run, "first-language");
  await page.locator(obj(lang === "en" ? "core_lang_en" : "core_lang_ru")).tap();
  await h.frames(page, 3);
  if (await h.visible(page, "shell_name")) {
    await look(run, "first-name");
    // A name, so the battle greets the player by it.
    await page.locator(obj("shell_name_input")).fill(lang === "en" ? "Aria" : "Дарина");
    await page.locator(obj("shell_name_input")).press("Enter");
    await h.frames(page, 2);
    await h.closeNamePanel(page);
  }
  await h.pastTutorial(page);
  // The quests' tab before chapter 2: the bubble that says when they open.
  await press(page, obj("shell_questopen"));
  await look(run, "fresh-quests-closed");
  const list = await everyScreen(run, "fresh");
  if (withAxe) await axeCheck(run, "fresh-battle");
  for (const [m, v] of LATE) await hooks.set(page, m, v);
  await hooks.advance(page, 1);
  await h.frames(page, 5);
  await everyScreen(run, "late");
  if (withAxe) await axeCheck(run, "late-battle");
  figures[run.tag] = run.counts;
  if (withAxe) figures[run.tag].axe = run.axeFound.length;
  assert.deepEqual(page.__errors || [], [], "no page errors");
  await context.close();
  return { run, list };
}

for (const vp of VIEWPORTS) {
  test(`every screen laid out at ${vp[0]}x${vp[1]} in both languages, fresh and late`, async () => {
    // Both languages side by side: two pages render at once.
    const runs = await Promise.all(LANGS.map((l) => audit(vp, l, vp[0] === 390)));
    for (const { list } of runs) assert.ok(list.length >= 10, "the menu offers the game's screens");
    const mine = found.filter((f) => f.startsWith(`${vp[0]}x${vp[1]} `));
    const total = runs.map(({ run }) => `${run.tag}: ${JSON.stringify(run.counts)}`).join("; ");
    const axe = runs.flatMap(({ run }) => run.axeFound);
    assert.equal(mine.length + axe.length, 0,
                 `layout violations (${total}):\n${mine.slice(0, 60).join("\n")}\n` +
                 `serious or critical accessibility violations:\n${axe.join("\n")}`);
  });
}
