#!/usr/bin/env node
// Contact sheets of the screenshots (build/test-output/screens/*.png matching a pattern), six
// to a row at half size, for looking at many screens at once.
// Usage: node web/tools/sheet.js PATTERN [OUT.png]
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { chromium } = require("playwright-core");

const DIR = path.resolve(__dirname, "..", "..", "build", "test-output", "screens");
const pattern = new RegExp(process.argv[2] || ".");
const out = process.argv[3] || path.join(DIR, "..", "sheet.png");
const files = fs.readdirSync(DIR).filter((f) => f.endsWith(".png") && pattern.test(f)).sort().slice(0, 24);
const html = `<body style="margin:0;background:#333;display:grid;grid-template-columns:repeat(6,180px);gap:4px;font:10px sans-serif;color:#fff">` +
  files.map((f) => `<div><img src="file://${DIR}/${f}" style="width:180px;display:block"><div>${f.replace(".png", "")}</div></div>`).join("") + "</body>";
const tmp = path.join(DIR, "..", "sheet.html");
fs.writeFileSync(tmp, html);
(async () => {
  const exe = process.env.QUIR_CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  const args = ["--headless", "--disable-gpu", "--allow-file-access-from-files"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const b = await chromium.launch({ executablePath: exe, args });
  const p = await b.newPage({ viewport: { width: 6 * 184, height: 400 } });
  await p.goto("file://" + tmp);
  await p.waitForTimeout(300);
  await p.screenshot({ path: out, fullPage: true });
  await b.close();
  console.log(out, files.length);
})();
