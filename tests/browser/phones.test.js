// What iPhones and Firefox need: the notch and the home indicator kept clear (the insets an iPhone
// gives, emulated), no scrollbar narrowing the screens, the controls neither selected nor scrolled
// as a page, no vibration API handled silently, the home-screen metas, and the settings saying
// how to keep the progress where the browser may clear it. Screenshots in build/test-output/.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

// An iPhone's safe-area insets, held or turned.
const INSETS = [
  ["portrait", { width: 390, height: 844 }, { top: 47, bottom: 34, left: 0, right: 0 }],
  ["landscape", { width: 844, height: 390 }, { top: 0, bottom: 21, left: 47, right: 47 }],
];

// Every control and text on screen (what shows of it through the scrolling boxes around it)
// outside the safe area; the tap area is the battle's ground and may run under the edges.
function outsideSafeArea(page, inset) {
  return page.evaluate((inset) => {
    const W = innerWidth, H = innerHeight, bad = [];
    for (const e of document.querySelectorAll("button, input, textarea, .q-label, .toast, #fault h2, #fault p")) {
      if (e.dataset.name === "core_tap_area") continue;
      const r = e.getBoundingClientRect();
      if (!r.width || !r.height || getComputedStyle(e).visibility === "hidden") continue;
      let [t, b, l, rr] = [r.top, r.bottom, r.left, r.right];
      for (let a = e.parentElement; a; a = a.parentElement) {
        const cs = getComputedStyle(a);
        if (cs.display === "none") { t = b; break; }
        if (cs.overflowY !== "visible" || cs.overflowX !== "visible") {
          const ar = a.getBoundingClientRect();
          t = Math.max(t, ar.top); b = Math.min(b, ar.bottom); l = Math.max(l, ar.left); rr = Math.min(rr, ar.right);
        }
      }
      if (b - t < 1 || rr - l < 1) continue;
      if (l < inset.left - 0.5 || rr > W - inset.right + 0.5 || t < inset.top - 0.5 || b > H - inset.bottom + 0.5)
        bad.push(`${e.dataset.name || e.id || e.className} at ${Math.round(l)},${Math.round(t)}-${Math.round(rr)},${Math.round(b)}`);
    }
    return bad;
  }, inset);
}

for (const [view, viewport, insets] of INSETS) {
  test(`with an iPhone's notch and home indicator (${view}) every control keeps clear of them`, async () => {
    const { context, page } = await h.freshGame(browser, server.url, "en", { testHooks: true, viewport });
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
    await h.pastTutorial(page);
    await h.still(page);
    assert.deepEqual(await outsideSafeArea(page, insets), [], "the battle");
    for (const name of ["shop_screen", "shell_settings"]) {
      await h.openScreen(page, name);
      assert.deepEqual(await outsideSafeArea(page, insets), [], name);
      await page.evaluate(() => document.querySelectorAll(".q-screen-body").forEach((b) => { b.scrollTop = b.scrollHeight; }));
      assert.deepEqual(await outsideSafeArea(page, insets), [], name + " scrolled to its end");
      await h.screenshot(page, `phones-insets-${view}-${name}`);
      await h.closeScreen(page, name);
    }
    await page.locator("#nav-button").tap();
    assert.deepEqual(await outsideSafeArea(page, insets), [], "the menu's sheet");
    assert.deepEqual(page.__errors || [], []);
    await context.close();
  });
}

test("a scrollbar takes no width from a screen on a phone-wide window with a mouse", async () => {
  // A Chromium that draws its classic scrollbars (headless hides them), as Firefox does on a
  // desktop: 15 px that would wrap a shop row.
  const { chromium } = require("playwright-core");
  const { execFileSync } = require("child_process");
  const executablePath = process.env.QUIR_CHROMIUM ||
    execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"], { encoding: "utf8" }).trim();
  const args = ["--headless", "--disable-gpu"].concat(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []);
  const own = await chromium.launch({ executablePath, args, ignoreDefaultArgs: ["--hide-scrollbars"] });
  try {
    const { page } = await h.phone(own, { testHooks: true, isMobile: false, hasTouch: false, viewport: { width: 390, height: 844 } });
    await h.open(page, server.url);
    await page.locator(obj("core_lang_en")).click();
    await h.frames(page, 3);
    const close = page.locator(`${obj("shell_name")} .q-close`);
    if (await close.isVisible()) await close.click();
    await page.locator("#nav-button").click();
    await page.locator('.launcher-item[data-screen="shop_screen"]').click();
    const body = page.locator(`${obj("shop_screen")} .q-screen-body`);
    await body.waitFor({ state: "visible" });
    const [scrolls, offset, client] = await body.evaluate((b) => [b.scrollHeight > b.clientHeight, b.offsetWidth, b.clientWidth]);
    assert.ok(scrolls, "the shop scrolls");
    assert.equal(client, offset, "no width taken by a scrollbar");
  } finally {
    await own.close();
  }
});

