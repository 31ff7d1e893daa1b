// The page's answer to every press. A press after which nothing of the game changed shakes its
// control (and buzzes for 10 ms where the phone can and the sound is on); a press that pays
// floats what it paid up from the control and flashes the counter that shows it; a casino game
// says how it ended; the promo and name fields get a button beside Enter, and a promo code that
// did nothing is answered. Presentation only: it reads the game and never writes it.
import { art } from "./art.js";
import { el, LANG_EN, LANG_RU, languageName, setText } from "./renderer.js";
import { sound } from "./sound.js";

// The tables of what a press may do come from the scene's hints:
//   "pays" (the heads-up display's): the counters a press may pay, each { counter, art, ru: the
//     Russian forms (one, few, many), en: the English ones (one, many), flashes: the label that
//     shows it, flashed when it changes };
//   "watches": counters a press may change with nothing to float (the dragon's promo code, the
//     double-gold flag);
//   "says" and "flashes" on a control whose effect is no counter: what it does floats up instead,
//     and the badge that counts it down flashes;
//   "submit" on a field: its button beside Enter ({ ru, en, closes: the button closes its panel });
//     "answers": a code that changed nothing is answered under the field;
//   "stake" on a casino game's bet: the counter it is played for;
//   "lang" on a language button: the language it chooses;
//   "health" on the tutorial's practice enemy: its health counter, which no label shows.
const CASINO = { casinowin: true, casinolose: true };  // the casino's outcome animations
const TUTORIAL_DONE = ["molitwaone", "greatobuchenuie"];
const counter = (name) => String(name).split(".");
// An empty name is no name: the field says so and the rules never see it.
const NAME_FIELD = "shell_name_input";
const EMPTY_NAME = ["Введите имя: поле пустое", "Type a name first: the field is empty"];

function plural(n, forms, ru) {
  const a = Math.abs(n);
  if (!ru) return a === 1 ? forms[0] : forms[1];
  const d = a % 10, h = a % 100;
  if (d === 1 && h !== 11) return forms[0];
  if (d >= 2 && d <= 4 && (h < 12 || h > 14)) return forms[1];
  return forms[2];
}
const amount = (n) => String(Math.abs(n));  // as the game's own counters write it

export class Feedback {
  // game: the wasm wrapper; renderer: the page; opts: { steps() — physics steps run so far }
  constructor(game, renderer, opts) {
    this.g = game;
    this.r = renderer;
    this.steps = opts.steps;
    this.lastEdit = { id: -1, at: 0 };
    this.pays = [];
    this.watches = [];
    for (const o of renderer.hinted("pays"))
      for (const p of o.def.pays) this.pays.push({ counter: counter(p.counter), art: p.art, ru: p.ru, en: p.en, flashes: p.flashes || "" });
    for (const o of renderer.hinted("watches")) for (const w of o.def.watches) this.watches.push(counter(w));
    this.submits = [];
    this.fields = new Map();  // scene object of a field -> what the page added to it
    this.buildSubmits();
    this.buildPracticeHp();
    this.tutorialEnded();
  }

  ru() { return languageName(this.r.languageCode()) === "ru"; }
  say(pair) { return this.ru() ? pair[0] : pair[1]; }

  snapshot() {
    return {
      pays: this.pays.map((p) => this.g.get(p.counter[0], p.counter[1])),
      effects: this.watches.map((e) => this.g.get(e[0], e[1])),
      shown: this.r.objects().map((o) => o.shown),
      video: !!document.getElementById("video"),
    };
  }

  // A press of a control: run() presses it in the game; what it returns is handed back.
  press(o, run) {
    const el = o.el;
    const rect = el.getBoundingClientRect();
    const before = this.snapshot();
    const c0 = this.g.changedCount(), p0 = this.g.playCount();
    const result = run();
    if (result) return result;  // the game quit: the goodbye screen is the answer
    const changed = this.changedSince(c0, -1);
    let outcome = null;
    for (let i = p0; i < this.g.playCount(); i++) {
      const name = this.g.playName(i);
      if (CASINO[name]) outcome = name;
    }
    const moved = changed || this.g.playCount() > p0;
    if (outcome) this.casinoOutcome(o, outcome, before);
    if (this.practice && o === this.practice.o) this.paintPracticeHp();
    this.afterSteps(() => {
      const answered = this.answer(o, rect, before, moved);
      if (!answered && !o.def.opens && !o.def.next) this.refuse(el);
      this.tutorialEnded();
    });
    return result;
  }

