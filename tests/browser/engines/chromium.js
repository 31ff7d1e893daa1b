// Debian's Chromium through playwright-core (as the other browser tests drive it), a phone with
// touch. Each phone is a browser context (an empty profile); a new tab is a page of it.
"use strict";
const h = require("../harness");

class ChromiumPage {
  constructor(context, page) { this.context = context; this.page = page; }
  goto(url) { return this.page.goto(url); }
  reload() { return this.page.reload(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  async touchAt(x, y) {
    const cdp = await this.context.newCDPSession(this.page);
    const points = [{ x, y, id: 0 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
  }
  screenshot(file) { return this.page.screenshot({ path: file }); }
  async newTab() { return new ChromiumPage(this.context, await this.context.newPage()); }
  close() { return this.page.close().catch(() => {}); }
}

async function launch() {
  const browser = await h.launch();
  return {
    name: "chromium",
    touch: true,
    version: () => browser.version(),
    async newPhone(view) {
      const context = await browser.newContext({
        viewport: { width: view.width, height: view.height }, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
      });
      const p = new ChromiumPage(context, await context.newPage());
      p.closeAll = () => context.close().catch(() => {});
      return p;
    },
    close: () => browser.close(),
  };
}

module.exports = { launch };
