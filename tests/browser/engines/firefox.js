// Firefox ESR (Debian's) through WebDriver BiDi, driven by puppeteer-core. Each phone is a browser
// context of its own (an empty profile); a new tab is a new page of that context.
"use strict";
const puppeteer = require("puppeteer-core");

function findFirefox() {
  return process.env.QUIR_FIREFOX || "/usr/bin/firefox-esr";
}

class FirefoxPage {
  constructor(context, page, touch) { this.context = context; this.page = page; this.touch = touch; }
  goto(url) { return this.page.goto(url, { waitUntil: "load" }); }
  reload() { return this.page.reload({ waitUntil: "load" }); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  // Desktop Firefox on Linux refuses synthesized touches (NS_ERROR_ILLEGAL_VALUE), so a tap is a
  // mouse press there: the page reads both as one pointer.
  async touchAt(x, y) {
    if (this.touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }
  screenshot(file) { return this.page.screenshot({ path: file }); }
  async newTab() {
    const p = await this.context.newPage();
    await p.setViewport(this.viewport);
    const tab = new FirefoxPage(this.context, p, this.touch);
    tab.viewport = this.viewport;
    return tab;
  }
  close() { return this.page.close().catch(() => {}); }
}

async function launch(options) {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: findFirefox(),
    headless: true,
    env: Object.assign({}, process.env, (options && options.env) || {}),
    extraPrefsFirefox: {
      // No prompt, telemetry or update of its own in a test profile.
      "app.update.enabled": false,
      "browser.shell.checkDefaultBrowser": false,
      "datareporting.policy.dataSubmissionEnabled": false,
    },
  });
  // Whether this Firefox takes synthesized touches, tried once on a page of its own.
  const probe = await browser.newPage();
  await probe.goto("about:blank");
  const touch = await probe.touchscreen.tap(1, 1).then(() => true, () => false);
  await probe.close();
  return {
    name: "firefox",
    touch,
    version: () => browser.version(),
    async newPhone(view) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const viewport = { width: view.width, height: view.height, deviceScaleFactor: 1, hasTouch: touch };
      await page.setViewport(viewport);
      const p = new FirefoxPage(context, page, touch);
      p.viewport = viewport;
      p.closeAll = () => context.close().catch(() => {});
      return p;
    },
    close: () => browser.close(),
  };
}

module.exports = { launch };
