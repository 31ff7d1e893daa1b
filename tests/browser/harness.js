// Shared set-up of the browser tests: dist/ served on localhost, Debian's Chromium (found on PATH
// or named by QUIR_CHROMIUM) driven by playwright-core, a phone in portrait with touch.
"use strict";
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { chromium } = require("playwright-core");

const ROOT = path.resolve(__dirname, "..", "..");
const DIST = path.join(ROOT, "dist");
const OUT = path.join(ROOT, "build", "test-output");

function findChromium() {
  if (process.env.QUIR_CHROMIUM) return process.env.QUIR_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome", "google-chrome-stable"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch (e) { /* next */ }
  }
  throw new Error("no Chromium found on PATH; set QUIR_CHROMIUM to its path");
}

// Serves dist/ on a free port of 127.0.0.1.
function serve() {
  return new Promise((resolve, reject) => {
    const p = spawn(process.execPath, [path.join(ROOT, "web", "serve.js"), DIST, "0"],
                    { stdio: ["ignore", "pipe", "inherit"] });
    let out = "";
    p.stdout.on("data", (d) => {
      out += d;
      const m = out.match(/http:\/\/localhost:(\d+)\//);
      if (m) resolve({ url: `http://localhost:${m[1]}/`, stop: () => p.kill() });
    });
    p.on("exit", (code) => reject(new Error("the server ended with " + code)));
  });
}

async function launch() {
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync"];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

const PHONE = {
  viewport: { width: 360, height: 640 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
  locale: "ru-RU",
};

async function phone(browser, options) {
  const context = await browser.newContext(Object.assign({}, PHONE, options || {}));
  const page = await context.newPage();
  page.on("pageerror", (e) => { page.__errors = (page.__errors || []).concat(String(e)); });
  page.on("dialog", (d) => { page.__dialogs = (page.__dialogs || []).concat(d.message()); d.dismiss(); });
  return { context, page };
}

async function open(page, url) {
  await page.goto(url);
  await page.waitForSelector("html[data-ready='1']", { timeout: 20000 });
}

async function screenshot(page, name) {
  fs.mkdirSync(OUT, { recursive: true });
  await page.screenshot({ path: path.join(OUT, name + ".png") });
}

// One finger (or several at once) on the screen at the centre of an element, through the
// browser's own touch input, then lifted.
async function touch(page, selector, fingers) {
  const at = await openPoint(page, selector);
  const cdp = await page.context().newCDPSession(page);
  const points = Array.from({ length: fingers || 1 }, (_, i) => ({ x: at.x + i * 24, y: at.y, id: i }));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

// A point of an element that no other control covers (taps there reach the element itself).
async function openPoint(page, selector) {
  const p = await page.locator(selector).first().evaluate((el) => {
    const r = el.getBoundingClientRect();
    for (let fy = 0.5; fy < 0.95; fy += 0.05)
      for (const fx of [0.5, 0.4, 0.6, 0.3, 0.7]) {
        const x = r.left + r.width * fx;
        const y = r.top + r.height * fy;
        const hit = document.elementFromPoint(x, y);
        const hit2 = document.elementFromPoint(x + 24, y);
        if (hit && el.contains(hit) && hit2 && el.contains(hit2)) return { x, y };
      }
    return null;
  });
  if (!p) throw new Error("no open point on " + selector);
  return p;
}

// The text a player reads on an object of the scene (by its scene name).
async function textOf(page, name) {
  return page.locator(`[data-name="${name}"]`).first().evaluate((el) => el.innerText.trim());
}

// Lets the game run some frames (physics steps come from real time).
function frames(page, n) {
  return page.evaluate((k) => new Promise((r) => {
    let i = 0;
    const f = () => (++i >= k ? r() : requestAnimationFrame(f));
    requestAnimationFrame(f);
  }), n || 3);
}

module.exports = { openPoint, serve, launch, phone, open, screenshot, touch, textOf, frames, OUT, DIST };
