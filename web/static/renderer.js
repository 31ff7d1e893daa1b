// The page drawn from the scene source: one DOM element per scene object, built once, then only
// the scene's journal is applied after each frame (shown/text changes, animations, sounds). What
// stands outside the screens is built at launch; a screen's elements when it first opens, when a
// script first asks for one of them, or in short slices once the game runs (a slow phone's first
// tap does not wait for screens nobody has opened yet).
// Labels are set as text, never as HTML. Buttons are real <button>s; a hidden object is
// display:none and so can never be pressed.
import { anims, art } from "./art.js";
import { MAX_INPUT } from "./game.js";
import { display, glossaryReady } from "./glossary.js";

// The game's language codes (Game.language); any other value reads in the browser's language.
export const LANG_RU = 100;
export const LANG_EN = 101;
export const guessLanguage = () => (/^ru\b/i.test(navigator.language || "") ? "ru" : "en");
// The longest slice of the page's build at launch, ms (a slow phone's task stays short).
const SLICE_MS = 12;
export const languageName = (code) => (code === LANG_RU ? "ru" : code === LANG_EN ? "en" : guessLanguage());

// The page's one way to make an element: its tag, class, text, attributes (a function is a
// listener: "onclick"; true is an attribute without value; null, undefined and false are left
// out) and children (empty ones skipped).
export function el(tag, cls, text, attrs, children) {
  const node = document.createElement(tag);
  if (cls) node.className = cls;
  for (const k in attrs || {}) {
    const v = attrs[k];
    if (typeof v === "function") node.addEventListener(k.slice(2), v);
    else if (v === true) node.setAttribute(k, "");
    else if (v !== null && v !== undefined && v !== false) node.setAttribute(k, v);
  }
  if (text) node.textContent = text;
  for (const c of children || []) if (c) node.append(c);
  return node;
}

// A text that changes in place: a lone text node takes the new characters, so the browser only
// lays the line out again (a new node, as textContent makes, styles its label anew each time).
export function setText(node, t) {
  const c = node.firstChild;
  if (t && c && c === node.lastChild && c.nodeType === Node.TEXT_NODE) c.data = t;
  else node.textContent = t;
}

// Class hints of the scene become h-<hint> classes the stylesheet may know.
const HINT = /^[a-z][a-z0-9-]{0,40}$/i;

function humanName(name) {
  return name.replace(/[_-]+/g, " ").replace(/([a-z])([A-Z])/g, "$1 $2").trim();
}

export class Renderer {
  constructor(game, root, hooks) {
    this.g = game;           // the wasm exports wrapper (app.js)
    this.root = root;
    this.hooks = hooks;      // { edit(id, text), sound(clip), screenChanged(open, closed) }
    this.objs = [];
    this.byName = new Map();
    this.language = 0;
    this.screens = [];
    this.openScreen = -1;
    this.screenQueue = [];
    this.writes = 0;         // DOM writes, for the frame statistics
    this.shots = new Set();  // objects with a one-shot on, or an animation asked while hidden
    this.later = [];         // animation work for the start of the next frame
    this.serial = 0;         // counts the frames and steps that changed what is shown
    this.unshownArt = new Set();  // objects whose picture has no address yet (objectArt)
  }

  // --- what the page's other scripts ask of it --------------------------------------------
  // An object is { id, def (its scene entry), kind, screen (a screen of the menu), el (its
  // element), body (where its children and the page's additions go) }; the rest is the
  // renderer's own. visible(o), openScreenById(id), closeScreen(id), navigable(), caption(def),
  // artElement(name, def) and fallbackArt(def) below are asked too.

  objects() { return this.objs; }
  object(name) { return this.byName.get(name) || null; }
  objectById(id) { return this.objs[id] || null; }
  parentOf(o) { return this.byName.get(o.def.parent) || null; }
  childrenOf(o) { return this.objs.filter((k) => k.def.parent === o.def.name); }

  // The nearest of o and the panels around it for which test holds, or null. The one walk up
  // the scene's parents.
  up(o, test) {
    for (let p = o, guard = 0; p && guard < 64; p = this.byName.get(p.def.parent), guard++)
      if (test(p)) return p;
    return null;
  }

  screenOf(o) { return this.up(o, (p) => p.screen); }
  isUnder(o, name) { return this.up(o, (p) => p.def.name === name) !== null; }

  // The objects whose scene entry holds the hint `field` (a name the page reads, such as "pays").
  hinted(field) { return this.objs.filter((o) => o.def[field] !== undefined); }

  // The scene's "class" words, as the stylesheet sees them (h-<word>).
  hasHint(o, word) { return o.hints.includes(word); }
  withHint(word) { return this.objs.filter((o) => this.hasHint(o, word)); }

  // The element that holds what the object reads (the object's own element, or a span in it).
  textElementOf(o) { return o.textEl; }
  isEditing(o) { return o.editing; }
  languageCode() { return this.language; }
  currentScreen() { return this.openScreen >= 0 ? this.objs[this.openScreen] : null; }

  // A field's text handed to the game, as leaving the field hands it.
  edit(id, text) { if (this.hooks.edit) this.hooks.edit(id, text); }

