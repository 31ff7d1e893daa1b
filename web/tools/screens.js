#!/usr/bin/env node
// Screenshots of every screen of the web app for a person to look at: the first run, each step of
// the tutorial, the battle, and every screen of the page's menu in a fresh and in a late game,
// in Russian and English at 360x640 or the phone screens named (and the battle on a desktop).
// Needs dist/ built (tools/web-test.sh).
// Usage: node web/tools/screens.js [ru|en ...] [--only=PATTERN] [--size=WxH ...]
// Pictures go to build/test-output/screens/.
"use strict";
const fs = require("fs");
const path = require("path");
const { spawn, execFileSync } = require("child_process");
const { chromium } = require("playwright-core");

const ROOT = path.resolve(__dirname, "..", "..");
const OUT = path.join(ROOT, "build", "test-output", "screens");
const args = process.argv.slice(2);
const only = (args.find((a) => a.startsWith("--only=")) || "").slice(7);
const langs = args.filter((a) => a === "ru" || a === "en");
if (!langs.length) langs.push("ru", "en");
const sizes = args.filter((a) => /^--size=\d+x\d+$/.test(a)).map((a) => a.slice(7).split("x").map(Number));
if (!sizes.length) sizes.push([360, 640]);

function findChromium() {
  if (process.env.QUIR_CHROMIUM) return process.env.QUIR_CHROMIUM;
  for (const n of ["chromium", "chromium-browser", "google-chrome"]) {
    try { return execFileSync("sh", ["-c", `command -v ${n}`], { encoding: "utf8" }).trim(); } catch (e) { /* next */ }
  }
  throw new Error("no Chromium on PATH; set QUIR_CHROMIUM");
}