  // The end of an edit: the promo field answers a code that did nothing.
  edit(o, text, run) {
    this.lastEdit = { id: o.id, at: performance.now() };
    // An empty name is no name: the field says so and the rules never see it.
    if (o.def.name === NAME_FIELD && !String(text).trim()) {
      this.note(o, EMPTY_NAME, false);
      this.refuse(o.el);
      return 0;
    }
    const f = o.def.name === NAME_FIELD ? this.field(o) : null;
    if (f && f.note) { f.note.textContent = ""; f.pair = null; }
    const rect = o.el.getBoundingClientRect();
    const before = this.snapshot();
    const c0 = this.g.changedCount();
    const result = run();
    const moved = this.changedSince(c0, o.id);
    if (o.def.answers === true && text.trim()) {
      this.afterSteps(() => {
        const answered = this.answer(o, rect, before, moved);
        this.note(o, answered ? ["Код принят", "Code accepted"] : ["Этот код не подошёл", "That code did not work"], answered);
        if (!answered) this.refuse(o.el);
      });
    }
    return result;
  }

  // Whether the journal holds a change made since it held c0 entries, other than to `except`
  // (a field's own text, which its edit writes).
  changedSince(c0, except) {
    for (let i = c0, n = this.g.changedCount(); i < n; i++) if (this.g.changedId(i) !== except) return true;
    return false;
  }