  // --- building -------------------------------------------------------------------------

  // The page is built in slices of a few milliseconds, PAUSE (a promise for the next task)
  // between them: a slow phone paints and answers a finger meanwhile. The scene stays out of
  // sight until the launch shows it, so no half-built page is ever seen.
  async build(pause = () => Promise.resolve()) {
    let deadline = performance.now() + SLICE_MS;
    const slice = async () => {
      if (performance.now() < deadline) return;
      await pause();
      deadline = performance.now() + SLICE_MS;
    };
    const defs = new Map();
    const n = this.g.fileCount();
    for (let i = 0; i < n; i++) {
      await slice();
      let doc;
      try { doc = JSON.parse(this.g.fileText(i)); } catch (e) { continue; }
      for (const o of (doc && Array.isArray(doc.objects)) ? doc.objects : [])
        if (o && typeof o.name === "string" && o.name && !defs.has(o.name)) defs.set(o.name, o);
    }
    const count = this.g.objectCount();
    for (let id = 0; id < count; id++) {
      if (id % 64 === 0) await slice();
      const name = this.g.objectName(id);
      const def = defs.get(name) || { name: name, kind: "panel" };
      const o = this.create(id, def);
      this.objs.push(o);
      this.byName.set(name, o);
    }
    // Each object belongs to the nearest screen around it (a screen to itself), or to the page.
    const page = { objs: [], slots: [], made: 0, done: false };
    for (const o of this.screens) o.group = { screen: o, objs: [], slots: [], made: 0, done: false };
    for (const o of this.objs) {
      if (o.id % 64 === 0) await slice();
      if (!o.screen) o.group = this.groupOf(o, page);
    }
    await slice();
    for (const o of this.objs) {
      o.group.objs.push(o);
      const p = this.byName.get(o.def.parent);
      if (o.screen) (p ? p.group : page).slots.push(o);
    }
    this.parts = this.screens.map((o) => o.group);
    await slice();
    for (const o of this.objs) {
      if (o.id % 64 === 0) await slice();
      if (o.group !== page) this.deferElements(o);
    }
    while (page.made < page.objs.length) {
      const o = page.objs[page.made++];
      o.parts = this.make(o);
      if (page.made % 16 === 0) await slice();
    }
    this.finishGroup(page);
    await slice();
    this.wireSteps();
    await slice();
    this.wireStates();
    await slice();
    // What changes from here on stays in the journal for the first frame to apply: each object
    // is read below once, in its own slice.
    this.g.clearJournal();
    this.language = this.g.language();
    this.documentLanguage();
    for (const o of this.objs) {
      if (o.id % 32 === 0) await slice();
      o.shown = this.g.shown(o.id) === 1;
      o.text = this.g.text(o.id);
      o.defaultText = typeof o.def.text === "string" ? o.def.text : "";
      if (o.built) this.paint(o);
      this.applyShown(o);
    }
    await slice();
    while (!this.showArt(deadline)) await slice();
    glossaryReady.then(() => { for (const o of this.objs) if (o.text && o.built) this.paint(o); });
    // Screens the rules opened while the game launched (the name panel of a first run): the one
    // that opens first is made in slices beforehand.
    const opening = this.openScreen < 0 && this.screens.find((o) => o.shown && o.def.shown === false);
    if (opening) {
      await slice();
      while (!this.buildGroup(opening.group, deadline)) await slice();
    }
    for (const o of this.screens) if (o.shown && o.def.shown === false) this.screenShownChanged(o);
    this.buildLater();
  }

  // The group of an object: its nearest screen's, or the page's.
  groupOf(o, page) {
    for (let p = o, guard = 0; p && guard < 64; p = this.byName.get(p.def.parent), guard++)
      if (p.screen) return p.group;
    return page;
  }

  // Until its group is built, asking for an object's element builds the group first.
  deferElements(o) {
    for (const k of ["el", "body", "textEl", "closeEl"]) {
      Object.defineProperty(o, k, {
        configurable: true, enumerable: true,
        get: () => { this.buildGroup(o.group); return o[k]; },
        set: (v) => { Object.defineProperty(o, k, { value: v, writable: true, configurable: true, enumerable: true }); },
      });
    }
  }

  // Makes a group's elements (all of them, or until DEADLINE, a performance.now() time) and, once
  // all are made, puts them in place. A group a screen's parent belongs to comes first.
  buildGroup(part, deadline) {
    if (part.done) return true;
    if (part.screen) {
      const p = this.byName.get(part.screen.def.parent);
      if (p && !p.built && !this.buildGroup(p.group, deadline)) return false;
    }
    const list = part.objs;
    while (part.made < list.length) {
      const o = list[part.made++];
      o.parts = this.make(o);
      if (deadline !== undefined && performance.now() > deadline) return false;  // put in place next slice
    }
    this.finishGroup(part);
    return true;
  }

