// One small driver over the three engines the game is tested on: open a phone, tap at a selector
// with a finger (a mouse press where the engine takes no synthesized touch), evaluate in the
// page, take a screenshot, reload, open a second tab. Backends: chromium.js (playwright-core),
// firefox.js (puppeteer-core over WebDriver BiDi), webkit.js (WebKitWebDriver and MiniBrowser).
"use strict";
const fs = require("fs");
const path = require("path");

const ENGINES = ["chromium", "firefox", "webkit"];
const PHONE = { width: 390, height: 844 };

const obj = (name) => `[data-name="${name}"]`;

async function waitUntil(check, what, ms) {
  const end = Date.now() + (ms || 10000);
  let last;
  for (;;) {
    try {
      last = await check();
      if (last) return last;
    } catch (e) { last = e; }
    if (Date.now() > end) throw new Error(`never ${what} (last: ${last && last.message ? last.message : JSON.stringify(last)})`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// A tab of a phone, whichever engine runs it.
class Tab {
  constructor(engine, raw) { this.engine = engine; this.raw = raw; }

  evaluate(fn, arg) { return this.raw.evaluate(fn, arg); }

  // Opens the address and waits until the game stands (or its boot screen says it could not).
  async open(url) {
    await this.raw.goto(url);
    return this.ready();
  }

  // "ready" or the boot screen's failure text.
  ready(ms) {
    return waitUntil(() => this.evaluate(() => {
      if (document.documentElement.dataset.ready === "1") return "ready";
      const t = document.getElementById("boot-text");
      return t && /could not start/.test(t.textContent) ? t.textContent : null;
    }), "a started or failed game", ms || 30000);
  }

  async reload() {
    await this.raw.reload();
    return this.ready();
  }

  // A finger on the element, at a point of it no other control covers.
  async tap(selector) {
    // The same point on two looks in a row: a list still scrolling moves it under the finger.
    let before = null;
    const at = await waitUntil(async () => {
      const p = await this.point(selector);
      const same = p && before && p.x === before.x && p.y === before.y;
      before = p;
      return same ? p : null;
    }, `an open point on ${selector}`, 5000).catch(async (e) => {
      throw new Error(`${e.message}; ${await this.standing(selector).catch((d) => "unread: " + d.message)}`);
    });
    await this.raw.touchAt(at.x, at.y);
  }

  // What stands where a finger looks for the element: for the message of a tap that found no
  // open point.
  standing(selector) {
    return this.evaluate((sel) => {
      const el = document.querySelector(sel);
      if (!el) return "no such element";
      const r = el.getBoundingClientRect();
      const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      const named = (t) => {
        if (!t) return "nothing";
        const o = t.closest("[data-name], [id]");
        return o ? (o.dataset.name || "#" + o.id) : t.nodeName.toLowerCase();
      };
      const box = [r.left, r.top, r.width, r.height].map(Math.round).join(",");
      return `box ${box} in ${innerWidth}x${innerHeight}, ${el.offsetParent === null ? "not laid out" : "laid out"}, ` +
             `its centre under ${named(top)}, ready ${document.documentElement.dataset.ready || "no"}`;
    }, selector);
  }

  point(selector) {
    return this.evaluate((sel) => {
      const el = document.querySelector(sel);
      if (!el || el.offsetParent === null && getComputedStyle(el).position !== "fixed") return null;
      let r = el.getBoundingClientRect();
      if (r.top < 0 || r.bottom > innerHeight) {
        el.scrollIntoView({ block: "center" });
        r = el.getBoundingClientRect();
      }
      // Whole pixels, as the finger lands (WebDriver's actions take no fractions): the point
      // looked at is the point tapped, not one a rounding moves past the edge of a scroll area.
      for (let fy = 0.5; fy < 0.95; fy += 0.05)
        for (const fx of [0.5, 0.4, 0.6, 0.3, 0.7]) {
          const x = Math.round(r.left + r.width * fx);
          const y = Math.round(r.top + r.height * fy);
          const hit = document.elementFromPoint(x, y);
          if (hit && el.contains(hit)) return { x, y };
        }
      // Under a bar that stays put (the menu at the bottom): a finger scrolls it out first.
      el.scrollIntoView({ block: "center" });
      return null;
    }, selector);
  }

  // A scene object by its name.
  press(name) { return this.tap(obj(name)); }

  visible(selector) {
    return this.evaluate((sel) => {
      const el = document.querySelector(sel);
      return !!el && el.getClientRects().length > 0 && getComputedStyle(el).visibility !== "hidden";
    }, selector);
  }

  // Waits until fn(arg) in the page is truthy, and returns it.
  waitFor(fn, arg, what, ms) {
    return waitUntil(() => this.evaluate(fn, arg), what || "the page's condition", ms);
  }

  // The text of a scene object once it reads `want` (throws with what it read instead).
  async waitReads(name, want) {
    const read = () => this.evaluate((sel) => {
      const el = document.querySelector(sel);
      return el && el.getClientRects().length > 0 ? el.innerText.trim() : null;
    }, obj(name));
    try {
      await waitUntil(async () => (await read()) === want, `${name} reading ${JSON.stringify(want)}`);
    } catch (e) {
      throw new Error(`${name} reads ${JSON.stringify(await read())}, not ${JSON.stringify(want)}`);
    }
  }

  // Frames of the game (its steps come from real time).
  frames(n) {
    return this.evaluate((k) => new Promise((r) => {
      let i = 0;
      const f = () => (++i >= k ? r() : requestAnimationFrame(f));
      requestAnimationFrame(f);
    }), n || 3);
  }

  // What the error recorder holds (script errors, rejections, console errors).
  errors() { return this.evaluate(() => (window.__errors || []).slice()); }

  async screenshot(file) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    await this.raw.screenshot(file);
  }

  async newTab() { return new Tab(this.engine, await this.raw.newTab()); }

  close() { return this.raw.close(); }
}

// The engine's browser: phones with empty profiles at 390x844.
async function launch(engine, options) {
  if (!ENGINES.includes(engine)) throw new Error(`no engine ${engine}; one of ${ENGINES.join(", ")}`);
  const backend = await require(`./${engine}`).launch(options || {});
  return {
    name: engine,
    touch: backend.touch,
    version: backend.version,
    async phone(view) {
      const raw = await backend.newPhone(Object.assign({}, PHONE, view));
      const tab = new Tab(engine, raw);
      tab.closePhone = () => raw.closeAll();
      return tab;
    },
    close: () => backend.close(),
  };
}

module.exports = { launch, ENGINES, PHONE, obj, waitUntil };
