// The layout audit of one still picture of the page, computed in the page from the boxes the
// browser laid out: text that overflows its box (or is cut by a box around it, or leaves the
// screen), text laid over other text, controls covered by something else, controls outside the
// screen, targets under 44x44, buttons stretched (taller than a third of the screen, or far taller
// than what they hold), standing banners over the enemy, and a highlighted tab that is not the
// open screen. Returns a list of { kind, name, detail }.
"use strict";

function auditInPage(opens) {
  const vw = window.innerWidth;
  const vh = window.innerHeight;
  const EPS = 1.5;
  const out = [];
  const nameOf = (el) => {
    const n = el.closest("[data-name]");
    const own = el.id ? "#" + el.id : el.classList.length ? "." + [...el.classList].join(".") : el.tagName.toLowerCase();
    return n ? n.dataset.name + (n === el ? "" : " " + own) : own;
  };
  const report = (kind, el, detail) => out.push({ kind, name: nameOf(el), detail });

  const styleCache = new Map();
  const css = (el) => {
    let s = styleCache.get(el);
    if (!s) { s = getComputedStyle(el); styleCache.set(el, s); }
    return s;
  };
  // Shown to the eye: laid out, not hidden, not faded out (effects wait at opacity 0), not a
  // one-pixel text for screen readers.
  const seen = new Map();
  const shown = (el) => {
    if (seen.has(el)) return seen.get(el);
    let ok = el.getClientRects().length > 0;
    if (ok) {
      const s = css(el);
      if (s.visibility === "hidden" || Number(s.opacity) < 0.05 || s.clip === "rect(0px, 0px, 0px, 0px)") ok = false;
      else if (el.parentElement && el.parentElement !== document.body) ok = shown(el.parentElement);
    }
    seen.set(el, ok);
    return ok;
  };
  const tiny = (r) => r.width <= 2 || r.height <= 2;
  const inter = (a, b) => {
    const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
    const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
    return w > 0 && h > 0 ? { w, h } : null;
  };
  const scrolls = (s) => s === "auto" || s === "scroll";
  const clips = (el) => {
    const s = css(el);
    return s.overflowX !== "visible" || s.overflowY !== "visible";
  };

  // The layer an element belongs to: an open screen, the menu's sheet, a page overlay or a
  // dialog of the game. What lies beneath another layer is out of the player's sight.
  const LAYERS = ".q-screen, .launcher, .chrome-overlay, [data-name='overlays'] > .q-panel";
  const layerOf = (el) => el.closest(LAYERS);

  // Texts: elements with a text node of their own.
  const texts = [];
  const walker = document.createTreeWalker(document.getElementById("stage"), NodeFilter.SHOW_TEXT);
  const withText = new Set();
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    if (!n.nodeValue.trim() || !n.parentElement) continue;
    withText.add(n.parentElement);
  }
  for (const el of withText) {
    if (!shown(el)) continue;
    const range = document.createRange();
    range.selectNodeContents(el);
    const rects = [...range.getClientRects()].filter((r) => !tiny(r));
    if (!rects.length) continue;
    const box = el.getBoundingClientRect();
    if (tiny(box)) continue;
    const t = {
      el, box,
      left: Math.min(...rects.map((r) => r.left)), right: Math.max(...rects.map((r) => r.right)),
      top: Math.min(...rects.map((r) => r.top)), bottom: Math.max(...rects.map((r) => r.bottom)),
    };
    t.vl = Math.max(t.left, 0); t.vr = Math.min(t.right, vw); t.vt = Math.max(t.top, 0); t.vb = Math.min(t.bottom, vh);
    texts.push(t);
  }

  // Overflow: the text beyond its own box or a clipping box around it, or off the screen.
  for (const t of texts) {
    const el = t.el;
    const s = css(el);
    if (s.display !== "inline" && !scrolls(s.overflowX) && el.scrollWidth > el.clientWidth + 1 && el.clientWidth > 0) {
      report("overflow", el, `text ${el.scrollWidth}px wide in a ${el.clientWidth}px box`);
      continue;
    }
    if (t.left < -EPS || t.right > vw + EPS) { report("overflow", el, "text leaves the screen"); continue; }
    // A word (a figure) broken over two lines: its box is too narrow for it.
    for (const n of el.childNodes) {
      if (n.nodeType !== 3) continue;
      const r = document.createRange();
      for (const m of n.nodeValue.matchAll(/[^\s\-\u2010-\u2014]+/g)) {  // a hyphen may end a line
        r.setStart(n, m.index);
        r.setEnd(n, m.index + m[0].length);
        const tops = new Set([...r.getClientRects()].filter((q) => !tiny(q)).map((q) => Math.round(q.top / 4)));
        if (tops.size > 1) { report("overflow", el, `"${m[0]}" broken over lines`); break; }
      }
    }
    let cut = null;
    let scrolled = false;
    for (let a = el; a && a !== document.body; a = a.parentElement) {
      if (!clips(a)) continue;
      const r = a.getBoundingClientRect();
      const sa = css(a);
      const horiz = t.left < r.left - EPS || t.right > r.right + EPS;
      const vert = !scrolled && !scrolls(sa.overflowY) && (t.top < r.top - EPS || t.bottom > r.bottom + EPS);
      if (!cut && (horiz || vert)) cut = a;
      if (scrolls(sa.overflowY)) scrolled = true;
      // The part in sight, for the checks of what lies over what.
      t.vl = Math.max(t.vl, r.left); t.vr = Math.min(t.vr, r.right);
      t.vt = Math.max(t.vt, r.top); t.vb = Math.min(t.vb, r.bottom);
    }
    if (cut) report("overflow", el, "text cut by " + nameOf(cut));
  }

  const sighted = texts.filter((t) => t.vr - t.vl > 2 && t.vb - t.vt > 2)
    .map((t) => ({ el: t.el, left: t.vl, right: t.vr, top: t.vt, bottom: t.vb }));

  // Text over text: two texts (neither inside the other) laid over one another.
  for (let i = 0; i < sighted.length; i++) {
    for (let j = i + 1; j < sighted.length; j++) {
      const a = sighted[i], b = sighted[j];
      if (a.el.contains(b.el) || b.el.contains(a.el)) continue;
      if (layerOf(a.el) !== layerOf(b.el)) continue;
      const x = inter(a, b);
      if (x && x.w > 3 && x.h > 3) report("overlap", a.el, "over " + nameOf(b.el));
    }
  }

  // Text under a box laid over it: pills, badges and banners placed on their own (absolutely)
  // with a background, over a text that is not theirs.
  const alpha = (c) => { const m = c.match(/rgba?\(([^)]+)\)/); if (!m) return 0; const p = m[1].split(","); return p.length < 4 ? 1 : Number(p[3]); };
  const boxes = [...document.querySelectorAll("#stage *")].filter((el) => {
    const s = css(el);
    if (s.position !== "absolute" && s.position !== "fixed") return false;
    if (alpha(s.backgroundColor) < 0.3 && s.backgroundImage === "none") return false;
    if (!shown(el)) return false;
    const r = el.getBoundingClientRect();
    return !tiny(r) && r.width * r.height < 0.25 * vw * vh;
  });
  for (const b of boxes) {
    const r = b.getBoundingClientRect();
    for (const t of sighted) {
      if (b.contains(t.el) || t.el.contains(b) || layerOf(t.el) !== layerOf(b)) continue;
      if (t.el.closest("button") && t.el.closest("button").contains(b)) continue;
      const x = inter(t, r);
      if (x && x.w > 4 && x.h > 4) report("overlap", t.el, "under the box of " + nameOf(b));
    }
  }

  // Controls.
  const controls = [...document.querySelectorAll("#stage button, #stage input, #stage textarea, #stage select, #stage a[href], #stage [role='button']")]
    // The battle's tap area lies under everything by design; a tap area of a screen (a boss) is
    // a control like any other.
    .filter((c) => shown(c) && !tiny(c.getBoundingClientRect()) && !(c.classList.contains("q-tap") && !layerOf(c)));
  for (const c of controls) {
    const r = c.getBoundingClientRect();
    // The part the player can bring into sight: clipped by the boxes around it, a scrolling box
    // counting whole along its scroll.
    let vis = { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
    let clippedBy = null;
    let scroller = null;
    for (let a = c.parentElement; a && a !== document.body; a = a.parentElement) {
      if (!clips(a)) continue;
      const ar = a.getBoundingClientRect();
      const sa = css(a);
      if (scrolls(sa.overflowY) || scroller) {
        if (!scroller) scroller = a;
        if (r.left < ar.left - EPS || r.right > ar.right + EPS) clippedBy = clippedBy || a;
      } else if (r.left < ar.left - EPS || r.right > ar.right + EPS || r.top < ar.top - EPS || r.bottom > ar.bottom + EPS) {
        clippedBy = clippedBy || a;
      }
      vis = { left: Math.max(vis.left, ar.left), right: Math.min(vis.right, ar.right),
              top: Math.max(vis.top, ar.top), bottom: Math.min(vis.bottom, ar.bottom) };
    }
    vis = { left: Math.max(vis.left, 0), right: Math.min(vis.right, vw), top: Math.max(vis.top, 0), bottom: Math.min(vis.bottom, vh) };
    const inSight = vis.right - vis.left > 8 && vis.bottom - vis.top > 8;

    // Beneath another layer (a screen over the battle): not in the player's sight.
    if (inSight) {
      const cx = (vis.left + vis.right) / 2, cy = (vis.top + vis.bottom) / 2;
      const hit = document.elementFromPoint(cx, cy);
      if (hit && !c.contains(hit)) {
        const hl = layerOf(hit);
        if (hl && hl !== layerOf(c) && !hl.contains(c)) continue;
      }
    }
    if (!scroller || !scroller.contains(c)) {
      if (r.left < -EPS || r.top < -EPS || r.right > vw + EPS || r.bottom > vh + EPS) {
        report("outside", c, `at ${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)}x${Math.round(r.height)}`);
        continue;
      }
    } else if (r.left < -EPS || r.right > vw + EPS) {
      report("outside", c, "beyond the screen's sides");
      continue;
    }
    if (clippedBy) { report("outside", c, "cut by " + nameOf(clippedBy)); continue; }
    if (r.width < 44 - 0.5 || r.height < 44 - 0.5) report("small", c, `${Math.round(r.width)}x${Math.round(r.height)}`);
    // An enemy is a tap target drawn large on purpose (the battle's, a boss's): no stretched button.
    if (c.tagName === "BUTTON" && !c.classList.contains("h-enemy")) {
      const range = document.createRange();
      range.selectNodeContents(c);
      const inner = range.getBoundingClientRect();
      if (r.height > vh / 3) report("stretched", c, `${Math.round(r.height)}px tall on a ${vh}px screen`);
      else if (r.height > 96 && inner.height > 0 && r.height > 2.5 * inner.height) report("stretched", c, `${Math.round(r.height)}px tall around ${Math.round(inner.height)}px`);
    }
    if (!inSight) continue;
    // Covered: points of the visible part that land on something else.
    const pts = [[0.5, 0.5], [0.2, 0.2], [0.8, 0.2], [0.2, 0.8], [0.8, 0.8]];
    let lost = 0;
    let by = null;
    let centre = false;
    for (const [fx, fy] of pts) {
      const x = vis.left + (vis.right - vis.left) * fx, y = vis.top + (vis.bottom - vis.top) * fy;
      const hit = document.elementFromPoint(x, y);
      if (hit && !c.contains(hit)) { lost++; by = by || hit; if (fx === 0.5) centre = true; }
    }
    if (centre || lost >= 2) {
      report("covered", c, "by " + nameOf(by));
      continue;
    }
    // Texts drawn over it that let taps through.
    for (const t of sighted) {
      if (c.contains(t.el) || t.el.contains(c) || layerOf(t.el) !== layerOf(c)) continue;
      const x = inter(t, vis);
      if (x && x.w > 4 && x.h > 4) { report("covered", c, "under the text of " + nameOf(t.el)); break; }
    }
  }

  // The enemy (or a boss) in the battle: no standing text over its middle.
  for (const e of document.querySelectorAll("[data-name='battle'] .h-enemy")) {
    if (!shown(e) || layerOf(e)) continue;
    const r = e.getBoundingClientRect();
    const mid = { left: r.left + r.width * 0.2, right: r.right - r.width * 0.2, top: r.top + r.height * 0.2, bottom: r.bottom - r.height * 0.2 };
    for (const t of sighted) {
      if (e.contains(t.el) || layerOf(t.el)) continue;
      const hit = document.elementFromPoint((t.left + t.right) / 2, (t.top + t.bottom) / 2);
      if (hit && layerOf(hit)) continue;  // beneath an open screen
      const x = inter(t, mid);
      if (x && x.w > 4 && x.h > 4) report("covered", e, "under the text of " + nameOf(t.el));
    }
  }

  // The highlighted tab of the menu is the open screen's.
  const open = document.querySelector(".q-screen:not([hidden])");
  for (const tab of document.querySelectorAll("[data-name='menu'] .h-tab")) {
    if (!shown(tab)) continue;
    const lit = css(tab).backgroundColor !== "rgba(0, 0, 0, 0)" && !/^rgba\(\d+, \d+, \d+, 0\)$/.test(css(tab).backgroundColor);
    const mine = !!open && (opens || {})[tab.dataset.name] === open.dataset.name;
    if (lit !== mine) report("tab", tab, lit ? "lit while " + (open ? open.dataset.name : "the battle") + " is open" : "not lit while its screen is open");
  }
  return out;
}