  finishGroup(part) {
    if (part.done) return;
    while (part.made < part.objs.length) { const o = part.objs[part.made++]; o.parts = this.make(o); }
    part.done = true;
    for (const o of part.objs) {
      for (const k of ["el", "body", "textEl", "closeEl"]) o[k] = o.parts[k] || null;
      o.parts = null;
      o.built = true;
    }
    // A closed screen stands out of the document (its place kept by a comment): the browser
    // styles and lays out only what is open, while the journal still goes to its elements.
    const slots = new Set(part.slots);
    for (const o of [...part.objs, ...part.slots].sort((a, b) => a.id - b.id)) {
      if (o.screen && slots.has(o)) {
        o.slot = document.createComment(" " + o.def.name + " ");
        const p = this.byName.get(o.def.parent);
        (p ? p.body : this.root).appendChild(o.slot);
        continue;
      }
      if (o.screen) continue;  // its element stands in for its slot when it opens
      const p = this.byName.get(o.def.parent);
      (p ? p.body : this.root).appendChild(o.el);
    }
    if (!part.screen) return;  // the page's own group: build() paints it
    for (const o of part.objs) {
      if (typeof o.def.mirror === "string" && this.byName.has(o.def.mirror)) {
        if (o.textEl) o.textEl.textContent = this.shownText(this.byName.get(o.def.mirror));
      } else {
        this.paint(o);
      }
      o.el.hidden = !o.vis;
      if (o.screen && o.vis) o.slot.after(o.el);
    }
    for (const o of part.objs) if (o.watched) for (const w of o.watched) this.updateWatch(w);
    this.markCurrent();
    this.showArtSoon();
    const waiting = part.waiting || [];
    part.waiting = null;
    for (const fn of waiting) fn();
  }

  // FN runs once O's elements exist: at once, or when its screen is first built. What a script
  // adds to a screen then costs nothing at launch.
  whenBuilt(o, fn) {
    if (o.built || o.group.done) fn();
    else (o.group.waiting || (o.group.waiting = [])).push(fn);
  }

  // Once the game runs, the screens not built yet are built a few at a time, each slice short.
  buildLater() {
    const next = () => {
      const deadline = performance.now() + 8;
      let part;
      while ((part = this.parts.find((p) => !p.done)) && this.buildGroup(part, deadline) && performance.now() < deadline);
      if (this.parts.some((p) => !p.done)) setTimeout(next, 30);
    };
    setTimeout(next, 500);
  }

  create(id, def) {
    const kind = def.kind || "panel";
    const o = {
      id: id, def: def, kind: kind, el: null, body: null, textEl: null, shown: true, text: "",
      screen: def.screen === true, caption: typeof def.ru === "string" || typeof def.en === "string",
      shot: null, loops: null, loopsAsked: null, editing: false,
      stepShown: undefined,  // set for the scene's own steps ("next"): the page shows them, not the rules
      mirrors: null,         // labels that repeat this object's text ("mirror")
      hints: typeof def.class === "string" ? def.class.split(/\s+/).filter((c) => HINT.test(c)) : [],
      vis: true,             // shown on the page as last applied
      built: false,
    };
    // A panel or picture with a caption (a title, a banner, "CRIT!") shows it first.
    o.captioned = o.screen || ["button", "label", "input"].includes(kind) ? false
                                                                        : !!(o.caption || (typeof def.text === "string" && def.text));
    if (o.screen) this.screens.push(o);
    else if (kind === "button") o.tap = this.isTapArea(def);
    return o;
  }

  // The elements of one object: { el, body, textEl, closeEl }.
  make(o) {
    const def = o.def;
    const kind = o.kind;
    const id = o.id;
    const t = { el: null, body: null, textEl: null, closeEl: null };
    const text = (cls) => (t.textEl = el("span", cls));
    let node;
    if (o.screen) {
      const title = t.textEl = el("h2", "q-screen-title", null, { id: "title-" + id });
      t.closeEl = el("button", "q-close", null, { type: "button", "data-close": "1", onclick: () => this.closeScreen(id) });
      t.body = el("div", "q-screen-body");
      node = el("section", null, null, { role: "dialog", "aria-labelledby": title.id },
                [el("header", "q-screen-head", null, null, [title, t.closeEl]), t.body]);
      if (o.skins) t.body.classList.add("has-skins");
    } else if (kind === "button") {
      node = t.body = el("button", null, null, { type: "button" }, [def.art && this.objectArt(o), text("q-text")]);
    } else if (kind === "label") {
      node = t.body = el("span", null, null, null, def.art && [this.objectArt(o, true), text("q-text")]);
      if (!def.art) t.textEl = node;
    } else if (kind === "input") {
      node = t.body = el("input", null, null, { type: "text", autocomplete: "off", spellcheck: "false", maxlength: String(MAX_INPUT) });
      this.wireInput(o, node);
    } else {
      node = t.body = el("div", null, null, { role: kind === "image" && "img" },
                         [def.art ? this.objectArt(o) : kind === "image" && this.fallbackArt(def),
                          o.captioned && text("q-caption")]);
    }
    node.classList.add("q", "q-" + kind);
    if (o.screen) node.classList.add("q-screen");
    if (o.tap) node.classList.add("q-tap");
    if (o.captioned && kind === "panel") node.classList.add("q-captioned");
    for (const c of o.hints) node.classList.add("h-" + c);
    node.dataset.name = def.name;
    node.dataset.id = String(id);
    t.el = node;
    return t;
  }