function serve() {
  return new Promise((resolve, reject) => {
    const p = spawn(process.execPath, [path.join(ROOT, "web", "serve.js"), path.join(ROOT, "dist"), "0"],
                    { stdio: ["ignore", "pipe", "inherit"] });
    let out = "";
    p.stdout.on("data", (d) => {
      out += d;
      const m = out.match(/http:\/\/localhost:(\d+)\//);
      if (m) resolve({ url: `http://localhost:${m[1]}/`, stop: () => p.kill() });
    });
    p.on("exit", (c) => reject(new Error("server ended with " + c)));
  });
}

const frames = (page, n) => page.evaluate((k) => new Promise((r) => {
  let i = 0;
  const f = () => (++i >= k ? r() : requestAnimationFrame(f));
  requestAnimationFrame(f);
}), n || 3);

const shot = async (page, name) => {
  if (only && !name.includes(only)) return;
  await page.screenshot({ path: path.join(OUT, name + ".png") });
};

const visible = (page, sel) => page.locator(sel).first().isVisible().catch(() => false);
const obj = (n) => `[data-name="${n}"]`;

// Every screen the page's menu lists, each scrolled page by page.
async function screens(page, prefix) {
  await page.locator("#nav-button").click();
  await frames(page, 2);
  await shot(page, prefix + "-menu");
  const list = await page.$$eval(".launcher-item", (els) => els.map((e) => e.dataset.screen));
  await page.locator("#launcher .q-close").click();
  for (const s of list) {
    if (only && !(prefix + "-" + s).includes(only)) continue;
    await page.locator("#nav-button").click();
    await page.locator(`.launcher-item[data-screen="${s}"]`).click();
    await page.waitForTimeout(260);  // the sheet slides in
    const body = page.locator(`${obj(s)} > .q-screen-body`);
    const h = await body.evaluate((b) => [b.scrollHeight, b.clientHeight]);
    const pages = Math.min(10, 1 + Math.ceil(Math.max(0, h[0] - h[1]) / Math.max(1, h[1] - 40)));
    for (let i = 0; i < pages; i++) {
      await body.evaluate((b, k) => { b.scrollTop = k * (b.clientHeight - 40); }, i);
      await frames(page, 2);
      await shot(page, `${prefix}-${s}-${i + 1}`);
    }
    await page.locator(`${obj(s)} .q-close`).click();
    await frames(page, 2);
  }
}

// A late game: the stored records of a finished tutorial, with riches and owned heroes. The page
// is closed first (it stores on leaving), the records edited on a blank page of the same origin.
async function enrich(ctx, page, url) {
  await page.close();
  const blank = await ctx.newPage();
  await blank.route(url, (r) => r.fulfill({ contentType: "text/html", body: "<!doctype html><title>edit</title>" }));
  await blank.goto(url);
  await blank.evaluate(() => {
    const edit = (key, f) => {
      const k = "quirendal:" + key;
      const v = localStorage.getItem(k);
      if (!v) return;
      const r = JSON.parse(v);
      f(r);
      localStorage.setItem(k, JSON.stringify(r));
    };
    edit("SV", (r) => {
      Object.assign(r, { money: 98765432, crystall: 54321, shemchug: 77, bolt: 64, bones: 58,
                         chest_ob: 5, chest_elite: 3, craftitemone: 4, premium: 1, premium2: 1 });
    });
    edit("MO", (r) => {
      Object.assign(r, { vardunone: 1, pimsyone: 1, countnerith: 6, countseffa: 2, almas: 40, eggpas: 9 });
    });
  });
  await blank.close();
  const p = await ctx.newPage();
  p.on("pageerror", (e) => console.error("page error:", String(e)));
  await p.goto(url);
  await p.waitForSelector("html[data-ready='1']");
  await frames(p, 10);
  const close = p.locator(`${obj("shell_name")} .q-close`);
  if (await close.isVisible().catch(() => false)) await close.click();
  if (await visible(p, obj("buttonevent"))) await p.locator(obj("buttonevent")).click();
  await frames(p, 5);
  return p;
}

async function tapEnemy(page, n) {
  for (let i = 0; i < n; i++) {
    if (await visible(page, obj("core_afk_check"))) await page.locator(obj("core_afk_check")).click();
    await page.locator(obj("core_tap_area")).dispatchEvent("pointerdown", { pointerId: 1, isPrimary: true, button: 0, pointerType: "touch" });
    await page.locator(obj("core_tap_area")).dispatchEvent("pointerup", { pointerId: 1, pointerType: "touch" });
    await frames(page, 2);
  }
}

async function run(browser, url, lang, [w, hh]) {
  const size = w === 360 && hh === 640 ? "" : `${w}x${hh}-`;
  const tag = size + lang;
  const ctx = await browser.newContext({ viewport: { width: w, height: hh }, deviceScaleFactor: 1,
                                         isMobile: true, hasTouch: true, locale: lang === "ru" ? "ru-RU" : "en-US" });
  const page = await ctx.newPage();
  page.on("pageerror", (e) => console.error("page error:", String(e)));
  await page.goto(url);
  await page.waitForSelector("html[data-ready='1']");
  await frames(page, 3);
  await shot(page, `${tag}-01-language`);
  await page.locator(obj(lang === "en" ? "core_lang_en" : "core_lang_ru")).click();
  await frames(page, 3);
  await shot(page, `${tag}-02-name`);
  await page.locator(obj("shell_name_input")).fill(lang === "en" ? "Aria" : "Дарина");
  await page.locator(obj("shell_name_input")).press("Enter");
  await page.locator(`${obj("shell_name")} .q-close`).click().catch(() => {});
  await frames(page, 3);
  await shot(page, `${tag}-03-start`);
  // The tutorial, one control at a time: the start, the speeches, the practice enemy, the shop.
  await page.locator(obj("buttonevent")).click();
  await frames(page, 3);
  for (let step = 1; step <= 16; step++) {
    await shot(page, `${tag}-04-tutorial-${String(step).padStart(2, "0")}`);
    if (await visible(page, obj("obuch_samslime"))) {
      for (let i = 0; i < 5; i++) { await page.locator(obj("obuch_samslime")).click(); await frames(page, 2); }
      continue;
    }
    const next = page.locator(`${obj("tutorial")} .h-next:visible`).first();
    if (await next.count()) { await next.click(); await frames(page, 3); continue; }
    if (await visible(page, obj("shop_screen"))) {
      await page.locator(obj("shop_buy_1")).click();
      await frames(page, 3);
      await shot(page, `${tag}-04-tutorial-shop-bought`);
      await page.locator(`${obj("shop_screen")} .q-close`).click();
      await frames(page, 3);
      continue;
    }
    const shopLink = page.locator(`${obj("tutorial")} .h-open-shop:visible`).first();
    if (await shopLink.count()) { await shopLink.click(); await frames(page, 3); continue; }
    if (await visible(page, obj("obuch_prodolshenie"))) { await page.locator(obj("obuch_prodolshenie")).click(); await frames(page, 3); break; }
    break;
  }
  await frames(page, 5);
  await shot(page, `${tag}-05-battle`);
  const emblems = await page.$$eval(".q-emblem", (els) => els.map((e) => e.closest("[data-name]").dataset.name));
  if (emblems.length) console.log("emblems instead of art:", emblems.join(" "));
  await tapEnemy(page, 8);
  await shot(page, `${tag}-05-battle-tapping`);
  await screens(page, `${tag}-10-fresh`);
  const rich = await enrich(ctx, page, url);
  await tapEnemy(rich, 3);
  await shot(rich, `${tag}-20-rich-battle`);
  await screens(rich, `${tag}-21-rich`);
  await ctx.close();

  if (lang === "en" && !size) {
    const desk = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale: "en-US" });
    const dp = await desk.newPage();
    await dp.goto(url);
    await dp.waitForSelector("html[data-ready='1']");
    await dp.locator(obj("core_lang_en")).click();
    await dp.locator(`${obj("shell_name")} .q-close`).click().catch(() => {});
    await frames(dp, 3);
    await shot(dp, "desktop-battle");
    await dp.locator("#nav-button").click();
    await frames(dp, 2);
    await shot(dp, "desktop-menu");
    await desk.close();
  }
}

(async () => {
  if (!only) fs.rmSync(OUT, { recursive: true, force: true });
  fs.mkdirSync(OUT, { recursive: true });
  const server = await serve();
  const launchArgs = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                      "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) launchArgs.push("--no-sandbox");
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true, args: launchArgs });
  try {
    for (const sz of sizes) for (const l of langs) await run(browser, server.url, l, sz);
  } finally {
    await browser.close();
    server.stop();
  }
  console.log("screenshots in " + path.relative(ROOT, OUT));
})().catch((e) => { console.error(e); process.exit(1); });