// Texts on screen in the other language: Cyrillic in English; in Russian a Latin word of two
// letters or more that is not in `allow`. The language buttons name each language in itself.
// Returns a list of { kind: "language", name, detail }.
function languageInPage({ lang, allow }) {
  const out = [];
  const own = new Set(["core_lang_ru", "core_lang_en", "shell_ruslang", "shell_englang"]);
  const allowed = new Set(allow || []);
  const seen = (el) => {
    for (let a = el; a && a !== document.body; a = a.parentElement) {
      if (a.hidden) return false;
      const s = getComputedStyle(a);
      if (s.display === "none" || s.visibility === "hidden" || Number(s.opacity) < 0.05) return false;
    }
    return el.getClientRects().length > 0;
  };
  const walker = document.createTreeWalker(document.getElementById("stage"), NodeFilter.SHOW_TEXT);
  const found = new Set();
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    const text = n.nodeValue;
    if (!text.trim() || !n.parentElement) continue;
    const holder = n.parentElement.closest("[data-name]");
    if (holder && own.has(holder.dataset.name)) continue;
    let bad = null;
    if (lang === "en") {
      const m = text.match(/[\u0400-\u04FF]+/);
      if (m) bad = m[0];
    } else {
      for (const m of text.matchAll(/[A-Za-z]{2,}/g)) if (!allowed.has(m[0])) { bad = m[0]; break; }
    }
    if (/[\u200B-\u200D\u2060\uFEFF]/.test(text)) bad = bad || "an invisible character";
    if (!bad || found.has(text) || !seen(n.parentElement)) continue;
    found.add(text);
    out.push({ kind: "language", name: holder ? holder.dataset.name : n.parentElement.tagName.toLowerCase(),
               detail: `"${bad}" in "${text.trim().slice(0, 60)}"` });
  }
  return out;
}

