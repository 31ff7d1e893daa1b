// A deployment's settings.json with members out of their sane range: the page warns once of each
// and plays with the defaults, as the runner does (a step of 0.00001 s would freeze the tab, a
// trigger amount of 0 would show the secret gift to every new player).
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const h = require("./harness");

const DIST = path.resolve(__dirname, "..", "..", "dist");
let dir;
let server;
let browser;

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), "quir-settings-"));
  fs.cpSync(DIST, dir, { recursive: true });
  fs.writeFileSync(path.join(dir, "settings.json"), JSON.stringify({ physicsStep: 0.00001, hiddenGrantAmount: 0 }));
  server = await h.serve(dir);
  browser = await h.launch();
});
after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

test("settings out of range are warned of once each and the defaults play", async () => {
  const { context, page } = await h.freshGame(browser, server.url, "en", { serviceWorkers: "block" });
  const toasts = await page.locator(".toast").allInnerTexts();
  assert.deepEqual(toasts.filter((t) => /settings/.test(t)).sort(), [
    "settings: hiddenGrantAmount must be at least 1 (the default is used)",
    "settings: physicsStep must be 0.005 to 0.1 seconds (the default is used)",
  ]);
  await h.screenshot(page, "settings-out-of-range");
  const before = await page.evaluate(() => [window.__quir.stats.steps, window.__quir.stats.frameMs.length]);
  await h.frames(page, 30);
  const after = await page.evaluate(() => [window.__quir.stats.steps, window.__quir.stats.frameMs.length]);
  // The catch-up cap of 1/3 s allows 17 steps of 0.02 s in a frame, never thousands.
  assert.ok(after[0] - before[0] <= 17 * (after[1] - before[1]), `${after[0] - before[0]} steps in ${after[1] - before[1]} frames`);
  assert.equal(await h.visible(page, "promo_cheatbut"), false, "no secret gift at 0 vella");
  await context.close();
});
