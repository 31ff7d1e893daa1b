// WebKitGTK through its WebDriver: WebKitWebDriver starting MiniBrowser on an X display (Xvfb of
// our own when none is named by QUIR_DISPLAY). Each phone is a driver session of its own, so a
// MiniBrowser with an empty profile; a new tab is a new window of that session.
"use strict";
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const net = require("net");

function findMiniBrowser() {
  if (process.env.QUIR_MINIBROWSER) return process.env.QUIR_MINIBROWSER;
  for (const dir of ["/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib"])
    for (const v of ["webkit2gtk-4.1", "webkit2gtk-4.0", "webkitgtk-6.0"]) {
      const f = `${dir}/${v}/MiniBrowser`;
      if (fs.existsSync(f)) return f;
    }
  throw new Error("no MiniBrowser found (Debian's webkit2gtk-driver brings it); set QUIR_MINIBROWSER");
}

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => resolve(p)); });
    s.on("error", reject);
  });
}

async function waitUntil(check, what, ms) {
  const end = Date.now() + (ms || 15000);
  for (;;) {
    if (await check().catch(() => false)) return;
    if (Date.now() > end) throw new Error("never: " + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// An X display of our own: Xvfb on the first free number from 90 on.
async function startXvfb() {
  for (let n = 90; n < 140; n++) {
    if (fs.existsSync(`/tmp/.X${n}-lock`)) continue;
    const p = spawn("Xvfb", [`:${n}`, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], { stdio: "ignore" });
    const ended = new Promise((r) => p.on("exit", () => r(true)));
    const up = await Promise.race([ended, new Promise((r) => setTimeout(() => r(false), 700))]);
    if (!up && fs.existsSync(`/tmp/.X11-unix/X${n}`)) return { display: `:${n}`, stop: () => p.kill() };
    p.kill();
  }
  throw new Error("no free X display for Xvfb");
}

class WebDriver {
  constructor(base) { this.base = base; }
  async cmd(method, path, body) {
    // A command the driver never answers names itself: which one hung is the first thing to know.
    const r = await fetch(this.base + path, {
      method, headers: { "content-type": "application/json" }, body: body ? JSON.stringify(body) : undefined,
      signal: AbortSignal.timeout(60000),
    }).catch((e) => { throw new Error(`${method} ${path}: ${e.message}`); });
    const j = await r.json();
    if (!r.ok) {
      const e = new Error(`${method} ${path}: ${j.value && (j.value.message || j.value.error)}`);
      e.webdriver = j.value;
      throw e;
    }
    return j.value;
  }
}

// One page (window) of a session. Every command first makes its window the session's current one.
class WebKitPage {
  constructor(session, handle) { this.session = session; this.handle = handle; }
  async cmd(method, path, body) {
    const s = this.session;
    if (s.current !== this.handle) {
      await s.wd.cmd("POST", `${s.prefix}/window`, { handle: this.handle });
      s.current = this.handle;
    }
    return s.wd.cmd(method, s.prefix + path, body);
  }
  goto(url) { return this.cmd("POST", "/url", { url }); }
  reload() { return this.cmd("POST", "/refresh", {}); }
  async evaluate(fn, arg) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn.toString()})(arguments[0]))
        .then((v) => done({ ok: v === undefined ? null : v }), (e) => done({ err: String(e && e.stack || e) }));`;
    const r = await this.cmd("POST", "/execute/async", { script, args: [arg === undefined ? null : arg] });
    if (r && r.err) throw new Error("in the page: " + r.err);
    return r ? r.ok : r;
  }
  async touchAt(x, y) {
    const at = { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport", duration: 0 };
    await this.cmd("POST", "/actions", { actions: [{ type: "pointer", id: "finger", parameters: { pointerType: "touch" },
      actions: [at, { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }] }] });
    await this.cmd("DELETE", "/actions", undefined).catch(() => {});
  }
  async screenshot(file) {
    fs.writeFileSync(file, Buffer.from(await this.cmd("GET", "/screenshot"), "base64"));
  }
  async newTab() {
    const w = await this.session.wd.cmd("POST", `${this.session.prefix}/window/new`, { type: "window" });
    return new WebKitPage(this.session, w.handle);
  }
  async close() {
    if (this.session.closed) return;
    await this.cmd("DELETE", "/window").catch(() => {});
  }
}

// The browser: one WebKitWebDriver (and its Xvfb); phones are its sessions.
async function launch(options) {
  const env = Object.assign({}, process.env, (options && options.env) || {});
  let xvfb = null;
  if (process.env.QUIR_DISPLAY) env.DISPLAY = process.env.QUIR_DISPLAY;
  else { xvfb = await startXvfb(); env.DISPLAY = xvfb.display; }
  const port = await freePort();
  const driverBin = process.env.QUIR_WEBKITDRIVER || "WebKitWebDriver";
  const driver = spawn(driverBin, [`--port=${port}`], { env, stdio: ["ignore", "ignore", "pipe"] });
  let driverLog = "";
  driver.stderr.on("data", (d) => { driverLog = (driverLog + d).slice(-4000); });
  const wd = new WebDriver(`http://127.0.0.1:${port}`);
  await waitUntil(() => wd.cmd("GET", "/status").then((s) => s.ready !== undefined), "WebKitWebDriver answering");
  const binary = findMiniBrowser();
  const sessions = new Set();
  return {
    name: "webkit",
    touch: true,
    version: () => {
      try { return execFileSync(binary, ["--version"], { encoding: "utf8", env }).trim(); } catch (e) { return "MiniBrowser"; }
    },
    async newPhone(view) {
      const s = await wd.cmd("POST", "/session", { capabilities: { alwaysMatch: {
        browserName: "MiniBrowser",
        "webkitgtk:browserOptions": { binary, args: ["--automation", "--full-screen"] },
      } } });
      const session = { wd, prefix: `/session/${s.sessionId}`, current: null, closed: false, version: s.capabilities.browserVersion };
      sessions.add(session);
      const handle = await wd.cmd("GET", `${session.prefix}/window`);
      session.current = handle;
      const page = new WebKitPage(session, handle);
      if (!process.env.QUIR_NOFIT) await fitViewport(page, view);
      page.closeAll = async () => {
        session.closed = true;
        sessions.delete(session);
        await wd.cmd("DELETE", session.prefix).catch(() => {});
      };
      return page;
    },
    async close() {
      for (const s of sessions) await wd.cmd("DELETE", s.prefix).catch(() => {});
      driver.kill();
      if (xvfb) xvfb.stop();
    },
    log: () => driverLog,
  };
}

// The window sized so that the page's viewport is the phone's: the window's frame measured once
// and added.
async function fitViewport(page, view) {
  let w = view.width;
  let hgt = view.height;
  for (let i = 0; i < 3; i++) {
    await page.cmd("POST", "/window/rect", { width: w, height: hgt });
    const [iw, ih] = await page.evaluate(() => [innerWidth, innerHeight]);
    if (iw === view.width && ih === view.height) return;
    w += view.width - iw;
    hgt += view.height - ih;
  }
}

module.exports = { launch, startXvfb };
