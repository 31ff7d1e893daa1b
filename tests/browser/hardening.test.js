// Texts a player (or anyone) can hand the page: pasted save codes nested deep or far too long,
// names with a NUL, a lone surrogate or far too many letters, and the game's exports asked past
// their lists. Each gets the usual answer; nothing throws, nothing is cut silently.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

// A save code around any JSON text, made the way the game makes one.
function codeOf(json) {
  const bytes = Buffer.from(json, "utf8");
  let hash = 2166136261;
  for (const b of bytes) hash = Math.imul(hash ^ b, 16777619) >>> 0;
  return "QRD1." + bytes.toString("base64url") + "." + hash.toString(16).padStart(8, "0");
}

async function settingsGame() {
  const { context, page } = await h.phone(browser, {});
  await h.keepModule(context);
  await h.open(page, server.url);
  await page.locator(obj("core_lang_en")).tap();
  await h.frames(page, 3);
  return { context, page };
}

const status = (page) => page.locator("#savecode-status").innerText();
const heapBytes = (page) => page.evaluate(() => window.__module.HEAPU8.length);

test("pasted codes nested deep or far too long get the usual message and leave the memory alone", async () => {
  const { context, page } = await settingsGame();
  await h.closeNamePanel(page);
  await h.openScreen(page, "shell_settings");
  const saved = await h.storeEntries(page);
  const heap = await heapBytes(page);
  const cases = [
    // what, code, the message
    ["10 000 nested arrays", codeOf("[".repeat(10000) + "]".repeat(10000)),
     "The code is damaged or incomplete. Nothing has changed."],
    ["a record nested 5 750 deep", codeOf(`{"v":1,"records":{"SV":"${"[".repeat(5750)}${"]".repeat(5750)}"}}`),
     "Part of the code cannot be read. Nothing has changed."],
    ["20 MB", "QRD1." + "A".repeat(20 * 1024 * 1024) + ".00000000",
     "This is not a Quirendal save code. Nothing has changed."],
  ];
  for (const [what, code, says] of cases) {
    await page.locator("#savecode-in").fill(code);
    await page.locator("#savecode-import").tap();
    await page.waitForFunction(() => !document.getElementById("savecode-status").hidden);
    assert.equal(await status(page), says, what);
    assert.equal(await page.locator(".savecode-confirm").isVisible(), false, what);
    await page.locator("#savecode-in").fill("");
  }
  assert.equal(await heapBytes(page), heap, "the game's memory did not grow for the pasted texts");
  assert.deepEqual(await h.storeEntries(page), saved, "the store is unchanged");
  assert.deepEqual(page.__errors || [], []);
  await context.close();
});

test("a name reaches the game whole and well formed, and no longer than the field", async () => {
  const cases = [
    // typed, stored
    ["ab\u0000cd", "abcd"],
    ["a\uD800b", "a\uFFFDb"],           // a lone high surrogate swallows nothing
    ["x\uDC00y", "x\uFFFDy"],
    ["Ёжик 🦔", "Ёжик 🦔"],
    ["n".repeat(200), "n".repeat(64)],
  ];
  for (const [typed, stored] of cases) {
    const { context, page } = await settingsGame();
    const input = page.locator(obj("shell_name_input"));
    await input.evaluate((el, v) => {  // as a paste would: the field's own length limit applies
      el.focus();
      document.execCommand("insertText", false, v);
    }, typed);
    await input.press("Enter");
    await h.frames(page, 3);
    const entries = await h.storeEntries(page);
    assert.equal(entries.Name, stored, JSON.stringify(typed));
    assert.deepEqual(page.__errors || [], []);
    await context.close();
  }
});

test("a good code with a NUL and junk after it is refused as damaged", async () => {
  const { context, page } = await settingsGame();
  await h.closeNamePanel(page);
  await h.openScreen(page, "shell_settings");
  await page.locator("#savecode .savecode-button", { hasText: "Get the code" }).tap();
  const code = await page.locator("#savecode-out").inputValue();
  const saved = await h.storeEntries(page);
  await page.locator("#savecode-in").evaluate((el, v) => { el.value = v; }, code + "\u0000junk");
  await page.locator("#savecode-import").tap();
  await page.waitForFunction(() => !document.getElementById("savecode-status").hidden ||
                                   !document.querySelector(".savecode-confirm").hidden);
  assert.equal(await page.locator(".savecode-confirm").isVisible(), false, "nothing to confirm");
  assert.equal(await status(page), "The code is damaged or incomplete. Nothing has changed.");
  assert.deepEqual(await h.storeEntries(page), saved);
  await context.close();
});

test("a key held on the tap area taps once", async () => {
  const { context, page } = await h.freshGame(browser, server.url, "en", { testHooks: true });
  await h.pastTutorial(page);
  const taps = () => page.evaluate(() => window.__quir.stats.taps);
  for (const key of ["Enter", " "]) {
    await page.locator(obj("core_tap_area")).focus();
    const before = await taps();
    for (let i = 0; i < 6; i++) await page.keyboard.down(key);  // the first press, then repeats
    await page.keyboard.up(key);
    await h.frames(page, 3);
    assert.equal(await taps(), before + 1, JSON.stringify(key));
  }
  assert.deepEqual(page.__errors || [], []);
  await context.close();
});

test("the game's lists asked past their end read as nothing", async () => {
  const { context, page } = await settingsGame();
  const got = await page.evaluate(() => {
    const M = window.__module;
    const s = (p) => M.UTF8ToString(p);
    const out = {};
    for (const i of [-1, 100000, 2147483647]) {
      out[i] = [M._qw_changedId(i), M._qw_playObject(i), s(M._qw_playName(i)), s(M._qw_soundClip(i)),
                s(M._qw_warning(i)), s(M._qw_bindingProblem(i))];
    }
    return out;
  });
  for (const [i, v] of Object.entries(got)) assert.deepEqual(v, [-1, -1, "", "", "", ""], "index " + i);
  assert.deepEqual(page.__errors || [], []);
  await context.close();
});