  // Presentation the scene wires by itself, with no rule behind it:
  //   "next": "name" on a button: its panel hides and the named panel shows (a guide's speeches
  //     one after the other); such steps are shown by the page alone, a step some "next" names
  //     starting hidden (the rules see them all shown, so their controls can be pressed);
  //   "opens": "screen" on a button: after its press (if any) that screen opens, if the rules let
  //     it (a screen the rules keep hidden stays closed); a screen missing from this build opens
  //     the page's menu instead;
  //   "mirror": "name" on a label: it repeats the text of the named object.
  wireSteps() {
    for (const o of this.objs) {
      const d = o.def;
      if (typeof d.next === "string") {
        const from = this.byName.get(d.parent);
        const to = this.byName.get(d.next);
        if (from && from.stepShown === undefined) from.stepShown = true;
        if (to) to.stepShown = false;
      }
      if (typeof d.mirror === "string") {
        const src = this.byName.get(d.mirror);
        if (src) (src.mirrors = src.mirrors || []).push(o);
      }
    }
    this.root.addEventListener("click", (e) => {
      const btn = e.target.closest ? e.target.closest("button.q-button") : null;
      if (!btn || btn.disabled) return;
      const o = this.objs[Number(btn.dataset.id)];
      if (!o || (typeof o.def.next !== "string" && typeof o.def.opens !== "string")) return;
      if (!this.visibleWithParents(o)) return;
      if (!o.def.press && this.hooks.sound) this.hooks.sound("click");
      if (typeof o.def.next === "string") this.nextStep(o);
      if (typeof o.def.opens === "string") {
        this.applyJournal();  // the press just made may have let the screen open
        const t = this.byName.get(o.def.opens);
        if (t && t.screen) { if (t.shown) this.openScreenById(t.id); }
        else if (this.hooks.openMenu) this.hooks.openMenu();
      }
    });
  }

  // Classes that say what shows inside a box, put on when that changes: a selector that looks
  // into the box (:has) would be tested again by the browser at every change of the page.
  //   has-shown: an overlay panel while something in it shows (it dims the game only then);
  //   is-marked: a menu tab while its marker shows; has-tabs: the menu while a tab shows;
  //   is-locked: a card or button while its lock shows; is-badged: the stats while a badge shows;
  //   is-practising: a guide's step while its practice field shows; is-shop-hint: the scene
  //   while the shop's tutorial hint shows; is-current: a button that opens the open screen;
  //   is-off-tabs: the scene while the open screen is one no tab of the menu opens.
  // Fixed by the scene: q-captioned on a panel with a caption of its own, has-skins on a screen
  // body holding skin cards.
  wireStates() {
    const hints = (o) => (typeof o.def.class === "string" ? o.def.class.split(/\s+/) : []);
    const kids = new Map();
    for (const o of this.objs) {
      const p = this.byName.get(o.def.parent);
      if (!p) continue;
      if (!kids.has(p)) kids.set(p, []);
      kids.get(p).push(o);
    }
    // The box a watch marks: an object (its element, once built) or the scene's root.
    const watch = (box, cls, members) => {
      const w = { box: box, cls: cls, members: members };
      for (const m of members) (m.watches = m.watches || []).push(w);
      if (box.id !== undefined) (box.watched = box.watched || []).push(w);
      this.updateWatch(w);
    };
    const groups = (hint, cls) => {
      for (const [p, list] of kids) {
        const members = list.filter((o) => hints(o).includes(hint));
        if (members.length) watch(p, cls, members);
      }
    };
    const overlays = this.byName.get("overlays");
    for (const p of (overlays && kids.get(overlays)) || [])
      if (p.kind === "panel" && !p.screen) watch(p, "has-shown", kids.get(p) || []);
    groups("marker", "is-marked");
    groups("tab", "has-tabs");
    groups("lock", "is-locked");
    groups("badge", "is-badged");
    const practice = this.byName.get("obuch_fakepole");
    const step = practice && this.byName.get(practice.def.parent);
    if (step) watch(step, "is-practising", [practice]);
    const hint = this.byName.get("shop_hint_on");
    if (hint) watch({ el: this.root, built: true }, "is-shop-hint", [hint]);
    for (const [p, list] of kids)
      if (p.screen && list.some((o) => hints(o).includes("skin-panel"))) {
        p.skins = true;
        if (p.built) p.body.classList.add("has-skins");
      }
  }

  // A box not built yet is marked when it is (finishGroup).
  updateWatch(w) {
    if (!w.box.built) return;
    const on = w.members.some((m) => m.vis);
    const el = w.box.el;
    if (el.classList.contains(w.cls) !== on) { el.classList.toggle(w.cls, on); this.writes++; }
  }

  // The buttons that open the open screen (the menu's tab of it) stand out.
  markCurrent() {
    const name = this.openScreen >= 0 ? this.objs[this.openScreen].def.name : null;
    if (!this.openers) this.openers = this.objs.filter((o) => o.kind === "button" && typeof o.def.opens === "string");
    for (const b of this.openers) {
      if (!b.built) continue;  // marked when built
      const on = b.def.opens === name;
      if (b.el.classList.contains("is-current") !== on) { b.el.classList.toggle("is-current", on); this.writes++; }
    }
    const offTabs = name !== null && !this.openers.some((b) => b.def.opens === name && this.hasHint(b, "tab"));
    if (this.root.classList.contains("is-off-tabs") !== offTabs) { this.root.classList.toggle("is-off-tabs", offTabs); this.writes++; }
  }

