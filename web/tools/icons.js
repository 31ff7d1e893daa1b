#!/usr/bin/env node
// Draws the app's PNG icons from its SVG icon (static/art/icon.svg) with Debian's Chromium:
// 192 and 512 px as they are, a 512 px maskable one (the picture inside the safe circle on a
// full-bleed background) and the 180 px apple-touch-icon (no transparency: iOS would fill it
// black). Run after changing the icon: node web/tools/icons.js; the PNGs are committed.
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("../../tests/browser/harness");

const STATIC = path.join(__dirname, "..", "static");
const OUT = path.join(STATIC, "icons");
const BACKGROUND = "#17122b";  // the manifest's background colour

const ICONS = [
  // file, size, share of the side the picture takes, background
  ["icon-192.png", 192, 1, null],
  ["icon-512.png", 512, 1, null],
  ["icon-maskable-512.png", 512, 0.72, BACKGROUND],
  ["apple-touch-icon.png", 180, 0.86, BACKGROUND],
];

(async () => {
  const svg = fs.readFileSync(path.join(STATIC, "art", "icon.svg"), "utf8");
  const src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(svg);
  fs.mkdirSync(OUT, { recursive: true });
  const browser = await h.launch();
  const page = await browser.newPage({ deviceScaleFactor: 1, viewport: { width: 600, height: 600 } });
  for (const [file, size, share, bg] of ICONS) {
    const side = Math.round(size * share);
    await page.setContent(`<!doctype html><style>html,body{margin:0;background:transparent}
      #i{width:${size}px;height:${size}px;display:grid;place-items:center;background:${bg || "transparent"}}
      img{width:${side}px;height:${side}px;display:block}</style><div id="i"><img src="${src}"></div>`);
    await page.locator("img").evaluate((img) => img.decode());
    await page.locator("#i").screenshot({ path: path.join(OUT, file), omitBackground: !bg });
    console.log("wrote", path.relative(process.cwd(), path.join(OUT, file)));
  }
  await browser.close();
})().catch((e) => { console.error(e); process.exit(1); });
