// A few dozen fresh starts in each engine, counted (start-stress.js): Chromium and Firefox start
// every time; in WebKit a start may end only playing or with a WebAssembly trap (the engine fault
// counted in the closing figures), never hang or fail any other way.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const { stress, summary } = require("./start-stress");

const STARTS = 24;

for (const engine of ["chromium", "firefox", "webkit"]) {
  test(`${STARTS} fresh starts on ${engine}`, async () => {
    const c = await stress({ engine, starts: STARTS, parallel: 2 });
    console.log(summary(c));
    assert.equal(c.starts, STARTS);
    assert.equal(c.otherErrors, 0, `no start stood with an error: ${JSON.stringify(c.texts)}`);
    if (engine === "webkit") {
      assert.ok(c.failed <= c.trappedFirst, `every failed start was a trap: ${JSON.stringify(c.texts)}`);
    } else {
      assert.equal(c.failed, 0, JSON.stringify(c.texts));
      assert.equal(c.trappedFirst, 0, JSON.stringify(c.texts));
    }
  });
}