  nextStep(o) {
    const from = this.byName.get(o.def.parent);
    const to = this.byName.get(o.def.next);
    if (from && from.stepShown !== undefined) { from.stepShown = false; this.applyShown(from); }
    if (to && to.stepShown !== undefined) {
      to.stepShown = true;
      this.applyShown(to);
      const c = to.el.querySelector("button:not([hidden])");
      if (c && document.activeElement === o.el) c.focus({ preventScroll: true });
    }
  }

  visibleWithParents(o) {
    return !this.up(o, (p) => !this.visible(p));
  }

  // The battle's tap targets press as a finger lands, with the count of fingers down.
  isTapArea(def) {
    if (typeof def.class === "string" && /(^|\s)tap(-area)?(\s|$)/.test(def.class)) return true;
    const presses = Array.isArray(def.press) ? def.press : [def.press];
    return presses.includes("Game.OnClick");
  }

  artElement(name, def, small) {
    const src = art.resolve(name);
    if (!src) return small ? document.createComment("") : this.fallbackArt(def);
    // Lazy: a picture of a screen not open yet is not decoded (its watch costs less than that).
    const img = el("img", "q-art", null, { alt: "", draggable: "false", decoding: "async", loading: "lazy", src: src });
    return img;
  }

  // An object's picture takes its address only once the object is first shown: a hidden lazy
  // picture would stay under the browser's watch at every frame (the battle holds a hundred that
  // a player may never see: gear not worn, finds not found).
  objectArt(o, small) {
    const src = art.resolve(o.def.art);
    if (!src) return this.artElement(o.def.art, o.def, small);
    const img = el("img", "q-art", null, { alt: "", draggable: "false", decoding: "async" });
    o.art = { img: img, src: src };
    this.unshownArt.add(o);
    return img;
  }

  // Puts the address on the pictures of objects that are shown now (once the task's changes are in).
  showArtSoon() {
    if (this.artSoon || !this.unshownArt.size) return;
    this.artSoon = true;
    queueMicrotask(() => { this.artSoon = false; this.showArt(); });
  }

  // False when DEADLINE (a performance.now() time) came first: the rest waits for the next call.
  showArt(deadline) {
    for (const o of this.unshownArt) {
      if (deadline !== undefined && performance.now() > deadline) return false;
      if (!o.built || !this.visibleWithParents(o)) continue;
      this.unshownArt.delete(o);
      // Lazy still: a picture far down an open screen's list waits until it is scrolled near.
      o.art.img.loading = "lazy";
      o.art.img.src = o.art.src;
      o.art = null;
      this.writes++;
    }
    return true;
  }

  // Objects without a picture get an emblem: a jewel-cut badge with their initial.
  fallbackArt(def) {
    const label = (def.en || def.ru || def.text || def.art || def.name || "?").trim();
    let h = 0;
    for (const ch of def.name) h = (h * 31 + ch.charCodeAt(0)) >>> 0;
    const d = el("span", "q-emblem", (label.match(/[\p{L}\p{N}]/u) || ["?"])[0].toUpperCase(),
                   { "aria-hidden": "true", "data-hue": String(h % 6) });
    return d;
  }

  wireInput(o, el) {
    const deliver = () => {
      if (!o.editing) return;
      o.editing = false;
      this.hooks.edit(o.id, el.value);
    };
    el.addEventListener("focus", () => { o.editing = true; });
    el.addEventListener("keydown", (e) => {
      if (e.key === "Enter") { e.preventDefault(); deliver(); el.blur(); }
    });
    el.addEventListener("change", deliver);
    el.addEventListener("blur", deliver);
  }

  // --- texts and language ---------------------------------------------------------------

  caption(def) {
    const c = def[languageName(this.language)];
    if (typeof c === "string") return c;
    return typeof def.ru === "string" ? def.ru : typeof def.en === "string" ? def.en : "";
  }

  // The page's own captions (the stylesheet's among them) follow the language from the first
  // frame; a game that has not chosen one reads in the browser's.
  documentLanguage() {
    const l = languageName(this.language);
    if (document.documentElement.lang !== l) document.documentElement.lang = l;
  }

  // What an object reads: the rules' text once they wrote one, else its caption, else the
  // scene's text; in the player's language through the display glossary.
  shownText(o) {
    const l = languageName(this.language);
    return display(o.caption && o.text === o.defaultText ? this.caption(o.def) : o.text, l);
  }

