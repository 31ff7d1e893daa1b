#!/usr/bin/env node
// Which selectors of static/style.css can never match: a selector that needs a class, an id or a
// scene object (data-name) that neither the scene files nor the page's scripts ever make.
//   node web/tools/css-unused.js        prints the dead selectors and a summary; exits 1 if any
// The page's classes come from: the scripts' own words (every name in their source, so a class
// written as a string or passed to Quir.el counts), "h-" + a scene object's "class" word, "q-" + a
// scene object's kind, "qa-" + an animation's keyframes (named in art.js), and index.html.
"use strict";
const fs = require("fs");
const path = require("path");

const WEB = path.resolve(__dirname, "..");
const ROOT = path.resolve(WEB, "..");
const STATIC = path.join(WEB, "static");

function sceneObjects() {
  const out = [];
  const walk = (v) => {
    if (Array.isArray(v)) v.forEach(walk);
    else if (v && typeof v === "object") {
      if (typeof v.name === "string" && typeof v.kind === "string") out.push(v);
      Object.values(v).forEach(walk);
    }
  };
  for (const f of fs.readdirSync(path.join(ROOT, "scene")).filter((f) => f.endsWith(".json")))
    walk(JSON.parse(fs.readFileSync(path.join(ROOT, "scene", f), "utf8")));
  return out;
}

function known() {
  const words = new Set();
  const scripts = fs.readdirSync(STATIC).filter((f) => f.endsWith(".js") && f !== "sw.js");
  for (const f of scripts) for (const w of fs.readFileSync(path.join(STATIC, f), "utf8").match(/[A-Za-z_][\w-]*/g) || []) words.add(w);
  const html = fs.readFileSync(path.join(STATIC, "index.html"), "utf8");
  for (const m of html.matchAll(/(?:class|id)="([^"]*)"/g)) for (const w of m[1].split(/\s+/)) words.add(w);
  const classes = new Set(words);
  const names = new Set();
  for (const o of sceneObjects()) {
    names.add(o.name);
    classes.add("q-" + o.kind);
    if (typeof o.class === "string") for (const c of o.class.split(/\s+/)) if (c) classes.add("h-" + c);
  }
  // Animation classes: "qa-" + the keyframes' name; art.js names them as words of its table.
  for (const w of words) classes.add("qa-" + w);
  return { classes, ids: words, names };
}

// The stylesheet as rules: { selectors, start, end } with the offsets of the selector text, in
// the order they stand (inside @media and @supports too; keyframes and font faces are no rules).
function rules(css) {
  const out = [];
  const clean = css.replace(/\/\*[\s\S]*?\*\//g, (c) => " ".repeat(c.length));
  let i = 0;
  const stack = [];
  let start = 0;
  while (i < clean.length) {
    const ch = clean[i];
    if (ch === '"' || ch === "'") {
      const j = clean.indexOf(ch, i + 1);
      i = j < 0 ? clean.length : j + 1;
      continue;
    }
    if (ch === "{") {
      const head = clean.slice(start, i).trim();
      const inFrames = stack.some((s) => /^@(-webkit-)?keyframes|^@font-face/.test(s));
      stack.push(head);
      if (!head.startsWith("@") && !inFrames) out.push({ head, start, end: i, selectors: splitTop(head) });
      start = i + 1;
    } else if (ch === "}") {
      stack.pop();
      start = i + 1;
    } else if (ch === ";" && stack.length === 0) {
      start = i + 1;  // @import, @charset
    }
    i++;
  }
  return out;
}

function splitTop(list) {
  const parts = [];
  let depth = 0;
  let cur = "";
  for (const ch of list) {
    if (ch === "(" || ch === "[") depth++;
    if (ch === ")" || ch === "]") depth--;
    if (ch === "," && depth === 0) { parts.push(cur.trim()); cur = ""; } else cur += ch;
  }
  if (cur.trim()) parts.push(cur.trim());
  return parts;
}

// What a selector needs to exist: its classes, ids and data-names, outside :not(...).
function needs(sel) {
  let s = sel;
  for (;;) {
    const i = s.indexOf(":not(");
    if (i < 0) break;
    let depth = 0;
    let j = i + 4;
    for (; j < s.length; j++) {
      if (s[j] === "(") depth++;
      else if (s[j] === ")" && --depth === 0) break;
    }
    s = s.slice(0, i) + s.slice(j + 1);
  }
  s = s.replace(/"[^"]*"|'[^']*'/g, (q) => q.replace(/[.#]/g, "_"));  // dots inside strings
  return {
    classes: [...s.matchAll(/\.([A-Za-z_][\w-]*)/g)].map((m) => m[1]),
    ids: [...s.matchAll(/#([A-Za-z_][\w-]*)/g)].map((m) => m[1]),
    names: [...sel.replace(/:not\([^)]*\)/g, "").matchAll(/\[data-name=["']?([^"'\]]+)["']?\]/g)].map((m) => m[1]),
  };
}

function dead(sel, k) {
  const n = needs(sel);
  const why = [];
  for (const c of n.classes) if (!k.classes.has(c)) why.push("." + c);
  for (const i of n.ids) if (!k.ids.has(i)) why.push("#" + i);
  for (const x of n.names) if (!k.names.has(x)) why.push(`[data-name=${x}]`);
  return why;
}

module.exports = { rules, dead, known, splitTop };

if (require.main === module) {
  const css = fs.readFileSync(path.join(STATIC, "style.css"), "utf8");
  const k = known();
  let count = 0;
  const all = rules(css);
  for (const r of all) {
    for (const sel of r.selectors) {
      const why = dead(sel, k);
      if (why.length) { count++; console.log(`${sel}    (no ${why.join(", ")})`); }
    }
  }
  const sels = all.reduce((n, r) => n + r.selectors.length, 0);
  console.log(`${count} of ${sels} selectors (${all.length} rules) can never match`);
  process.exit(count ? 1 : 0);
}