  // Runs f once the game has taken at least one physics step after now (what a press sets
  // up, the next step may pay), after that frame's journal is on the page.
  afterSteps(f) {
    const s0 = this.steps();
    let frames = 0;
    const tick = () => {
      if (this.steps() > s0 || ++frames > 30) f();
      else requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }

  // Shows what the press paid; false when nothing of the game changed.
  answer(o, rect, before, moved) {
    const after = this.snapshot();
    let answered = moved || after.video !== before.video;
    for (let i = 0; !answered && i < after.shown.length; i++)
      answered = after.shown[i] !== before.shown[i] && this.near(o, this.r.objectById(i));
    for (let i = 0; !answered && i < this.watches.length; i++) answered = after.effects[i] !== before.effects[i];
    const ru = this.ru();
    const gains = [];
    this.pays.forEach((p, i) => {
      const d = after.pays[i] - before.pays[i];
      if (!d) return;
      answered = true;
      if (p.flashes) this.flash(p.flashes);
      if (d > 0) gains.push({ art: p.art, text: "+" + amount(d) + " " + plural(d, ru ? p.ru : p.en, ru) });
    });
    const says = o.def.says;
    if (answered && says) {
      gains.push({ art: "", text: this.say([says.ru, says.en]) });
      this.flash(o.def.flashes);
    }
    if (typeof o.def.stake !== "string") gains.slice(0, 5).forEach((gn, k) => this.float(rect, gn, k));
    return answered;
  }

  // Whether an object the next step showed or hid can be the press's doing: one on the control's
  // own screen, a screen, or the heads-up display (the battle goes on meanwhile behind them).
  near(o, t) {
    const home = this.r.screenOf(o);
    if (!home || t.screen) return true;
    const there = this.r.screenOf(t);
    return there === home || (!there && this.r.isUnder(t, "hud"));
  }

  refuse(el) {
    if (!el.isConnected) return;
    if (el.classList.contains("fb-refused")) {
      el.classList.remove("fb-refused");
      void el.offsetWidth;  // the shake starts again on every refused press
    }
    el.classList.add("fb-refused");
    clearTimeout(el.__fbRefused);
    el.__fbRefused = setTimeout(() => el.classList.remove("fb-refused"), 450);
    if (navigator.vibrate && !sound.muted) {
      try { navigator.vibrate(10); } catch (e) { /* no vibration: the shake says it */ }
    }
  }

  flash(name) {
    const t = this.r.object(name);
    if (!t || !t.el.isConnected) return;
    const el = t.el;
    if (el.classList.contains("fb-flash")) {
      el.classList.remove("fb-flash");
      void el.offsetWidth;
    }
    el.classList.add("fb-flash");
    clearTimeout(el.__fbFlash);
    el.__fbFlash = setTimeout(() => el.classList.remove("fb-flash"), 900);
  }

  // A gain floating up from where the control stood (it may have hidden itself meanwhile), in
  // free space: of a few places beside the control, the one its whole rise covers the least of
  // other controls (then of texts and of the gains floating already), inside the screen.
  float(rect, gain, k) {
    const src = gain.art ? art.resolve(gain.art) : "";
    const f = el("div", "fb-gain", null, { "aria-hidden": "true" },
                   [src && el("img", null, null, { src: src, alt: "" }), gain.text]);
    f.style.visibility = "hidden";
    document.body.appendChild(f);
    const at = this.freePlace(rect, f.offsetWidth, f.offsetHeight, k);
    f.style.left = at.x.toFixed(0) + "px";
    f.style.top = at.y.toFixed(0) + "px";
    f.style.visibility = "";
    setTimeout(() => f.remove(), 1600);
    this.announce(gain.text);
  }

  // Where a gain w x h px starts (its bottom centre; it rises RISE px from there).
  freePlace(rect, w, h, k) {
    const RISE = 66, EDGE = 6;
    const vw = document.documentElement.clientWidth || window.innerWidth, vh = window.innerHeight;
    const cx = rect.left + rect.width / 2;
    const boxes = (sel, skip) => {
      const out = [];
      for (const e of document.querySelectorAll(sel)) {
        if (skip && skip(e)) continue;
        const r = e.getBoundingClientRect();
        if (r.width && r.height && r.bottom > 0 && r.top < vh && e.checkVisibility({ opacityProperty: true, visibilityProperty: true })) out.push(r);
      }
      return out;
    };
    const controls = boxes("button, input, [role=button], a[href]", (e) => !!e.closest(".q-tap"));
    const texts = boxes(".q-label, .q-caption, .fb-gain");
    const cost = (b, list) => {
      let sum = 0;
      for (const r of list) {
        const x = Math.min(b.right, r.right) - Math.max(b.left, r.left);
        const y = Math.min(b.bottom, r.bottom) - Math.max(b.top, r.top);
        if (x > 0 && y > 0) sum += x * y;
      }
      return sum;
    };
    const xs = [cx, rect.left - w / 2 - 8, rect.right + w / 2 + 8, vw / 2];
    const ys = [rect.top + 8 - k * 30, rect.bottom - 4 - k * 30, rect.top + h + RISE, rect.top - 12 - k * 30, rect.top - 48,
                rect.top - 96, rect.bottom + h + RISE + 4, rect.bottom + h + RISE + 48];
    let best = null;
    for (const y0 of ys) {
      for (const x0 of xs) {
        const x = Math.min(Math.max(x0, EDGE + w / 2), vw - EDGE - w / 2);
        const y = Math.min(Math.max(y0, EDGE + h + RISE), vh - EDGE);
        const b = { left: x - w / 2, right: x + w / 2, top: y - h - RISE, bottom: y + 10 };
        // Under the control it would read as another's: only where nothing else is free.
        const below = b.top > rect.bottom - 4 ? 4000 : 0;
        const score = cost(b, controls) * 100 + cost(b, texts) + Math.hypot(x - cx, y - rect.top) * 4 + below;
        if (!best || score < best.score) best = { x, y, score };
      }
    }
    return best;
  }

  // One polite line for screen readers: what the last press paid or how a game ended.
  announce(text) {
    if (!this.live) {
      this.live = document.body.appendChild(el("div", "fb-live", null, { "aria-live": "polite" }));
    }
    this.live.textContent = text;
  }

  // The casino's answer, under the table's bet: won or lost, and how much.
  casinoOutcome(o, outcome, before) {
    const panel = this.r.parentOf(o);
    const k = this.pays.findIndex((p) => p.counter.join(".") === o.def.stake);
    if (!panel || k < 0) return;
    const pay = this.pays[k];
    const delta = this.g.get(pay.counter[0], pay.counter[1]) - before.pays[k];
    let line = panel.el.querySelector(":scope > .fb-outcome");
    if (!line) {
      line = panel.body.appendChild(el("p", "fb-outcome", null, { role: "status" }));
    }
    const ru = this.ru();
    const n = amount(delta);
    const what = plural(delta, ru ? pay.ru : pay.en, ru);
    const won = outcome === "casinowin";
    line.textContent = won ? (ru ? "Выигрыш! +" + n + " " + what : "You won! +" + n + " " + what)
                           : (ru ? "Проигрыш: −" + n + " " + what : "You lost: −" + n + " " + what);
    line.dataset.kind = won ? "won" : "lost";
    if (line.classList.contains("fb-pop")) {
      line.classList.remove("fb-pop");
      void line.offsetWidth;
    }
    line.classList.add("fb-pop");
    this.flash(pay.flashes);
  }

  // A line under a field: the promo code's answer.
  note(o, pair, ok) {
    const f = this.field(o);
    let line = f.note;
    if (!line) {
      line = el("p", "fb-note", null, { "data-for": o.def.name, role: "status" });
      (f.row || o.el).after(line);
      f.note = line;
    }
    line.textContent = this.say(pair);
    line.dataset.kind = ok ? "ok" : "error";
    f.pair = pair;
  }

  // What the page added to a field: its row with the submit button, its note and the note's texts.
  field(o) {
    let f = this.fields.get(o);
    if (!f) this.fields.set(o, (f = { row: null, note: null, pair: null }));
    return f;
  }

  // A button beside each field: the edit is sent as Enter would send it.
  buildSubmits() {
    for (const o of this.r.hinted("submit")) {
      const cap = o.def.submit;
      const name = o.def.name;
      if (o.kind !== "input") continue;
      // Made with the field's screen, when it is first built.
      this.r.whenBuilt(o, () => {
        const b = el("button", "fb-submit chrome-button", null,
                     { type: "button", "data-submits": name, onclick: () => this.submit(o, cap) });
        const row = el("div", "fb-field");
        o.el.replaceWith(row);
        row.append(o.el, b);
        this.field(o).row = row;
        this.submits.push({ o, b, cap });
        this.paint();
      });
    }
    this.paint();
  }

  submit(o, cap) {
    const input = o.el;
    // The tap on the button took the focus off the field, and leaving it already sent the edit.
    const sent = this.lastEdit.id === o.id && performance.now() - this.lastEdit.at < 800;
    if (this.r.isEditing(o)) input.blur();
    else if (!sent) this.r.edit(o.id, input.value);
    if (cap.closes && o.def.name === NAME_FIELD && !input.value.trim()) return;  // answered with the hint
    if (cap.closes) {
      const screen = this.r.parentOf(o);
      if (screen && screen.screen) this.r.closeScreen(screen.id);
    }
  }

  // The practice enemy's health, on the enemy: the rules keep it in a counter no label shows.
  buildPracticeHp() {
    const o = this.r.hinted("health")[0];
    if (!o) return;
    const fill = el("span", "fb-hp-fill");
    const text = el("span", "fb-hp-text");
    const bar = o.el.appendChild(el("span", "fb-hp", null, { role: "meter" }, [fill, text]));
    this.practice = { o, health: counter(o.def.health), bar, fill, text, full: 0 };
    this.paintPracticeHp();
  }

  paintPracticeHp() {
    const p = this.practice;
    if (!p) return;
    const hp = Math.max(0, this.g.get(p.health[0], p.health[1]));
    p.full = Math.max(p.full, hp);
    const full = p.full || 1;
    p.fill.style.width = (100 * Math.min(hp, full) / full).toFixed(1) + "%";
    setText(p.text, hp + " / " + full);
    p.bar.setAttribute("aria-valuenow", String(hp));
    p.bar.setAttribute("aria-valuemax", String(full));
    p.bar.setAttribute("aria-label", this.say(["Здоровье", "Health"]));
  }

  // Once the tutorial is over its banners leave the page (the rules leave the shop's hint up).
  tutorialEnded() {
    const done = this.g.get(TUTORIAL_DONE[0], TUTORIAL_DONE[1]) === 1;
    const root = document.documentElement;
    if (root.classList.contains("fb-tutorial-done") !== done) root.classList.toggle("fb-tutorial-done", done);
  }

  // Captions of the page's own controls, in the player's language.
  paint() {
    if (this.practice) this.paintPracticeHp();
    // Each language is named in itself, and the one in use shows as pressed.
    for (const o of this.r.hinted("lang")) {
      // A language button of a screen not built yet is painted when it is.
      if (!o.built) {
        if (!o.langPaintAsked) { o.langPaintAsked = true; this.r.whenBuilt(o, () => this.paint()); }
        continue;
      }
      const lang = o.def.lang;
      const code = lang === "ru" ? LANG_RU : LANG_EN;
      if (o.el.lang !== lang) o.el.lang = lang;
      const pressed = this.r.languageCode() === code ? "true" : "false";
      if (o.el.getAttribute("aria-pressed") !== pressed) o.el.setAttribute("aria-pressed", pressed);
    }
    for (const { b, cap } of this.submits) {
      const t = this.ru() ? cap.ru : cap.en;
      if (b.textContent !== t) b.textContent = t;
    }
    for (const line of document.querySelectorAll(".fb-note")) {
      const o = this.r.object(line.dataset.for);
      const f = o && this.fields.get(o);
      if (f && f.pair) line.textContent = this.say(f.pair);
    }
  }
}