  paint(o) {
    if (typeof o.def.mirror === "string" && this.byName.has(o.def.mirror)) return;  // painted by its source
    const t = this.shownText(o);
    if (o.kind === "input") {
      const ph = o.caption ? this.caption(o.def) : "";
      if (o.body.placeholder !== ph) { o.body.placeholder = ph; this.writes++; }
      const label = ph || this.ancestorCaption(o) || humanName(o.def.name);
      if (o.body.getAttribute("aria-label") !== label) { o.body.setAttribute("aria-label", label); this.writes++; }
      if (document.activeElement !== o.body && o.body.value !== o.text) { o.body.value = o.text; this.writes++; }
      return;
    }
    if (o.textEl && o.textEl.textContent !== t) { setText(o.textEl, t); this.writes++; }
    if (o.mirrors)
      for (const m of o.mirrors)
        if (m.built && m.textEl && m.textEl.textContent !== t) { setText(m.textEl, t); this.writes++; }
    if (o.kind === "button") {
      // Every button has a name a screen reader can say, pictures included.
      // A label inside the button (the rules' own text) names it as the player reads it.
      const name = t.trim() || o.el.querySelector(".q-label") ? null : (this.caption(o.def) || humanName(o.def.name));
      const cur = o.el.getAttribute("aria-label");
      if (name ? cur !== name : cur !== null) {
        if (name) o.el.setAttribute("aria-label", name); else o.el.removeAttribute("aria-label");
        this.writes++;
      }
    } else if (o.kind === "image") {
      const name = this.caption(o.def) || humanName(o.def.art || o.def.name);
      if (o.el.getAttribute("aria-label") !== name) { o.el.setAttribute("aria-label", name); this.writes++; }
    }
    if (o.screen) {
      const label = this.language === LANG_EN ? "Close" : "Закрыть";
      if (o.closeEl.getAttribute("aria-label") !== label) { o.closeEl.setAttribute("aria-label", label); this.writes++; }
    }
  }

  // An input without a caption of its own is named by the panel or screen around it.
  ancestorCaption(o) {
    const p = this.up(this.parentOf(o), (x) => x.caption);
    return p ? this.caption(p.def) : "";
  }

  setLanguage(lang) {
    if (lang === this.language) return false;
    this.language = lang;
    this.documentLanguage();
    for (const o of this.objs)
      if (o.built && (o.caption || o.text || o.screen || o.kind === "button" || o.kind === "input")) this.paint(o);
    if (this.hooks.languageChanged) this.hooks.languageChanged();
    return true;
  }

  // --- visibility and screens -----------------------------------------------------------

  visible(o) {
    if (!(o.stepShown === undefined ? o.shown : o.stepShown)) return false;
    return o.screen ? this.openScreen === o.id : true;
  }

  applyShown(o) {
    const vis = this.visible(o);
    if (o.vis !== vis) {
      o.vis = vis;
      if (o.built || (vis && o.screen)) {  // an object not built yet takes its state when it is
        const hide = !vis;
        if (o.slot && !hide) o.slot.after(o.el);
        o.el.hidden = hide;
        if (o.slot && hide) o.el.remove();
        this.writes++;
      }
      if (o.watches) for (const w of o.watches) this.updateWatch(w);
      this.serial++;
      if (vis) this.showArtSoon();
      this.settleAnimations();
    }
  }

  // Screens the player can open now: the ones the rules have not hidden.
  navigable() {
    return this.screens.filter((s) => s.shown);
  }

  openScreenById(id) {
    const o = this.objs[id];
    if (!o || !o.screen || !o.shown) return;
    const before = this.openScreen;
    if (before === id) return;
    this.openScreen = id;
    if (before >= 0) this.applyShown(this.objs[before]);
    this.applyShown(o);
    // A screen opened again starts at its top; one never opened has never scrolled (and asking
    // would lay the page out in the middle of the launch).
    if (o.opened) o.body.scrollTop = 0;
    o.opened = true;
    this.markCurrent();
    this.hooks.screenChanged(id, before);
  }

  closeScreen(id) {
    if (this.openScreen !== id) return;
    this.openScreen = -1;
    this.applyShown(this.objs[id]);
    this.markCurrent();
    // A screen the rules opened meanwhile comes next.
    while (this.screenQueue.length) {
      const next = this.screenQueue.shift();
      if (this.objs[next].shown) { this.openScreenById(next); return; }
    }
    this.hooks.screenChanged(-1, id);
  }

  // --- the journal ----------------------------------------------------------------------

  applyJournal() {
    const g = this.g;
    this.runLater();
    const lang = g.language();
    if (lang !== this.language) this.setLanguage(lang);
    const n = g.changedCount();
    for (let i = 0; i < n; i++) {
      const o = this.objs[g.changedId(i)];
      if (!o) continue;
      const shown = g.shown(o.id) === 1;
      if (shown !== o.shown) {
        o.shown = shown;
        if (o.screen) this.screenShownChanged(o);
        this.applyShown(o);
      }
      if (o.kind !== "panel" || o.screen || o.captioned) {
        const text = g.text(o.id);
        if (text !== o.text) { o.text = text; if (o.built) this.paint(o); }
      }
    }
    const p = g.playCount();
    for (let i = 0; i < p; i++) this.play(g.playObject(i), g.playName(i));
    const s = g.soundCount();
    for (let i = 0; i < s; i++) this.hooks.sound(g.soundClip(i));
    if (n) this.serial++;
    if (n || p || s) g.clearJournal();
    this.applySeeks();
    return n;  // objects whose shown or text changed
  }

