// The module's steps(n) runs a bounded number of steps a call, whatever n it is handed, and says
// how many it ran: 2^31-1 would otherwise hold the tab for hours.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness");

let server;
let browser;

before(async () => ({ server, browser } = await h.start()));
after(() => h.stop(server, browser));

test("steps(n) runs at most 5000 steps a call and returns the count", async () => {
  const { context, page } = await h.phone(browser, {});
  await h.keepModule(context);
  await h.open(page, server.url);
  const ran = await page.evaluate(() =>
    [2147483647, 5001, 5000, 7, 0, -1, -2147483648].map((n) => window.__module._qw_steps(n)));
  assert.deepEqual(ran, [5000, 5000, 5000, 7, 0, 0, 0]);
  await context.close();
});