// The controls whose availability the page draws, in sight now: the buttons of the open screen
// (the battle's own when none is open) laid out and inside the screen and their scrolling box,
// each with how it is drawn.
function controlsInSight() {
  const open = document.querySelector(".q-screen:not([hidden])");
  const root = open || document.querySelector("[data-name='battle']");
  if (!root || document.querySelector("#launcher:not([hidden])")) return [];
  const vw = window.innerWidth, vh = window.innerHeight;
  const out = [];
  for (const b of root.querySelectorAll("button.q-button[data-id]")) {
    if (b.classList.contains("q-tap") || !b.getClientRects().length) continue;
    let r = b.getBoundingClientRect();
    let box = { left: 0, top: 0, right: vw, bottom: vh };
    for (let a = b.parentElement; a && a !== document.body; a = a.parentElement) {
      const s = getComputedStyle(a);
      if (s.display === "none" || s.visibility === "hidden") { box = null; break; }
      if (s.overflowY !== "visible" || s.overflowX !== "visible") {
        const q = a.getBoundingClientRect();
        box = { left: Math.max(box.left, q.left), top: Math.max(box.top, q.top), right: Math.min(box.right, q.right), bottom: Math.min(box.bottom, q.bottom) };
      }
    }
    if (!box || r.bottom <= box.top + 1 || r.top >= box.bottom - 1 || r.right <= box.left + 1 || r.left >= box.right - 1) continue;
    out.push({ id: Number(b.dataset.id), name: b.closest("[data-name]").dataset.name, drawn: b.getAttribute("aria-disabled") === "true" });
  }
  return out;
}

module.exports = { auditInPage, languageInPage, controlsInSight };