test("controls are not selected as text, fields are; the page itself never scrolls", async () => {
  const { context, page } = await h.freshGame(browser, server.url, "en", { testHooks: true });
  await h.pastTutorial(page);
  await h.openScreen(page, "shell_settings");
  const styles = await page.evaluate(() => {
    const pick = (sel) => getComputedStyle(document.querySelector(sel));
    return {
      button: pick('[data-name="shell_settings"] .q-button').userSelect,
      tapArea: pick('[data-name="core_tap_area"]').userSelect,
      label: pick('[data-name="moneyText"]').userSelect,
      code: pick("#savecode-in").userSelect,
      html: getComputedStyle(document.documentElement).overscrollBehaviorY,
      body: getComputedStyle(document.body).overscrollBehaviorY,
    };
  });
  // The name field stands in the name panel, which the settings open again.
  await page.locator('[data-rename="shell_settings"]').tap();
  await page.locator(obj("shell_name")).waitFor({ state: "visible", timeout: 3000 });
  styles.field = await page.evaluate(() => getComputedStyle(document.querySelector('[data-name="shell_name_input"]')).userSelect);
  assert.deepEqual(styles, { button: "none", tapArea: "none", label: "none", field: "text", code: "text", html: "none", body: "none" });
  await context.close();
});

test("the page opens as an app from the home screen and covers the notch", async () => {
  const { context, page } = await h.phone(browser, {});
  await h.open(page, server.url);
  const metas = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll("meta[name]")].map((m) => [m.name, m.content])));
  for (const [name, content] of [
    ["viewport", /viewport-fit=cover/],
    ["apple-mobile-web-app-capable", /^yes$/],
    ["mobile-web-app-capable", /^yes$/],
    ["apple-mobile-web-app-status-bar-style", /^black-translucent$/],
    ["apple-mobile-web-app-title", /^Quirendal$/],
  ]) assert.match(metas[name] || "", content, name);
  await context.close();
});

test("a browser without vibration answers a refused press with the shake alone", async () => {
  const { context, page } = await h.phone(browser, { testHooks: true });
  await context.addInitScript(() => { delete Navigator.prototype.vibrate; });
  await h.open(page, server.url);
  await page.locator(obj("core_lang_en")).tap();
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  await h.pastTutorial(page);
  await h.openScreen(page, "shop_screen");
  await h.press(page, "shop_buy_2");  // 50 vella, the game holds none
  await page.waitForFunction(() => document.querySelector('[data-name="shop_buy_2"]').classList.contains("fb-refused"), null, { timeout: 3000 });
  assert.equal(await page.evaluate(() => "vibrate" in navigator), false);
  assert.deepEqual(page.__errors || [], []);
  await context.close();
});

const KEEP = {
  ru: "Браузер может стереть прогресс сайта, который давно не открывали. Чтобы прогресс не пропал, добавьте игру на экран «Домой» или сохраните код.",
  en: "A browser may clear the progress of a site you have not opened for a while. To keep yours, add the game to your home screen, or keep a save code.",
};
const VIEWS = { portrait: { width: 390, height: 844 }, small: { width: 360, height: 640 }, landscape: { width: 844, height: 390 } };

test("the settings say how to keep the progress; after a few minutes of play the browser is asked to keep it", async () => {
  for (const language of ["ru", "en"]) {
    for (const [view, viewport] of Object.entries(VIEWS)) {
      const { context, page } = await h.phone(browser, { testHooks: true, viewport });
      await context.addInitScript(() => {
        window.__asked = 0;
        navigator.storage.persisted = () => Promise.resolve(false);
        navigator.storage.persist = () => { window.__asked++; return Promise.resolve(true); };
      });
      await page.clock.install();
      await h.open(page, server.url);
      await page.locator(obj(language === "en" ? "core_lang_en" : "core_lang_ru")).tap();
      await h.frames(page, 3);
      await h.closeNamePanel(page);
      await h.pastTutorial(page);
      await h.openScreen(page, "shell_settings");
      const line = page.locator("#savecode-keep");
      await line.scrollIntoViewIfNeeded();
      assert.equal(await line.innerText(), KEEP[language]);
      await h.still(page);
      await h.screenshot(page, `phones-keep-${language}-${view}`);
      if (view !== "portrait") { await context.close(); continue; }
      await page.clock.runFor(120000);
      assert.equal(await page.evaluate(() => window.__asked), 0, "not at once");
      await page.clock.runFor(70000);
      assert.equal(await page.evaluate(() => window.__asked), 1, "asked after three minutes of play");
      await line.waitFor({ state: "hidden", timeout: 3000 });  // granted: nothing to do
      await page.clock.runFor(200000);
      assert.equal(await page.evaluate(() => window.__asked), 1, "asked once");
      assert.deepEqual(page.__errors || [], []);
      await context.close();
    }
  }
});

test("a game opened from the home screen does not ask to be added there", async () => {
  const { context, page } = await h.phone(browser, { testHooks: true });
  await context.addInitScript(() => { Object.defineProperty(Navigator.prototype, "standalone", { configurable: true, get: () => true }); });
  await h.open(page, server.url);
  await page.locator(obj("core_lang_en")).tap();
  await h.frames(page, 3);
  await h.closeNamePanel(page);
  await h.openScreen(page, "shell_settings");
  assert.equal(await page.locator("#savecode-keep").isVisible(), false);
  await context.close();
});