  // The rules opened a screen: it opens now, or after the one open now; the rules closed one.
  screenShownChanged(o) {
    if (o.shown) {
      if (this.openScreen < 0) this.openScreenById(o.id);
      else if (!this.screenQueue.includes(o.id)) this.screenQueue.push(o.id);
    } else if (this.openScreen === o.id) {
      this.closeScreen(o.id);
    }
  }

  // --- animations -----------------------------------------------------------------------

  // A named animation is a CSS class with keyframes; art.js says how each plays (loop, fresh,
  // once). An ask on an object the player cannot see (it or a panel around it hidden) touches
  // nothing: the object keeps the time of the ask, and if it is shown while that play would still
  // run, the play goes on from there. A one-shot is rewound through its Animation object, fetched
  // at the start of the next frame while the styles are clean, so a frame never waits for a
  // style pass (taking the class off and on would cost a layout every time).
  play(id, name) {
    const o = this.objs[id];
    if (!o) return;
    const spec = anims.spec(name);
    if (spec.loop) { this.playLoop(o, spec); return; }
    if (spec.sound) this.hooks.sound(spec.sound);
    if (spec.popup) this.floatPopup(spec.popup);
    const now = this.clock();
    const t = this.timing(spec.cls);
    let s = o.shot;
    if (s && s.spec === spec && !spec.fresh && now - s.at < t.ms) return;  // still running
    if (t.ms < 20) return;  // no motion to show (reduced motion shortens some to nothing)
    if (!s) { s = o.shot = { spec: spec, at: now, cls: "", anim: null, none: false, seen: true, started: false }; this.shots.add(o); }
    s.spec = spec;
    s.at = now;
    s.started = false;
    if (!this.visibleWithParents(o)) { s.seen = false; return; }
    s.seen = true;
    this.startShot(o, 0);
  }

  // Puts the one-shot of o on its element, `offset` ms in (0: from the beginning).
  startShot(o, offset) {
    const s = o.shot;
    const el = o.el;
    s.started = true;
    if (s.cls === s.spec.cls) {
      if (s.anim) {
        s.anim.currentTime = offset;
        s.anim.play();
        this.writes++;
      } else if (!s.none && !s.fetching) {
        // It ended before its Animation object was fetched: off now, on again next frame.
        el.classList.remove(s.cls);
        s.cls = "";
        this.writes++;
        this.later.push(() => { if (!s.cls && s.started) this.putShotClass(o, this.clock() - s.at); });
      }
      return;
    }
    this.putShotClass(o, offset);
  }

  putShotClass(o, offset) {
    const s = o.shot;
    if (s.cls) o.el.classList.remove(s.cls);
    s.cls = s.spec.cls;
    o.el.classList.add(s.cls);
    if (!o.played) { o.played = true; o.el.classList.add("q-played"); }  // its layer stays (style.css)
    this.writes++;
    s.anim = null;
    s.none = false;
    s.fetching = true;
    const at = s.at;
    this.later.push(() => this.fetchShot(o, at, offset > 0));
  }

  // Next frame: the Animation object of a one-shot put on the last frame; a play shown late
  // jumps to where it would be.
  fetchShot(o, at, seek) {
    const s = o.shot;
    s.fetching = false;
    if (!s.cls) return;
    const a = this.cssAnimation(o.el, s.spec);
    if (a) {
      s.anim = a;
      if (seek && s.at === at) a.currentTime = Math.min(this.clock() - at, this.timing(s.cls).ms);
    } else if (this.clock() - s.at < this.timing(s.cls).ms - 40) {
      s.none = true;  // the stylesheet runs no animation here
    }
  }

  // Decorative loops keep running once on; an object that cannot be seen gets its class when it
  // is shown. With reduced motion they do not run at all.
  playLoop(o, spec) {
    if (this.reducedMotion()) return;
    if (o.loops && o.loops.has(spec.cls)) return;
    if (!this.visibleWithParents(o)) {
      (o.loopsAsked = o.loopsAsked || new Set()).add(spec.cls);
      this.shots.add(o);
      return;
    }
    (o.loops = o.loops || new Set()).add(spec.cls);
    o.el.classList.add(spec.cls);
    this.writes++;
  }

  // An object was shown or hidden: the animations asked on objects that could not be seen start
  // if they can be now and would still run; a one-shot whose object was hidden meanwhile goes on
  // where it would be (the browser would play it again from the beginning), or stands at its end.
  settleAnimations() {
    if (!this.shots.size) return;
    const now = this.clock();
    for (const o of this.shots) {
      const vis = this.visibleWithParents(o);
      if (o.loopsAsked && vis && !this.reducedMotion()) {
        for (const c of o.loopsAsked) this.playLoop(o, { cls: c });
        o.loopsAsked = null;
      }
      const s = o.shot;
      if (!s) continue;
      if (!vis) { s.seen = false; continue; }
      if (s.seen) continue;
      s.seen = true;
      const t = this.timing(s.spec.cls);
      const elapsed = now - s.at;
      if (!s.started) {
        if (elapsed < t.ms) { s.anim = null; this.putShotClass(o, elapsed); this.seekNow(o); }
        continue;
      }
      if (!s.cls) continue;
      s.anim = null;
      s.none = false;
      if (elapsed < t.ms) { s.fetching = true; this.seekNow(o); }
      else if (t.fill) { s.fetching = true; this.seekNow(o); }
      else { o.el.classList.remove(s.cls); s.cls = ""; this.writes++; }
    }
  }

