// The page's content policy: styles and pictures only from the game's own files, no page of
// another site may frame it. Every screen is opened in both languages with the policy watched.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

const { obj } = h;
let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

async function watched() {
  const { context, page } = await h.phone(browser, { testHooks: true });
  await context.addInitScript(() => {
    window.__violations = [];
    document.addEventListener("securitypolicyviolation", (e) => {
      window.__violations.push(`${e.violatedDirective} ${e.blockedURI} ${e.sourceFile}:${e.lineNumber}`);
    });
  });
  return { context, page };
}

test("the policy allows no inline style, pictures only from the page and its packed art, and every screen plays under it", async () => {
  const { context, page } = await watched();
  const res = await page.goto(server.url);
  assert.equal(res.headers()["x-frame-options"], "DENY");
  assert.equal(res.headers()["content-security-policy"], "frame-ancestors 'none'");
  await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute("content");
  // Directive by directive, the whole policy: none weaker, none missing, none added.
  const directives = Object.fromEntries(policy.split(";").map((d) => d.trim()).filter(Boolean)
    .map((d) => { const [name, ...sources] = d.split(/\s+/); return [name, sources.sort().join(" ")]; }));
  assert.deepEqual(directives, {
    "default-src": "'self'",
    "script-src": "'self' 'wasm-unsafe-eval'",   // the game's module compiled, no other eval
    "style-src": "'self'",
    "img-src": "'self' data:",                   // the packed art becomes data: pictures
    "connect-src": "'self'",
    "object-src": "'none'",
    "base-uri": "'none'",
  });

  for (const lang of ["en", "ru"]) {
    if (lang === "en") await page.locator(obj("core_lang_en")).tap();
    else await h.hooks.set(page, "Game.language", 100);
    await h.frames(page, 3);
    await h.closeNamePanel(page);
    if (lang === "en") await h.pastTutorial(page);
    await h.still(page);  // the tests' own sheet stays within the policy too
    const screens = await page.evaluate(() => window.__quir.renderer().navigable().map((s) => s.def.name));
    assert.ok(screens.length >= 5, screens.join());
    for (const name of screens) {
      await h.openScreen(page, name);
      await h.frames(page, 20);
      await h.closeScreen(page, name);
    }
    await h.hooks.advance(page, 30);  // half a minute of game time: timers, boosts, animations
    await h.frames(page, 30);
  }
  await h.screenshot(page, "csp-after-every-screen");
  assert.deepEqual(await page.evaluate(() => window.__violations), []);
  assert.deepEqual(page.__errors || [], []);
  await context.close();
});

test("another site cannot frame the game", async () => {
  const { context, page } = await h.phone(browser, {});
  await page.evaluate((u) => new Promise((resolve) => {  // a page of no site of ours
    const f = document.createElement("iframe");
    f.src = u;
    f.addEventListener("load", resolve);
    document.body.appendChild(f);
  }), server.url);
  const framed = page.frames().find((f) => f !== page.mainFrame());
  assert.ok(framed);
  assert.notEqual(framed.url(), server.url, "the frame shows the browser's refusal, not the game");
  assert.equal(await framed.locator("#stage").count(), 0);
  await context.close();
});