  // A play shown late must not show its first frames: it is put where it would be before this
  // frame is drawn (one style pass for all of them, in a frame where something was shown).
  seekNow(o) {
    if (!this.seeks) this.seeks = [];
    this.seeks.push(o);
  }

  applySeeks() {
    if (!this.seeks || !this.seeks.length) return;
    const now = this.clock();
    for (const o of this.seeks) {
      const s = o.shot;
      s.fetching = false;
      if (!s.cls) continue;
      const a = this.cssAnimation(o.el, s.spec);
      if (a) {
        s.anim = a;
        a.currentTime = Math.min(now - s.at, this.timing(s.cls).ms);
      }
    }
    this.seeks.length = 0;
  }

  // The work left for the start of the next frame (styles clean then).
  runLater() {
    if (!this.later.length) return;
    const jobs = this.later;
    this.later = [];
    for (const f of jobs) f();
  }

  clock() {
    return performance.now();
  }

  reducedMotion() {
    if (this.reduced === undefined) {
      const q = window.matchMedia ? window.matchMedia("(prefers-reduced-motion: reduce)") : null;
      this.reduced = !!(q && q.matches);
      if (q) {
        q.addEventListener("change", () => {
          this.reduced = q.matches;
          this.timings = null;
          if (!this.reduced) return;
          for (const o of this.objs) {
            if (!o.loops) continue;
            for (const c of o.loops) o.el.classList.remove(c);
            o.loops = null;
          }
        });
      }
    }
    return this.reduced;
  }

  // Length and fill of a named animation's class, read once from the stylesheets (with the rules
  // of the media queries that apply, such as reduced motion).
  timing(cls) {
    if (!this.timings) {
      this.timings = new Map();
      const walk = (rules) => {
        for (const r of rules) {
          if (r.media && r.cssRules) {
            if (window.matchMedia && window.matchMedia(r.media.mediaText).matches) walk(r.cssRules);
            continue;
          }
          if (!r.selectorText || !r.style) continue;
          for (const sel of r.selectorText.split(",")) {
            const m = sel.trim().match(/^\.(qa-[\w-]+)$/);
            if (!m) continue;
            const t = this.timings.get(m[1]) || { ms: 1000, fill: false };
            const d = r.style.animationDuration.split(",")[0].trim();
            if (d) t.ms = parseFloat(d) * (/ms$/.test(d) ? 1 : 1000);
            const f = r.style.animationFillMode.split(",")[0].trim();
            if (f) t.fill = f === "both" || f === "forwards";
            this.timings.set(m[1], t);
          }
        }
      };
      for (const sheet of document.styleSheets) {
        try { walk(sheet.cssRules); } catch (e) { /* not readable: defaults */ }
      }
    }
    return this.timings.get(cls) || { ms: 1000, fill: false };
  }

  // Numbers float up from where the popup label stands; a few are reused in turn, so quick taps
  // show several at once without making new elements.
  floatPopup(hint) {
    if (this.popupSource === undefined)
      this.popupSource = this.objs.find((x) => x.hints.includes(hint)) || null;
    const src = this.popupSource;
    if (!src || !this.visibleWithParents(src) || !src.el.parentNode) return;
    if (!this.popups) {
      this.popups = [];
      this.popupNext = 0;
      for (let i = 0; i < 8; i++) {
        const f = src.el.parentNode.appendChild(el("span", "q-float", null, { "aria-hidden": "true" }));
        f.style.left = (38 + Math.random() * 24).toFixed(1) + "%";
        f.style.top = (34 + Math.random() * 10).toFixed(1) + "%";
        this.popups.push({ el: f, anim: null });
      }
    }
    const text = src.textEl ? src.textEl.textContent : "";
    // At speed the numbers merge: a hit within a quarter of a float's rise of the last one adds
    // to it, so a handful stand on screen at most.
    const last = this.popupLast;
    if (last && this.clock() - last.at < 200 && /^\d+$/.test(text) && /^\d+$/.test(last.el.textContent)) {
      setText(last.el, String(Number(last.el.textContent) + Number(text)));
      return;
    }
    const p = this.popups[this.popupNext++ % this.popups.length];
    this.popupLast = { el: p.el, at: this.clock() };
    if (p.el.textContent !== text) setText(p.el, text);
    // Each float keeps its place and is only moved a little (a move, not a new layout).
    p.el.style.translate = (Math.random() * 40 - 20).toFixed(0) + "px " + (Math.random() * 24 - 12).toFixed(0) + "px";
    if (p.anim) {
      p.anim.currentTime = 0;
      p.anim.play();
    } else if (!p.el.classList.contains("qa-float")) {
      p.el.classList.add("qa-float");
      this.later.push(() => { p.anim = this.cssAnimation(p.el, { keyframes: "k-float" }); });
    }
  }

  cssAnimation(el, spec) {
    if (!el.getAnimations) return null;
    return el.getAnimations().find((a) => a.animationName === spec.keyframes) || null;
  }
}
